/*
 * Tests the processing thread through a fixture that starts it, sends it flags and region
 * requests, feeds frames through a queue, and reads back the pictures it publishes. The helpers
 * build test frames and measure results. The test frames are gradients with red blocks and fine
 * checkerboards. The measures are red-pixel counts and the mean difference from an OpenCV
 * reference. Each slot calls start() before process() or queue pushes. It then checks picture
 * sizes, pixels, log messages, the reference counts of shared frame buffers, or the reported frame
 * rate.
 */
#include "capturesources.h"
#include "framebufferpool.h"
#include "framememory.h"
#include "framequeue.h"
#include "pipelinereader.h"
#include "processingfixture.h"
#include "processingthread.h"
#include "sampleframe.h"
#include "testsupport.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <atomic>
#include <cmath>
#include <memory>

namespace {

// Counts strongly red pixels (red above 150, green and blue below 90) inside the area; QRect's
// right and bottom are inclusive, so QRect(0, 0, 170, 26) covers x 0..169 and y 0..25.
int redPixels(const QImage &picture, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90)
                ++count;
        }
    }
    return count;
}

// Gradients under a few large blocks, and a one-pixel checkerboard in the
// bottom left quarter: detail far too fine for any scaled picture.
cv::Mat patternFrame(int width, int height)
{
    // An 8-bit BGR frame whose blue rises with x and green with y, with red held at 60; for a
    // width of 640, x = 320 gives blue 127.
    cv::Mat frame(height, width, CV_8UC3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            frame.at<cv::Vec3b>(y, x)
                = cv::Vec3b(uchar(x * 255 / width), uchar(y * 255 / height), uchar(60));
        }
    }
    // Four filled red rectangles, each width/8 wide and height/3 tall, starting a quarter of the
    // way down at x = 0, width/4, width/2 and 3*width/4.
    for (int i = 0; i < 4; ++i)
        cv::rectangle(frame, cv::Rect(width * i / 4, height / 4, width / 8, height / 3),
                      cv::Scalar(0, 0, 255), cv::FILLED);
    // The bottom-left quarter is overwritten by the parity of x + y, so neighbouring pixels always
    // differ by 255 and any scaling that samples instead of averaging leaves stripes.
    for (int y = height * 3 / 4; y < height; ++y) {
        for (int x = 0; x < width / 4; ++x)
            frame.at<cv::Vec3b>(y, x) = cv::Vec3b::all((x + y) % 2 ? 255 : 0);
    }
    return frame;
}

// Mean difference, over pixels and channels, of a 32-bit picture and a BGR frame.
double meanDifference(const QImage &picture, const cv::Mat &bgr)
{
    // The picture must be at least the frame's size; channels are paired by colour, since the
    // frame's index 0 is blue and index 2 red.
    double sum = 0.0;
    for (int y = 0; y < bgr.rows; ++y) {
        for (int x = 0; x < bgr.cols; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const cv::Vec3b expected = bgr.at<cv::Vec3b>(y, x);
            sum += std::abs(qBlue(pixel) - expected[0]) + std::abs(qGreen(pixel) - expected[1])
                   + std::abs(qRed(pixel) - expected[2]);
        }
    }
    // total() counts pixels, so 3 * total() is the number of channel values summed.
    return sum / (3.0 * bgr.total());
}

QRgb rgbOf(const cv::Scalar &bgr)
{
    // Reverses an OpenCV BGR scalar into qRgb's red, green, blue order, so expected colours can be
    // written the way frames are filled.
    return qRgb(int(bgr[2]), int(bgr[1]), int(bgr[0]));
}

// Squares of block by block pixels, black and white in turn, black at the top left.
cv::Mat checkerboard(const QSize &size, int block)
{
    // With block 2, pixels (0..1, 0..1) give (0 + 0) % 2 = 0 and are black, and (2, 0) starts a
    // white square.
    cv::Mat frame(size.height(), size.width(), CV_8UC3);
    for (int y = 0; y < frame.rows; ++y) {
        for (int x = 0; x < frame.cols; ++x)
            frame.at<cv::Vec3b>(y, x) = cv::Vec3b::all((x / block + y / block) % 2 ? 255 : 0);
    }
    return frame;
}

int redPixels(const cv::Mat &frame)
{
    cv::Mat red;
    // inRange bounds are inclusive, so red 151..255 with green and blue 0..89 matches the QImage
    // overload's thresholds exactly.
    cv::inRange(frame, cv::Scalar(0, 0, 151), cv::Scalar(89, 89, 255), red);
    return cv::countNonZero(red);
}

} // namespace

// The processing thread's pictures: conversion, the stamp, the region of interest, the
// scaling to the view, the frames it holds and lets go, the frame rate.
class TestProcessingThread : public ProcessingFixture
{
    Q_OBJECT

private slots:
    void convertsFrames_data();
    void convertsFrames();
    void greyPictureSharesTheFramePixels();
    void stampsOnlyWhileSwitchedOn();
    void stampFollowsTheClock();
    void setsAndResetsTheRegionOfInterest();
    void resetWinsOverSetInOneRecord();
    void keepsTheRegionInsideTheFrame();
    void followsAFrameSizeChange();
    void scalesToTheViewSize_data();
    void scalesToTheViewSize();
    void cropsWhatNearlyFitsTheView_data();
    void cropsWhatNearlyFitsTheView();
    void letsGoOfEachFrameAfterItsPass();
    void convertsGreyFramesInBuffersUsedAgain();
    void drawsOnACopyOfABufferReadElsewhere_data();
    void drawsOnACopyOfABufferReadElsewhere();
    void skipsNullFrames();
    void keepsOnlyTheNewestPictureWaiting();
    void averagesTheFrameRate_data();
    void averagesTheFrameRate();
};

// Each row gives a frame, the QImage format expected as an int, and its top-left pixel; an invalid
// format means the conversion must fail.
void TestProcessingThread::convertsFrames_data()
{
    QTest::addColumn<cv::Mat>("frame");
    QTest::addColumn<int>("format");
    QTest::addColumn<QRgb>("firstPixel");

    // Values 0, 10, ..., 140 in row-major order; a fresh Mat is continuous, so data[i] walks the
    // rows.
    cv::Mat grey(3, 5, CV_8UC1);
    for (int i = 0; i < 15; ++i)
        grey.data[i] = uchar(i * 10);
    // Seven pixels wide: the picture's rows are padded, the frame's are not.
    cv::Mat colour(4, 7, CV_8UC3, cv::Scalar(10, 20, 30));
    // Scalar(10, 20, 30) is BGR, so the first colour pixel reads back as qRgb(30, 20, 10);
    // four-channel and 16-bit frames are expected to be refused.
    QTest::newRow("1 channel") << grey << int(QImage::Format_Indexed8) << qRgb(0, 0, 0);
    QTest::newRow("3 channels") << colour << int(QImage::Format_RGB888) << qRgb(30, 20, 10);
    QTest::newRow("4 channels") << cv::Mat(4, 7, CV_8UC4, cv::Scalar(1, 2, 3, 4))
                                << int(QImage::Format_Invalid) << QRgb(0);
    QTest::newRow("16-bit") << cv::Mat(4, 7, CV_16UC3, cv::Scalar(1, 2, 3))
                            << int(QImage::Format_Invalid) << QRgb(0);
}

void TestProcessingThread::convertsFrames()
{
    QFETCH(cv::Mat, frame);
    QFETCH(int, format);
    QFETCH(QRgb, firstPixel);

    // The log is created before the conversion so that a message emitted by it is counted.
    MessageLog log;
    const QImage picture = qimageFromIpl(frame);
    QCOMPARE(int(picture.format()), format);
    // A refused frame gives a null picture and exactly one error message, and nothing further is
    // checked.
    if (format == QImage::Format_Invalid) {
        QVERIFY(picture.isNull());
        QCOMPARE(log.messages(),
                 QStringList{QStringLiteral("ERROR: IplImage could not be converted to QImage.")});
        return;
    }
    QVERIFY(log.messages().isEmpty());
    QCOMPARE(picture.size(), QSize(frame.cols, frame.rows));
    QCOMPARE(picture.pixel(0, 0), firstPixel);
    // Every pixel is compared, not just the first, so row padding or a row-stride mistake in the
    // seven-pixel-wide frames shows up.
    for (int y = 0; y < frame.rows; ++y) {
        for (int x = 0; x < frame.cols; ++x) {
            const QRgb expected
                = frame.channels() == 1
                      ? qRgb(frame.at<uchar>(y, x), frame.at<uchar>(y, x), frame.at<uchar>(y, x))
                      : qRgb(frame.at<cv::Vec3b>(y, x)[2], frame.at<cv::Vec3b>(y, x)[1],
                             frame.at<cv::Vec3b>(y, x)[0]);
            QCOMPARE(picture.pixel(x, y), expected);
        }
    }
    // Only colour frames are checked for owned pixels; grey pictures share the frame's buffer, as
    // the next test requires.
    if (frame.channels() == 3) {
        // The picture owns its pixels: it outlives changes to the frame.
        QVERIFY(picture.constBits() != frame.data);
        frame.setTo(cv::Scalar(0, 0, 0));
        QCOMPARE(picture.pixel(0, 0), firstPixel);
    }
}

void TestProcessingThread::greyPictureSharesTheFramePixels()
{
    // The grey picture must point at the frame's own bytes and map palette index i to (i, i, i)
    // for all 256 entries.
    cv::Mat grey(2, 3, CV_8UC1, cv::Scalar(40));
    const QImage picture = qimageFromIpl(grey);
    QCOMPARE(picture.constBits(), grey.data);
    QCOMPARE(picture.colorCount(), 256);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(picture.color(i), qRgb(i, i, i));
}

void TestProcessingThread::stampsOnlyWhileSwitchedOn()
{
    start(320, 240);
    // The rest area starts at y 30, leaving rows 26..29 unchecked between it and the stamp area.
    const QRect stampArea(0, 0, 170, 26);
    const QRect restArea(0, 30, 320, 210);

    QImage picture = process(greyFrame(320, 240));
    QCOMPARE(picture.size(), QSize(320, 240));
    QCOMPARE(redPixels(picture, stampArea), 0);

    // With the flag on, the stamp must add over 100 red pixels in the corner and none below, while
    // a far pixel keeps the plain grey colour.
    sendFlags(true);
    picture = process(greyFrame(320, 240));
    QVERIFY2(redPixels(picture, stampArea) > 100, "no date and time drawn");
    QCOMPARE(redPixels(picture, restArea), 0);
    QCOMPARE(picture.pixel(300, 200), rgbOf(grey));

    sendFlags(false);
    picture = process(greyFrame(320, 240));
    QCOMPARE(redPixels(picture, stampArea), 0);
}

// The area spans the full width so a change in the seconds is caught wherever the text ends.
void TestProcessingThread::stampFollowsTheClock()
{
    start(320, 240);
    sendFlags(true);
    // The whole line, seconds included.
    const QRect stampArea(0, 0, 320, 26);
    const QImage first = process(greyFrame(320, 240)).copy(stampArea);
    // Until the seconds shown have changed.
    QImage later;
    // QTRY_VERIFY2 repeats the assignment until the copy differs or its timeout passes, so later
    // ends up holding the picture that differed.
    QTRY_VERIFY2((later = process(greyFrame(320, 240)).copy(stampArea)) != first,
                 "the stamp keeps showing the same time");
    QVERIFY(redPixels(later, later.rect()) > 100);
}

void TestProcessingThread::setsAndResetsTheRegionOfInterest()
{
    // The fill colour is what the picture must show outside the region; QRect(50, 40, 100, 30)
    // covers x 50..149 and y 40..69.
    start(200, 100);
    const QRgb fill = qRgb(0, 0, 127);
    MessageLog log;

    sendFlags(true);
    sendTask(QRect(50, 40, 100, 30), true, false);
    // The pass that applies the request fills the whole picture and draws no stamp.
    QImage picture = process(greyFrame(200, 100));
    QCOMPARE(picture.pixel(0, 0), fill);
    QCOMPARE(picture.pixel(199, 99), fill);
    QCOMPARE(picture.pixel(100, 50), fill);
    QCOMPARE(log.count(QStringLiteral("ROI successfully SET.")), 1);

    // From then on only the region is copied, stamped at its own top left.
    picture = process(greyFrame(200, 100));
    // One pixel just outside each edge (left x 49, right x 150, above y 39) must be fill, and the
    // inside corner (149, 69) must be grey.
    QCOMPARE(picture.pixel(49, 50), fill);
    QCOMPARE(picture.pixel(149, 69), rgbOf(grey));
    QCOMPARE(picture.pixel(150, 69), fill);
    QCOMPARE(picture.pixel(100, 39), fill);
    // No stamp pixels above the region, while red appears inside it, so the stamp moved to the
    // region's corner.
    QCOMPARE(redPixels(picture, QRect(0, 0, 200, 40)), 0);
    QVERIFY(redPixels(picture, QRect(50, 40, 100, 30)) > 50);

    sendFlags(false);
    // A reset carries an empty rect; its applying pass is only checked through the log, and the
    // pass after must show the whole frame.
    sendTask(QRect(), false, true);
    process(greyFrame(200, 100));
    QCOMPARE(log.count(QStringLiteral("ROI successfully RESET.")), 1);
    picture = process(greyFrame(200, 100));
    QCOMPARE(picture.pixel(0, 0), rgbOf(grey));
    QCOMPARE(picture.pixel(199, 99), rgbOf(grey));
}

void TestProcessingThread::resetWinsOverSetInOneRecord()
{
    start(200, 100);
    MessageLog log;
    // With both set and reset in one request, this pass applies only the reset: the centre stays
    // grey and only the reset message is logged.
    sendTask(QRect(10, 10, 20, 20), true, true);
    QImage picture = process(greyFrame(200, 100));
    QCOMPARE(picture.pixel(100, 50), rgbOf(grey));
    QCOMPARE(log.count(QStringLiteral("ROI successfully RESET.")), 1);
    QCOMPARE(log.count(QStringLiteral("ROI successfully SET.")), 0);

    // The set request waits for the next pass.
    picture = process(greyFrame(200, 100));
    QCOMPARE(picture.pixel(100, 50), qRgb(0, 0, 127));
    QCOMPARE(log.count(QStringLiteral("ROI successfully SET.")), 1);
}

void TestProcessingThread::keepsTheRegionInsideTheFrame()
{
    start(200, 100);
    const QRgb fill = qRgb(0, 0, 127);
    MessageLog log;

    // Wholly outside: no region, the whole frame goes on.
    sendTask(QRect(300, 300, 10, 10), true, false);
    QImage picture = process(greyFrame(200, 100));
    QCOMPARE(log.warnings().count(QStringLiteral("ERROR: ROI lies outside the frame.")), 1);
    QCOMPARE(log.count(QStringLiteral("ROI successfully SET.")), 0);
    QCOMPARE(picture.pixel(100, 50), rgbOf(grey));

    // Partly outside: cut to the frame.
    sendTask(QRect(150, 60, 100, 100), true, false);
    process(greyFrame(200, 100));
    picture = process(greyFrame(200, 100));
    QCOMPARE(log.count(QStringLiteral("ROI successfully SET.")), 1);
    // Both inside corners are grey, while (149, 99) just left of the region and (199, 59) just
    // above it are fill.
    QCOMPARE(picture.pixel(199, 99), rgbOf(grey));
    QCOMPARE(picture.pixel(150, 60), rgbOf(grey));
    QCOMPARE(picture.pixel(149, 99), fill);
    QCOMPARE(picture.pixel(199, 59), fill);
}

void TestProcessingThread::followsAFrameSizeChange()
{
    start(320, 240);
    // The picture takes the new frame's size on the first pass after the change, not one pass
    // late.
    QCOMPARE(process(greyFrame(320, 240)).size(), QSize(320, 240));
    QCOMPARE(process(greyFrame(160, 120)).size(), QSize(160, 120));
    QCOMPARE(process(greyFrame(160, 120)).size(), QSize(160, 120));
    // Grey and four-channel frames are taken as colour frames.
    cv::Mat mono(90, 120, CV_8UC1, cv::Scalar(77));
    // The single-channel frame of 77 must come out as qRgb(77, 77, 77); the BGRA frame's first
    // three channels must match rgbOf(grey).
    QImage picture = process(mono);
    QCOMPARE(picture.size(), QSize(120, 90));
    QCOMPARE(picture.pixel(5, 5), qRgb(77, 77, 77));
    picture = process(cv::Mat(90, 120, CV_8UC4, cv::Scalar(150, 100, 50, 255)));
    QCOMPARE(picture.pixel(5, 5), rgbOf(grey));
}

void TestProcessingThread::scalesToTheViewSize_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<QSize>("scaledSize");

    // Scaled sizes keep the frame's shape inside the view: 1280x1024 in 640x480 gives 600x480,
    // 1280x720 in 800x600 gives 800x450, and 1001x751 in 203x400 gives 203x152 (751 * 203 / 1001 =
    // 152.3).
    QTest::newRow("5 megapixels in a 4:3 view")
        << QSize(2592, 1944) << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("5:4 in a 4:3 view") << QSize(1280, 1024) << QSize(640, 480) << QSize(600, 480);
    QTest::newRow("16:9 in a 4:3 view") << QSize(1280, 720) << QSize(800, 600) << QSize(800, 450);
    QTest::newRow("halved, then by 3:2") << QSize(2400, 1800) << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("odd size, by more than 4")
        << QSize(1001, 751) << QSize(203, 400) << QSize(203, 152);
    QTest::newRow("exactly halved") << QSize(1280, 960) << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("same size") << QSize(640, 480) << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("enlarged") << QSize(320, 240) << QSize(800, 700) << QSize(800, 600);
}

void TestProcessingThread::scalesToTheViewSize()
{
    QFETCH(QSize, frameSize);
    QFETCH(QSize, viewSize);
    QFETCH(QSize, scaledSize);

    start(frameSize.width(), frameSize.height());
    // The view size is set before the pass, so the first processed frame is already scaled; the
    // picture itself keeps the frame's size.
    thread->setViewSize(viewSize);
    const cv::Mat frame = patternFrame(frameSize.width(), frameSize.height());
    const QImage picture = process(frame.clone());
    QCOMPARE(picture.size(), frameSize);

    const QImage scaled = shown.scaled;
    QCOMPARE(scaled.size(), scaledSize);
    QCOMPARE(scaled.format(), QImage::Format_RGB32);
    // Against one area-averaging step straight to the size shown (one
    // linear step when enlarging): the same picture, up to rounding and
    // the softer edges of the last linear step.
    cv::Mat expected;
    const cv::Size size(scaledSize.width(), scaledSize.height());
    const bool shrinking = scaledSize.width() < frameSize.width();
    // INTER_AREA when shrinking and INTER_LINEAR otherwise; equal widths, as in the same-size row,
    // take the linear path.
    cv::resize(frame, expected, size, 0.0, 0.0, shrinking ? cv::INTER_AREA : cv::INTER_LINEAR);
    const double difference = meanDifference(scaled, expected);
    QVERIFY2(difference < 3.0, qPrintable(QString::number(difference)));
    // The evenness check runs only when the frame is at least 3:2 wider than the scaled picture:
    // 1280 to 600 continues, while 640 to 640 returns here.
    if (frameSize.width() * 2 < scaledSize.width() * 3)
        return;
    // Shrunk by 3:2 or more, the checkerboard is averaged to an even grey,
    // not sampled into stripes.
    const QRect board(2, size.height * 3 / 4 + 2, size.width / 4 - 4, size.height / 4 - 4);
    double sum = 0.0;
    double squares = 0.0;
    for (int y = board.top(); y <= board.bottom(); ++y) {
        for (int x = board.left(); x <= board.right(); ++x) {
            const int grey = qGreen(scaled.pixel(x, y));
            sum += grey;
            squares += double(grey) * grey;
        }
    }
    const double count = double(board.width()) * board.height();
    const double mean = sum / count;
    // The standard deviation from E[x^2] - mean^2, clamped at zero because rounding can make it
    // slightly negative for a flat area.
    const double spread = std::sqrt(std::max(0.0, squares / count - mean * mean));
    // An even average of black and white is 127.5; the check allows a mean within 10 of it and a
    // spread under 20.
    QVERIFY2(std::abs(mean - 127.5) < 10.0 && spread < 20.0,
             qPrintable(QStringLiteral("mean %1, spread %2").arg(mean).arg(spread)));
}

// block sizes the squares so halving leaves one-pixel squares; middle is the centred crop's
// offset, for example 2592x1944 halved twice to 648x486 gives ((648 - 640) / 2, (486 - 480) / 2) =
// (4, 3).
void TestProcessingThread::cropsWhatNearlyFitsTheView_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<int>("block");
    // Where the view's picture starts in the frame halved to a little more than its size.
    QTest::addColumn<QPoint>("middle");

    QTest::newRow("5 megapixels, halved twice to 648x486")
        << QSize(2592, 1944) << 4 << QPoint(4, 3);
    // 1320x990 halves to 660x495, giving an offset of 10 and 7 (7.5 rounded down).
    QTest::newRow("halved once to 1/32 more") << QSize(1320, 990) << 2 << QPoint(10, 7);
    QTest::newRow("a little larger, not halved") << QSize(656, 492) << 1 << QPoint(8, 6);
}

void TestProcessingThread::cropsWhatNearlyFitsTheView()
{
    QFETCH(QSize, frameSize);
    QFETCH(int, block);
    QFETCH(QPoint, middle);

    start(frameSize.width(), frameSize.height());
    thread->setViewSize(QSize(640, 480));
    // Halved to pixels black and white in turn, cropped without a blend of neighbours.
    process(checkerboard(frameSize, block));
    const QImage scaled = shown.scaled;
    QCOMPARE(scaled.size(), QSize(640, 480));
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            // The crop offset shifts the parity; a blend of neighbours would give grey, so an
            // exact match is required, and QFAIL names the first pixel that differs.
            const int expected = (x + middle.x() + y + middle.y()) % 2 ? 255 : 0;
            if (scaled.pixel(x, y) != qRgb(expected, expected, expected))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

// CV_XADD with 0 reads the buffer's atomic reference count without changing it; the pushed cv::Mat
// shares the test's buffer rather than copying it.
void TestProcessingThread::letsGoOfEachFrameAfterItsPass()
{
    start(64, 48);
    const cv::Mat frame = greyFrame(64, 48);
    queue->push(cv::Mat(frame));
    QTRY_COMPARE_WITH_TIMEOUT(thread->processedFrames(), 1, 10000);
    // Only the picture shown holds the frame (a camera's buffer) after its pass.
    shown = thread->takeFrame();
    QVERIFY(!shown.picture.isNull());
    // Two references remain after the pass, the test's frame and the picture taken; QTRY allows
    // for the thread letting go just after counting the frame.
    QTRY_COMPARE(CV_XADD(&frame.u->refcount, 0), 2);
    shown = FrameMailbox::Frame();
    QCOMPARE(CV_XADD(&frame.u->refcount, 0), 1);
}

void TestProcessingThread::convertsGreyFramesInBuffersUsedAgain()
{
    // As in the program, whose frame-sized buffers each get pages of their own.
    FrameMemory::mapLargeBuffersApart();
    start(1280, 1024);
    const cv::Mat grey(1024, 1280, CV_8UC1, cv::Scalar(90));
    // Each pass gets the grey frame itself, as a camera's frame, not a copy.
    const auto passes = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            const qint64 before = thread->processedFrames();
            queue->push(cv::Mat(grey));
            if (!QTest::qWaitFor([&] { return thread->processedFrames() > before; }, 10000))
                return false;
            shown = thread->takeFrame();
            if (shown.picture.pixel(5, 5) != qRgb(90, 90, 90))
                return false;
        }
        return true;
    };
    // Minor page faults of the whole process, read through POSIX getrusage.
    const auto pageFaults = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    };
    // Three passes first, so faults from first-time allocations are not counted in the average.
    QVERIFY(passes(3));
    // A blue-green-red frame in fresh pages would fault in 960 of them.
    const long before = pageFaults();
    const int frames = 10;
    QVERIFY(passes(frames));
    // Integer average over ten passes; the limit of 200 sits far below the 960 pages that a fresh
    // colour buffer would cost.
    const long perFrame = (pageFaults() - before) / frames;
    QVERIFY2(perFrame < 200, qPrintable(QString::number(perFrame)));
}

void TestProcessingThread::drawsOnACopyOfABufferReadElsewhere_data()
{
    // inPlace says whether the picture must use the camera's buffer itself rather than a copy.
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("stamp");
    QTest::addColumn<bool>("inPlace");

    const QString caps = QStringLiteral("video/x-raw,format=BGR,width=64,height=48");
    const QString own = QStringLiteral("videotestsrc pattern=black ! %1 ! appsink").arg(caps);
    // GStreamer reads the frame in another branch too.
    const QString shared = CaptureSources::sharedFramePipeline(caps);
    // A private buffer is drawn on in place; a shared buffer is copied before stamping, but used
    // as it is when nothing is drawn.
    QTest::newRow("own buffer, stamped") << own << true << true;
    QTest::newRow("buffer read elsewhere, stamped") << shared << true << false;
    QTest::newRow("buffer read elsewhere, nothing drawn") << shared << false << true;
}

void TestProcessingThread::drawsOnACopyOfABufferReadElsewhere()
{
    QFETCH(QString, source);
    QFETCH(bool, stamp);
    QFETCH(bool, inPlace);

    PipelineReader reader;
    FrameBufferPool buffers;
    cv::Mat frame = CaptureSources::firstFrame(reader, buffers, source);
    QVERIFY(SampleFrame::isSample(frame));
    // A source lets go of a frame it has sent a moment later.
    if (inPlace && stamp)
        QTRY_VERIFY(SampleFrame::mayWrite(frame));

    start(64, 48);
    sendFlags(stamp);
    // camera keeps a header on the buffer after frame is moved into the queue, so the buffer can
    // be inspected afterwards.
    const cv::Mat camera = frame;
    queue->push(std::move(frame));
    QTRY_COMPARE_WITH_TIMEOUT(thread->processedFrames(), 1, 10000);
    shown = thread->takeFrame();
    // The picture's bits equal the camera's data exactly when the pass worked in place.
    QCOMPARE(shown.picture.constBits() == camera.data, inPlace);
    QCOMPARE(redPixels(shown.picture, QRect(0, 0, 64, 26)) > 0, stamp);
    // Drawn on a copy, the camera's buffer stays as GStreamer made it.
    QCOMPARE(redPixels(camera) > 0, stamp && inPlace);
}

void TestProcessingThread::skipsNullFrames()
{
    start(64, 48);
    MessageLog log;
    // The null frame goes first; the counter reads 1 after the real frame, so the null one was
    // skipped without being counted, with one error logged.
    queue->push(cv::Mat());
    const QImage picture = process(greyFrame(64, 48));
    QCOMPARE(picture.size(), QSize(64, 48));
    QCOMPARE(thread->processedFrames(), 1);
    QCOMPARE(log.count(QStringLiteral("ERROR: Processing thread received a NULL image.")), 1);
}

void TestProcessingThread::keepsOnlyTheNewestPictureWaiting()
{
    start(64, 48);
    // Atomic, because a direct connection runs the lambda on the emitting thread.
    std::atomic<int> notices{0};
    connect(
        thread.get(), &ProcessingThread::frameReady, this, [&notices] { ++notices; },
        Qt::DirectConnection);
    const cv::Mat first = greyFrame(64, 48);
    queue->push(cv::Mat(first));
    // The first picture is announced; the three pushed after it are never taken, so they replace
    // one another without a further signal.
    QTRY_COMPARE_WITH_TIMEOUT(thread->processedFrames(), 1, 10000);
    // Nobody takes the pictures, as in a busy window: each replaces the last.
    const cv::Scalar colours[] = {{0, 0, 200}, {0, 200, 0}, {200, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        queue->push(cv::Mat(48, 64, CV_8UC3, colours[i]));
        QTRY_COMPARE_WITH_TIMEOUT(thread->processedFrames(), 2 + i, 10000);
    }
    QCOMPARE(notices.load(), 1);
    // The pictures replaced let go of their frames, so their buffers can be used again.
    QCOMPARE(CV_XADD(&first.u->refcount, 0), 1);
    const FrameMailbox::Frame newest = thread->takeFrame();
    // The newest is the last pushed, BGR {200, 0, 0}, which reads as qRgb(0, 0, 200).
    QCOMPARE(newest.picture.pixel(10, 10), qRgb(0, 0, 200));
    // The mailbox holds a single picture and taking empties it, so a second take gives a null
    // picture.
    QVERIFY(thread->takeFrame().picture.isNull());

    // Once taken, the next picture is told again.
    process(greyFrame(64, 48));
    QCOMPARE(notices.load(), 2);
}

void TestProcessingThread::averagesTheFrameRate_data()
{
    // intervals are in milliseconds, one per pass; expectedFps is the rate reported after each
    // pass.
    QTest::addColumn<QList<int>>("intervals");
    QTest::addColumn<QList<int>>("expectedFps");

    // The first pass of a run has no interval (0); then one sample per pass.
    QList<int> steady{0};
    QList<int> steadyFps{0};
    for (int pass = 2; pass <= 17; ++pass) {
        steady << 40;
        // Sixteen 40 ms samples fill the first block, so the rate stays 0 until pass 17 and then
        // reads 1000 / 40 = 25.
        steadyFps << (pass == 17 ? 25 : 0);
    }
    QTest::newRow("steady 40 ms") << steady << steadyFps;

    QList<int> blocks = steady;
    QList<int> blocksFps = steadyFps;
    for (int pass = 18; pass <= 33; ++pass) {
        // Even passes take 50 ms and odd ones 20 ms; the expected 35 is the mean of 20 and 50
        // frames per second, not 1000 over the 35 ms mean interval, and 25 holds until the block
        // completes.
        blocks << (pass % 2 ? 20 : 50);
        blocksFps << (pass == 33 ? 35 : 25);
    }
    QTest::newRow("a fresh block replaces the mean") << blocks << blocksFps;

    QList<int> slow{0};
    QList<int> slowFps{0};
    for (int pass = 2; pass <= 17; ++pass) {
        slow << 1500;
        slowFps << 0;
    }
    QTest::newRow("intervals over a second count as 0") << slow << slowFps;
}

void TestProcessingThread::averagesTheFrameRate()
{
    QFETCH(QList<int>, intervals);
    QFETCH(QList<int>, expectedFps);

    // The fixture's thread is replaced by a timed one on the same queue and given the interval
    // list before it starts, so every pass sees its planned interval.
    thread = std::make_unique<TimedProcessingThread>(queue.get(), 32, 24);
    thread->intervals = intervals;
    thread->start();
    for (int pass = 0; pass < expectedFps.size(); ++pass) {
        QVERIFY(!process(greyFrame(32, 24)).isNull());
        QCOMPARE(thread->frameRate(), expectedFps.at(pass));
    }
}

QTEST_MAIN(TestProcessingThread)
#include "tst_processingthread.moc"
