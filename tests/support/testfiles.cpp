#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

bool fail(const QString &what, const QString &path)
{
    QTest::qFail(qPrintable(what.arg(path)), __FILE__, __LINE__);
    return false;
}

} // namespace

bool writeFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return fail(QStringLiteral("cannot make the folder of %1"), path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1"), path);
    if (file.write(bytes) != bytes.size())
        return fail(QStringLiteral("%1 was written short"), path);
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool makeLink(const QString &target, const QString &link)
{
    const QString folder = QFileInfo(link).path();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot make the folder of %1"), link);
    if (!QFile::link(QDir(folder).relativeFilePath(target), link))
        return fail(QStringLiteral("cannot link %1"), link);
    return true;
}
