/*
 * Paints a graphics item once onto a RecordingDevice, with the painter set to the item's scene
 * transform, so every recorded shape is in scene coordinates. The accessors read the engine's
 * lists, or combine them.
 */
#include "itempainting.h"

#include <QGraphicsItem>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionGraphicsItem>

#include <cmath>

ItemPainting::ItemPainting(QGraphicsItem *item)
    : device(QSize(4000, 4000), qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch()))
    , painted(*device.recorder())
{
    // The painter ends when it goes out of scope, so all drawing has reached the engine before the
    // constructor returns.
    QPainter painter(&device);
    painter.setTransform(item->sceneTransform());
    QStyleOptionGraphicsItem option;
    // The whole bounding rect is exposed, so the item draws all of itself; no widget is passed.
    option.exposedRect = item->boundingRect();
    item->paint(&painter, &option, nullptr);
}

QString ItemPainting::allText() const
{
    QString joined;
    qreal baseline = 0;
    for (const RecordedText &text : painted.texts) {
        // A run whose y differs from the previous run's by more than 0.5 starts a new line: "12"
        // at y 10 and " mm" at y 10.3 give "12 mm", and a run at y 25 adds "\n".
        if (!joined.isEmpty() && std::abs(text.position.y() - baseline) > 0.5)
            joined += QLatin1Char('\n');
        joined += text.text;
        baseline = text.position.y();
    }
    return joined;
}

QRectF ItemPainting::bounds() const
{
    // Takes lines, ellipses, paths and texts; rects and fills are not added.
    QRectF bounds;
    const auto add
        = [&bounds](const QRectF &rect) { bounds = bounds.isNull() ? rect : bounds.united(rect); };
    for (const RecordedLine &line : painted.lines)
        add(QRectF(line.line.p1(), line.line.p2()).normalized());
    for (const RecordedRect &ellipse : painted.ellipses)
        add(ellipse.rect);
    for (const QPainterPath &path : painted.paths)
        add(path.boundingRect());
    for (const RecordedText &text : painted.texts)
        add(text.rect);
    return bounds;
}

QList<QLineF> ItemPainting::lines() const
{
    QList<QLineF> lines;
    for (const RecordedLine &line : painted.lines)
        lines.append(line.line);
    return lines;
}

QList<QRectF> ItemPainting::ellipses() const
{
    QList<QRectF> ellipses;
    for (const RecordedRect &ellipse : painted.ellipses)
        ellipses.append(ellipse.rect);
    return ellipses;
}
