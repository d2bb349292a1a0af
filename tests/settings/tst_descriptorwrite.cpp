/*
 * Checks DescriptorWrite::writeAll against real descriptors. Each row opens one of four targets: a
 * fresh file, /dev/full, a read-only descriptor or an already closed one. It then writes a
 * patterned buffer and compares the returned errno value, 0 on success, with the row's failure
 * column. For ordinary files it also compares the bytes on disk with the buffer's first kept
 * bytes. A FileSizeLimit, alive only around the write, caps the file for rows that ask for one.
 */
#include "descriptorwrite.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

class TestDescriptorWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeAll_data();
    void writeAll();

private:
    // Every file the rows write lives here; initTestCase must find it valid before any row runs.
    QTemporaryDir folder;
};

void TestDescriptorWrite::initTestCase()
{
    QVERIFY(folder.isValid());
}

void TestDescriptorWrite::writeAll_data()
{
    QTest::addColumn<QString>("target"); // a new file, or what the descriptor is instead
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("sizeLimit"); // 0: none
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("kept"); // bytes the file holds afterwards
    QTest::newRow("nothing") << "file" << 0 << 0 << 0 << 0;
    QTest::newRow("a few bytes") << "file" << 10 << 0 << 0 << 10;
    QTest::newRow("megabytes") << "file" << 8 * 1024 * 1024 << 0 << 0 << 8 * 1024 * 1024;
    // The first write comes up short at the limit; the next one fails and tells why.
    QTest::newRow("cut short by the size limit") << "file" << 1000 << 64 << int(EFBIG) << 64;
    QTest::newRow("exactly to the size limit") << "file" << 64 << 64 << 0 << 64;
    QTest::newRow("full disk") << "/dev/full" << 10 << 0 << int(ENOSPC) << 0;
    QTest::newRow("open for reading only") << "read only" << 10 << 0 << int(EBADF) << 0;
    QTest::newRow("closed") << "closed" << 10 << 0 << int(EBADF) << 0;
}

void TestDescriptorWrite::writeAll()
{
    QFETCH(QString, target);
    QFETCH(int, size);
    QFETCH(int, sizeLimit);
    QFETCH(int, failure);
    QFETCH(int, kept);

    // Named after the row's data tag, so no two rows share a file.
    const QString file = folder.filePath(QString::fromLatin1(QTest::currentDataTag()));
    int fd = -1;
    if (target == QLatin1String("file")) {
        fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    } else if (target == QLatin1String("read only")) {
        QVERIFY(writeFile(file, QByteArray()));
        fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    } else if (target == QLatin1String("closed")) {
        // Opened and closed at once, leaving a number that names no open file; the row expects
        // EBADF.
        fd = ::open("/dev/null", O_WRONLY);
        ::close(fd);
    } else {
        fd = ::open(QFile::encodeName(target).constData(), O_WRONLY);
    }
    QVERIFY(fd >= 0);

    // Byte i holds i*7 cut to a char, so i = 37 gives 259, stored as 3; since 7 is odd the pattern
    // repeats only every 256 bytes, and a dropped or shifted chunk shows in the comparison.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7);
    int result = -1;
    {
        // The limit object lives only in this block, around the single write call.
        std::unique_ptr<FileSizeLimit> limit;
        if (sizeLimit > 0) {
            limit = std::make_unique<FileSizeLimit>(rlim_t(sizeLimit));
            QVERIFY(limit->isActive());
        }
        result = DescriptorWrite::writeAll(fd, bytes);
    }
    // The closed row's descriptor was closed right after it was opened.
    if (target != QLatin1String("closed"))
        ::close(fd);

    QCOMPARE(result, failure);
    // Only ordinary files are read back; with 1000 bytes and a 64-byte limit the file must hold
    // exactly bytes 0 to 63 of the pattern.
    if (target == QLatin1String("file"))
        QCOMPARE(readFile(file), bytes.left(kept));
}

QTEST_GUILESS_MAIN(TestDescriptorWrite)
#include "tst_descriptorwrite.moc"
