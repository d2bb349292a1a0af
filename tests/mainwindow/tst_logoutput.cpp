/*
 * Checks the line that the message pattern in force after LogOutput::install() makes of messages
 * in different categories. The program's own categories and the default category give the bare
 * message, and any other category gets its name and a colon in front. The test's own handler
 * stores the formatted line, so nothing goes to standard error and the line can be compared.
 */
#include "logoutput.h"

#include <QByteArray>
#include <QString>
#include <QtTest>

namespace {

// The last formatted line. It lives at file level so the plain function handler can hand it to the
// test.
QString printed;

void keepPrinted(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // qFormatLogMessage applies the message pattern in force, so this holds the line the program
    // would print, without printing it.
    printed = qFormatLogMessage(type, context, message);
}

} // namespace

// What the program's standard error shows of a message: the program's own lines as they read
// before they had a category, everybody else's with their category's name.
class TestLogOutput : public QObject
{
    Q_OBJECT

private slots:
    void printsOwnCategoriesPlain_data();
    void printsOwnCategoriesPlain();
};

void TestLogOutput::printsOwnCategoriesPlain()
{
    QFETCH(QByteArray, category);
    QFETCH(bool, warning);
    QFETCH(QString, message);
    QFETCH(QString, line);

    // Cleared so that a message that never reaches the handler compares as empty rather than as an
    // earlier row's line.
    printed.clear();
    // The previous handler is kept and put back after the one message, so later rows and tests are
    // not affected.
    const QtMessageHandler before = qInstallMessageHandler(&keepPrinted);
    LogOutput::install();
    // A logger built with the row's category name gives the message that category, as the category
    // macros would.
    const QMessageLogger logger(__FILE__, __LINE__, Q_FUNC_INFO, category.constData());
    // Passing "%s" with qPrintable keeps any '%' in the message from being read as a format.
    if (warning)
        logger.warning("%s", qPrintable(message));
    else
        logger.debug("%s", qPrintable(message));
    qInstallMessageHandler(before);

    QCOMPARE(printed, line);
}

void TestLogOutput::printsOwnCategoriesPlain_data()
{
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<bool>("warning"); // else a debug line
    QTest::addColumn<QString>("message");
    // What the standard error shows.
    QTest::addColumn<QString>("line");

    QTest::newRow("engine's warning")
        << QByteArray("camdesk.capture") << true << "ERROR: ROI lies outside the frame."
        << "ERROR: ROI lies outside the frame.";
    QTest::newRow("window's debug line")
        << QByteArray("camdesk.mainwindow") << false << "Recording cut off listed: a.avi"
        << "Recording cut off listed: a.avi";
    QTest::newRow("without category") << QByteArray("default") << true << "Closing on signal 15."
                                      << "Closing on signal 15.";
    // A category from outside the program keeps its name as a prefix.
    QTest::newRow("Qt's own") << QByteArray("qt.qpa.xcb") << true << "could not connect"
                              << "qt.qpa.xcb: could not connect";
    // A name that only begins like the program's still gets its prefix, so more than a bare string
    // prefix has to match.
    QTest::newRow("only a like name") << QByteArray("camdeskish") << true << "a line"
                                      << "camdeskish: a line";
}

QTEST_MAIN(TestLogOutput)
#include "tst_logoutput.moc"
