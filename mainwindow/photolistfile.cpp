#include "photolistfile.h"

#include "errorbox.h"
#include "waitcursor.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>
#include <QtConcurrent>

#include <algorithm>

namespace {

QString listFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

PhotoListFile::PhotoListFile(QWidget *list, const QList<PhotoListEntry *> *entries)
    : QObject(list)
    , list(list)
    , entries(entries)
{
    // Written soon after each change, so that a crash or a kill loses nothing.
    saveTimer.setSingleShot(true);
    saveTimer.setInterval(saveDelayMs);
    connect(&saveTimer, &QTimer::timeout, this, [this] { writeNow(true); });

    connect(&reading, &QFutureWatcherBase::finished, this, [this] {
        takeRead();
        if (unlistedFrom < unlisted.entries.size())
            listingTimer.start();
    });
    listingTimer.setInterval(0);
    connect(&listingTimer, &QTimer::timeout, this, &PhotoListFile::handOverNext);
}

QString PhotoListFile::fileName() const
{
    return listFolder() + QLatin1Char('/') + list->objectName() + QLatin1String(".db");
}

// Reads the list file and finds out which of its files are there; a missing list (the first
// run) is an empty one. One file after the other: a crowd of threads asking the file system at
// once would take the cores from the window.
PhotoListFile::Read PhotoListFile::readFile(const QString &fileName)
{
    Read read;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    read.entries = PhotoListEntry::readList(file.readAll(), &read.whole);
    read.present.reserve(read.entries.size());
    for (const PhotoListEntry &entry : qAsConst(read.entries))
        read.present.append(QFileInfo::exists(entry.filePath()));
    return read;
}

void PhotoListFile::read()
{
    finishReading();
    QDir().mkpath(listFolder());
    const QString name = fileName();
    // Read at once, a long list would hold up the window's start by a millisecond per few
    // hundred photos; it is read off the GUI thread and listed while the window is up.
    if (QFileInfo(name).size() > readAtOnceBytes) {
        beingRead = true;
        reading.setFuture(QtConcurrent::run(readFile, name));
        return;
    }
    WaitCursor wait;
    unlisted = readFile(name);
    const bool whole = unlisted.whole;
    const int recovered = unlisted.entries.size();
    finishReading();
    if (!whole)
        keepDamaged(recovered);
}

// Hands over the entries from unlistedFrom on whose files are there, at most `count` of them.
void PhotoListFile::handOver(int count)
{
    QList<PhotoListEntry> present;
    const int end = unlistedFrom + std::min(count, unlisted.entries.size() - unlistedFrom);
    for (; unlistedFrom < end; ++unlistedFrom) {
        if (unlisted.present.at(unlistedFrom))
            present.append(unlisted.entries.at(unlistedFrom));
    }
    if (!present.isEmpty())
        emit entriesRead(present);
}

void PhotoListFile::takeRead()
{
    if (!beingRead)
        return;
    beingRead = false;
    unlisted = reading.result();
    unlistedFrom = 0;
    // Told before anything could be saved over the damaged file.
    if (!unlisted.whole)
        keepDamaged(unlisted.entries.size());
}

void PhotoListFile::handOverNext()
{
    // First what fills a screen, then a thousand rows at a time, so that the window stays live
    // while a long list fills.
    constexpr int firstRows = 128;
    constexpr int rowsPerTurn = 1024;
    handOver(unlistedFrom == 0 ? firstRows : rowsPerTurn);
    if (unlistedFrom == unlisted.entries.size())
        forgetUnlisted();
}

void PhotoListFile::finishReading()
{
    takeRead();
    handOver(unlisted.entries.size());
    forgetUnlisted();
}

void PhotoListFile::forgetUnlisted()
{
    listingTimer.stop();
    unlisted = Read();
    unlistedFrom = 0;
}

// The next save would put what could be read in place of what could not: the damaged file
// stays beside it, for whoever can make more of it. Without that copy the list is not saved.
void PhotoListFile::keepDamaged(int recovered)
{
    const QString damaged = fileName() + QLatin1String(".damaged");
    QString kept = damaged;
    for (int number = 2; QFileInfo::exists(kept) || QFileInfo(kept).isSymLink(); ++number)
        kept = damaged + QLatin1Char('-') + QString::number(number);
    QFile file(fileName());
    if (file.copy(kept)) {
        ErrorBox::show(
            list, QString(),
            QCoreApplication::translate("PhotoView",
                                        "The list file %1 is damaged: %n entries could be read "
                                        "from it. The damaged file is kept as %2.",
                                        nullptr, recovered)
                .arg(fileName(), kept));
        return;
    }
    held = true;
    ErrorBox::show(list, QString(),
                   QCoreApplication::translate("PhotoView",
                                               "The list file %1 is damaged and cannot be "
                                               "kept as %2: %3. The list will not be saved "
                                               "over it.")
                       .arg(fileName(), kept, file.errorString()));
}

bool PhotoListFile::save()
{
    saveTimer.stop();
    return writeNow(false);
}

void PhotoListFile::changed()
{
    // A burst of changes, such as a timed series, is written once.
    if (!saveTimer.isActive())
        saveTimer.start();
}

// Never without what the list file holds, nor over a damaged one. A scheduled write that fails
// is told once, not after every capture while the data folder stays unwritable.
bool PhotoListFile::writeNow(bool scheduled)
{
    finishReading();
    if (held)
        return false;
    QString reason;
    const bool ok = write(&reason);
    if (!ok && !(scheduled && lastSaveFailed))
        warnCannotWrite(reason);
    if (scheduled)
        lastSaveFailed = !ok;
    emit written(ok);
    return ok;
}

void PhotoListFile::warnCannotWrite(const QString &reason)
{
    QMessageBox::warning(list, QString(),
                         QCoreApplication::translate("PhotoView", "Cannot write file %1: %2.")
                             .arg(fileName(), reason));
}

bool PhotoListFile::write(QString *reason)
{
    QDir().mkpath(listFolder());
    // Written beside the list and renamed over it, so a failed write keeps the old list.
    QSaveFile file(fileName());
    if (!file.open(QIODevice::WriteOnly)) {
        *reason = file.errorString();
        return false;
    }

    QDataStream out(&file);
    out << qint32(entries->size());
    {
        WaitCursor wait;
        for (const PhotoListEntry *entry : qAsConst(*entries)) {
            if (QFileInfo::exists(entry->filePath()))
                out << *entry;
        }
    }
    // The save file would rename a short write over the list unless told otherwise.
    if (out.status() != QDataStream::Ok || !file.flush()) {
        *reason = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}
