/*
 * Checks ViewScaler, which scales a 3-channel BGR frame into a preallocated 4-channel picture,
 * against a reference assembled from OpenCV calls. The reference, openCvPicture, repeats the
 * expected steps one by one. scalesAsOpenCvDoes compares scaler and reference on random noise for
 * many pairs of sizes, bounding both the largest channel difference and the mean difference. The
 * other tests feed a frame that is a view into a larger buffer, and reuse one scaler across
 * changing sizes, so that any state it keeps between calls is exercised.
 */
#include "testsupport.h"
#include "viewscaler.h"

#include <QSize>
#include <QtTest>

#include <opencv2/imgproc.hpp>

namespace {

// Noise: every rounding and every misplaced pixel shows.
cv::Mat noiseFrame(const QSize &size)
{
    cv::Mat frame(size.height(), size.width(), CV_8UC3);
    // Seeded from the size, so a given size always gets the same noise from run to run.
    cv::RNG random(uint64(size.width()) * 7919 + uint64(size.height()));
    // The UNIFORM upper bound is exclusive, so 256 lets every byte value from 0 to 255 occur.
    random.fill(frame, cv::RNG::UNIFORM, 0, 256);
    return frame;
}

// The picture as OpenCV makes it, one whole frame a step: area halvings while
// at least twice the picture, then the middle of what is at most 1/32 larger,
// a linear step close to 1:1, or a 3x3 Gaussian and a linear step.
cv::Mat openCvPicture(const cv::Mat &frame, const cv::Size &size)
{
    cv::Mat halved = frame;
    // Example: 2592x1944 to 640x480 halves to 1296x972 and then to 648x486, and stops there
    // because 648 is below 2*640.
    while (halved.cols >= 2 * size.width && halved.rows >= 2 * size.height) {
        const cv::Size half(halved.cols / 2, halved.rows / 2);
        cv::Mat next;
        // An odd side loses its last row or column first, so each area step averages whole 2x2
        // blocks: 1601 columns become 1600, then 800.
        cv::resize(halved(cv::Rect(0, 0, half.width * 2, half.height * 2)), next, half, 0.0, 0.0,
                   cv::INTER_AREA);
        halved = next;
    }
    cv::Mat scaled;
    // For 648x486 against 640x480: 648*32 = 20736 <= 640*33 = 21120 and 486*32 = 15552 <= 480*33 =
    // 15840, so the picture is cut from the middle at offsets 4 and 3.
    if (halved.cols * 32 <= size.width * 33 && halved.rows * 32 <= size.height * 33
        && halved.cols >= size.width && halved.rows >= size.height) {
        scaled = halved(cv::Rect((halved.cols - size.width) / 2, (halved.rows - size.height) / 2,
                                 size.width, size.height));
    } else if (halved.cols < size.width * 5 / 4) {
        cv::resize(halved, scaled, size, 0.0, 0.0, cv::INTER_LINEAR);
    } else {
        // Example: 960x720 to 640x480 is not halved and 960 >= 800, so it is blurred first.
        cv::Mat smoothed;
        cv::GaussianBlur(halved, smoothed, cv::Size(3, 3), 0.0);
        cv::resize(smoothed, scaled, size, 0.0, 0.0, cv::INTER_LINEAR);
    }
    cv::Mat picture;
    // The conversion sets alpha to 255, and alpha takes part in the comparison too.
    cv::cvtColor(scaled, picture, cv::COLOR_BGR2BGRA);
    return picture;
}

} // namespace

class TestViewScaler : public QObject
{
    Q_OBJECT

private slots:
    void scalesAsOpenCvDoes_data();
    void scalesAsOpenCvDoes();
    void readsRowsWithAnyStride();
    void followsChangesOfSize();
};

void TestViewScaler::scalesAsOpenCvDoes_data()
{
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QSize>("pictureSize");
    // The largest difference of a channel: the linear step weighs rows with fewer bits.
    QTest::addColumn<int>("tolerance");

    // Tolerance 2 appears only on rows whose last step is a linear resize without smoothing;
    // crops, pure halvings and smoothed steps must match exactly. Example: 1601x1207 halves to
    // 800x603, 400x301 and 200x150, then is cut to 199x150 at offset 0,0.
    QTest::newRow("halved twice, cropped") << QSize(2592, 1944) << QSize(640, 480) << 0;
    QTest::newRow("halved once, cropped") << QSize(1320, 990) << QSize(640, 480) << 0;
    QTest::newRow("exactly halved") << QSize(1280, 960) << QSize(640, 480) << 0;
    QTest::newRow("halved three times, odd sizes") << QSize(1601, 1207) << QSize(199, 150) << 0;
    QTest::newRow("same size") << QSize(640, 480) << QSize(640, 480) << 0;
    QTest::newRow("a little larger, cropped") << QSize(656, 492) << QSize(640, 480) << 0;
    QTest::newRow("halved, then by 15:16") << QSize(1280, 1024) << QSize(600, 480) << 2;
    QTest::newRow("halved twice, then by 15:16, odd width")
        << QSize(2563, 2050) << QSize(600, 480) << 2;
    QTest::newRow("not halved, by 9:10") << QSize(700, 500) << QSize(630, 450) << 2;
    QTest::newRow("enlarged") << QSize(320, 240) << QSize(800, 600) << 2;
    QTest::newRow("enlarged, few pixels") << QSize(3, 2) << QSize(35, 23) << 2;
    QTest::newRow("halved, then smoothed and by 3:2") << QSize(2400, 1800) << QSize(800, 600) << 0;
    QTest::newRow("smoothed and by 3:2, not halved") << QSize(960, 720) << QSize(640, 480) << 0;
    QTest::newRow("one pixel") << QSize(1001, 751) << QSize(1, 1) << 0;
}

void TestViewScaler::scalesAsOpenCvDoes()
{
    QFETCH(QSize, frameSize);
    QFETCH(QSize, pictureSize);
    QFETCH(int, tolerance);

    const cv::Mat frame = noiseFrame(frameSize);
    // Filled with 7, so any pixel the scaler leaves unwritten differs at least in alpha from the
    // reference's 255.
    cv::Mat picture(pictureSize.height(), pictureSize.width(), CV_8UC4, cv::Scalar::all(7));
    ViewScaler scaler;
    scaler.scale(frame, picture);
    const cv::Mat expected = openCvPicture(frame, picture.size());
    // NORM_INF is the largest absolute difference over every channel, alpha included.
    const double largest = cv::norm(picture, expected, cv::NORM_INF);
    QVERIFY2(largest <= tolerance, qPrintable(QString::number(largest)));
    // On noise a step of other weights would be off by far more, nearly everywhere.
    const double mean = cv::norm(picture, expected, cv::NORM_L1) / (3.0 * double(picture.total()));
    QVERIFY2(mean < 0.25, qPrintable(QString::number(mean)));
}

void TestViewScaler::readsRowsWithAnyStride()
{
    // A frame inside a larger buffer: its rows are further apart than its width.
    const cv::Mat buffer = noiseFrame(QSize(1400, 1100));
    // A 1320-wide view at offset 13,9 in a 1400-wide buffer: each row starts 1400*3 bytes after
    // the previous one.
    const cv::Mat frame = buffer(cv::Rect(13, 9, 1320, 1024));
    QVERIFY(!frame.isContinuous());
    // 1320x1024 halves once to 660x512. For 640x500, 660*32 = 21120 <= 21120 and 512*32 = 16384 <=
    // 16500, so the picture is cut from the middle. For 600x465 the 660 columns are too many to
    // cut from and fewer than 750, so a linear step is done.
    for (const cv::Size size : {cv::Size(640, 500), cv::Size(600, 465)}) {
        cv::Mat picture(size, CV_8UC4);
        ViewScaler scaler;
        scaler.scale(frame, picture);
        // The reference gets a continuous clone, so only the scaler has to deal with the row
        // stride.
        const double largest = cv::norm(picture, openCvPicture(frame.clone(), size), cv::NORM_INF);
        QVERIFY2(largest <= 2, qPrintable(QString::number(largest)));
    }
}

void TestViewScaler::followsChangesOfSize()
{
    // One scaler for every frame: nothing of a pass may leak into the next.
    ViewScaler scaler;
    // Sizes change every pass: the picture shrinks to 300x240 (halved twice to 320x256, then
    // linear), grows to 1600x1200 (no halving, smoothed and linear), and the last pass repeats the
    // first pair.
    const QList<QPair<QSize, QSize>> passes{{QSize(2592, 1944), QSize(640, 480)},
                                            {QSize(1280, 1024), QSize(600, 480)},
                                            {QSize(1280, 1024), QSize(300, 240)},
                                            {QSize(2592, 1944), QSize(1600, 1200)},
                                            {QSize(2592, 1944), QSize(640, 480)}};
    for (const auto &pass : passes) {
        const cv::Mat frame = noiseFrame(pass.first);
        cv::Mat picture(pass.second.height(), pass.second.width(), CV_8UC4);
        scaler.scale(frame, picture);
        const double largest
            = cv::norm(picture, openCvPicture(frame, picture.size()), cv::NORM_INF);
        QVERIFY2(largest <= 2, qPrintable(QStringLiteral("%1x%2 to %3x%4: %5")
                                              .arg(pass.first.width())
                                              .arg(pass.first.height())
                                              .arg(pass.second.width())
                                              .arg(pass.second.height())
                                              .arg(largest)));
    }
}

QTEST_GUILESS_MAIN(TestViewScaler)
#include "tst_viewscaler.moc"
