/*
 * Lowers the soft RLIMIT_FSIZE for its lifetime and ignores SIGXFSZ, so over-limit writes fail
 * with EFBIG instead of ending the process. The destructor restores both the limit and the
 * handler.
 */
#include "filesizelimit.h"

#include <cerrno>
#include <csignal>
#include <cstring>

FileSizeLimit::FileSizeLimit(rlim_t bytes)
    : saved()
    , savedHandler(signal(SIGXFSZ, SIG_IGN))
{
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0)
        return;
    struct rlimit small = saved;
    // Only the soft limit changes; with the hard limit kept, the destructor can raise the soft
    // limit again without privilege.
    small.rlim_cur = bytes;
    active = setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (active)
        setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedHandler);
}

QString FileSizeLimit::reason()
{
    return QString::fromLocal8Bit(strerror(EFBIG));
}
