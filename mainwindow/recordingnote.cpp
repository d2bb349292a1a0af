/*
 * Keeps a note of recordings as a file of PhotoListEntry records, written whole through QSaveFile,
 * and at start sorts each noted AVI by walking its RIFF chunks. recordings() reads the whole note.
 * add and remove read it, change the list and write it back whole, so each call works on the note
 * as the last call left it. takeStock classifies each noted file with content() and deletes the
 * ones without frames, together with their still. It then forgets every noted file that is not to
 * be listed, in one remove call.
 */
#include "recordingnote.h"

#include "mainwindowlog.h"
#include "photolistentry.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

namespace {

// NotAvi also stands for a file that cannot be opened, and takeStock leaves such a file alone.
enum class Content { NotAvi, NoFrame, Frame };

struct ChunkHeader
{
    QByteArray code;
    qint64 size = 0;
};

bool readHeader(QFile &file, qint64 position, ChunkHeader *header)
{
    if (!file.seek(position))
        return false;
    const QByteArray bytes = file.read(8);
    if (bytes.size() < 8)
        return false;
    header->code = bytes.left(4);
    // Eight bytes: a four-character code, then the 32-bit little-endian size of the data that
    // follows. The result is false when the seek fails or fewer than eight bytes remain, which is
    // how the walk stops at the file's end.
    header->size = qFromLittleEndian<quint32>(bytes.constData() + 4);
    return true;
}

// A file cut off anywhere after its headers: the sizes in them may be those of an earlier
// moment, so the chunks are followed up to the file's end, not to the sizes its lists state.
Content content(const QString &videoFile)
{
    QFile file(videoFile);
    if (!file.open(QIODevice::ReadOnly))
        return Content::NotAvi;
    const qint64 end = file.size();
    // Cut off before anything was written.
    if (end == 0)
        return Content::NoFrame;
    // A RIFF file starts with "RIFF", a 4-byte size and the form type; only the "AVI " form is
    // taken, and its stated size is not used.
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8) != "AVI ")
        return Content::NotAvi;
    qint64 position = 12;
    bool inFrames = false;
    ChunkHeader chunk;
    while (readHeader(file, position, &chunk)) {
        const qint64 dataEnd = position + 8 + chunk.size;
        if (chunk.code == "LIST") {
            // A list's data begins with its four-character type, read right after the eight-byte
            // header.
            const QByteArray type = file.read(4);
            // Into the frames' list (and any record list in it); past every other list.
            if (type == "movi" || (inFrames && type == "rec ")) {
                inFrames = true;
                // Stepping 12 bytes (header and type) enters the list instead of jumping over its
                // data, so its chunks are walked one by one.
                position += 12;
                continue;
            }
        } else if (inFrames && (chunk.code.endsWith("dc") || chunk.code.endsWith("db"))) {
            // A frame counts only when it has data and all of it lies within the file. E.g. at
            // position 1000 with size 500 the data ends at 1508, so the file must hold at least
            // 1508 bytes.
            if (chunk.size > 0 && dataEnd <= end)
                return Content::Frame;
        }
        // Chunk data is padded to an even length: a chunk of size 5 at position 100 ends at 113,
        // and the next header is read at 114.
        position = dataEnd + (chunk.size & 1);
    }
    return Content::NoFrame;
}

// Only a regular file of its own; a link would take the removal elsewhere.
bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return !info.isSymLink() && info.isFile();
}

QString stillOf(const QString &videoFile)
{
    // Replaces the last three characters with "jpg"; takeStock passes only names ending in ".avi",
    // so "a.avi" becomes "a.jpg".
    return videoFile.left(videoFile.size() - 3) + QStringLiteral("jpg");
}

} // namespace

RecordingNote::RecordingNote(const QString &fileName)
    : fileName(fileName)
{ }

QString RecordingNote::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/OpenRecordings.db");
}

QStringList RecordingNote::recordings() const
{
    QFile file(fileName);
    if (!isPlainFile(fileName) || !file.open(QIODevice::ReadOnly))
        return QStringList();
    bool whole = true;
    QStringList videoFiles;
    for (const PhotoListEntry &entry : PhotoListEntry::readList(file.readAll(), &whole))
        videoFiles << entry.filePath();
    return videoFiles;
}

bool RecordingNote::add(const QString &videoFile, QString *error)
{
    QStringList videoFiles = recordings();
    // A file already noted is not added twice, but the note is still written again.
    if (!videoFiles.contains(videoFile))
        videoFiles << videoFile;
    return write(videoFiles, error);
}

void RecordingNote::remove(const QStringList &videoFiles)
{
    if (videoFiles.isEmpty())
        return;
    QStringList kept = recordings();
    for (const QString &videoFile : videoFiles)
        kept.removeAll(videoFile);
    QString error;
    // With nothing left, the note file itself goes, and recordings() then reads an empty list; a
    // failed write is only logged.
    if (kept.isEmpty())
        QFile::remove(fileName);
    else if (!write(kept, &error))
        qCWarning(mainwindowLog).noquote() << error;
}

RecordingNote::Found RecordingNote::takeStock()
{
    Found found;
    QStringList forgotten;
    for (const QString &videoFile : recordings()) {
        // The still beside it says nothing of whether frames came.
        const Content held = isPlainFile(videoFile) && videoFile.endsWith(QLatin1String(".avi"))
                                 ? content(videoFile)
                                 : Content::NotAvi;
        if (held == Content::Frame) {
            found.toList << videoFile;
            continue;
        }
        if (held == Content::NoFrame) {
            QFile::remove(videoFile);
            if (isPlainFile(stillOf(videoFile)))
                QFile::remove(stillOf(videoFile));
            found.removed << videoFile;
        }
        // Files with frames stay noted until the saved list holds them; every other file, deleted
        // or not, is forgotten.
        forgotten << videoFile;
    }
    if (!forgotten.isEmpty())
        remove(forgotten);
    return found;
}

bool RecordingNote::write(const QStringList &videoFiles, QString *error)
{
    // The application data folder may not exist yet on a first run.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QDataStream out(&file);
    // A count, then one entry per file: the form recordings() reads back through
    // PhotoListEntry::readList.
    out << qint32(videoFiles.size());
    for (const QString &videoFile : videoFiles)
        out << PhotoListEntry(videoFile);
    // QSaveFile replaces the note only on commit, so a failed write leaves the earlier note as it
    // was.
    if (out.status() != QDataStream::Ok || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
