/*
 * Support for the player tests. recordVideo runs the capture engine to make a real recording, and
 * a set of byte helpers damages copies of an AVI: cutting it short, scrambling index offsets and
 * sizes, or inverting bytes inside frames, by walking the movi list and its ix00 or idx1 index
 * directly. Lookups find the player window's media object, actions, video widget, time display and
 * grid cell. PlayerFixture records one recording and two clips per test case, clears the settings
 * stores before each test, and keeps the last state each window's media object signalled, which
 * waitForState polls.
 */
#include "playertestsupport.h"

#include "aviplayer.h"
#include "camdeskresources.h"
#include "capturesources.h"
#include "controller.h"
#include "engineshutdown.h"
#include "playbackwatch.h"
#include "testsupport.h"

#include <QAction>
#include <QFile>
#include <QGridLayout>
#include <QJsonArray>
#include <QLCDNumber>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <phonon/MediaObject>

#include <opencv2/videoio.hpp>

#include <memory>

namespace PlayerTest {

// Writes a one-device table of the given size into folder, starts both engine threads, waits for
// two processed frames so frames are flowing, then records until `frames` more are processed;
// false if the table, the frames or the recording fail.
bool recordVideo(const QString &folder, const QString &file, int frames, const QSize &size)
{
    if (!DeviceTable::use(folder + QStringLiteral("/devices.json"),
                          QJsonArray{CaptureSources::fixedPipeline(size.width(), size.height())}))
        return false;
    auto controller = std::make_unique<Controller>(0, 1, size.width(), size.height());
    ProcessingThread *processing = controller->processingThread.get();
    controller->captureThread->start(QThread::IdlePriority);
    processing->start(QThread::InheritPriority);
    bool recorded = QTest::qWaitFor([&] { return processing->processedFrames() >= 2; }, 10000);
    if (recorded && processing->startVideoRecording(file)) {
        const int first = processing->processedFrames();
        recorded = QTest::qWaitFor([&] { return processing->processedFrames() >= first + frames; },
                                   30000);
        // Stopped even after a timeout, before the engine is shut down.
        processing->stopVideoRecording();
    } else {
        recorded = false;
    }
    shutDownEngine(controller);
    DeviceTable::clear();
    return recorded && QFile::exists(file);
}

bool cutOff(const QString &from, const QString &to, qint64 bytes)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    // Success when as many bytes were written as the source holds up to the limit; a 1000-byte
    // file cut at 4096 gives a whole 1000-byte copy.
    return target.write(source.read(bytes)) == qMin(bytes, source.size());
}

qint64 frameDataOffset(const QString &file)
{
    const int at = readFile(file).indexOf("movi");
    // The offset just past the first "movi" tag, or -1 when there is none.
    return at < 0 ? -1 : at + 4;
}

QByteArray withGarbageIndex(QByteArray avi, const QByteArray &index, IndexEntries entries,
                            quint32 seed)
{
    const int at = avi.indexOf(index);
    if (at < 0)
        return QByteArray();
    // A fixed seed makes the same damage on every run; an absent tag gives an empty result.
    QRandomGenerator garbage(seed);
    // The standard index: a 24-byte header, then offset and size per frame; the old index:
    // chunk id, flags, offset and size per frame.
    const bool standard = index == "ix00";
    const int entrySize = standard ? 8 : 16;
    // Skips the tag and its four-byte size, and for ix00 the 24-byte header: ix00 at 1000 holding
    // 3 entries gives first 1032 and end 1056, so entries at 1032, 1040 and 1048.
    const int first = at + 8 + (standard ? 24 : 0);
    const int end
        = standard ? first + entrySize * int(qFromLittleEndian<quint32>(avi.constData() + at + 12))
                   : avi.size();
    // Any IndexEntries value other than All leaves the first entry intact.
    for (int entry = first + (entries == IndexEntries::All ? 0 : entrySize);
         entry + entrySize <= end; entry += entrySize) {
        // The offset and the size are the last two fields of an entry.
        qToLittleEndian(garbage.generate(), avi.data() + entry + entrySize - 8);
        qToLittleEndian(garbage.generate(), avi.data() + entry + entrySize - 4);
    }
    return avi;
}

QByteArray withGarbageIndexes(const QByteArray &avi, IndexEntries entries)
{
    // An empty result from the first call stays empty, since the second finds no tag in it.
    return withGarbageIndex(withGarbageIndex(avi, "ix00", entries, 20), "idx1", entries, 21);
}

namespace {

// The frame chunks of the movi list up to the standard index: calls `frame` with the number,
// offset and size of each; false when the list is not whole.
template<typename Frame>
bool forEachFrame(const QByteArray &avi, Frame frame)
{
    const int movi = avi.indexOf("movi");
    const int index = avi.indexOf("ix00", movi);
    if (movi < 0 || index < 0)
        return false;
    int number = 0;
    // Each chunk is an 8-byte header (id, little-endian size) and data padded to even length: a
    // 5-byte chunk at 100 takes 14 bytes, so the next starts at 114.
    for (int chunk = movi + 4; chunk + 8 <= index; ++number) {
        const int size = int(qFromLittleEndian<quint32>(avi.constData() + chunk + 4));
        // A size that turns negative as an int, or a chunk running past the index, means the list
        // is not whole.
        if (size < 0 || chunk + 8 + size > index)
            return false;
        // A callback returning false ends the walk early, which still counts as whole.
        if (!frame(number, chunk, size))
            return true;
        chunk += 8 + size + size % 2;
    }
    return true;
}

} // namespace

QByteArray withFlippedFrameBytes(QByteArray avi, int firstFrame, int interval)
{
    // From frame firstFrame on, inverts every interval-th byte of each frame's data, starting at
    // its first byte; interval 100 on 250 bytes flips bytes 0, 100 and 200.
    const bool whole = forEachFrame(avi, [&](int number, int chunk, int size) {
        for (int at = chunk + 8; number >= firstFrame && at < chunk + 8 + size; at += interval)
            avi[at] = char(~avi.at(at));
        return true;
    });
    return whole ? avi : QByteArray();
}

int endOfFrames(const QByteArray &avi, int frames)
{
    int end = -1;
    forEachFrame(avi, [&](int number, int chunk, int size) {
        // The byte just after the first `frames` frames; stays -1 when there are fewer frames or
        // frames is zero or less.
        if (number + 1 == frames)
            end = chunk + 8 + size;
        return end < 0;
    });
    return end;
}

Phonon::MediaObject *playing(AviPlayer *window)
{
    return window->findChild<Phonon::MediaObject *>(QStringLiteral("player"));
}

QAction *command(AviPlayer *window, const char *name)
{
    return window->findChild<QAction *>(QString::fromLatin1(name));
}

QWidget *picture(AviPlayer *window)
{
    return window->findChild<QWidget *>(QStringLiteral("videoView"));
}

PlaybackWatch *playbackWatch(AviPlayer *window)
{
    return window->findChild<PlaybackWatch *>();
}

QLCDNumber *timeDisplay(AviPlayer *window)
{
    return window->findChild<QLCDNumber *>();
}

bool shows(QLCDNumber *display, const QString &text)
{
    // A child like the display, so that neither paints a window background.
    QWidget holder;
    QLCDNumber reference(&holder);
    reference.setDigitCount(display->digitCount());
    reference.setSegmentStyle(display->segmentStyle());
    reference.setPalette(display->palette());
    reference.resize(display->size());
    reference.display(text);
    // Equal only when both draw the same pixels, so the display must show exactly text.
    return reference.grab().toImage() == display->grab().toImage();
}

QList<bool> commands(AviPlayer *window)
{
    // The enabled states of play, pause and stop, in that order.
    return {command(window, "playAct")->isEnabled(), command(window, "pauseAct")->isEnabled(),
            command(window, "stopAct")->isEnabled()};
}

QPoint pictureCell(AviPlayer *window)
{
    auto *grid = qobject_cast<QGridLayout *>(window->centralWidget()->layout());
    const int index = grid->indexOf(picture(window));
    if (index < 0)
        return QPoint(-1, -1);
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // Column as x and row as y; (-1, -1) when the picture is not in the grid.
    return QPoint(column, row);
}

std::unique_ptr<QSettings> store(const StoreName &name)
{
    // A fresh settings object for that name in the user's native store, owned by the caller.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(name.organisation),
                                       QString::fromLatin1(name.application));
}

void PlayerFixture::initTestCase()
{
    camdeskInitResources();
    QVERIFY(folder.isValid());
    recording = folder.filePath(QStringLiteral("recording.avi"));
    QVERIFY(recordVideo(folder.path(), recording, 90));
    cv::VideoCapture video = openVideo(recording, cv::CAP_FFMPEG);
    QVERIFY(video.isOpened());
    // Length from frame count and frame rate; it must reach 2.5 seconds.
    recordingMs
        = qRound64(video.get(cv::CAP_PROP_FRAME_COUNT) * 1000.0 / video.get(cv::CAP_PROP_FPS));
    QVERIFY2(recordingMs >= 2500, qPrintable(QString::number(recordingMs)));

    clipA = folder.filePath(QStringLiteral("a.avi"));
    clipB = folder.filePath(QStringLiteral("b.avi"));
    // Long enough that the back end announces their end while they play, not
    // while they load.
    QVERIFY(writeClip(clipA, 75, cv::Size(160, 120)));
    QVERIFY(writeClip(clipB, 80, cv::Size(200, 150)));
}

void PlayerFixture::init()
{
    // Settings are cleared so choices saved by one test never reach the next.
    for (const StoreName &name : {typeStore, audioRead, videoRead, audioWrite, videoWrite})
        store(name)->clear();
    // Windows are made as children of list, so resetting it in cleanup destroys them before
    // signalled is cleared.
    list = std::make_unique<QWidget>();
    closer = std::make_unique<WindowTest::ModalCloser>();
}

void PlayerFixture::cleanup()
{
    list.reset();
    closer.reset();
    signalled.clear();
}

AviPlayer *PlayerFixture::create(const QString &file)
{
    auto *window = new AviPlayer(list.get(), file);
    // Connected after the window's own slot, so the window has seen the state.
    connect(playing(window), &Phonon::MediaObject::stateChanged, this,
            [this, window](Phonon::State state) { signalled.insert(window, state); });
    return window;
}

AviPlayer *PlayerFixture::open(const QString &file)
{
    AviPlayer *window = create(file);
    window->showNormal();
    return window;
}

bool PlayerFixture::waitForState(AviPlayer *window, Phonon::State state, int timeoutMs)
{
    // A window that has signalled nothing counts as LoadingState, and only its latest state is
    // kept.
    return QTest::qWaitFor([&] { return signalled.value(window, Phonon::LoadingState) == state; },
                           timeoutMs);
}

} // namespace PlayerTest
