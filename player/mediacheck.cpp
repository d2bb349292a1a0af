#include "mediacheck.h"

#include "playerlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent>

#include <gst/pbutils/pbutils.h>

#include <atomic>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A local recording is discovered in well under a second. Now and then the
// discoverer misses the error of a broken file and waits out its time-out, so
// a timed-out check is tried again before the first picture alone decides.
constexpr GstClockTime discoverTimeout = 2 * GST_SECOND;
constexpr int discoverAttempts = 2;
// A local file shows its first picture in a fraction of a second, and within
// seconds on a busy machine; one that shows none in this time would leave the
// player black.
constexpr int pictureTimeoutSeconds = 10;

// Far above any camera's; a recording's header above it is damaged.
constexpr quint64 highestFrameRate = 1000;

// How often a waiting check looks whether the program is quitting.
constexpr GstClockTime quitPollInterval = 100 * GST_MSECOND;

// The checks run in a pool of their own, which the program waits for before
// Phonon's back end shuts GStreamer down: a check still inside GStreamer then
// would hang the exit.
QThreadPool &checkPool()
{
    static QThreadPool pool;
    return pool;
}
std::atomic<bool> quitting{false};

void finishChecks()
{
    quitting = true;
    checkPool().waitForDone();
}

struct Verdict
{
    bool playable = true;
    QString reason;
};

struct GObjectUnref
{
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct GErrorFree
{
    void operator()(GError *error) const { g_error_free(error); }
};
struct GFree
{
    void operator()(gchar *text) const { g_free(text); }
};
struct StreamListFree
{
    void operator()(GList *list) const { gst_discoverer_stream_info_list_free(list); }
};
struct MessageUnref
{
    void operator()(GstMessage *message) const { gst_message_unref(message); }
};

QByteArray uriOf(const QString &localFile)
{
    std::unique_ptr<gchar, GFree> uri(
        gst_filename_to_uri(QFile::encodeName(localFile).constData(), nullptr));
    return uri ? QByteArray(uri.get()) : QByteArray();
}

// Only a moving picture is played: GStreamer would play a lone picture as a
// video of one frame, and audio alone as a video without picture.
Verdict streamVerdict(GstDiscovererInfo *info)
{
    std::unique_ptr<GList, StreamListFree> video(gst_discoverer_info_get_video_streams(info));
    for (GList *stream = video.get(); stream; stream = stream->next) {
        auto *info = GST_DISCOVERER_VIDEO_INFO(stream->data);
        if (gst_discoverer_video_info_is_image(info))
            continue;
        // A rate a header got wrong plays every frame at once; an unknown one is 0.
        const guint frames = gst_discoverer_video_info_get_framerate_num(info);
        const guint seconds = gst_discoverer_video_info_get_framerate_denom(info);
        if (seconds > 0 && frames > highestFrameRate * quint64(seconds))
            return Verdict{false, MediaCheck::tr("Its frame rate of %1 frames per second "
                                                 "cannot be played.")
                                      .arg(double(frames) / seconds)};
        return Verdict{};
    }
    return Verdict{false, video ? MediaCheck::tr("The file holds a still picture, not a video.")
                                : MediaCheck::tr("The file holds no video.")};
}

// Sets timedOut when the discoverer gave no answer in time.
Verdict discoverOnce(const QByteArray &uri, bool *timedOut)
{
    Verdict verdict;
    *timedOut = false;
    GError *rawError = nullptr;
    std::unique_ptr<GstDiscoverer, GObjectUnref> discoverer(
        gst_discoverer_new(discoverTimeout, &rawError));
    std::unique_ptr<GError, GErrorFree> error(rawError);
    if (!discoverer) {
        qCDebug(playerLog) << "No media check:" << (error ? error->message : "");
        return verdict;
    }
    rawError = nullptr;
    std::unique_ptr<GstDiscovererInfo, GObjectUnref> info(
        gst_discoverer_discover_uri(discoverer.get(), uri.constData(), &rawError));
    error.reset(rawError);
    const GstDiscovererResult result
        = info ? gst_discoverer_info_get_result(info.get()) : GST_DISCOVERER_ERROR;
    switch (result) {
    case GST_DISCOVERER_OK:
        verdict = streamVerdict(info.get());
        break;
    case GST_DISCOVERER_TIMEOUT:
        *timedOut = true;
        break;
    case GST_DISCOVERER_BUSY:
        break;
    case GST_DISCOVERER_URI_INVALID:
    case GST_DISCOVERER_ERROR:
    case GST_DISCOVERER_MISSING_PLUGINS:
        verdict.playable = false;
        break;
    }
    if (!verdict.playable && error)
        verdict.reason = QString::fromUtf8(error->message);
    return verdict;
}

Verdict discover(const QByteArray &uri)
{
    for (int attempt = 0; attempt < discoverAttempts; ++attempt) {
        bool timedOut = false;
        const Verdict verdict = discoverOnce(uri, &timedOut);
        if (!timedOut)
            return verdict;
    }
    qCDebug(playerLog) << "Media check timed out:" << uri;
    return Verdict{};
}

GstElement *quietSink()
{
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    return sink ? GST_ELEMENT(gst_object_ref_sink(sink)) : nullptr;
}

// Whether the first picture reaches the sink once the pipeline has prerolled.
Verdict prerolledPicture(GstElement *playbin)
{
    if (gst_element_set_state(playbin, GST_STATE_PAUSED) != GST_STATE_CHANGE_SUCCESS) {
        std::unique_ptr<GstBus, GObjectUnref> bus(gst_element_get_bus(playbin));
        std::unique_ptr<GstMessage, MessageUnref> message;
        for (GstClockTime waited = 0;
             !message && !quitting && waited < pictureTimeoutSeconds * GST_SECOND;
             waited += quitPollInterval) {
            message.reset(gst_bus_timed_pop_filtered(
                bus.get(), quitPollInterval,
                GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR)));
        }
        // Nobody waits for the answer any more.
        if (quitting)
            return Verdict{};
        if (!message)
            return Verdict{
                false,
                MediaCheck::tr("No picture came within %1 seconds.").arg(pictureTimeoutSeconds)};
        if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) {
            GError *rawError = nullptr;
            gst_message_parse_error(message.get(), &rawError, nullptr);
            std::unique_ptr<GError, GErrorFree> error(rawError);
            return Verdict{false, error ? QString::fromUtf8(error->message) : QString()};
        }
    }
    GstSample *sample = nullptr;
    g_object_get(playbin, "sample", &sample, nullptr);
    if (!sample)
        return Verdict{false, MediaCheck::noPicture()};
    gst_sample_unref(sample);
    return Verdict{};
}

// Decodes the first picture through the elements the back end plays with,
// into sinks that show and sound nothing.
Verdict firstPicture(const QByteArray &uri)
{
    GstElement *made = gst_element_factory_make("playbin", nullptr);
    if (!made) {
        qCDebug(playerLog) << "No picture check: no playbin";
        return Verdict{};
    }
    std::unique_ptr<GstElement, GObjectUnref> playbin(GST_ELEMENT(gst_object_ref_sink(made)));
    std::unique_ptr<GstElement, GObjectUnref> videoSink(quietSink());
    std::unique_ptr<GstElement, GObjectUnref> audioSink(quietSink());
    if (!videoSink || !audioSink) {
        qCDebug(playerLog) << "No picture check: no fake sink";
        return Verdict{};
    }
    g_object_set(playbin.get(), "uri", uri.constData(), "video-sink", videoSink.get(), "audio-sink",
                 audioSink.get(), nullptr);
    const Verdict verdict = prerolledPicture(playbin.get());
    gst_element_set_state(playbin.get(), GST_STATE_NULL);
    return verdict;
}

// Only a local file is played, and only one that may be opened.
Verdict examine(const QString &localFile)
{
    const QString problem = MediaCheck::fileProblem(localFile);
    if (!problem.isEmpty())
        return Verdict{false, problem};
    const QByteArray uri = uriOf(localFile);
    if (uri.isEmpty())
        return Verdict{false, MediaCheck::tr("The file cannot be read.")};
    // Where the discoverer gives no reason, the player's own elements find one.
    const Verdict found = discover(uri);
    return !found.playable && !found.reason.isEmpty() ? found : firstPicture(uri);
}

} // namespace

MediaCheck::MediaCheck(QObject *parent)
    : QObject(parent)
{
    // Phonon's back end has normally done this already; it is safe to repeat.
    gst_init_check(nullptr, nullptr, nullptr);
    // Registered after the back end's own clean-up, so it runs before it.
    static const bool waitsAtExit = (qAddPostRoutine(finishChecks), true);
    Q_UNUSED(waitsAtExit)
}

void MediaCheck::check(const Phonon::MediaSource &source)
{
    // The watcher is a child: deleting this object drops the result unseen,
    // while the discovery itself ends in its pool thread.
    auto *watcher = new QFutureWatcher<Verdict>(this);
    connect(watcher, &QFutureWatcher<Verdict>::finished, this, [this, watcher, source] {
        const Verdict verdict = watcher->result();
        watcher->deleteLater();
        if (verdict.playable)
            emit playable(source);
        else
            emit unplayable(source, verdict.reason);
    });
    const QUrl url = source.url();
    const QString localFile = url.isLocalFile() ? url.toLocalFile() : QString();
    watcher->setFuture(QtConcurrent::run(&checkPool(), examine, localFile));
}

QString MediaCheck::fileProblem(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0) {
        return name.isEmpty() || errno == ENOENT ? tr("The file does not exist.")
                                                 : tr("The file cannot be read.");
    }
    if (!S_ISREG(info.st_mode))
        return tr("It is not a regular file.");
    // Not blocking, and checked again, in case the name was replaced meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return tr("The file cannot be read.");
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular ? QString() : tr("It is not a regular file.");
}

QString MediaCheck::noPicture()
{
    return tr("The file holds no picture that can be shown.");
}

Phonon::MediaSource fileSource(const QString &path)
{
    if (path.isEmpty())
        return Phonon::MediaSource(QUrl());
    return Phonon::MediaSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool sameMedia(const Phonon::MediaSource &a, const Phonon::MediaSource &b)
{
    return a.type() == b.type() && a.url() == b.url() && a.deviceName() == b.deviceName();
}

QString sourceName(const Phonon::MediaSource &source)
{
    const QUrl url = source.url();
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}
