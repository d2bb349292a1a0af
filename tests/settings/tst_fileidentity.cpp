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
    QVERIFY(QFile::link(dir.filePath("photo.jpg"), dir.filePath("symlink.jpg")));
    QVERIFY(QFile::link(dir.filePath("sub"), dir.filePath("sublink")));
    QVERIFY(QFile::link(dir.filePath("gone.jpg"), dir.filePath("dangling.jpg")));
    QCOMPARE(::link(QFile::encodeName(dir.filePath("photo.jpg")).constData(),
                    QFile::encodeName(dir.filePath("hardlink.jpg")).constData()),
             0);
}

void TestFileIdentity::sameFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("one path") << "photo.jpg"
                              << "photo.jpg" << true;
    QTest::newRow("another file with the same bytes") << "photo.jpg"
                                                      << "copy.jpg" << false;
    QTest::newRow("through a symbolic link") << "photo.jpg"
                                             << "symlink.jpg" << true;
    QTest::newRow("another spelling of the path") << "photo.jpg"
                                                  << "sub/../photo.jpg" << true;
    QTest::newRow("a second name of the file") << "hardlink.jpg"
                                               << "photo.jpg" << true;
    QTest::newRow("a folder through a link") << "sub"
                                             << "sublink" << true;
    QTest::newRow("the second missing") << "photo.jpg"
                                        << "new.jpg" << false;
    QTest::newRow("one missing name twice") << "new.jpg"
                                            << "new.jpg" << false;
    QTest::newRow("a link that leads nowhere") << "dangling.jpg"
                                               << "gone.jpg" << false;
}

void TestFileIdentity::sameFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    const QDir dir(folder.path());
    QCOMPARE(FileIdentity::sameFile(dir.filePath(first), dir.filePath(second)), same);
    QCOMPARE(FileIdentity::sameFile(dir.filePath(second), dir.filePath(first)), same);
}

QTEST_GUILESS_MAIN(TestFileIdentity)
#include "tst_fileidentity.moc"
