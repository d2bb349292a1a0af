/*
 * load finds the language's file as QTranslator would, checks it against its checksum file with
 * isWhole, and only then hands it to the translator; otherwise it clears the translator.
 */
#include "translationfile.h"

#include "mainwindowlog.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

namespace {

QByteArray readAll(const QString &path, bool *read)
{
    QFile file(path);
    *read = QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
    return *read ? file.readAll() : QByteArray();
}

} // namespace

QString TranslationFile::find(const QString &language)
{
    // As QTranslator::load(language) looks: with and without ".qm", then with less of the
    // name after each '_'.
    QString name = language;
    while (!name.isEmpty()) {
        // For "fr_FR" the candidates are fr_FR.qm, fr_FR, fr.qm and fr, in that order.
        for (const QString &candidate : {name + QStringLiteral(".qm"), name}) {
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
        const int cut = name.lastIndexOf(QLatin1Char('_'));
        // With no '_', or only one at the front, the name becomes empty and the search ends.
        name = cut > 0 ? name.left(cut) : QString();
    }
    return QString();
}

bool TranslationFile::isWhole(const QString &file)
{
    bool read = false;
    // The first space-separated word of the checksum file is taken as the digest, which must be 64
    // characters long.
    const QByteArray expected
        = readAll(file + QStringLiteral(".sha256"), &read).trimmed().split(' ').value(0);
    if (!read || expected.size() != 64) {
        qCWarning(mainwindowLog).noquote()
            << "The translation file" << file << "has no checksum beside it; it is not loaded.";
        return false;
    }
    const QByteArray bytes = readAll(file, &read);
    const QByteArray actual = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    // toHex gives lowercase, so the expected digest is lowered before comparing.
    if (!read || actual != expected.toLower()) {
        qCWarning(mainwindowLog).noquote()
            << "The translation file" << file
            << "is damaged (its checksum does not match); it is not loaded.";
        return false;
    }
    return true;
}

bool TranslationFile::load(QTranslator *translator, const QString &language)
{
    const QString file = find(language);
    if (!file.isEmpty() && isWhole(file))
        return translator->load(file);
    // As after a load that failed: the texts of the language before are gone too.
    translator->load(QString());
    return false;
}
