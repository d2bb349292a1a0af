/*
 * RecordingPaintEngine receives QPainter's calls and appends each shape, mapped through the
 * current transform, to the list for its kind, with the pen or brush. updateState tracks the
 * transform, pen, brush and font as QPainter marks them dirty, so each draw call sees the state of
 * that moment. RecordingDevice supplies size and dpi metrics and owns the engine.
 */
#include "recordingdevice.h"

#include <QPolygonF>
#include <QTextItem>

RecordingPaintEngine::RecordingPaintEngine()
    : QPaintEngine(QPaintEngine::AllFeatures)
{ }

void RecordingPaintEngine::updateState(const QPaintEngineState &state)
{
    // Only the parts flagged dirty change; the others keep their last values.
    if (state.state() & DirtyTransform)
        transform = state.transform();
    if (state.state() & DirtyPen)
        pen = state.pen();
    if (state.state() & DirtyBrush)
        brush = state.brush();
    if (state.state() & DirtyFont)
        font = state.font();
}

void RecordingPaintEngine::drawLines(const QLineF *drawn, int lineCount)
{
    for (int i = 0; i < lineCount; ++i)
        lines.append({transform.map(drawn[i]), pen});
}

void RecordingPaintEngine::drawLines(const QLine *drawn, int lineCount)
{
    for (int i = 0; i < lineCount; ++i)
        lines.append({transform.map(QLineF(drawn[i])), pen});
}

// Outlines are rects; rectangles drawn without a pen (a background) are fills.
void RecordingPaintEngine::drawRects(const QRectF *drawn, int rectCount)
{
    for (int i = 0; i < rectCount; ++i) {
        // The pen current at the time of the call decides whether a rectangle counts as an outline
        // or a fill.
        if (pen.style() == Qt::NoPen)
            fills.append({transform.mapRect(drawn[i]), brush});
        else
            rects.append({transform.mapRect(drawn[i]), pen});
    }
}

void RecordingPaintEngine::drawRects(const QRect *drawn, int rectCount)
{
    for (int i = 0; i < rectCount; ++i) {
        const QRectF rect(drawn[i]);
        // Each integer rect goes through the QRectF overload, so the same pen test applies.
        drawRects(&rect, 1);
    }
}

void RecordingPaintEngine::drawPixmap(const QRectF &, const QPixmap &, const QRectF &)
{
    // Only the number of pixmaps is kept, not where they went.
    ++pixmaps;
}

void RecordingPaintEngine::drawTextItem(const QPointF &p, const QTextItem &textItem)
{
    // The glyph box runs from ascent above the baseline to descent below it: at p (0, 20), with
    // ascent 10, descent 3 and width 40, it is (0, 10, 40, 13) before mapping.
    const QRectF glyphs(p.x(), p.y() - textItem.ascent(), textItem.width(),
                        textItem.ascent() + textItem.descent());
    texts.append(
        {textItem.text(), transform.map(p), textItem.font(), pen, transform.mapRect(glyphs)});
}

void RecordingPaintEngine::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode)
{
    QPainterPath path;
    // Polygons are stored as paths, in the same list as drawPath; the fill mode is dropped.
    path.addPolygon(QPolygonF(QVector<QPointF>(points, points + pointCount)));
    paths.append(transform.map(path));
}

void RecordingPaintEngine::drawEllipse(const QRectF &rect)
{
    ellipses.append({transform.mapRect(rect), pen});
}

void RecordingPaintEngine::drawPath(const QPainterPath &path)
{
    paths.append(transform.map(path));
}

RecordingDevice::RecordingDevice(const QSize &size, int dpi)
    : deviceSize(size)
    , dotsPerInch(dpi)
    , engine(std::make_unique<RecordingPaintEngine>())
{ }

RecordingDevice::~RecordingDevice() = default;

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return deviceSize.width();
    case PdmHeight:
        return deviceSize.height();
    case PdmWidthMM:
        // 254 / 10 is 25.4 millimetres per inch: 4000 pixels at 96 dpi gives 1016000 / 960, which
        // truncates to 1058.
        return deviceSize.width() * 254 / (10 * dotsPerInch);
    case PdmHeightMM:
        return deviceSize.height() * 254 / (10 * dotsPerInch);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dotsPerInch;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // With a ratio of 1, the scaled ratio is just the scale factor.
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    // Any other metric reads as 0.
    return 0;
}
