/*
 * Checks that PictureHeader::read finds the resolution a JPEG states only in its Exif block, and
 * that PictureReader applies that resolution to the decoded image. ExifPicture builds a 48×32
 * photo with a chosen byte order, resolution rational, unit tag and optional JFIF header. It also
 * exposes offsets into its bytes, so data rows can corrupt single fields with put16 and put32.
 * Header tests read the bytes through headerOf. The damage test then checks that no field offset
 * the header reports lies outside the Exif block.
 */
#include "pictureheader.h"
#include "picturereader.h"
#include "testsupport.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using Damage = std::function<void(ExifPicture *)>;
Q_DECLARE_METATYPE(Damage)

namespace {

// PictureHeader::read takes a device, so the bytes are copied into a mutable array that QBuffer
// can wrap. The buffer and the copy live only for this call.
PictureHeader headerOf(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return PictureHeader::read(&buffer);
}

} // namespace

// A camera's photo states its resolution in Exif only; Qt's JPEG reader sees none of it.
class TestPictureHeader : public QObject
{
    Q_OBJECT

private slots:
    void exifResolution_data();
    void exifResolution();
    void damagedExifIsReadSafely_data();
    void damagedExifIsReadSafely();
};

void TestPictureHeader::exifResolution_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<quint32>("numerator");
    QTest::addColumn<quint32>("denominator");
    QTest::addColumn<int>("unit"); // 0: no unit tag
    QTest::addColumn<bool>("withJfif");
    QTest::addColumn<int>("dotsPerMeter"); // what the picture reads with; 0: none stated

    // 72 dots per inch are 72 / 0.0254 = 2834.6 per metre, 300 are 11811.02.
    QTest::newRow("72 dpi, little-endian") << false << 72u << 1u << 2 << false << 2834;
    QTest::newRow("72 dpi, big-endian") << true << 72u << 1u << 2 << false << 2834;
    // 3000/10 is 300 dpi. The rational is divided before conversion, giving 11811.02, which is cut
    // to 11811.
    QTest::newRow("300 dpi as 3000/10") << true << 3000u << 10u << 2 << false << 11811;
    // Unit 3 is centimetres, so 118 per cm is 118 × 100 = 11800 per metre.
    QTest::newRow("118 per cm") << false << 118u << 1u << 3 << false << 11800;
    // With no unit tag the value counts as dots per inch: 240 / 0.0254 = 9448.8. The expected 9448
    // shows the result is cut, not rounded, as 2834.6 → 2834 also shows.
    QTest::newRow("no unit tag: inches") << true << 240u << 1u << 0 << false << 9448;
    // Unit 1 names no absolute unit, so the image gets no resolution, though the fields are still
    // found.
    QTest::newRow("unit none") << false << 72u << 1u << 1 << false << 0;
    QTest::newRow("unknown unit") << false << 72u << 1u << 7 << false << 0;
    // A zero denominator gives no resolution instead of a division by zero.
    QTest::newRow("no denominator") << false << 72u << 0u << 2 << false << 0;
    // A zero numerator also counts as no resolution.
    QTest::newRow("zero") << true << 0u << 1u << 2 << false << 0;
    // 4294967295 dots per centimetre are more than an int holds.
    QTest::newRow("absurd") << false << 4294967295u << 1u << 3 << false << 0;
    // Qt's reader takes the JFIF header's 96 dpi, read as 3779.
    QTest::newRow("a JFIF header as well") << false << 300u << 1u << 2 << true << 3779;
}

// Checks the parsed header first. Then it writes the same bytes to a temporary file, because
// PictureReader::read takes a path, and checks the decoded image.
void TestPictureHeader::exifResolution()
{
    QFETCH(bool, bigEndian);
    QFETCH(quint32, numerator);
    QFETCH(quint32, denominator);
    QFETCH(int, unit);
    QFETCH(bool, withJfif);
    QFETCH(int, dotsPerMeter);

    const ExifPicture photo(bigEndian, {numerator, denominator}, unit, withJfif);
    const PictureHeader header = headerOf(photo.bytes);
    QCOMPARE(header.format, QByteArray("jpeg"));
    // statesResolution is expected exactly when the row lists a positive value. Units 1 and 7, a
    // zero denominator, zero and overflow therefore all count as stating nothing.
    QCOMPARE(header.statesResolution, dotsPerMeter > 0);
    QCOMPARE(header.jfifStatesResolution, withJfif);
    // The fields are found wherever they say nothing.
    QVERIFY(header.exif.x > 0 && header.exif.y > 0);
    // exif.unit is positive exactly when the photo carries a unit tag, whatever its value,
    // including the unknown 7.
    QCOMPARE(header.exif.unit > 0, unit != 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("camera.jpg"));
    QVERIFY(writeFile(path, photo.bytes));
    const PictureReader::Picture picture = PictureReader::read(path);
    QCOMPARE(picture.status, PictureReader::Status::Ok);
    QCOMPARE(picture.image.size(), QSize(48, 32));
    QCOMPARE(picture.statesResolution, dotsPerMeter > 0);
    if (dotsPerMeter > 0) {
        QCOMPARE(picture.image.dotsPerMeterX(), dotsPerMeter);
        QCOMPARE(picture.image.dotsPerMeterY(), dotsPerMeter);
    }
}

void TestPictureHeader::damagedExifIsReadSafely_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<bool>("states"); // the resolution is still read

    // Offset 4 of the TIFF header holds the first directory's offset. Here it is set near the top
    // of the 32-bit range.
    QTest::newRow("first directory past the end")
        << Damage([](ExifPicture *p) { p->put32(p->tiff + 4, 0xFFFFFFF0u); }) << false;
    // An offset equal to the file's size leaves no room even for the directory's entry count.
    QTest::newRow("first directory at the block's end")
        << Damage([](ExifPicture *p) { p->put32(p->tiff + 4, quint32(p->bytes.size())); }) << false;
    QTest::newRow("more entries than the block holds")
        << Damage([](ExifPicture *p) { p->put16(p->firstDirectory, 0xFFFF); }) << false;
    // A TIFF directory entry holds tag (2 bytes), type (2), count (4) and value offset (4), so
    // xEntry + 8 is the offset of the X resolution's rational.
    QTest::newRow("rational past the end")
        << Damage([](ExifPicture *p) { p->put32(p->xEntry + 8, 0xFFFFFFF8u); }) << false;
    // Offsets count from the TIFF header, so 2 lands inside its 8 bytes. The check below rejects
    // any field before tiff + 8.
    QTest::newRow("rational over the header")
        << Damage([](ExifPicture *p) { p->put32(p->xEntry + 8, 2); }) << false;
    QTest::newRow("rational over the directory")
        << Damage([](ExifPicture *p) { p->put32(p->xEntry + 8, 10); }) << false;
    // Type 4 is LONG in TIFF, not RATIONAL, so the entry is not taken as a resolution.
    QTest::newRow("rational of the wrong type")
        << Damage([](ExifPicture *p) { p->put16(p->xEntry + 2, 4); }) << false;
    // The resolution is still read with an absurd count, so the count does not decide where the
    // rational is found.
    QTest::newRow("huge count") << Damage([](ExifPicture *p) {
        p->put32(p->xEntry + 4, 0xFFFFFFFFu);
    }) << true;
    // The link after the thumbnail directory is pointed back to offset 8. The walk must end, and
    // the resolution is still read.
    QTest::newRow("directories that link in a loop")
        << Damage([](ExifPicture *p) { p->put32(p->thumbnailDirectoryLink, 8); }) << true;
    // With the first byte-order byte overwritten, the header reads as neither II nor MM.
    QTest::newRow("no byte order")
        << Damage([](ExifPicture *p) { p->bytes[int(p->tiff)] = 'X'; }) << false;
    QTest::newRow("block cut short") << Damage([](ExifPicture *p) {
        // The segment's length leaves only the TIFF header's first bytes in it.
        p->bytes[int(p->exifSegment + 2)] = 0;
        p->bytes[int(p->exifSegment + 3)] = 2 + 6 + 6;
    }) << false;
    // 0xFF as the high length byte claims at least 65280 bytes, while the file is cut 40 bytes
    // into the TIFF data.
    QTest::newRow("segment longer than the file") << Damage([](ExifPicture *p) {
        p->bytes[int(p->exifSegment + 2)] = char(0xFF);
        p->bytes.truncate(int(p->tiff + 40));
    }) << false;
}

// Each damage is applied to a 72 dpi photo in both byte orders, so each corrupted offset is
// decoded both ways.
void TestPictureHeader::damagedExifIsReadSafely()
{
    QFETCH(Damage, damage);
    QFETCH(bool, states);
    for (const bool bigEndian : {false, true}) {
        ExifPicture photo(bigEndian, {72, 1}, 2);
        damage(&photo);
        const PictureHeader header = headerOf(photo.bytes);
        QCOMPARE(header.format, QByteArray("jpeg"));
        QCOMPARE(header.statesResolution, states);
        // 2834 is 72 dpi in dots per metre. A rejected rational leaves the value 0.
        QCOMPARE(header.exif.dotsPerMeterX, states ? 2834 : 0);
        // Only fields that lie whole inside the block are ever changed.
        for (const qint64 field : {header.exif.x, header.exif.y})
            QVERIFY(field < 0 || (field >= photo.tiff + 8 && field + 8 <= photo.bytes.size()));
    }
}

QTEST_MAIN(TestPictureHeader)
#include "tst_pictureheader.moc"
