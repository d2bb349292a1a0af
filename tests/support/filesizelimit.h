#ifndef FILESIZELIMIT_H
#define FILESIZELIMIT_H

#include <QString>

#include <sys/resource.h>

// While it lives, writes that would make a file larger than the limit fail (EFBIG), as on a
// full disk; the signal such a write raises is ignored.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // False when the limit could not be set.
    bool isActive() const { return active; }
    // The system's words for a write that the limit refuses ("File too large").
    static QString reason();

private:
    struct rlimit saved;
    void (*savedHandler)(int);
    bool active = false;
};

#endif // FILESIZELIMIT_H
