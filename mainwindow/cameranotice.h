#ifndef CAMERANOTICE_H
#define CAMERANOTICE_H

#include <QLabel>
#include <QString>

// The notice over the live view while no camera can be used, saying why: centred on the view,
// in bold black on a framed white panel, at least 112 pixels high and as high as its text needs.
// It has no parent while hidden. Owned by the camera connection (unique_ptr).
class CameraNotice : public QLabel
{
    Q_OBJECT

public:
    CameraNotice();
    ~CameraNotice() override;

    void showOver(QWidget *view, const QString &text);
    // Takes the notice off the view.
    void hideAway();

private:
    void setColours();
};

#endif // CAMERANOTICE_H
