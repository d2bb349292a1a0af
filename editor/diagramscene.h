#ifndef DIAGRAMSCENE_H
#define DIAGRAMSCENE_H

#include "measurecontext.h"

#include <QGraphicsScene>
#include <QPainterPath>
#include <QPointF>

#include <array>
#include <memory>
#include <optional>

class DiagramTextItem;
class MeasureTool;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;
class QGraphicsTextItem;
class QKeyEvent;
class QUndoStack;
struct EditStyle;

// The picture of one editor window and everything drawn over it. The scene is the one place
// that turns mouse events into items, by its mode; each finished insertion goes on the undo
// stack as one command.
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum Mode {
        ModeArrow = 0,
        ModeLine = 1,
        ModeFreehand = 2,
        ModeRectangle = 3,
        ModeText = 4,
        ModeDefault = 5,
        ModeMeasureLine = 10,
        ModeMeasurePolyLine = 11,
        ModeMeasureCircle = 12,
        ModeMeasureHalfCircle = 13,
        ModeMeasureAngle = 14,
        ModeCalibrate = 20
    };
    Q_ENUM(Mode)

    // One slot per kind of measure tool; the line slot serves the calibration line too.
    enum ToolSlot {
        LineToolSlot,
        PolyLineToolSlot,
        CircleToolSlot,
        HalfCircleToolSlot,
        AngleToolSlot,
        ToolSlotCount
    };

    DiagramScene(EditStyle *drawStyle, EditStyle *noteStyle, EditStyle *measureStyle,
                 QObject *parent, QUndoStack *undoStack);
    ~DiagramScene() override;

    Mode mode() const { return currentMode; }
    MeasureContext *measureContext() { return &context; }
    const MeasureContext *measureContext() const { return &context; }
    QUndoStack *undoStack() const { return undo; }

    // Puts a tool into its slot; the tool that was there is deleted.
    void installMeasureTool(ToolSlot slot, std::unique_ptr<MeasureTool> tool);
    MeasureTool *measureTool(ToolSlot slot) const;
    // The tool that receives moves and releases; it outlives a change of mode.
    MeasureTool *currentMeasureTool() const { return currentTool; }
    // Ends every measurement in progress; the items drawn so far stay in the scene.
    void clearMeasureTools();

public slots:
    void setMode(DiagramScene::Mode mode);

signals:
    void textInserted(QGraphicsTextItem *item);
    void localMagnificationChanged(float magnification);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    // Escape gives up the measurement in progress.
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void editorLostFocus(DiagramTextItem *item);

private:
    void insertNote(const QPointF &pos);
    void pressMeasureTool(ToolSlot slot, const QPointF &pos, Qt::MouseButton button);
    void calibrate(const QPointF &pos, Qt::MouseButton button);
    void abandonMeasurement();
    bool drawingLine() const;
    void record(QGraphicsItem *item);

    EditStyle *drawStyle;
    EditStyle *noteStyle;
    QUndoStack *undo;
    MeasureContext context;

    Mode currentMode = ModeDefault;
    QPointF startPoint;
    QGraphicsLineItem *lineInProgress = nullptr;
    std::optional<QPainterPath> pathInProgress;
    QGraphicsPathItem *pathItem = nullptr;
    QGraphicsRectItem *rectInProgress = nullptr;

    std::array<std::unique_ptr<MeasureTool>, ToolSlotCount> tools;
    MeasureTool *currentTool = nullptr;
};

#endif // DIAGRAMSCENE_H
