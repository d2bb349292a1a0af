/*
 * Declares the record kept for each kind of drawn shape, the engine that collects records in
 * public lists, and the device that owns that engine and hands it to QPainter. A test paints on
 * the device and reads the lists through recorder().
 */
#ifndef RECORDINGDEVICE_H
#define RECORDINGDEVICE_H

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

// A paint device that keeps what was drawn on it in floating-point device coordinates,
// so tests can check exact geometry instead of rasterised pixels.
struct RecordedLine
{
    // In device coordinates, after the painter's transform.
    QLineF line;
    // The pen as set; its width is not transformed.
    QPen pen;
};

// Used both for outlined rectangles and for ellipses.
struct RecordedRect
{
    QRectF rect;
    QPen pen;
};

struct RecordedFill
{
    QRectF rect;
    QBrush brush;
};

struct RecordedText
{
    QString text;
    // The start of the baseline, after the transform.
    QPointF position;
    QFont font;
    QPen pen;
    QRectF rect; // around the glyphs, from ascent to descent
};

class RecordingPaintEngine : public QPaintEngine
{
public:
    RecordingPaintEngine();

    // begin and end always succeed and clear nothing, so each painting adds to what earlier ones
    // recorded.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override;
    void drawLines(const QLineF *lines, int lineCount) override;
    void drawLines(const QLine *lines, int lineCount) override;
    void drawRects(const QRectF *rects, int rectCount) override;
    void drawRects(const QRect *rects, int rectCount) override;
    void drawPixmap(const QRectF &r, const QPixmap &pm, const QRectF &sr) override;
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override;
    void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override;
    void drawEllipse(const QRectF &rect) override;
    void drawPath(const QPainterPath &path) override;
    Type type() const override { return QPaintEngine::User; }

    QList<RecordedLine> lines;
    QList<RecordedRect> rects;
    // Filled when the pen is Qt::NoPen at the time of the call.
    QList<RecordedFill> fills; // rectangles filled without an outline
    QList<RecordedText> texts;
    QList<RecordedRect> ellipses;
    QList<QPainterPath> paths; // polygons, arcs and other outlines
    // Counts calls only.
    int pixmaps = 0;

private:
    // Set by updateState and applied by every draw call.
    QTransform transform;
    QPen pen;
    QBrush brush;
    QFont font;
};

class RecordingDevice : public QPaintDevice
{
public:
    // size and dpi only feed metric().
    explicit RecordingDevice(const QSize &size, int dpi);
    ~RecordingDevice() override;

    // Both return the same engine, owned by the device, so its records last only as long as the
    // device does.
    QPaintEngine *paintEngine() const override { return engine.get(); }
    RecordingPaintEngine *recorder() const { return engine.get(); }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize deviceSize;
    int dotsPerInch;
    std::unique_ptr<RecordingPaintEngine> engine;
};

#endif // RECORDINGDEVICE_H
