#include "mediacheck.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QUrl>
#include <QtConcurrent>

#include <gst/pbutils/pbutils.h>

#include <memory>

namespace {

// A local recording is discovered in well under a second. Now and then the
// discoverer misses the error of a broken file and waits out its time-out, so
// a timed-out check is tried again before it is left undecided.
constexpr GstClockTime discoverTimeout = 2 * GST_SECOND;
constexpr int discoverAttempts = 2;

struct Verdict
{
    bool playable = true;
    bool decided = true;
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

QByteArray uriOf(const Phonon::MediaSource &source)
{
    const QUrl url = source.url();
    if (!url.isLocalFile())
        return url.isValid() && !url.scheme().isEmpty() ? url.toEncoded() : QByteArray();
    std::unique_ptr<gchar, GFree> uri(
        gst_filename_to_uri(QFile::encodeName(url.toLocalFile()).constData(), nullptr));
    return uri ? QByteArray(uri.get()) : QByteArray();
}

bool hasStreams(GstDiscovererInfo *info)
{
    std::unique_ptr<GList, StreamListFree> video(gst_discoverer_info_get_video_streams(info));
    std::unique_ptr<GList, StreamListFree> audio(gst_discoverer_info_get_audio_streams(info));
    return video || audio;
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
        qDebug() << "No media check:" << (error ? error->message : "");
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
        verdict.playable = hasStreams(info.get());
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
    if (uri.isEmpty())
        return Verdict{false, true, QString()};
    for (int attempt = 0; attempt < discoverAttempts; ++attempt) {
        bool timedOut = false;
        const Verdict verdict = discoverOnce(uri, &timedOut);
        if (!timedOut)
            return verdict;
    }
    qDebug() << "Media check timed out:" << uri;
    return Verdict{true, false, QString()};
}

} // namespace

MediaCheck::MediaCheck(QObject *parent)
    : QObject(parent)
{
    // Phonon's back end has normally done this already; it is safe to repeat.
    gst_init_check(nullptr, nullptr, nullptr);
}

void MediaCheck::check(const Phonon::MediaSource &source)
{
    // The watcher is a child: deleting this object drops the result unseen,
    // while the discovery itself ends in its pool thread.
    auto *watcher = new QFutureWatcher<Verdict>(this);
    connect(watcher, &QFutureWatcher<Verdict>::finished, this, [this, watcher, source] {
        const Verdict verdict = watcher->result();
        watcher->deleteLater();
        if (!verdict.decided)
            emit undecided(source);
        else if (!verdict.playable)
            emit unplayable(source, verdict.reason);
    });
    watcher->setFuture(QtConcurrent::run(discover, uriOf(source)));
}

Phonon::MediaSource fileSource(const QString &path)
{
    if (path.isEmpty())
        return Phonon::MediaSource(QUrl());
    return Phonon::MediaSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString sourceName(const Phonon::MediaSource &source)
{
    const QUrl url = source.url();
    return url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
}
