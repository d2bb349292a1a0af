/*
 * Drives a full preview window on one written photo through its toolbars, tool menus, zoom slider
 * and style dialogs, and checks which drawing mode the scene ends in and what new items take on.
 * Each test builds its own EditorFixture, so no state carries from one test to the next. Test
 * bodies find widgets by object name and menu entries by their text. Dialogs opened by a menu
 * entry are answered through DialogAnswer, which is set up before the entry is triggered and is
 * then checked for having been answered. Items are made with drag and sendMouse on the scene
 * itself, not through the view.
 */
#include "editortestsupport.h"
#include "testsupport.h"

#include "camdeskresources.h"
#include "diagramscene.h"
#include "diagramtextitem.h"
#include "editstyle.h"
#include "measurecontext.h"
#include "penstyleaction.h"
#include "penwidthaction.h"
#include "photolistentry.h"
#include "previewwindow.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGraphicsLineItem>
#include <QGraphicsView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace EditorTest;

namespace {

// An editor on one photo, with the photo list's side of it.
struct EditorFixture
{
    // The window is given the photo list and the open-window map by address, so both must outlive
    // it. The fixture registers the window under the photo's path itself.
    EditorFixture()
    {
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        writePicture(path, 3780);
        entries.append(new PhotoListEntry(path));
        window = new PreviewWindow(nullptr, &entries, 0, &openWindows);
        openWindows.insert(path, window);
    }
    // The window is deleted before the entries whose list it was given, so it never holds a list
    // of freed entries.
    ~EditorFixture()
    {
        delete window;
        qDeleteAll(entries);
    }

    // Looks the button up by object name each time. A wrong name gives null, and the helpers below
    // then dereference it.
    QToolButton *button(const char *name) const
    {
        return window->findChild<QToolButton *>(QLatin1String(name));
    }
    // The tool's entries live in the button's drop-down menu, not in the toolbar.
    QMenu *menu(const char *buttonName) const { return button(buttonName)->menu(); }
    // Takes the first DiagramScene child, assuming the window holds only one.
    DiagramScene *scene() const { return window->findChild<DiagramScene *>(); }
    int mode() const { return scene()->mode(); }
    EditStyle *measureStyle() const { return scene()->measureContext()->measureStyle; }

    // The directory is removed with the fixture, taking the written photo with it.
    QTemporaryDir dir;
    QList<PhotoListEntry *> entries;
    QMap<QString, PreviewWindow *> openWindows;
    PreviewWindow *window;
};

// Returns null when the entry is missing or has no submenu, so a renamed entry fails at its use
// rather than here.
QMenu *submenu(QMenu *menu, const QString &title)
{
    QAction *action = menuEntry(menu, title);
    return action ? action->menu() : nullptr;
}

// Separators become "|", so that a comparison also checks where the menu is split.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (QAction *action : actions)
        list.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return list;
}

// The menu marks its current tool by a bold font. This collects every bold entry, so a second bold
// entry would show up as a mismatch.
QStringList boldEntries(QMenu *menu)
{
    QStringList bold;
    for (QAction *action : menu->actions()) {
        if (action->font().weight() == QFont::Bold)
            bold.append(action->text());
    }
    return bold;
}

// The colour entries draw a swatch as their icon. The centre pixel of a 20 by 20 rendering is
// taken as the swatch colour.
QColor iconColour(QAction *action)
{
    return action->icon().pixmap(20, 20).toImage().pixelColor(10, 10);
}

} // namespace

class TestEditorTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newEditorState();
    void menuEntriesSetTheMode_data();
    void menuEntriesSetTheMode();
    void buttonsBringBackTheirLastTool();
    void menusThatChooseNoTool();
    void unitsMenuSetsTheUnit();
    void zoom_data();
    void zoom();
    void styleMenusStartFromTheStyles();
    void styleChangesReachNewItems();
    void colourDialogs_data();
    void colourDialogs();
    void fontDialog_data();
    void fontDialog();
};

void TestEditorTools::initTestCase()
{
    // Loads the compiled-in resources once, before any window is built.
    camdeskInitResources();
}

void TestEditorTools::newEditorState()
{
    EditorFixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Image Preview"));
    QCOMPARE(f.mode(), int(DiagramScene::ModeMeasureLine));

    const QList<QToolBar *> bars = f.window->findChildren<QToolBar *>();
    QCOMPARE(bars.size(), 2);
    auto *tools = f.window->findChild<QToolBar *>(QStringLiteral("toolsToolBar"));
    auto *edit = f.window->findChild<QToolBar *>(QStringLiteral("editToolBar"));
    QCOMPARE(tools->windowTitle(), QStringLiteral("Tools"));
    QCOMPARE(edit->windowTitle(), QStringLiteral("Edit"));
    QCOMPARE(tools->iconSize(), QSize(32, 32));
    QVERIFY(f.window->toolBarArea(tools) == Qt::TopToolBarArea);
    // Tools must come first: further left on the same row, or on a higher row if the toolbars
    // wrap.
    QVERIFY(tools->geometry().left() <= edit->geometry().left()
            || tools->geometry().top() < edit->geometry().top());
    QCOMPARE(texts(tools->actions()), QStringList({"Save", "Copy to clipboard", "Copy file",
                                                   "Previous", "Next", "Undo", "Redo"}));
    // Undo and redo follow the stack.
    QVERIFY(!tools->actions().at(5)->isEnabled());
    // Positions 5 and 6 are Undo and Redo in the list compared above. With nothing done yet, the
    // stack offers neither.
    QVERIFY(!tools->actions().at(6)->isEnabled());
    QVERIFY(!tools->actions().at(5)->icon().isNull());

    QCOMPARE(texts(f.menu("drawButton")->actions()),
             QStringList({"Line", "Arrow", "Freehand", "Rectangle", "|", "Line Properties"}));
    QCOMPARE(texts(f.menu("measureButton")->actions()),
             QStringList({"Any Angle Line", "Continuous Line", "Radius Circle", "Diameter Circle",
                          "Three Points Angle", "|", "Line Properties", "Text Properties",
                          "Set Units"}));
    QCOMPARE(texts(f.menu("noteButton")->actions()), QStringList({"Choose Font", "Text Color"}));
    QCOMPARE(texts(f.menu("calibrationButton")->actions()),
             QStringList({"Calibration", "|", "Set Magnification", "Reset Magnification"}));

    // Only the default tool of each menu starts in bold.
    QCOMPARE(boldEntries(f.menu("drawButton")), QStringList({"Line"}));
    QCOMPARE(boldEntries(f.menu("measureButton")), QStringList({"Any Angle Line"}));
    QVERIFY(menuEntry(f.menu("drawButton"), QStringLiteral("Line"))->isChecked());
    QCOMPARE(f.button("drawButton")->defaultAction()->data().toInt(), int(DiagramScene::ModeLine));
    QCOMPARE(f.button("measureButton")->defaultAction()->data().toInt(),
             int(DiagramScene::ModeMeasureLine));
    QCOMPARE(f.button("noteButton")->text(), QStringLiteral("Note"));
    QCOMPARE(f.button("calibrationButton")->text(), QStringLiteral("Calibration"));
    for (const char *name : {"drawButton", "noteButton", "measureButton", "calibrationButton"}) {
        QCOMPARE(f.button(name)->popupMode(), QToolButton::MenuButtonPopup);
        QVERIFY(!f.button(name)->isCheckable());
    }

    QMenu *units = submenu(f.menu("measureButton"), QStringLiteral("Set Units"));
    QCOMPARE(texts(units->actions()), QStringList({"mm", "cm", "pixel", "inch"}));
    // Entry 0 is "mm", the unit the measure style starts with.
    QVERIFY(units->actions().at(0)->isChecked());
    QCOMPARE(f.window->findChild<QLabel *>(QStringLiteral("zoomLabel"))->text(),
             QStringLiteral(" 100% "));
    auto *slider = f.window->findChild<QSlider *>(QStringLiteral("zoomSlider"));
    QCOMPARE(slider->value(), 100);
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 300);
    QCOMPARE(slider->toolTip(), QStringLiteral("Adjust Preview size"));
}

void TestEditorTools::menuEntriesSetTheMode_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");

    QTest::newRow("Line") << QByteArray("drawButton") << "Line" << int(DiagramScene::ModeLine);
    QTest::newRow("Arrow") << QByteArray("drawButton") << "Arrow" << int(DiagramScene::ModeArrow);
    QTest::newRow("Freehand") << QByteArray("drawButton") << "Freehand"
                              << int(DiagramScene::ModeFreehand);
    QTest::newRow("Rectangle") << QByteArray("drawButton") << "Rectangle"
                               << int(DiagramScene::ModeRectangle);
    QTest::newRow("Any Angle Line")
        << QByteArray("measureButton") << "Any Angle Line" << int(DiagramScene::ModeMeasureLine);
    QTest::newRow("Continuous Line") << QByteArray("measureButton") << "Continuous Line"
                                     << int(DiagramScene::ModeMeasurePolyLine);
    QTest::newRow("Radius Circle") << QByteArray("measureButton") << "Radius Circle"
                                   << int(DiagramScene::ModeMeasureHalfCircle);
    QTest::newRow("Diameter Circle")
        << QByteArray("measureButton") << "Diameter Circle" << int(DiagramScene::ModeMeasureCircle);
    QTest::newRow("Three Points Angle") << QByteArray("measureButton") << "Three Points Angle"
                                        << int(DiagramScene::ModeMeasureAngle);
}

void TestEditorTools::menuEntriesSetTheMode()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, text);
    QFETCH(int, mode);
    EditorFixture f;
    // Leaves the default measuring mode first, so that even the "Any Angle Line" row has to change
    // the mode to pass.
    f.scene()->setMode(DiagramScene::ModeDefault);
    QMenu *menu = f.menu(button.constData());
    QAction *chosen = menuEntry(menu, text);
    // The entry's data holds its mode. Choosing it also makes it the button's default action, so a
    // later click on the button brings it back.
    chosen->trigger();
    QCOMPARE(f.mode(), mode);
    QCOMPARE(chosen->data().toInt(), mode);
    QCOMPARE(boldEntries(menu), QStringList({text}));
    QCOMPARE(f.button(button.constData())->defaultAction()->data().toInt(), mode);
    // Chosen again, the same.
    chosen->trigger();
    QCOMPARE(f.mode(), mode);
    // A repeated choice keeps exactly one bold entry.
    QCOMPARE(boldEntries(menu), QStringList({text}));
}

void TestEditorTools::buttonsBringBackTheirLastTool()
{
    EditorFixture f;
    // Choosing from two menus in turn shows that each button remembers its own last tool, not the
    // scene's current mode.
    menuEntry(f.menu("drawButton"), QStringLiteral("Arrow"))->trigger();
    menuEntry(f.menu("measureButton"), QStringLiteral("Diameter Circle"))->trigger();
    QCOMPARE(f.mode(), int(DiagramScene::ModeMeasureCircle));
    f.button("drawButton")->click();
    QCOMPARE(f.mode(), int(DiagramScene::ModeArrow));
    f.button("measureButton")->click();
    QCOMPARE(f.mode(), int(DiagramScene::ModeMeasureCircle));
    f.button("noteButton")->click();
    QCOMPARE(f.mode(), int(DiagramScene::ModeText));
    f.button("calibrationButton")->click();
    QCOMPARE(f.mode(), int(DiagramScene::ModeCalibrate));

    // The button keeps its own picture and text; only the menu shows the tool.
    menuEntry(f.menu("drawButton"), QStringLiteral("Rectangle"))->trigger();
    QCOMPARE(f.button("drawButton")->text(), QStringLiteral("Drawing"));
    QCOMPARE(f.button("measureButton")->text(), QStringLiteral("Measurement"));
}

void TestEditorTools::menusThatChooseNoTool()
{
    EditorFixture f;
    // Note mode is set first, so the checks below show that these entries leave it unchanged
    // rather than switching to a tool.
    f.button("noteButton")->click();
    {
        DialogAnswer<QColorDialog> cancel([](QColorDialog *dialog) { dialog->reject(); });
        menuEntry(f.menu("noteButton"), QStringLiteral("Text Color"))->trigger();
        // Cancelling the colour dialog must not switch tools either.
        QVERIFY(cancel.answered);
    }
    QCOMPARE(f.mode(), int(DiagramScene::ModeText));
    // Setting and resetting a magnification leave the tool as it is.
    for (const char *text : {"Set Picture Magnification", "Set Capture Magnification",
                             "Reset Picture Magnification", "Reset Capture Magnification"}) {
        DialogAnswer<QInputDialog> cancel([](QInputDialog *dialog) { dialog->reject(); });
        menuEntry(f.menu("calibrationButton"), QLatin1String(text))->trigger();
        // Only the "Set" entries open an input dialog. The "Reset" ones act at once, so their
        // answerer stays unused.
        QCOMPARE(cancel.answered, QByteArray(text).startsWith("Set"));
        QCOMPARE(f.mode(), int(DiagramScene::ModeText));
    }
    QMenu *units = submenu(f.menu("measureButton"), QStringLiteral("Set Units"));
    // Entry 1 is "cm". A unit change still leaves the note tool chosen.
    units->actions().at(1)->trigger();
    QCOMPARE(f.mode(), int(DiagramScene::ModeText));
}

void TestEditorTools::unitsMenuSetsTheUnit()
{
    EditorFixture f;
    QMenu *units = submenu(f.menu("measureButton"), QStringLiteral("Set Units"));
    QSignalSpy repainted(f.scene(), &QGraphicsScene::changed);
    // The unit value is used as the entry's position in the menu, so the enum order must match
    // "mm, cm, pixel, inch". Going inch, pixel, cm, mm makes each step a real change and ends on
    // the starting unit.
    for (int unit : {UnitInch, UnitPixel, UnitCM, UnitMM}) {
        units->actions().at(unit)->trigger();
        QCOMPARE(f.measureStyle()->unit, unit);
        QVERIFY(units->actions().at(unit)->isChecked());
        // The whole picture is drawn again, so no value stays in the old unit.
        QTRY_COMPARE(repainted.count(), 1);
        // takeFirst empties the spy, so the next pass again waits for exactly one repaint.
        const QList<QRectF> areas = repainted.takeFirst().first().value<QList<QRectF>>();
        QVERIFY(std::any_of(areas.cbegin(), areas.cend(), [&f](const QRectF &area) {
            return area.contains(f.scene()->sceneRect());
        }));
    }
}

void TestEditorTools::zoom_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("label");
    // The slider value is a percentage: 1 gives a scale of 0.01, 300 gives 3.0.
    QTest::newRow("1") << QList<int>{1} << 0.01 << " 1% ";
    QTest::newRow("300") << QList<int>{300} << 3.0 << " 300% ";
    // After 200, 150 and 50 the scale is 0.5, the last value alone. Scaling the view by each step
    // in turn would give 200% × 75% × 33% = 0.5 only by luck, so the label is also checked.
    QTest::newRow("no accumulation") << QList<int>{200, 150, 50} << 0.5 << " 50% ";
}

void TestEditorTools::zoom()
{
    QFETCH(QList<int>, values);
    QFETCH(qreal, scale);
    QFETCH(QString, label);
    EditorFixture f;
    auto *slider = f.window->findChild<QSlider *>(QStringLiteral("zoomSlider"));
    for (int value : values)
        slider->setValue(value);
    auto *view = f.window->findChild<QGraphicsView *>();
    // m11 and m22 are the horizontal and vertical scales. Both must match, so zoom keeps the
    // aspect ratio.
    QCOMPARE(view->transform().m11(), scale);
    QCOMPARE(view->transform().m22(), scale);
    QCOMPARE(f.window->findChild<QLabel *>(QStringLiteral("zoomLabel"))->text(), label);
}

void TestEditorTools::styleMenusStartFromTheStyles()
{
    EditorFixture f;
    QMenu *drawLine = submenu(f.menu("drawButton"), QStringLiteral("Line Properties"));
    QMenu *measureLine = submenu(f.menu("measureButton"), QStringLiteral("Line Properties"));
    QMenu *measureText = submenu(f.menu("measureButton"), QStringLiteral("Text Properties"));
    // Each style starts with its own colour: green for drawing lines, red for measure lines, blue
    // for measure text and black for notes.
    QCOMPARE(iconColour(menuEntry(drawLine, QStringLiteral("Line Color"))), QColor(Qt::green));
    QCOMPARE(iconColour(menuEntry(measureLine, QStringLiteral("Line Color"))), QColor(Qt::red));
    QCOMPARE(iconColour(menuEntry(measureText, QStringLiteral("Text Color"))), QColor(Qt::blue));
    QCOMPARE(iconColour(menuEntry(f.menu("noteButton"), QStringLiteral("Text Color"))),
             QColor(Qt::black));
    for (QMenu *menu : {drawLine, measureLine}) {
        // The first two entries of a line properties menu are the style and width widgets.
        // qobject_cast gives null if the order changes, which the next check catches.
        auto *lineStyle = qobject_cast<PenStyleAction *>(menu->actions().at(0));
        auto *lineWidth = qobject_cast<PenWidthAction *>(menu->actions().at(1));
        QVERIFY(lineStyle && lineWidth);
        QCOMPARE(lineStyle->penStyleCombo->currentText(), QStringLiteral("Solid line"));
        QCOMPARE(lineWidth->penWidthSpin->value(), 2);
    }
}

void TestEditorTools::styleChangesReachNewItems()
{
    EditorFixture f;
    QMenu *drawLine = submenu(f.menu("drawButton"), QStringLiteral("Line Properties"));
    QMenu *measureLine = submenu(f.menu("measureButton"), QStringLiteral("Line Properties"));
    menuEntry(f.menu("drawButton"), QStringLiteral("Line"))->trigger();
    // The first line is drawn before any style change, so it shows that a change does not reach
    // items that already exist.
    drag(f.scene(), QPointF(1, 1), QPointF(30, 1));

    // Entry 1 of the style combo gives a dashed pen, as the checks below expect. The width of 8 is
    // set on the measure menu only.
    qobject_cast<PenStyleAction *>(drawLine->actions().at(0))->penStyleCombo->setCurrentIndex(1);
    qobject_cast<PenWidthAction *>(measureLine->actions().at(1))->penWidthSpin->setValue(8);
    drag(f.scene(), QPointF(1, 10), QPointF(30, 10));

    QList<QGraphicsLineItem *> lines;
    // Items in ascending stacking order, so with equal stacking the first line drawn comes first.
    for (QGraphicsItem *item : f.scene()->items(Qt::AscendingOrder)) {
        if (item->type() == QGraphicsLineItem::Type)
            lines.append(static_cast<QGraphicsLineItem *>(item));
    }
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0)->pen().style(), Qt::SolidLine);
    QCOMPARE(lines.at(1)->pen().style(), Qt::DashLine);
    // The new line keeps width 2, showing the width set on the measure menu did not leak into
    // drawing.
    QCOMPARE(lines.at(1)->pen().widthF(), 2.0);
    QCOMPARE(lines.at(1)->pen().color(), QColor(Qt::green));
    // The measurement style is its own.
    QCOMPARE(f.measureStyle()->pen.style(), Qt::SolidLine);
    QCOMPARE(f.measureStyle()->pen.width(), 8);
    // The measure context's pen follows its style.
    QCOMPARE(f.scene()->measureContext()->pen().width(), 8);
}

void TestEditorTools::colourDialogs_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accept");
    QTest::newRow("line, accepted") << QByteArray("drawButton") << "Line Properties"
                                    << "Line Color" << true;
    QTest::newRow("line, cancelled") << QByteArray("drawButton") << "Line Properties"
                                     << "Line Color" << false;
    // A null menu title means the entry sits directly in the button's menu, with no submenu.
    QTest::newRow("text, accepted")
        << QByteArray("noteButton") << QString() << "Text Color" << true;
    QTest::newRow("text, cancelled")
        << QByteArray("noteButton") << QString() << "Text Color" << false;
}

void TestEditorTools::colourDialogs()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(bool, accept);
    EditorFixture f;
    QMenu *parent = f.menu(button.constData());
    QAction *colourEntry = menuEntry(menu.isNull() ? parent : submenu(parent, menu), text);
    const QColor before = iconColour(colourEntry);
    // A colour none of the styles start with, so taking it cannot pass by chance.
    const QColor chosen(12, 200, 99);
    {
        QColor offered;
        DialogAnswer<QColorDialog> answer([&](QColorDialog *dialog) {
            // Records what the dialog offers before it is changed. This must equal the swatch, so
            // the dialog starts from the current style.
            offered = dialog->currentColor();
            dialog->setCurrentColor(chosen);
            accept ? dialog->accept() : dialog->reject();
        });
        colourEntry->trigger();
        QVERIFY(answer.answered);
        QCOMPARE(offered, before);
    }
    // Accepted, the swatch takes the chosen colour. Cancelled, it keeps the old one.
    const QColor expected = accept ? chosen : before;
    QCOMPARE(iconColour(colourEntry), expected);

    // What the next drawing or note takes.
    if (button == "drawButton") {
        menuEntry(parent, QStringLiteral("Line"))->trigger();
        drag(f.scene(), QPointF(1, 1), QPointF(30, 1));
        // items() lists the topmost item first, which here is the line just drawn.
        auto *line = qgraphicsitem_cast<QGraphicsLineItem *>(f.scene()->items().first());
        QVERIFY(line);
        QCOMPARE(line->pen().color(), expected);
    } else {
        f.scene()->setMode(DiagramScene::ModeText);
        // In text mode a single press creates a note at the point.
        sendMouse(f.scene(), QEvent::GraphicsSceneMousePress, QPointF(5, 5));
        auto *note = qgraphicsitem_cast<DiagramTextItem *>(f.scene()->items().first());
        QVERIFY(note);
        QCOMPARE(note->defaultTextColor(), expected);
    }
}

void TestEditorTools::fontDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestEditorTools::fontDialog()
{
    QFETCH(bool, accept);
    EditorFixture f;
    QAction *fontEntry = menuEntry(f.menu("noteButton"), QStringLiteral("Choose Font"));
    // The entry shows the chosen font through its own font, so its size reflects the style.
    const QFont before = fontEntry->font();
    QFont chosen = QApplication::font();
    chosen.setPointSize(31);
    {
        DialogAnswer<QFontDialog> answer([&](QFontDialog *dialog) {
            dialog->setCurrentFont(chosen);
            accept ? dialog->accept() : dialog->reject();
        });
        fontEntry->trigger();
        QVERIFY(answer.answered);
    }
    QCOMPARE(fontEntry->font().pointSize(), accept ? 31 : before.pointSize());
    f.scene()->setMode(DiagramScene::ModeText);
    sendMouse(f.scene(), QEvent::GraphicsSceneMousePress, QPointF(5, 5));
    auto *note = qgraphicsitem_cast<DiagramTextItem *>(f.scene()->items().first());
    QVERIFY(note);
    // Cancelled, the note has the size of a default QFont, not that of the entry's font read
    // before.
    QCOMPARE(note->font().pointSize(), accept ? 31 : QFont().pointSize());
    // The measurement style keeps its font.
    QCOMPARE(f.measureStyle()->font, QFont());
}

QTEST_MAIN(TestEditorTools)
#include "tst_editortools.moc"
