/*
 * Tests FileIdentity::sameFile on a fixed set of names made once in a temporary folder. The set
 * holds two files with equal bytes, a subfolder, a hard link, and symbolic links to the file, to
 * the folder and to a missing target. Each row gives two names relative to that folder and whether
 * they name the same file. The test asks in both orders, so the answer must not depend on argument
 * order. Names that do not exist, even one compared with itself, must count as different.
 */
#include "fileidentity.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestFileIdentity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameFile_data();
    void sameFile();

private:
    QTemporaryDir folder;
};

void TestFileIdentity::initTestCase()
{
    QVERIFY(folder.isValid());
    QDir dir(folder.path());
    writeFile(dir.filePath("photo.jpg"), "the same bytes");
    writeFile(dir.filePath("copy.jpg"), "the same bytes");
    QVERIFY(dir.mkpath("sub"));
    // QFile::link makes the second path a symbolic link pointing at the first.
    QVERIFY(QFile::link(dir.filePath("photo.jpg"), dir.filePath("symlink.jpg")));
    QVERIFY(QFile::link(dir.filePath("sub"), dir.filePath("sublink")));
    // gone.jpg is never created, so this link leads nowhere.
    QVERIFY(QFile::link(dir.filePath("gone.jpg"), dir.filePath("dangling.jpg")));
    // A second directory entry for the same file, unlike the symbolic link; ::link returns 0 on
    // success.
    QCOMPARE(::link(QFile::encodeName(dir.filePath("photo.jpg")).constData(),
                    QFile::encodeName(dir.filePath("hardlink.jpg")).constData()),
             0);
}

void TestFileIdentity::sameFile_data()
{
    QTest::addColumn<QStringList>("names"); // in the test's folder
    QTest::addColumn<bool>("same");
    QTest::newRow("one path") << QStringList{"photo.jpg", "photo.jpg"} << true;
    QTest::newRow("same bytes, other file") << QStringList{"photo.jpg", "copy.jpg"} << false;
    QTest::newRow("symbolic link") << QStringList{"photo.jpg", "symlink.jpg"} << true;
    QTest::newRow("other spelling") << QStringList{"photo.jpg", "sub/../photo.jpg"} << true;
    QTest::newRow("second name (hard link)") << QStringList{"hardlink.jpg", "photo.jpg"} << true;
    QTest::newRow("folder through a link") << QStringList{"sub", "sublink"} << true;
    QTest::newRow("second missing") << QStringList{"photo.jpg", "new.jpg"} << false;
    QTest::newRow("one missing name twice") << QStringList{"new.jpg", "new.jpg"} << false;
    QTest::newRow("link that leads nowhere") << QStringList{"dangling.jpg", "gone.jpg"} << false;
}

void TestFileIdentity::sameFile()
{
    QFETCH(QStringList, names);
    QFETCH(bool, same);
    const QDir dir(folder.path());
    const QString first = dir.filePath(names.at(0));
    const QString second = dir.filePath(names.at(1));
    QCOMPARE(FileIdentity::sameFile(first, second), same);
    QCOMPARE(FileIdentity::sameFile(second, first), same);
}

QTEST_GUILESS_MAIN(TestFileIdentity)
#include "tst_fileidentity.moc"
