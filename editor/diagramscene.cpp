/*
 * Turns mouse and key events into items on the picture, according to the current mode. A press
 * starts an item: a line, an arrow, a freehand path or a rectangle kept in its in-progress member,
 * a text note, or a measure tool chosen by slot. Moves reshape the item, and the release finishes
 * it and pushes it onto the undo stack through record(). Measure tools live in one owned slot per
 * kind, and currentTool points at the one receiving moves and releases, so it must be cleared
 * whenever its slot is emptied. A calibration release opens MagDialog and emits the magnification
 * the user accepts.
 */
#include "diagramscene.h"

#include "addcommand.h"
#include "arrow.h"
#include "diagramtextitem.h"
#include "editstyle.h"
#include "globelsettings.h"
#include "magdialog.h"
#include "measureline.h"
#include "measuretool_angle.h"
#include "measuretool_halfcircle.h"
#include "measuretool_line.h"
#include "measuretool_polyline.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTextCursor>
#include <QUndoStack>

#include <algorithm>
#include <utility>

namespace {

// Lines and arrows shorter than this, in scene units, are dropped at the release.
const qreal shortestLine = 2.0;
// Notes stack above the items left at the default z value of 0.
const qreal noteZValue = 1000.0;

// The drawing modes and ModeDefault have no measure tool and give no slot.
std::optional<DiagramScene::ToolSlot> toolSlotFor(DiagramScene::Mode mode)
{
    switch (mode) {
    case DiagramScene::ModeMeasureLine:
    case DiagramScene::ModeCalibrate:
        return DiagramScene::LineToolSlot;
    case DiagramScene::ModeMeasurePolyLine:
        return DiagramScene::PolyLineToolSlot;
    case DiagramScene::ModeMeasureCircle:
        return DiagramScene::CircleToolSlot;
    case DiagramScene::ModeMeasureHalfCircle:
        return DiagramScene::HalfCircleToolSlot;
    case DiagramScene::ModeMeasureAngle:
        return DiagramScene::AngleToolSlot;
    default:
        return std::nullopt;
    }
}

// The continuous line and the angle span several presses, so their tool is kept; the others
// get a new tool at every press.
bool keepsTool(DiagramScene::Mode mode)
{
    return mode == DiagramScene::ModeMeasurePolyLine || mode == DiagramScene::ModeMeasureAngle;
}

// The line tool gets true for measuring and false for calibrating; calibrate() acts only on a line
// tool whose recordsToUndo() is false. Only modes with a slot get here, so the default branch is
// reached only by the angle mode.
std::unique_ptr<MeasureTool> newMeasureTool(DiagramScene::Mode mode)
{
    switch (mode) {
    case DiagramScene::ModeMeasureLine:
        return std::make_unique<MeasureTool_Line>(true);
    case DiagramScene::ModeCalibrate:
        return std::make_unique<MeasureTool_Line>(false);
    case DiagramScene::ModeMeasurePolyLine:
        return std::make_unique<MeasureTool_PolyLine>();
    case DiagramScene::ModeMeasureCircle:
        return std::make_unique<MeasureTool_Circle>();
    case DiagramScene::ModeMeasureHalfCircle:
        return std::make_unique<MeasureTool_HalfCircle>();
    case DiagramScene::ModeMeasureAngle:
    default:
        return std::make_unique<MeasureTool_Angle>();
    }
}

} // namespace

// The measuring style goes to the measuring context rather than into a member.
DiagramScene::DiagramScene(EditStyle *drawStyle, EditStyle *noteStyle, EditStyle *measureStyle,
                           QObject *parent, QUndoStack *undoStack)
    : QGraphicsScene(parent)
    , drawStyle(drawStyle)
    , noteStyle(noteStyle)
    , undo(undoStack)
    , context(measureStyle)
{ }

DiagramScene::~DiagramScene()
{
    // The tools point at items, and the measure items read the measuring context until they
    // are gone, so the items go here rather than in the base class.
    for (auto &tool : tools)
        tool.reset();
    clear();
}

void DiagramScene::setMode(DiagramScene::Mode mode)
{
    currentMode = mode;
}

void DiagramScene::installMeasureTool(ToolSlot slot, std::unique_ptr<MeasureTool> tool)
{
    // Otherwise currentTool would point at the tool that the assignment below deletes.
    if (currentTool == tools.at(slot).get())
        currentTool = nullptr;
    tools.at(slot) = std::move(tool);
}

MeasureTool *DiagramScene::measureTool(ToolSlot slot) const
{
    // at() throws std::out_of_range for ToolSlotCount or any other slot outside the array.
    return tools.at(slot).get();
}

void DiagramScene::clearMeasureTools()
{
    currentTool = nullptr;
    for (auto &tool : tools)
        tool.reset();
}

bool DiagramScene::drawingLine() const
{
    return (currentMode == ModeArrow || currentMode == ModeLine) && lineInProgress;
}

void DiagramScene::record(QGraphicsItem *item)
{
    undo->push(new AddCommand(item, this));
}

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Presses of other buttons reach neither the tools nor the base class.
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF pos = event->scenePos();
    startPoint = pos;

    switch (currentMode) {
    case ModeArrow:
    case ModeLine:
        lineInProgress = currentMode == ModeArrow ? new Arrow : new QGraphicsLineItem;
        lineInProgress->setLine(QLineF(pos, pos));
        lineInProgress->setPen(drawStyle->pen);
        addItem(lineInProgress);
        break;
    case ModeFreehand:
        pathInProgress.emplace(pos);
        pathItem = addPath(*pathInProgress, drawStyle->pen, Qt::NoBrush);
        break;
    case ModeRectangle:
        rectInProgress = addRect(QRectF(pos, QSizeF(0, 0)), drawStyle->pen, Qt::NoBrush);
        break;
    case ModeText:
        insertNote(pos);
        break;
    default:
        // ModeDefault has no slot, so its presses go only to the base class below.
        if (const std::optional<ToolSlot> slot = toolSlotFor(currentMode))
            pressMeasureTool(*slot, pos, event->button());
        break;
    }
    QGraphicsScene::mousePressEvent(event);
}

void DiagramScene::insertNote(const QPointF &pos)
{
    auto *note = new DiagramTextItem;
    note->setFont(noteStyle->font);
    note->setTextInteractionFlags(Qt::TextEditorInteraction);
    note->setZValue(noteZValue);
    connect(note, &DiagramTextItem::lostFocus, this, &DiagramScene::editorLostFocus);
    addItem(note);
    note->setDefaultTextColor(noteStyle->textColor);
    note->setPos(pos);
    emit textInserted(note);
}

void DiagramScene::pressMeasureTool(ToolSlot slot, const QPointF &pos, Qt::MouseButton button)
{
    // A slot that is empty, or whose mode does not keep its tool, gets a fresh tool and its old
    // one is deleted; the continuous line and the angle keep feeding their existing tool.
    if (!tools.at(slot) || !keepsTool(currentMode))
        installMeasureTool(slot, newMeasureTool(currentMode));
    currentTool = tools.at(slot).get();
    currentTool->mousePress(this, pos, button);
}

void DiagramScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pos = event->scenePos();
    if (drawingLine()) {
        lineInProgress->setLine(QLineF(lineInProgress->line().p1(), pos));
    } else if (currentMode == ModeFreehand && pathInProgress) {
        pathInProgress->lineTo(pos);
        pathItem->setPath(*pathInProgress);
    } else if (currentMode == ModeRectangle && rectInProgress) {
        rectInProgress->setRect(QRectF(startPoint, pos).normalized());
    } else if (currentMode == ModeDefault) {
        QGraphicsScene::mouseMoveEvent(event);
    } else if (currentTool) {
        currentTool->mouseMove(this, pos, event->button());
    }
}

void DiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const QPointF pos = event->scenePos();
    if (drawingLine()) {
        QGraphicsLineItem *line = std::exchange(lineInProgress, nullptr);
        // The length checked is the one from the last move; a short line is deleted without being
        // recorded, and the base class gets no release.
        if (line->line().length() < shortestLine) {
            delete line;
            return;
        }
        line->setLine(QLineF(line->line().p1(), pos));
        line->setAcceptHoverEvents(false);
        record(line);
    } else if (currentMode == ModeFreehand && pathInProgress) {
        pathInProgress->lineTo(pos);
        pathItem->setPath(*pathInProgress);
        pathInProgress.reset();
        record(std::exchange(pathItem, nullptr));
    } else if (currentMode == ModeRectangle && rectInProgress) {
        rectInProgress->setRect(QRectF(startPoint, pos).normalized());
        startPoint = QPointF();
        record(std::exchange(rectInProgress, nullptr));
    } else if (currentMode == ModeCalibrate) {
        calibrate(pos, event->button());
    } else if (currentTool) {
        currentTool->mouseRelease(this, pos, event->button());
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void DiagramScene::calibrate(const QPointF &pos, Qt::MouseButton button)
{
    auto *tool = dynamic_cast<MeasureTool_Line *>(currentTool);
    // Only a line tool that does not record to the undo stack is handled; any other release in
    // this mode is ignored.
    if (!tool || tool->recordsToUndo())
        return;
    MeasureLine *line = tool->lineItem();
    // The line is measured as it ends at the release, not as it was last moved.
    tool->mouseMove(this, pos, button);

    float magnification = 0.0f;
    bool useAsCapture = false;
    // exec() runs a nested event loop in which the scene may be destroyed; the guard stops the
    // method before it touches any member.
    QPointer<DiagramScene> alive(this);
    QPointer<MagDialog> dialog
        = new MagDialog(qobject_cast<QWidget *>(parent()), &context, line->line().length(),
                        &magnification, &useAsCapture);
    dialog->setModal(true);
    const int result = dialog->exec();
    // Deleting a QPointer that has become null does nothing.
    delete dialog;
    if (!alive)
        return;
    if (result == QDialog::Accepted) {
        if (useAsCapture)
            GlobelSettings::instance()->setSystemMagnification(magnification);
        emit localMagnificationChanged(magnification);
    }
    // The tool records nothing and ends every measurement; the line leaves with the dialog.
    if (currentTool == tool)
        tool->mouseRelease(this, pos, button);
    delete line;
}

void DiagramScene::keyPressEvent(QKeyEvent *event)
{
    // Any slot holding a tool counts, finished or not, since tools stay in their slots after a
    // release.
    const bool measuring
        = std::any_of(tools.cbegin(), tools.cend(), [](const auto &tool) { return bool(tool); });
    if (event->key() == Qt::Key_Escape && measuring) {
        abandonMeasurement();
        event->accept();
        return;
    }
    QGraphicsScene::keyPressEvent(event);
}

void DiagramScene::abandonMeasurement()
{
    for (auto &tool : tools) {
        if (tool)
            tool->abandon(this);
    }
    // Each tool is told to abandon while it still exists, and only then deleted.
    clearMeasureTools();
}

void DiagramScene::editorLostFocus(DiagramTextItem *item)
{
    QTextCursor cursor = item->textCursor();
    // Clearing the selection leaves the read-only note without a highlighted range.
    cursor.clearSelection();
    item->setTextCursor(cursor);

    // A recorded note belongs to its command: emptying it later leaves it in place, since
    // deleting it would leave the command pointing at nothing.
    if (item->isRecorded())
        return;
    if (item->toPlainText().isEmpty()) {
        removeItem(item);
        // deleteLater() defers the deletion, because this slot runs while the note's own signal is
        // being delivered.
        item->deleteLater();
        return;
    }
    // Marked before record(), so a later loss of focus does not push a second command.
    item->setRecorded();
    record(item);
}
