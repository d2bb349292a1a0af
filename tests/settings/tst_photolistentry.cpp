/*
 * Tests PhotoListEntry::readList on bytes built with ListFileBytes: a 4-byte count from be32, then
 * records. Each record starts with a 4-byte length of its path in bytes, twice its character
 * count. Each row gives the bytes, the paths and notes expected back in order, and whether the
 * list should be reported as read whole. readList returns the entries and sets that flag through
 * its pointer argument. Damaged rows check that reading skips a bad record, picks up again where
 * it can and stops at a cut-off end.
 */
#include "listfilebytes.h"
#include "photolistentry.h"

#include <QtTest>

using ListFileBytes::be32;
using ListFileBytes::record;

class TestPhotoListEntry : public QObject
{
    Q_OBJECT

private slots:
    void readList_data();
    void readList();
};

void TestPhotoListEntry::readList_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("notes"); // "-" for the null string
    QTest::addColumn<bool>("whole");

    const QString a = QStringLiteral("/p/a.jpg"), b = QStringLiteral("/p/b ä.jpg"),
                  c = QStringLiteral("/p/c.jpg");
    QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList() << true;
    // A count with no records after it still reads as whole.
    QTest::newRow("count only") << be32(3) << QStringList() << QStringList() << true;
    // Three bytes cannot hold the count, so nothing is read and the list is not whole.
    QTest::newRow("cut off count")
        << QByteArray(3, '\0') << QStringList() << QStringList() << false;
    QTest::newRow("records and notes") << be32(2) + record(a) + record(b, QStringLiteral("n"))
                                       << QStringList({a, b}) << QStringList({"-", "n"}) << true;
    // Records as the list writes them are read as they are, whatever they name.
    QTest::newRow("null and relative paths in order")
        << be32(3) + record(QString()) + record(QStringLiteral("rel.jpg")) + record(a)
        << QStringList({QString(), QStringLiteral("rel.jpg"), a}) << QStringList({"-", "-", "-"})
        << true;

    // b has 10 characters, so the length becomes 19, an odd byte count no path of two-byte
    // characters can have; b is skipped and c is still read.
    QByteArray odd = record(b);
    odd.replace(0, 4, be32(quint32(b.size() * 2 - 1)));
    QTest::newRow("odd length between two")
        << be32(3) + record(a) + odd + record(c, QStringLiteral("note")) << QStringList({a, c})
        << QStringList({"-", "note"}) << false;
    // After damage only a record naming an absolute path starts the reading again: the null
    // note of the damaged record is no null path, nor a relative one a record.
    QTest::newRow("found again at an absolute path")
        << be32(3) + be32(7) + QByteArray(7, 'x') + record(QStringLiteral("rel.jpg"))
               + record(QString()) + record(a) + record(QString())
        << QStringList({a, QString()}) << QStringList({"-", "-"}) << false;
    // left(9) keeps only the start of b's record, so only a comes back and the list is not whole.
    QTest::newRow("cut off in the last record") << be32(2) + record(a) + record(b).left(9)
                                                << QStringList({a}) << QStringList({"-"}) << false;
    // 0x00100000 bytes is far more than the 16 left, so reading ends after a.
    QTest::newRow("length past the end, then nothing")
        << be32(2) + record(a) + be32(0x00100000u) + QByteArray(16, 'y') << QStringList({a})
        << QStringList({"-"}) << false;
}

void TestPhotoListEntry::readList()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, notes);
    QFETCH(bool, whole);

    // Starts opposite to the expected value, so the comparison fails if readList never sets it.
    bool readWhole = !whole;
    const QList<PhotoListEntry> entries = PhotoListEntry::readList(bytes, &readWhole);
    QCOMPARE(readWhole, whole);
    QStringList readPaths, readNotes;
    for (const PhotoListEntry &entry : entries) {
        readPaths << entry.filePath();
        // Null notes map to "-" so they stay distinct from empty ones in the comparison.
        readNotes << (entry.note.isNull() ? QStringLiteral("-") : entry.note);
    }
    QCOMPARE(readPaths, paths);
    QCOMPARE(readNotes, notes);
    // QString equality treats null and empty as equal, so each path's nullness is checked on its
    // own.
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(entries.at(i).filePath().isNull(), paths.at(i).isNull());
}

QTEST_GUILESS_MAIN(TestPhotoListEntry)
#include "tst_photolistentry.moc"
