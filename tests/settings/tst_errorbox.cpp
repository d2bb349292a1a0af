/*
 * Tests the two ways ErrorBox puts up a warning. make returns a hidden QMessageBox with a Warning
 * icon, the given title, optional text and an Ok button; the caller fills it in and opens it, and
 * the test expects it to go away once closed. show runs a box with the single given button and is
 * expected to block until the user presses it. The show test answers the box through DialogAnswer,
 * recording what the box carried while up and whether show had already returned.
 */
#include "errorbox.h"
#include "testsupport.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

// The user's error boxes: what shows, over which window, and whether the caller waits for it.
class TestErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void madeBoxOpensWithoutHoldingUp();
    void showWaitsForTheUser_data();
    void showWaitsForTheUser();
};

// The capture failures' box gets its text when it opens; the settings' box has it from the start.
void TestErrorBox::madeBoxOpensWithoutHoldingUp()
{
    QWidget window;
    window.show();
    // QPointer turns null when the box is deleted, which is how the end of the test sees it go.
    QPointer<QMessageBox> box = ErrorBox::make(&window, QStringLiteral("Capture"));
    QVERIFY(box);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->parentWidget(), &window);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->windowTitle(), QStringLiteral("Capture"));
    // Without a text argument the box starts with an empty text, to be set before opening.
    QCOMPARE(box->text(), QString());
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(
        ErrorBox::make(&window, QStringLiteral("Settings"), QStringLiteral("Bad value"))->text(),
        QStringLiteral("Bad value"));

    box->setText(QStringLiteral("The video could not be saved."));
    // open() returns at once with the box shown window-modally, so the test can go on checking it.
    box->open();
    // open() has returned with the box up, and it keeps only its window from input.
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->text(), QStringLiteral("The video could not be saved."));

    // Clicking Ok ends the dialog, but deletion may come only from the event loop, so QTRY_VERIFY
    // keeps processing events and retrying until the pointer clears.
    box->button(QMessageBox::Ok)->click();
    // Closed, it goes.
    QTRY_VERIFY(box.isNull());
}

void TestErrorBox::showWaitsForTheUser_data()
{
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("buttonValue"); // a QMessageBox::StandardButton

    QTest::newRow("over a window") << true << "Image not saved"
                                   << "The disk is full." << int(QMessageBox::Ok);
    // An empty title and a null parent are passed as they are; the box must carry exactly these.
    QTest::newRow("without a window, no title")
        << false << ""
        << "Cannot write file a: b." << int(QMessageBox::Ok);
    QTest::newRow("another button") << false << "Warning"
                                    << "At least one second!" << int(QMessageBox::Yes);
}

void TestErrorBox::showWaitsForTheUser()
{
    QFETCH(bool, withParent);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, buttonValue);
    const auto button = QMessageBox::StandardButton(buttonValue);

    QWidget window;
    window.show();
    QWidget *parent = withParent ? &window : nullptr;
    bool returned = false;
    // Starts true, so the check below fails if the handler never runs to record the real value.
    bool returnedWhileShown = true;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString shownTitle;
    QString shownText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Starts at the window, not null, so the parentless rows pass only if the box really had no
    // parent.
    QWidget *shownParent = &window;
    // The handler runs while the box is up, copies what it shows and clicks the row's button to
    // end it; if show blocks, returned is still false at that moment.
    DialogAnswer<QMessageBox> answer([&](QMessageBox *box) {
        returnedWhileShown = returned;
        icon = box->icon();
        shownTitle = box->windowTitle();
        shownText = box->text();
        buttons = box->standardButtons();
        defaultButton = box->standardButton(box->defaultButton());
        shownParent = box->parentWidget();
        box->button(button)->click();
    });

    ErrorBox::show(parent, title, text, button);
    // Set only after show comes back, later than the handler copied it.
    returned = true;

    QVERIFY(answer.answered);
    QVERIFY(!returnedWhileShown);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(shownTitle, title);
    QCOMPARE(shownText, text);
    QCOMPARE(buttons, QMessageBox::StandardButtons(button));
    QCOMPARE(defaultButton, button);
    QCOMPARE(shownParent, parent);
    // Nothing of it is left over the window.
    QVERIFY(window.findChildren<QMessageBox *>().isEmpty());
}

QTEST_MAIN(TestErrorBox)
#include "tst_errorbox.moc"
