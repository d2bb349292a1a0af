/*
 * Static helpers for the Preview Size menu. They put the camera's frame sizes into one exclusive
 * action group, read a size back out of an entry's text, and write a size in the same width*height
 * form.
 */
#include "previewsizemenu.h"

#include <QAction>
#include <QActionGroup>

void PreviewSizeMenu::offer(QActionGroup *group, const QList<QAction *> &sizes,
                            const QList<QAction *> &offered)
{
    for (QAction *action : sizes) {
        action->setCheckable(true);
        group->addAction(action);
        action->setVisible(offered.contains(action));
    }
}

std::optional<QSize> PreviewSizeMenu::chosenSize(const QString &text)
{
    const int star = text.indexOf(QLatin1Char('*'));
    // indexOf gives -1 when there is no "*" and 0 when the text starts with one; either way no
    // width comes before it.
    if (star <= 0)
        return std::nullopt;
    const int width = text.left(star).toInt();
    const QString rest = text.mid(star + 1);
    const int blank = rest.indexOf(QLatin1Char(' '));
    // For "1280*1024 (1.3M)": star is 4, so width is 1280; rest is "1024 (1.3M)", blank is 4, so
    // height is 1024.
    const int height = (blank < 0 ? rest : rest.left(blank)).toInt();
    return QSize(width, height);
}

QString PreviewSizeMenu::sizeText(int width, int height)
{
    return QStringLiteral("%1*%2").arg(QString::number(width), QString::number(height));
}

void PreviewSizeMenu::check(const QList<QAction *> &entries, const QString &sizeText)
{
    for (QAction *action : entries) {
        // In an exclusive group, checking this entry unchecks the one checked before.
        if (action->text().contains(sizeText))
            action->setChecked(true);
    }
}
