#include "capturefailurebox.h"

#include <QMessageBox>
#include <QWidget>
#include <QtTest>

// The box that tells of failed captures: one at a time, over the window without stopping it,
// and each text in the log as well.
class TestCaptureFailureBox : public QObject
{
    Q_OBJECT

private slots:
    void oneBoxAtATime();
};

void TestCaptureFailureBox::oneBoxAtATime()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CaptureFailureBox failures(&window);

    QTest::ignoreMessage(QtWarningMsg, "\"The photo could not be saved\"");
    QTest::ignoreMessage(QtWarningMsg, "\"The video could not be saved\"");
    failures.show(QStringLiteral("The photo could not be saved"));
    failures.show(QStringLiteral("The video could not be saved"));
    QList<QMessageBox *> boxes = window.findChildren<QMessageBox *>();
    QCOMPARE(boxes.size(), 1);
    QMessageBox *box = boxes.first();
    QCOMPARE(box->windowTitle(), QStringLiteral("Capture"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->text(), QStringLiteral("The video could not be saved"));
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    // Shown without an event loop of its own: the window goes on.
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);

    // Once closed it is gone, and the next failure gets a box again.
    box->close();
    QTRY_VERIFY(window.findChildren<QMessageBox *>().isEmpty());
    QTest::ignoreMessage(QtWarningMsg, "\"The photo could not be saved again\"");
    failures.show(QStringLiteral("The photo could not be saved again"));
    boxes = window.findChildren<QMessageBox *>();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first()->text(), QStringLiteral("The photo could not be saved again"));
    QTRY_VERIFY(boxes.first()->isVisible());
}

QTEST_MAIN(TestCaptureFailureBox)
#include "tst_capturefailurebox.moc"
