/*
 * Shows one picture from a shared photo list in a graphics scene where the user draws, writes
 * notes and measures. Its menus edit three styles held by the window and the scene's calibration.
 * Moving to another picture and closing follow the same path: ask to save if the scene holds more
 * than the picture, write a changed calibration into the file, then drop this window's entry from
 * the map of open windows. Tool buttons and menu entries carry a scene mode, a command number or a
 * style address in their QAction data, and the slots read it back. The magnification box and the
 * measure context are kept in step through MagnificationChanged and doChangeMagnification.
 */
#include "previewwindow.h"

#include "calibrationwriter.h"
#include "diagramscene.h"
#include "errorbox.h"
#include "fileidentity.h"
#include "globelsettings.h"
#include "measurecontext.h"
#include "penstyleaction.h"
#include "penwidthaction.h"
#include "photolistentry.h"
#include "photoresolution.h"
#include "pictureexport.h"
#include "picturereader.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include <utility>

namespace {

// Icon size shared by both tool bars.
const QSize toolIconSize(32, 32);

// Packs a style's address into a QVariant, so that a menu action can name the style it edits;
// styleOf turns it back into a pointer. The styles it points to are members of this window.
QVariant styleData(EditStyle *style)
{
    return QVariant::fromValue(qlonglong(reinterpret_cast<quintptr>(style)));
}

// A blank widget that takes all spare room, pushing the widgets added after it to the tool bar's
// far end.
QWidget *expandingSpace()
{
    auto *space = new QWidget;
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return space;
}

} // namespace

// The photo list and the map of open windows are used, not owned. index must be valid in
// photoList, because its entry is read at once.
PreviewWindow::PreviewWindow(QWidget *parent, QList<PhotoListEntry *> *photoList, int index,
                             QMap<QString, PreviewWindow *> *openWindows)
    : QMainWindow(parent)
    , photoList(photoList)
    , currentIndex(index)
    , openWindows(openWindows)
{
    initialize(photoList->at(index)->filePath());
}

PreviewWindow::~PreviewWindow()
{
    // The box loses the focus as the window goes, after this window's members are gone.
    pictureMagEdit->disconnect(this);
    // The commands look at their items, so they go while the scene still holds them.
    undoStack->clear();
    leaveOpenWindows();
}

// The order matters. The undo stack and the styles exist before the scene that takes their
// addresses, and the scene and notice label exist before readPicture fills them. The tool bars
// come after the picture, so the magnification box starts from the picture's calibration.
void PreviewWindow::initialize(const QString &path)
{
    undoStack = new QUndoStack(this);
    drawStyle.pen.setColor(Qt::green);
    measureStyle.pen.setColor(Qt::red);
    measureStyle.textColor = Qt::blue;
    noteStyle.textColor = Qt::black;
    // The window deletes itself once closed, which runs the destructor's cleanup.
    setAttribute(Qt::WA_DeleteOnClose);
    fileName = path;

    scene = new DiagramScene(&drawStyle, &noteStyle, &measureStyle, this, undoStack);
    pictureNotice = new QLabel;
    pictureNotice->setObjectName(QStringLiteral("pictureNotice"));
    statusBar()->addWidget(pictureNotice, 1);
    showPicture(readPicture(path));

    createToolBars();
    // The calibration as read from the file. writeCalibration writes only when the scene's value
    // has moved away from this one.
    storedPixelsPerMeter = scene->measureContext()->pixelsPerMeter;

    auto *central = new QWidget;
    auto *layout = new QHBoxLayout(central);
    view = new QGraphicsView(scene);
    layout->addWidget(view);
    setCentralWidget(central);

    retranslate();
}

// Reads the file, fills the measure context with its resolution, dpi and size, sets the status
// notice, and returns the pixmap to show. When the read status is not Ok, the picture is marked
// unreadable, which keeps writeCalibration from writing into it.
QPixmap PreviewWindow::readPicture(const QString &path)
{
    // One read: the pixmap shown is made from the image that gives the dots per metre. A pipe
    // or a device in the list is never opened, and a picture too large to hold is refused.
    PictureReader::Picture read = PictureReader::read(path);
    pictureReadable = read.status == PictureReader::Status::Ok;
    const int dotsPerMeter = read.image.dotsPerMeterX();
    // Handed over rather than copied: the pixmap takes the image's pixels as they are.
    const QPixmap picture = QPixmap::fromImage(std::move(read.image));

    MeasureContext *context = scene->measureContext();
    // A pixmap's resolution is the screen's, whatever the picture's; a null one has none.
    context->dpi = picture.isNull() ? QPixmap(1, 1).logicalDpiX() : picture.logicalDpiX();
    // Qt gives a picture that states no resolution one of its own, which is no calibration.
    context->readResolution(read.statesResolution ? dotsPerMeter : 0);
    context->pictureWidth = picture.width();
    context->pictureHeight = picture.height();

    pictureNotice->setText(PictureReader::message(read, path));
    return picture;
}

// The scene rectangle matches the picture, so PictureExport::render covers exactly the picture's
// area. The pixmap is added at the origin.
void PreviewWindow::showPicture(const QPixmap &picture)
{
    scene->setSceneRect(0, 0, picture.width(), picture.height());
    scene->addPixmap(picture);
}

// Replaces the shown picture with the one at path, in this same window. It returns false, and
// keeps the current picture, when the file does not exist or the answer to the save question is
// Cancel or Save. It returns true once the new picture is shown.
bool PreviewWindow::openPicture(const QString &path)
{
    if (!QFile::exists(path))
        return false;
    // More than one item means something has been added beside the picture's own pixmap.
    if (scene->items().size() > 1) {
        switch (askToSave()) {
        case QMessageBox::Cancel:
            return false;
        case QMessageBox::Save:
            saveRendering();
            return false;
        default:
            break;
        }
    }
    // Leaving the picture, as closing does.
    writeCalibration();
    // Cleared before the scene, because the commands refer to items that scene->clear deletes.
    undoStack->clear();
    // No tool may keep an item that clearing the scene deletes.
    scene->clearMeasureTools();

    // The map entry moves from the old name to the new one, and only after the question has been
    // answered.
    leaveOpenWindows();
    fileName = path;
    openWindows->insert(path, this);

    // Read before the scene is cleared. readPicture updates the measure context, which the
    // magnification box and storedPixelsPerMeter then take from.
    const QPixmap picture = readPicture(path);
    MagnificationChanged(float(scene->measureContext()->magnification));
    storedPixelsPerMeter = scene->measureContext()->pixelsPerMeter;
    // Removes the old pixmap and every annotation; showPicture then adds the new pixmap.
    scene->clear();
    showPicture(picture);
    return true;
}

// The index changes only if the picture really opened, so a cancelled switch keeps the list
// position matching the picture shown.
void PreviewWindow::priorPic()
{
    if (currentIndex > 0 && currentIndex < photoList->size()
        && openPicture(photoList->at(currentIndex - 1)->filePath()))
        --currentIndex;
}

void PreviewWindow::nextPic()
{
    // For an empty list, size() - 1 is -1, so this check fails for any index.
    if (currentIndex >= 0 && currentIndex < photoList->size() - 1
        && openPicture(photoList->at(currentIndex + 1)->filePath()))
        ++currentIndex;
}

// The calibration is written first, whatever the answer to the question, so it is stored even when
// the close is cancelled.
void PreviewWindow::closeEvent(QCloseEvent *event)
{
    writeCalibration();
    // discardDrawings, set by closeDiscardingDrawings, skips the question.
    if (scene->items().size() > 1 && !discardDrawings) {
        switch (askToSave()) {
        case QMessageBox::Cancel:
            event->ignore();
            return;
        case QMessageBox::Save:
            // A save that failed keeps the window, so that the annotations are not lost.
            if (saveRendering() == SaveResult::Failed) {
                event->ignore();
                return;
            }
            break;
        default:
            break;
        }
    }
    leaveOpenWindows();
    event->accept();
}

// Closes without asking about the annotations; closeEvent still writes the calibration.
void PreviewWindow::closeDiscardingDrawings()
{
    discardDrawings = true;
    close();
}

// Writes the scene's calibration into the picture file when it differs from the one last stored.
// It returns false only when a write was tried and failed, after telling the user. An unreadable
// picture is never written to.
bool PreviewWindow::writeCalibration()
{
    const float pixelsPerMeter = scene->measureContext()->pixelsPerMeter;
    if (!pictureReadable || pixelsPerMeter == storedPixelsPerMeter)
        return true;
    CalibrationWriter writer;
    if (writer.store(fileName, scene->measureContext()->fileDotsPerMeter())
        == CalibrationWriter::Failed) {
        ErrorBox::show(this, tr("Calibration not saved"),
                       tr("The calibration could not be saved in %1:\n%2")
                           .arg(QDir::toNativeSeparators(fileName), writer.errorString()));
        return false;
    }
    // Remembered so the same value is not written again on the next leave.
    storedPixelsPerMeter = pixelsPerMeter;
    return true;
}

// Returns the button pressed. When saving is disabled, only Discard and Cancel are offered, and
// Cancel is the default.
QMessageBox::StandardButton PreviewWindow::askToSave()
{
    QMessageBox::StandardButtons buttons = QMessageBox::Discard | QMessageBox::Cancel;
    QMessageBox::StandardButton preferred = QMessageBox::Cancel;
    // Offered only while saving the annotated picture is possible.
    if (saveAction->isEnabled()) {
        buttons |= QMessageBox::Save;
        preferred = QMessageBox::Save;
    }
    return QMessageBox::warning(nullptr, QObject::tr("Vedrisco Pro"),
                                QObject::tr("The Image has been modified.\n"
                                            "Do you want to save the changes?"),
                                buttons, preferred);
}

void PreviewWindow::leaveOpenWindows()
{
    // Another editor may have stepped onto this picture since; its entry stays.
    if (openWindows->value(fileName) == this)
        openWindows->remove(fileName);
}

// Builds both tool bars, the tool buttons with their menus, the magnification box and the zoom
// controls. The scene, undo stack and styles must already exist. DrawToolChanged runs before
// MeasureToolChanged, so the scene starts in the first measurement tool's mode.
void PreviewWindow::createToolBars()
{
    toolsToolBar = new QToolBar(tr("Tools"), this);
    toolsToolBar->setObjectName(QStringLiteral("toolsToolBar"));
    toolsToolBar->setIconSize(toolIconSize);
    saveAction = toolsToolBar->addAction(QIcon(QStringLiteral("save.dll")), tr("Save"));
    QAction *copyToClipAction
        = toolsToolBar->addAction(QIcon(QStringLiteral("copycld.dll")), tr("Copy to clipboard"));
    QAction *copyFileAction
        = toolsToolBar->addAction(QIcon(QStringLiteral("copy.dll")), tr("Copy file"));
    connect(saveAction, &QAction::triggered, this, &PreviewWindow::saveJPG);
    connect(copyToClipAction, &QAction::triggered, this, &PreviewWindow::copyToClip);
    connect(copyFileAction, &QAction::triggered, this, &PreviewWindow::copyFileUrl);
    QAction *previous = toolsToolBar->addAction(QIcon(QStringLiteral("back.dll")), tr("Previous"));
    connect(previous, &QAction::triggered, this, &PreviewWindow::priorPic);
    QAction *next = toolsToolBar->addAction(QIcon(QStringLiteral("forward.dll")), tr("Next"));
    connect(next, &QAction::triggered, this, &PreviewWindow::nextPic);
    // The undo and redo actions enable themselves and take their text from the stack.
    QAction *undo = undoStack->createUndoAction(this, tr("Undo"));
    undo->setIcon(QIcon(QStringLiteral("undo.dll")));
    toolsToolBar->addAction(undo);
    QAction *redo = undoStack->createRedoAction(this, tr("Redo"));
    redo->setIcon(QIcon(QStringLiteral("redo.dll")));
    toolsToolBar->addAction(redo);

    QMenu *drawMenu = createDrawMenu();
    drawMenu->addSeparator();
    drawMenu->addMenu(createLineMenu(&drawStyle));
    drawButton = new QToolButton;
    drawButton->setObjectName(QStringLiteral("drawButton"));
    drawButton->setMenu(drawMenu);
    drawButton->setPopupMode(QToolButton::MenuButtonPopup);
    drawButton->setDefaultAction(
        new QAction(QIcon(QStringLiteral("pencil.dll")), tr("Drawing"), this));
    // The first entry is Line. Checking it and copying its data onto the button means a plain
    // click on the button starts that tool, through editToolsGroupClicked.
    QAction *firstDrawTool = drawMenu->actions().constFirst();
    firstDrawTool->setChecked(true);
    drawButton->defaultAction()->setData(firstDrawTool->data());
    DrawToolChanged(firstDrawTool);

    noteButton = new QToolButton;
    noteButton->setObjectName(QStringLiteral("noteButton"));
    noteButton->setIcon(QIcon(QStringLiteral("text.dll")));
    noteButton->setText(tr("Note"));
    noteButton->setToolTip(tr("Note"));
    noteButton->setPopupMode(QToolButton::MenuButtonPopup);
    // The note button has no default action, so it takes its icon and text directly.
    noteButton->setMenu(createTextMenu(&noteStyle));

    measureButton = new QToolButton;
    measureButton->setObjectName(QStringLiteral("measureButton"));
    measureButton->setDefaultAction(
        new QAction(QIcon(QStringLiteral("kruler.dll")), tr("Measurement"), this));
    QMenu *measureMenu = createMeasureMenu();
    QAction *firstMeasureTool = measureMenu->actions().constFirst();
    firstMeasureTool->setChecked(true);
    measureButton->defaultAction()->setData(firstMeasureTool->data());
    measureMenu->addSeparator();
    measureMenu->addMenu(createLineMenu(&measureStyle));
    measureMenu->addMenu(createTextMenu(&measureStyle));
    measureMenu->addMenu(createUnitsMenu());
    measureButton->setMenu(measureMenu);
    measureButton->setPopupMode(QToolButton::MenuButtonPopup);
    MeasureToolChanged(firstMeasureTool);

    auto *calibrationButton = new QToolButton;
    calibrationButton->setObjectName(QStringLiteral("calibrationButton"));
    QMenu *calibrationMenu = createCalibrationMenu();
    calibrationButton->setPopupMode(QToolButton::MenuButtonPopup);
    calibrationButton->setMenu(calibrationMenu);
    // A plain click shows the Calibration entry's icon and triggers it, and AdjustMag turns that
    // into calibrate mode.
    calibrationButton->setDefaultAction(calibrationMenu->actions().constFirst());

    editToolBar = new QToolBar(tr("Edit"), this);
    editToolBar->setObjectName(QStringLiteral("editToolBar"));
    editToolBar->setIconSize(toolIconSize);
    for (QToolButton *button : {drawButton, noteButton, measureButton, calibrationButton})
        editToolBar->addWidget(button);
    editToolBar->addSeparator();

    // These ids are what editToolsGroupClicked switches on: 0 draw, 1 measure, 2 note, 3
    // calibration.
    toolButtonGroup = new QButtonGroup(this);
    toolButtonGroup->addButton(drawButton, 0);
    toolButtonGroup->addButton(measureButton, 1);
    toolButtonGroup->addButton(noteButton, 2);
    toolButtonGroup->addButton(calibrationButton, 3);
    connect(toolButtonGroup, &QButtonGroup::idClicked, this, &PreviewWindow::editToolsGroupClicked);

    zoomSlider = new QSlider(Qt::Horizontal);
    zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    zoomSlider->setFixedWidth(150);
    zoomSlider->setToolTip(tr("Adjust Preview size"));
    // Zoom in percent, read by setScaleValue; 100 is the picture's own size.
    zoomSlider->setRange(1, 300);
    zoomSlider->setValue(100);
    connect(zoomSlider, &QSlider::valueChanged, this, &PreviewWindow::setScaleValue);

    pictureMagLabel = new QLabel(tr("Magnification: "));
    pictureMagEdit = new QLineEdit;
    pictureMagEdit->setObjectName(QStringLiteral("pictureMagEdit"));
    pictureMagEdit->setFixedWidth(88);
    pictureMagLabel->setBuddy(pictureMagEdit);

    // textChanged applies each number as it is typed; editingFinished then puts back the
    // magnification in use.
    connect(pictureMagEdit, &QLineEdit::textChanged, this, &PreviewWindow::doChangeMagnification);
    connect(pictureMagEdit, &QLineEdit::editingFinished, this, &PreviewWindow::magnificationEdited);
    connect(scene, &DiagramScene::localMagnificationChanged, this,
            &PreviewWindow::MagnificationChanged);
    // Set after the connection, so a magnification of 1 or more becomes the two-decimal value
    // that the box shows.
    const float magnification = float(scene->measureContext()->magnification);
    // Below 1 means uncalibrated and shows as None; 2.5 shows as 2.50.
    pictureMagEdit->setText(magnification < 1.0f ? tr("None")
                                                 : QString::number(magnification, 'f', 2));

    editToolBar->addWidget(expandingSpace());
    editToolBar->addWidget(pictureMagLabel);
    editToolBar->addWidget(pictureMagEdit);
    addToolBar(Qt::TopToolBarArea, toolsToolBar);
    addToolBar(Qt::TopToolBarArea, editToolBar);

    // Matches the slider's starting value of 100.
    zoomLabel = new QLabel(QStringLiteral(" 100% "));
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel->setBuddy(zoomSlider);
    // Permanent, so that a message on the picture shows beside them.
    statusBar()->addPermanentWidget(zoomSlider);
    statusBar()->addPermanentWidget(zoomLabel);
}

void PreviewWindow::retranslate()
{
    setWindowTitle(tr("Image Preview"));
    zoomSlider->setToolTip(tr("Adjust Preview size"));
}

// Adds an entry carrying data to menu. With a group, the entry is checkable and exclusive within
// that group; without one, it is a plain command.
QAction *PreviewWindow::createMenuAction(int data, const QIcon &icon, const QString &text,
                                         QActionGroup *group, QMenu *menu)
{
    auto *action = new QAction(icon, text, menu);
    if (group) {
        action->setCheckable(true);
        group->addAction(action);
    }
    action->setData(data);
    menu->addAction(action);
    return action;
}

// The data values 0 to 3 and 5 are the cases AdjustMag switches on. The Calibration entry, listed
// first, is the one the calibration button uses.
QMenu *PreviewWindow::createCalibrationMenu()
{
    auto *menu = new QMenu(this);
    QAction *calibration = createMenuAction(5, QIcon(QStringLiteral("kruler2.dll")),
                                            tr("Calibration"), nullptr, menu);
    menu->addSeparator();
    QMenu *setMenu = menu->addMenu(tr("Set Magnification"));
    QMenu *resetMenu = menu->addMenu(tr("Reset Magnification"));
    const QList<QAction *> entries
        = {calibration,
           createMenuAction(0, QIcon(), tr("Set Picture Magnification"), nullptr, setMenu),
           createMenuAction(1, QIcon(), tr("Set Capture Magnification"), nullptr, setMenu),
           createMenuAction(2, QIcon(), tr("Reset Picture Magnification"), nullptr, resetMenu),
           createMenuAction(3, QIcon(), tr("Reset Capture Magnification"), nullptr, resetMenu)};
    for (QAction *action : entries)
        connect(action, &QAction::triggered, this, &PreviewWindow::AdjustMag);
    return menu;
}

// Each entry's data is a DiagramScene mode, which DrawToolChanged casts back.
QMenu *PreviewWindow::createDrawMenu()
{
    auto *menu = new QMenu(this);
    drawActionGroup = new QActionGroup(this);
    createMenuAction(DiagramScene::ModeLine, QIcon(QStringLiteral(":/images/linepointer.png")),
                     tr("Line"), drawActionGroup, menu);
    createMenuAction(DiagramScene::ModeArrow, QIcon(QStringLiteral(":/images/arrow.png")),
                     tr("Arrow"), drawActionGroup, menu);
    createMenuAction(DiagramScene::ModeFreehand, QIcon(QStringLiteral(":/images/curve.png")),
                     tr("Freehand"), drawActionGroup, menu);
    createMenuAction(DiagramScene::ModeRectangle, QIcon(QStringLiteral(":/images/rect.png")),
                     tr("Rectangle"), drawActionGroup, menu);
    connect(drawActionGroup, &QActionGroup::triggered, this, &PreviewWindow::DrawToolChanged);
    return menu;
}

QMenu *PreviewWindow::createMeasureMenu()
{
    auto *menu = new QMenu(this);
    measureActionGroup = new QActionGroup(this);
    createMenuAction(DiagramScene::ModeMeasureLine, QIcon(QStringLiteral(":/images/ruler.png")),
                     tr("Any Angle Line"), measureActionGroup, menu);
    createMenuAction(DiagramScene::ModeMeasurePolyLine, QIcon(QStringLiteral(":/images/lines.png")),
                     tr("Continuous Line"), measureActionGroup, menu);
    createMenuAction(DiagramScene::ModeMeasureHalfCircle,
                     QIcon(QStringLiteral(":/images/halfcircle.png")), tr("Radius Circle"),
                     measureActionGroup, menu);
    createMenuAction(DiagramScene::ModeMeasureCircle, QIcon(QStringLiteral(":/images/circle.png")),
                     tr("Diameter Circle"), measureActionGroup, menu);
    createMenuAction(DiagramScene::ModeMeasureAngle, QIcon(QStringLiteral(":/images/angle.png")),
                     tr("Three Points Angle"), measureActionGroup, menu);
    connect(measureActionGroup, &QActionGroup::triggered, this, &PreviewWindow::MeasureToolChanged);
    return menu;
}

// Each entry's data is the unit value that unitChanged stores in measureStyle; the check mark
// starts on mm.
QMenu *PreviewWindow::createUnitsMenu()
{
    auto *menu = new QMenu(tr("Set Units"), this);
    auto *units = new QActionGroup(menu);
    createMenuAction(UnitMM, QIcon(), tr("mm"), units, menu)->setChecked(true);
    createMenuAction(UnitCM, QIcon(), tr("cm"), units, menu);
    createMenuAction(UnitPixel, QIcon(), tr("pixel"), units, menu);
    createMenuAction(UnitInch, QIcon(), tr("inch"), units, menu);
    connect(units, &QActionGroup::triggered, this, &PreviewWindow::unitChanged);
    return menu;
}

// Every entry carries the style's address, so its slot changes that style and no other. The draw
// and measure menus each get their own line menu, for drawStyle and measureStyle.
QMenu *PreviewWindow::createLineMenu(EditStyle *style)
{
    auto *menu = new QMenu(tr("Line Properties"), this);
    auto *lineStyle = new PenStyleAction(style->pen.style(), menu);
    lineStyle->setData(styleData(style));
    connect(lineStyle, &PenStyleAction::PenStyleChanged, this, &PreviewWindow::penStyleChanged);
    menu->addAction(lineStyle);

    // Rounded because the spin box takes whole widths: a width of 2.6 starts at 3.
    auto *lineWidth = new PenWidthAction(qRound(style->pen.widthF()), menu);
    lineWidth->setData(styleData(style));
    connect(lineWidth, &PenWidthAction::PenWidthChanged, this, &PreviewWindow::penWidthChanged);
    menu->addAction(lineWidth);

    QAction *color = menu->addAction(createColorIcon(style->pen.color()), tr("Line Color"));
    color->setData(styleData(style));
    connect(color, &QAction::triggered, this, &PreviewWindow::lineColorChange);
    return menu;
}

QMenu *PreviewWindow::createTextMenu(EditStyle *style)
{
    auto *menu = new QMenu(tr("Text Properties"), this);
    QAction *font
        = menu->addAction(QIcon(QStringLiteral(":/images/text_size.png")), tr("Choose Font"));
    font->setData(styleData(style));
    connect(font, &QAction::triggered, this, &PreviewWindow::handleFontChange);
    QAction *color = menu->addAction(createColorIcon(style->textColor), tr("Text Color"));
    color->setData(styleData(style));
    connect(color, &QAction::triggered, this, &PreviewWindow::textColorChange);
    return menu;
}

// A 20 by 20 swatch of the colour, so that a menu entry shows the colour in use.
QIcon PreviewWindow::createColorIcon(const QColor &color)
{
    QPixmap pixmap(20, 20);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, 20, 20), color);
    painter.end();
    return QIcon(pixmap);
}

// Returns the style whose address the sending action carries, or null when the sender is not a
// QAction.
EditStyle *PreviewWindow::styleOf(QObject *action)
{
    auto *sendingAction = qobject_cast<QAction *>(action);
    if (!sendingAction)
        return nullptr;
    return reinterpret_cast<EditStyle *>(quintptr(sendingAction->data().toLongLong()));
}

// Called by the draw group and once at start-up; the scene takes the mode just copied onto the
// button.
void PreviewWindow::DrawToolChanged(QAction *action)
{
    showToolChoice(drawButton, action);
    scene->setMode(DiagramScene::Mode(drawButton->defaultAction()->data().toInt()));
}

void PreviewWindow::MeasureToolChanged(QAction *action)
{
    showToolChoice(measureButton, action);
    scene->setMode(DiagramScene::Mode(measureButton->defaultAction()->data().toInt()));
}

// Copies the chosen tool's mode onto the button's default action, which a later click on the
// button reads.
void PreviewWindow::showToolChoice(QToolButton *button, QAction *action)
{
    button->defaultAction()->setData(action->data());
    // The button keeps its own picture; the bold entry of its menu shows the tool chosen.
    for (QAction *entry : button->menu()->actions()) {
        QFont font = entry->font();
        font.setWeight(entry->isChecked() ? QFont::Bold : QFont::Normal);
        entry->setFont(font);
    }
}

// A click on a button's main part picks that kind of tool. The draw and measure buttons use the
// tool last chosen in their menus; any id other than 0, 1 and 2 gives calibrate mode.
void PreviewWindow::editToolsGroupClicked(int id)
{
    switch (id) {
    case 0:
        scene->setMode(DiagramScene::Mode(drawButton->defaultAction()->data().toInt()));
        break;
    case 1:
        scene->setMode(DiagramScene::Mode(measureButton->defaultAction()->data().toInt()));
        break;
    case 2:
        scene->setMode(DiagramScene::ModeText);
        break;
    default:
        scene->setMode(DiagramScene::ModeCalibrate);
        break;
    }
}

void PreviewWindow::unitChanged(QAction *action)
{
    // The unit lives in measureStyle, which the scene was given by address.
    measureStyle.unit = action->data().toInt();
    // Every measurement shows its value in the new unit at once.
    scene->update();
}

// The zoom is absolute: the transform is rebuilt from the slider value each time, keeping only the
// old translation. A value of 150 gives a scale of 1.5, whatever the zoom was before.
void PreviewWindow::setScaleValue(int value)
{
    const qreal scale = value / 100.0;
    const QTransform old = view->transform();
    view->resetTransform();
    view->translate(old.dx(), old.dy());
    view->scale(scale, scale);
    zoomLabel->setText(QStringLiteral(" %1% ").arg(value));
}

// The index is a combo row from PenStyleAction. Rows 0 to 4 are Qt's styles 1 to 5, and -1, a
// combo with no row selected, gives no pen.
void PreviewWindow::penStyleChanged(int index)
{
    EditStyle *style = styleOf(sender());
    if (!style)
        return;
    if (index >= 0 && index <= 4)
        style->pen.setStyle(Qt::PenStyle(index + 1));
    else if (index == -1)
        style->pen.setStyle(Qt::NoPen);
}

// The spin box's range keeps the width between 1 and 8.
void PreviewWindow::penWidthChanged(int width)
{
    if (EditStyle *style = styleOf(sender()))
        style->pen.setWidth(width);
}

// Changes the line colour of the style the action names; a cancelled dialog leaves both the style
// and the entry's swatch as they were.
void PreviewWindow::lineColorChange()
{
    auto *action = qobject_cast<QAction *>(sender());
    EditStyle *style = styleOf(action);
    QColor color;
    if (style && askForColor(action, style->pen.color(), &color))
        style->pen.setColor(color);
}

void PreviewWindow::textColorChange()
{
    auto *action = qobject_cast<QAction *>(sender());
    EditStyle *style = styleOf(action);
    QColor color;
    if (style && askForColor(action, style->textColor, &color))
        style->textColor = color;
}

// The dialog returns an invalid colour on cancel. When a colour is chosen, the entry's swatch is
// redrawn in it.
bool PreviewWindow::askForColor(QAction *action, const QColor &current, QColor *chosen)
{
    *chosen = QColorDialog::getColor(current, this);
    if (!chosen->isValid())
        return false;
    action->setIcon(createColorIcon(*chosen));
    return true;
}

// Changes the text font of the style the action names; a cancelled dialog changes nothing.
void PreviewWindow::handleFontChange()
{
    auto *action = qobject_cast<QAction *>(sender());
    EditStyle *style = styleOf(action);
    if (!style)
        return;
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, style->font, this);
    if (!accepted)
        return;
    style->font = font;
    // The entry is drawn in the chosen font, so the menu shows it.
    action->setFont(font);
}

// Runs on every change of the box's text, including the changes MagnificationChanged makes. Typing
// 12.5 applies 12.5 once it is usable. Typing 0.5 removes the calibration from a calibrated
// picture.
void PreviewWindow::doChangeMagnification(const QString &text)
{
    bool isNumber = false;
    const float typed = text.toFloat(&isNumber);
    // While typing, and for "None": the picture keeps its magnification until the box is left.
    if (!isNumber)
        return;
    MeasureContext *context = scene->measureContext();
    double magnification = typed;
    QString refusal;
    switch (PhotoResolution::checkMagnification(typed)) {
    case PhotoResolution::MagnificationCheck::Uncalibrated:
        // Below 1 the picture is not calibrated, as the box will say; one that was not keeps the
        // scale it has.
        if (context->magnification < 1.0)
            return;
        magnification = MeasureContext::noCalibration;
        break;
    case PhotoResolution::MagnificationCheck::NotANumber:
        refusal = tr("%1 is not a magnification; the picture keeps its own.").arg(text);
        break;
    case PhotoResolution::MagnificationCheck::TooHigh:
        refusal = PhotoResolution::tooHighMessage(typed, PhotoResolution::highestMagnification());
        break;
    case PhotoResolution::MagnificationCheck::Usable:
        break;
    }
    // A refused value changes nothing. The message is kept so that it can be cleared later, but
    // only if it is still the one shown.
    if (!refusal.isEmpty()) {
        magnificationMessage = refusal;
        statusBar()->showMessage(refusal);
        return;
    }
    // The box given back its value after a refusal still shows why.
    if (magnification == context->magnification)
        return;
    // The status is cleared only while it still shows this box's own refusal, not a message shown
    // since.
    if (!magnificationMessage.isEmpty() && statusBar()->currentMessage() == magnificationMessage)
        statusBar()->clearMessage();
    magnificationMessage.clear();
    context->setMagnification(magnification);
    // Repainted so the measurements show at the new magnification.
    scene->update();
}

void PreviewWindow::magnificationEdited()
{
    // Text that set no magnification of its own (below 1, refused, no number) gives way to the
    // magnification the picture is measured with.
    MagnificationChanged(float(scene->measureContext()->magnification));
}

// Shows the magnification in the box and repaints. Setting the text also runs
// doChangeMagnification with it.
void PreviewWindow::MagnificationChanged(float magnification)
{
    pictureMagEdit->setText(magnification < 1.0f ? tr("None")
                                                 : QString::number(magnification, 'f', 2));
    scene->update();
}

// Asks for a value from 1 to 9999.99 with two decimals, starting at 1. A value over the highest
// allowed magnification is refused with a message. Returns false on cancel or refusal, leaving the
// output untouched.
bool PreviewWindow::askForMagnification(const QString &title, double *magnification)
{
    bool accepted = false;
    const double value = QInputDialog::getDouble(
        this, title,
        tr("Input accurate magnification; otherwise measurement value will not be correct!\n\n "
           "Set magnification:(1.00~9999.99)"),
        1, 1, 9999.99, 2, &accepted);
    if (!accepted)
        return false;
    if (PhotoResolution::checkMagnification(value)
        == PhotoResolution::MagnificationCheck::TooHigh) {
        ErrorBox::show(
            this, title,
            PhotoResolution::tooHighMessage(value, PhotoResolution::highestMagnification()));
        return false;
    }
    *magnification = value;
    return true;
}

// The action's data picks the change. 0 and 2 set or clear this picture's magnification and show
// it in the box, 1 sets the capture magnification in the settings, 3 resets it to 0.5, and 5
// enters calibrate mode.
void PreviewWindow::AdjustMag()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    MeasureContext *context = scene->measureContext();
    double magnification = 0.0;
    switch (action->data().toInt()) {
    case 0:
        if (!askForMagnification(tr("Set Picture Maginification"), &magnification))
            return;
        context->setMagnification(magnification);
        MagnificationChanged(float(magnification));
        break;
    case 1:
        if (!askForMagnification(tr("Set Capture Maginification"), &magnification))
            return;
        GlobelSettings::instance()->setSystemMagnification(float(magnification));
        break;
    case 2:
        context->setMagnification(MeasureContext::noCalibration);
        MagnificationChanged(float(MeasureContext::noCalibration));
        break;
    case 3:
        GlobelSettings::instance()->setSystemMagnification(0.5f);
        break;
    case 5:
        scene->setMode(DiagramScene::ModeCalibrate);
        break;
    default:
        break;
    }
}

// Asks for a name and writes the scene as rendered. Returns Cancelled when no name was given,
// Failed after telling the user why, and Saved otherwise.
PreviewWindow::SaveResult PreviewWindow::saveRendering()
{
    const QString name
        = QFileDialog::getSaveFileName(this, QStringLiteral("Save image..."), QString(),
                                       QStringLiteral("*.jpg;;*.bmp;;*.png;;*.tif"));
    if (name.isEmpty())
        return SaveResult::Cancelled;
    // The picture shown keeps its own pixels; only the calibration is ever written into it.
    // Also through a link or under another name of the same file.
    if (FileIdentity::sameFile(name, fileName)) {
        ErrorBox::show(this, tr("Image not saved"),
                       tr("%1 is the picture shown: save the annotated picture under "
                          "another name.")
                           .arg(QDir::toNativeSeparators(name)));
        return SaveResult::Failed;
    }
    QImage rendering = PictureExport::render(scene);
    // So that the saved picture can be measured again.
    const int dotsPerMeter = scene->measureContext()->fileDotsPerMeter();
    // Set only when the calibration gives a positive value; otherwise the rendering keeps its own
    // resolution.
    if (dotsPerMeter > 0) {
        rendering.setDotsPerMeterX(dotsPerMeter);
        rendering.setDotsPerMeterY(dotsPerMeter);
    }
    QString error;
    if (!PictureExport::save(rendering, name, &error)) {
        ErrorBox::show(this, tr("Image not saved"),
                       tr("The image could not be saved as %1:\n%2")
                           .arg(QDir::toNativeSeparators(name), error));
        return SaveResult::Failed;
    }
    return SaveResult::Saved;
}

void PreviewWindow::saveJPG()
{
    // Toolbar slot; the result of the save is not needed here.
    saveRendering();
}

void PreviewWindow::copyToClip()
{
    // Copies the annotated rendering, not the file.
    QApplication::clipboard()->setImage(PictureExport::render(scene), QClipboard::Clipboard);
}

// Puts the shown file's location on the clipboard as a file URL. The clipboard takes ownership of
// the mime data.
void PreviewWindow::copyFileUrl()
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(fileName)});
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}
