/*
 * Runs the translation update script in check mode into a temporary folder, then reads each
 * locale's resulting .ts file with an XML stream reader into context, source, type and translation
 * records. A message is a fault if it is unfinished, if it is marked with any other type, if a
 * form is empty, or if a form's %N and %n placeholders differ from its source. All faults of a
 * locale are gathered and reported in a single failure.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts file, with the context taken from the name element seen before it.
struct Message
{
    QString context;
    QString source;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    QStringList translations; // one per plural form
};

// If the file cannot be opened, the error is set and an empty list is returned. On an XML error,
// the messages read so far are returned along with the error.
QList<Message> readMessages(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Any name element updates the context, and every later message takes it until the next
        // one.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A message element starts an empty record, which the source and translation elements
            // after it fill in.
            messages.append({context, {}, {}, {}});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // The type attribute is read before the inner loop consumes the element's children.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message keeps its forms in numerusform children.
            QString text;
            // Collects text and numerusform children up to the closing translation tag. The
            // whitespace between forms lands in text but is dropped when forms were found.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    messages.last().translations << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            // A message without numerusform children keeps its plain text, possibly empty, as its
            // only form.
            if (messages.last().translations.isEmpty())
                messages.last().translations << text;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QSet<QString> placeholders(const QString &text)
{
    // Matches %1, %12 or %n. captured() is the whole match, so "%1 of %2" gives {"%1", "%2"}.
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured());
    // As a set, order and repeats do not matter: "%2 %1 %1" equals "%1 of %2".
    return found;
}

} // namespace

// The translation sources against the program's sources, as lupdate reads
// them: every text translated, none left over, and each translation keeping
// the placeholders of its source.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translations_data();
    void translations();

private:
    QTemporaryDir updated;
};

void TestTranslations::initTestCase()
{
    QVERIFY(updated.isValid());
    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The script finds the lupdate tool through the LUPDATE variable, which takes its value from a
    // build-time definition.
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(LUPDATE));
    update.setProcessEnvironment(environment);
    update.setProcessChannelMode(QProcess::MergedChannels);
    // The script runs with --check and writes its updated .ts files into the temporary folder.
    update.start(QStringLiteral("bash"),
                 {QStringLiteral(UPDATE_SCRIPT), QStringLiteral("--check"), updated.path()});
    QVERIFY(update.waitForFinished(120000));
    // With merged channels, the script's combined output becomes the failure message.
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
             update.readAll().constData());
}

void TestTranslations::translations_data()
{
    QTest::addColumn<QString>("locale");
    for (const char *locale :
         {"en_US", "nl_NL", "fr_FR", "ru_RU", "de_DE", "pl_PL", "it_IT", "pt_PT", "ja_JP", "ko_KR"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

void TestTranslations::translations()
{
    QFETCH(QString, locale);
    QString error;
    // Each locale's file is named after it, for example "nl_NL.ts".
    const QList<Message> messages = readMessages(updated.filePath(locale + ".ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // English holds only the plural forms; every other language every text.
    QVERIFY(!messages.isEmpty());

    QStringList faults;
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": \"") + message.source + '"';
        // Unfinished messages are not checked further.
        if (message.type == QLatin1String("unfinished")) {
            faults << QStringLiteral("not translated (run scripts/update-translations.sh and "
                                     "translate it): ")
                          + where;
            continue;
        }
        // Any other non-empty type, such as vanished or obsolete, marks text that the sources no
        // longer contain.
        if (!message.type.isEmpty()) {
            faults << QStringLiteral("no longer used (run scripts/update-translations.sh): ")
                          + where;
            continue;
        }
        // Every plural form is checked against the single source text.
        for (const QString &translation : message.translations) {
            if (translation.isEmpty())
                faults << QStringLiteral("empty translation: ") + where;
            else if (placeholders(translation) != placeholders(message.source))
                faults << QStringLiteral("placeholders differ in \"") + translation
                              + QStringLiteral("\": ") + where;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
