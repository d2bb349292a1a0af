#include "diagramscene.h"

#include "addcommand.h"
#include "arrow.h"
#include "diagramtextitem.h"
#include "editstyle.h"
#include "measuretool.h"

#include <QGraphicsLineItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QTextCursor>
#include <QUndoStack>

#include <utility>

namespace {

const qreal shortestLine = 2.0;
const qreal noteZValue = 1000.0;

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

} // namespace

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
    // The tools point at items, which the base class deletes after this.
    for (auto &tool : tools)
        tool.reset();
}

void DiagramScene::setMode(DiagramScene::Mode mode)
{
    currentMode = mode;
}

void DiagramScene::installMeasureTool(ToolSlot slot, std::unique_ptr<MeasureTool> tool)
{
    if (currentTool == tools.at(slot).get())
        currentTool = nullptr;
    tools.at(slot) = std::move(tool);
}

MeasureTool *DiagramScene::measureTool(ToolSlot slot) const
{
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
    currentTool = tools.at(slot).get();
    if (currentTool)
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
    } else if (currentTool) {
        currentTool->mouseRelease(this, pos, event->button());
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

void DiagramScene::editorLostFocus(DiagramTextItem *item)
{
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    item->setTextCursor(cursor);

    // A recorded note belongs to its command: emptying it later leaves it in place, since
    // deleting it would leave the command pointing at nothing.
    if (item->isRecorded())
        return;
    if (item->toPlainText().isEmpty()) {
        removeItem(item);
        item->deleteLater();
        return;
    }
    item->setRecorded();
    record(item);
}
