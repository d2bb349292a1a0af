#ifndef FILEIDENTITY_H
#define FILEIDENTITY_H

#include <QString>

// Tells whether two names lead to one file, so that nothing is written over the file it is
// made from. Not by the paths: a link, a second name of the file, a folder mounted twice or a
// drive that ignores case all give one file several paths.
class FileIdentity
{
public:
    // Both exist and are the same file (device and inode).
    static bool sameFile(const QString &a, const QString &b);
};

#endif // FILEIDENTITY_H
