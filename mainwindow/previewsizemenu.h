#ifndef PREVIEWSIZEMENU_H
#define PREVIEWSIZEMENU_H

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class QAction;
class QActionGroup;

// The Preview Size menu: the camera's frame sizes, each entry's text beginning with its width,
// "*" and its height ("1280*1024 (1.3M)"), so that a translated entry still names its size.
class PreviewSizeMenu
{
public:
    // Makes the sizes checkable entries of one exclusive group, in their order; of them only the
    // offered ones are visible.
    static void offer(QActionGroup *group, const QList<QAction *> &sizes,
                      const QList<QAction *> &offered);
    // The size an entry's text names: the width before the first "*", the height after it up to
    // its first blank, each 0 when it is not a number; none when no width comes before a "*".
    static std::optional<QSize> chosenSize(const QString &text);
    // A size as the menu's entries and the status bar write it: "640*480".
    static QString sizeText(int width, int height);
    // Checks every entry, hidden ones too, whose text holds the size's text; when none does,
    // the checked entry stays as it was.
    static void check(const QList<QAction *> &entries, const QString &sizeText);
};

#endif // PREVIEWSIZEMENU_H
