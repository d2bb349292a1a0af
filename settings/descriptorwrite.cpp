/*
 * Calls write repeatedly until every byte is out, retrying calls that a signal interrupted.
 */
#include "descriptorwrite.h"

#include <cerrno>

#include <unistd.h>

int DescriptorWrite::writeAll(int fd, const QByteArray &bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes would loop forever, so it reports EIO instead.
        if (written <= 0)
            return written < 0 ? errno : EIO;
        done += written;
    }
    return 0;
}
