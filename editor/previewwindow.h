#ifndef PREVIEWWINDOW_H
#define PREVIEWWINDOW_H

#include "editstyle.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QMessageBox>
#include <QString>

class DiagramScene;
class PhotoListEntry;
class QAction;
class QActionGroup;
class QButtonGroup;
class QCloseEvent;
class QGraphicsPixmapItem;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QMenu;
class QPixmap;
class QSlider;
class QToolBar;
class QToolButton;
class QUndoStack;

// The editor window of one photo of the photo list: the picture in a scene to draw and
// measure on, Previous and Next through the list, and on closing the calibration written
// back into the picture file and the question whether to save the annotations.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The list and the map belong to the photo list and must outlive the window; the list
    // stores the window in the map itself.
    PreviewWindow(QWidget *parent, QList<PhotoListEntry *> *photoList, int index,
                  QMap<QString, PreviewWindow *> *openWindows);
    ~PreviewWindow() override;

    QString shownFile() const { return fileName; }
    int shownRow() const { return currentIndex; }

    // Closes the window as the close button does, but with no question about the drawings,
    // for a close that nobody is there to answer: drawings not saved are lost, as with Discard.
    void closeDiscardingDrawings();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void editToolsGroupClicked(int id);
    void textColorChange();
    void DrawToolChanged(QAction *action);
    void MeasureToolChanged(QAction *action);
    void lineColorChange();
    void handleFontChange();
    void penWidthChanged(int width);
    void unitChanged(QAction *action);
    void penStyleChanged(int index);
    void setScaleValue(int value);
    void priorPic();
    void nextPic();
    void saveJPG();
    void copyToClip();
    void copyFileUrl();
    void doChangeMagnification(const QString &text);
    void magnificationEdited();
    void MagnificationChanged(float magnification);
    void AdjustMag();

private:
    void initialize(const QString &path);
    bool openPicture(const QString &path);
    QPixmap readPicture(const QString &path);
    void showPicture(const QPixmap &picture);
    bool writeCalibration();
    enum class SaveResult { Saved, Cancelled, Failed };
    // Asks for a name and saves the annotated picture under it; tells the user of a failure.
    SaveResult saveRendering();
    // Asks for a magnification of 1 or more; false when cancelled or refused as too high.
    bool askForMagnification(const QString &title, double *magnification);
    QMessageBox::StandardButton askToSave();
    void leaveOpenWindows();

    void createToolBars();
    void retranslate();
    QAction *createMenuAction(int data, const QIcon &icon, const QString &text, QActionGroup *group,
                              QMenu *menu);
    QMenu *createCalibrationMenu();
    QMenu *createDrawMenu();
    QMenu *createMeasureMenu();
    QMenu *createUnitsMenu();
    QMenu *createLineMenu(EditStyle *style);
    QMenu *createTextMenu(EditStyle *style);
    static QIcon createColorIcon(const QColor &color);
    // The colour dialog, starting at current; a chosen colour also becomes the entry's icon.
    bool askForColor(QAction *action, const QColor &current, QColor *chosen);
    static void showToolChoice(QToolButton *button, QAction *action);
    EditStyle *styleOf(QObject *action);

    QString fileName;
    DiagramScene *scene = nullptr;
    QGraphicsView *view = nullptr;

    QToolBar *toolsToolBar = nullptr;
    QToolBar *editToolBar = nullptr;
    QToolButton *drawButton = nullptr;
    QToolButton *noteButton = nullptr;
    QToolButton *measureButton = nullptr;
    QButtonGroup *toolButtonGroup = nullptr;
    QActionGroup *drawActionGroup = nullptr;
    QActionGroup *measureActionGroup = nullptr;
    QLineEdit *pictureMagEdit = nullptr;
    QLabel *pictureMagLabel = nullptr;
    QSlider *zoomSlider = nullptr;
    QLabel *zoomLabel = nullptr;
    QAction *saveAction = nullptr;
    // What the window last said about a typed magnification, so that a valid one takes it
    // away again and leaves any other message.
    QString magnificationMessage;

    QUndoStack *undoStack = nullptr;
    EditStyle drawStyle;
    EditStyle measureStyle;
    EditStyle noteStyle;

    QList<PhotoListEntry *> *photoList;
    int currentIndex;
    QMap<QString, PreviewWindow *> *openWindows;

    // The picture's pixels per metre as the file gave them, so that only a real change of the
    // calibration is written back.
    float storedPixelsPerMeter = 0.0f;
    bool pictureReadable = false;
    bool discardDrawings = false;
    // Why the picture shown could not be read; empty while it could. A status-bar widget
    // rather than a message, which the next status tip of a menu entry would wipe out.
    QLabel *pictureNotice = nullptr;
};

#endif // PREVIEWWINDOW_H
