/*
 * Checks PictureReader::read against files made in a temporary folder. These are real JPEG and PNG
 * photos, a JPEG without a suffix, symbolic links, files made by jpegClaiming with large sizes, a
 * text file, a named pipe held by a StalledPipe, a folder, and /dev/zero. Each row gives a path
 * and a bound and expects a status, the full size the file states, and the size decoded. After
 * every read the test checks that no reader is left blocked on the pipe. messages() checks the
 * text PictureReader::message builds for several statuses.
 */
#include "picturereader.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(PictureReader::Status)

class TestPictureReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void read_data();
    void read();
    void messages();

private:
    QString file(const QString &name) const { return folder.filePath(name); }

    // Lives for the whole test case, so the fixtures made in initTestCase exist for every row. The
    // pipe likewise stays open until the object is destroyed.
    QTemporaryDir folder;
    std::unique_ptr<StalledPipe> pipe;
};

void TestPictureReader::initTestCase()
{
    QVERIFY(folder.isValid());
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    QVERIFY(photo.save(file(QStringLiteral("photo.jpg"))));
    QVERIFY(photo.save(file(QStringLiteral("photo.png"))));
    // Saved with an explicit format and no suffix, so reading must find the format from the
    // content.
    QVERIFY(photo.save(file(QStringLiteral("no suffix")), "JPG"));
    QVERIFY(QFile::link(file(QStringLiteral("photo.jpg")), file(QStringLiteral("link.jpg"))));

    // The size limit lies between 8192×8192, which reads Ok, and 8192×8193, which is TooLarge. The
    // read rows expect each file's full size to be the size given here.
    for (const auto &[name, size] : {std::pair{"huge.jpg", QSize(30000, 30000)},
                                     std::pair{"just too large.jpg", QSize(8192, 8193)},
                                     std::pair{"largest.jpg", QSize(8192, 8192)}}) {
        QVERIFY(writeFile(file(QString::fromUtf8(name)), jpegClaiming(size)));
    }
    QVERIFY(writeFile(file(QStringLiteral("text.jpg")), "not a picture at all"));

    // Held in a member so the pipe exists for every row, and so blockedReaders() can be asked
    // after each read.
    pipe = std::make_unique<StalledPipe>(file(QStringLiteral("pipe.jpg")));
    QVERIFY(QFile::link(file(QStringLiteral("pipe.jpg")), file(QStringLiteral("pipe link.jpg"))));
    QVERIFY(QDir().mkpath(file(QStringLiteral("folder.jpg"))));
}

void TestPictureReader::read_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<PictureReader::Status>("status");
    QTest::addColumn<QSize>("fullSize");
    QTest::addColumn<QSize>("decodedSize");

    using Status = PictureReader::Status;
    // An empty bound asks for the picture at its own size.
    const QSize vga(640, 480);
    QTest::newRow("own size") << file("photo.jpg") << QSize() << Status::Ok << vga << vga;
    // Scaling keeps the aspect ratio: 640×480 fitted into 144×144 scales by 144/640 = 0.225,
    // giving 144×108.
    QTest::newRow("shown smaller")
        << file("photo.jpg") << QSize(144, 144) << Status::Ok << vga << QSize(144, 108);
    QTest::newRow("png shown smaller")
        << file("photo.png") << QSize(320, 320) << Status::Ok << vga << QSize(320, 240);
    // A bound larger than the picture leaves it at 640×480.
    QTest::newRow("never enlarged")
        << file("photo.jpg") << QSize(2000, 2000) << Status::Ok << vga << vga;
    QTest::newRow("found by content") << file("no suffix") << QSize() << Status::Ok << vga << vga;
    QTest::newRow("link to a picture") << file("link.jpg") << QSize() << Status::Ok << vga << vga;
    // fullSize still reports the size the file claims, even though nothing is decoded.
    QTest::newRow("claims 30000x30000") << file("huge.jpg") << QSize(144, 144) << Status::TooLarge
                                        << QSize(30000, 30000) << QSize();
    QTest::newRow("one row above the limit") << file("just too large.jpg") << QSize()
                                             << Status::TooLarge << QSize(8192, 8193) << QSize();
    QTest::newRow("at the limit") << file("largest.jpg") << QSize(100, 100) << Status::Ok
                                  << QSize(8192, 8192) << QSize(100, 100);
    // Pipes, devices and folders are refused as NotAFile, also when reached through a link.
    QTest::newRow("named pipe") << file("pipe.jpg") << QSize() << Status::NotAFile << QSize()
                                << QSize();
    QTest::newRow("link to a named pipe")
        << file("pipe link.jpg") << QSize() << Status::NotAFile << QSize() << QSize();
    QTest::newRow("endless device")
        << QStringLiteral("/dev/zero") << QSize() << Status::NotAFile << QSize() << QSize();
    QTest::newRow("folder") << file("folder.jpg") << QSize() << Status::NotAFile << QSize()
                            << QSize();
    // A missing file and a file that is not a picture both give Unreadable, with no full size.
    QTest::newRow("missing") << file("missing.jpg") << QSize() << Status::Unreadable << QSize()
                             << QSize();
    QTest::newRow("not a picture")
        << file("text.jpg") << QSize() << Status::Unreadable << QSize() << QSize();
}

void TestPictureReader::read()
{
    QFETCH(QString, path);
    QFETCH(QSize, bound);
    QFETCH(PictureReader::Status, status);
    QFETCH(QSize, fullSize);
    QFETCH(QSize, decodedSize);

    const PictureReader::Picture picture = PictureReader::read(path, bound);
    QCOMPARE(picture.status, status);
    QCOMPARE(picture.fullSize, fullSize);
    // Rows without a decoded size skip this check. The null-image check below covers them.
    if (decodedSize.isValid())
        QCOMPARE(picture.image.size(), decodedSize);
    // The image is null exactly when the status is not Ok.
    QCOMPARE(picture.image.isNull(), status != PictureReader::Status::Ok);
    // Zero after every row shows that no read, including those of the pipe rows, is left waiting
    // on the pipe.
    QCOMPARE(pipe->blockedReaders(), 0);
}

void TestPictureReader::messages()
{
    // Reads with no bound and passes the full path. The expected texts show the message names only
    // the file name.
    const auto message = [this](const char *name) {
        return PictureReader::message(PictureReader::read(file(QString::fromUtf8(name))),
                                      file(QString::fromUtf8(name)));
    };
    // A picture read Ok gives an empty message.
    QCOMPARE(message("photo.jpg"), QString());
    QCOMPARE(message("huge.jpg"),
             QStringLiteral("huge.jpg is too large to show: 30000*30000 pixels."));
    QCOMPARE(message("pipe.jpg"), QStringLiteral("pipe.jpg is not a picture file."));
    QCOMPARE(message("text.jpg"), QStringLiteral("text.jpg cannot be read as a picture."));
}

QTEST_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
