#include "capturefile.h"
#include "capturewriter.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <optional>

namespace {

QImage picture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // 96 dots per inch.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

const QDateTime taken(QDate(2025, 1, 1), QTime(12, 0));

} // namespace

Q_DECLARE_METATYPE(std::optional<QSize>)

// The captures' pictures: their folder made at once, the pictures written off the caller's
// thread in the order they were taken, and the close's wait for those still being written.
class TestCaptureWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void folderIsMadeAtOnce_data();
    void folderIsMadeAtOnce();
    void writtenOffTheCallersThread_data();
    void writtenOffTheCallersThread();
    void endsComeInTheOrderTaken();
    void finishWaitsForWhatIsBeingWritten();

private:
    std::unique_ptr<QTemporaryDir> scratch;
};

void TestCaptureWriter::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch->isValid());
}

void TestCaptureWriter::cleanup()
{
    CaptureFile::setBeforeWriting(nullptr);
    scratch.reset();
}

void TestCaptureWriter::folderIsMadeAtOnce_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reason"); // why it cannot be made; empty when it can
    QTest::newRow("there") << QStringLiteral("photos") << QString();
    QTest::newRow("missing, with the folders above it")
        << QStringLiteral("a/b/photos") << QString();
    QTest::newRow("below a file") << QStringLiteral("file/photos")
                                  << QStringLiteral("Not a directory");
}

void TestCaptureWriter::folderIsMadeAtOnce()
{
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    writeFile(scratch->filePath(QStringLiteral("file")), "in the way");
    QVERIFY(QDir(scratch->path()).mkpath(QStringLiteral("photos")));
    const QString path = scratch->filePath(folder);
    // The picture's write waits until the folder has been looked at.
    QSemaphore folderSeen;
    CaptureFile::setBeforeWriting([&folderSeen] { folderSeen.tryAcquire(1, 10000); });

    CaptureWriter writer;
    int ends = 0;
    QString error;
    const bool writing = writer.write(
        {picture(), std::nullopt, path, {QStringLiteral(".jpg")}, taken},
        [&ends](const CaptureWriter::Written &) { ++ends; }, &error);
    QCOMPARE(writing, reason.isEmpty());
    QCOMPARE(error, reason);
    QCOMPARE(QFileInfo(path).isDir(), reason.isEmpty());
    folderSeen.release();
    QVERIFY(writer.finish(10000));
    QCOMPARE(ends, reason.isEmpty() ? 1 : 0);
    QVERIFY(!writer.isWriting());
}

void TestCaptureWriter::writtenOffTheCallersThread_data()
{
    QTest::addColumn<std::optional<QSize>>("dotsPerMeter");
    // Dots per metre read back from the JPEG's whole dots per inch, truncated.
    QTest::addColumn<int>("readBack");
    // 96 dots per inch: 3779.53.
    QTest::newRow("the picture's own resolution") << std::optional<QSize>() << 3779;
    // 192 dots per inch: 7559.06.
    QTest::newRow("a resolution of its own") << std::optional<QSize>(QSize(7559, 7559)) << 7559;
}

void TestCaptureWriter::writtenOffTheCallersThread()
{
    QFETCH(std::optional<QSize>, dotsPerMeter);
    QFETCH(int, readBack);
    std::atomic<bool> onCallersThread{true};
    QThread *caller = QThread::currentThread();
    CaptureFile::setBeforeWriting(
        [&onCallersThread, caller] { onCallersThread = QThread::currentThread() == caller; });

    CaptureWriter writer;
    QList<CaptureWriter::Written> ends;
    QString error;
    QVERIFY(writer.write(
        {picture(), dotsPerMeter, scratch->path(), {QStringLiteral(".jpg")}, taken},
        [&ends](const CaptureWriter::Written &written) { ends << written; }, &error));
    QVERIFY(writer.isWriting());
    // The end comes through the event loop.
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 10000);
    QVERIFY(!onCallersThread);
    QVERIFY(!writer.isWriting());
    QCOMPARE(ends.first().base, scratch->filePath(QStringLiteral("250101120000000")));
    QCOMPARE(ends.first().folder, scratch->path());
    QVERIFY(ends.first().error.isEmpty());
    const QImage written(ends.first().base + QStringLiteral(".jpg"));
    QCOMPARE(written.size(), QSize(64, 48));
    QCOMPARE(written.dotsPerMeterX(), readBack);
    QCOMPARE(written.dotsPerMeterY(), readBack);
}

void TestCaptureWriter::endsComeInTheOrderTaken()
{
    CaptureWriter writer;
    QStringList bases;
    QString error;
    // A still of a video, then a photo, taken at the same moment: the still takes the next
    // millisecond, the moment's own being taken for its video; the photo takes the moment.
    writeFile(scratch->filePath(QStringLiteral("250101120000000.avi")), "earlier video");
    const auto keep = [&bases](const CaptureWriter::Written &written) { bases << written.base; };
    QVERIFY(writer.write({picture(),
                          std::nullopt,
                          scratch->path(),
                          {QStringLiteral(".jpg"), QStringLiteral(".avi")},
                          taken},
                         keep, &error));
    QVERIFY(writer.write(
        {picture(), std::nullopt, scratch->path(), {QStringLiteral(".jpg")}, taken}, keep, &error));
    QTRY_COMPARE_WITH_TIMEOUT(bases.size(), 2, 10000);
    QCOMPARE(bases, QStringList({scratch->filePath(QStringLiteral("250101120000001")),
                                 scratch->filePath(QStringLiteral("250101120000000"))}));
}

// The close waits a while for what is being written; what ends later is handed on by the event
// loop, and everything only once.
void TestCaptureWriter::finishWaitsForWhatIsBeingWritten()
{
    QSemaphore reached;
    QSemaphore letGo;
    CaptureFile::setBeforeWriting([&] {
        reached.release();
        letGo.tryAcquire(1, 10000);
    });
    CaptureWriter writer;
    int ends = 0;
    QString error;
    QVERIFY(writer.write(
        {picture(), std::nullopt, scratch->path(), {QStringLiteral(".jpg")}, taken},
        [&ends](const CaptureWriter::Written &) { ++ends; }, &error));
    QVERIFY(reached.tryAcquire(1, 10000));
    QVERIFY(!writer.finish(50));
    QCOMPARE(ends, 0);
    QVERIFY(writer.isWriting());

    letGo.release();
    QTRY_COMPARE_WITH_TIMEOUT(ends, 1, 10000);
    QVERIFY(!writer.isWriting());
    QVERIFY(writer.finish(10000));
    QCoreApplication::processEvents();
    QCOMPARE(ends, 1);

    // Ended before the close looked, but not yet seen by the event loop: handed on by the close.
    QVERIFY(writer.write(
        {picture(), std::nullopt, scratch->path(), {QStringLiteral(".jpg")}, taken},
        [&ends](const CaptureWriter::Written &) { ++ends; }, &error));
    letGo.release();
    QVERIFY(writer.finish(10000));
    QCOMPARE(ends, 2);
    QCoreApplication::processEvents();
    QCOMPARE(ends, 2);
}

QTEST_MAIN(TestCaptureWriter)
#include "tst_capturewriter.moc"
