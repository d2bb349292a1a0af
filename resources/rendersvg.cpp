// Build-time tool: renders one SVG drawing into a PNG file of the given size.
// The output name may end in anything (the program reads its ".dll" pictures
// by content), so the format is always given explicitly.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

int fail(const QString &message)
{
    QTextStream(stderr) << "rendersvg: " << message << '\n';
    return 1;
}

bool parseSize(const QString &text, int *value)
{
    bool ok = false;
    *value = text.toInt(&ok);
    return ok && *value > 0 && *value <= 4096;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return fail(QStringLiteral("usage: rendersvg <drawing.svg> <output> <width> <height>"));

    int width = 0;
    int height = 0;
    if (!parseSize(args.at(3), &width) || !parseSize(args.at(4), &height))
        return fail(QStringLiteral("bad size %1 x %2").arg(args.at(3), args.at(4)));

    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(args.at(1)));

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }

    // Written through a temporary file so an interrupted build never leaves a
    // half-written picture that looks up to date.
    QSaveFile output(args.at(2));
    if (!output.open(QIODevice::WriteOnly) || !image.save(&output, "PNG") || !output.commit())
        return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
    return 0;
}
