#ifndef READONLYFOLDER_H
#define READONLYFOLDER_H

#include <QString>

// While it lives, the folder can be read and entered but nothing can be made in it. Root
// writes into it all the same: stopsThisProcess() says whether the folder stops this process.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path);
    ~ReadOnlyFolder();

    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    static bool stopsThisProcess();

private:
    QString path;
};

#endif // READONLYFOLDER_H
