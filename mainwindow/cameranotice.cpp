/*
 * Builds the notice label once, hidden and with no parent. Each showOver gives it the view as
 * parent and centres it there, and hideAway takes it off again.
 */
#include "cameranotice.h"

#include <QFont>
#include <QPalette>

#include <algorithm>

namespace {

constexpr int noticeWidth = 288;
constexpr int noticeHeight = 112;

} // namespace

CameraNotice::CameraNotice()
{
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("border-width:4px"));
    setAlignment(Qt::AlignCenter);
    QFont noticeFont = font();
    noticeFont.setWeight(75);
    noticeFont.setPointSize(14);
    setFont(noticeFont);
    setWordWrap(true);
    setColours();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    hide();
}

CameraNotice::~CameraNotice() = default;

void CameraNotice::showOver(QWidget *view, const QString &text)
{
    setText(text);
    // A reason the system gives may need more lines than the notice has.
    const int height = std::max(noticeHeight, heightForWidth(noticeWidth));
    resize(noticeWidth, height);
    setParent(view);
    setColours();
    // On an 800 by 600 view at height 112, the notice sits at 256, 244.
    move((view->width() - noticeWidth) / 2, (view->height() - height) / 2);
    show();
}

void CameraNotice::hideAway()
{
    setParent(nullptr);
    hide();
}

void CameraNotice::setColours()
{
    QPalette colours = palette();
    colours.setColor(QPalette::All, backgroundRole(), Qt::white);
    colours.setColor(QPalette::All, foregroundRole(), Qt::black);
    setPalette(colours);
}
