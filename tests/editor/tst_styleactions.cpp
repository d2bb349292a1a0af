/*
 * Checks the default drawing style and the two choosers for pen style and pen width. Each chooser
 * starts at the value it was given without emitting anything. It emits its change signal once,
 * with the new value, when another value is picked.
 */
#include "editstyle.h"
#include "penstyleaction.h"
#include "penwidthaction.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

// Registered so Qt::PenStyle can serve as a data column.
Q_DECLARE_METATYPE(Qt::PenStyle)

class TestStyleActions : public QObject
{
    Q_OBJECT

private slots:
    void styleDefaults();
    void penStyleChooser_data();
    void penStyleChooser();
    void penWidthChooser();
};

void TestStyleActions::styleDefaults()
{
    const EditStyle style;
    QCOMPARE(style.pen.color(), QColor(Qt::red));
    QCOMPARE(style.pen.brush().style(), Qt::SolidPattern);
    QCOMPARE(style.pen.widthF(), 2.0);
    QCOMPARE(style.pen.style(), Qt::SolidLine);
    QCOMPARE(style.pen.capStyle(), Qt::RoundCap);
    QCOMPARE(style.pen.joinStyle(), Qt::RoundJoin);
    QCOMPARE(style.textColor, QColor(Qt::blue));
    QCOMPARE(style.font, QFont());
    QCOMPARE(style.unit, 0);
}

void TestStyleActions::penStyleChooser_data()
{
    QTest::addColumn<Qt::PenStyle>("style");
    QTest::addColumn<int>("index");
    QTest::newRow("solid") << Qt::SolidLine << 0;
    QTest::newRow("dash") << Qt::DashLine << 1;
    // Dash dot dot is the last of the five entries, index 4.
    QTest::newRow("dash dot dot") << Qt::DashDotDotLine << 4;
}

void TestStyleActions::penStyleChooser()
{
    QFETCH(Qt::PenStyle, style);
    QFETCH(int, index);
    PenStyleAction action(style, nullptr);
    QSignalSpy changed(&action, &PenStyleAction::PenStyleChanged);
    QComboBox *combo = action.penStyleCombo;
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->itemText(0), QStringLiteral("Solid line"));
    QCOMPARE(combo->itemText(4), QStringLiteral("Dash dot dot line"));
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(changed.count(), 0);

    // Moving two entries on, wrapping at five, gives an index that differs from the current one.
    combo->setCurrentIndex((index + 2) % 5);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), (index + 2) % 5);
}

void TestStyleActions::penWidthChooser()
{
    PenWidthAction action(2, nullptr);
    QSignalSpy changed(&action, &PenWidthAction::PenWidthChanged);
    QSpinBox *spin = action.penWidthSpin;
    QCOMPARE(spin->value(), 2);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 8);
    QCOMPARE(changed.count(), 0);
    spin->setValue(8);
    // 9 is above the maximum and is held at 8, which is no change, so the signal count stays at
    // one.
    spin->setValue(9);
    QCOMPARE(spin->value(), 8);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 8);
}

QTEST_MAIN(TestStyleActions)
#include "tst_styleactions.moc"
