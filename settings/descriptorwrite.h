#ifndef DESCRIPTORWRITE_H
#define DESCRIPTORWRITE_H

#include <QByteArray>

// Writes straight to a file descriptor, past any buffer of Qt's: a write that fails there is
// the one that tells why, where a buffered device keeps only that something failed, and one
// that comes up short is not taken for the whole.
class DescriptorWrite
{
public:
    // Writes all of bytes, taking up a write that was cut short or interrupted. 0, or the
    // system's reason (an errno value) for the write that failed; EIO for one that wrote
    // nothing and gave no reason.
    static int writeAll(int fd, const QByteArray &bytes);
};

#endif // DESCRIPTORWRITE_H
