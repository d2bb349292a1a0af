/*
 * Checks that each of the program's ten translation files changes the window's texts, menus and
 * list menus, Qt's own button texts, and the editor and player opened from the lists. It also
 * checks that the chosen language comes back after a restart. init copies the translation files
 * and their checksum files into a scratch folder and makes it the working folder. start then loads
 * the stored language into a translator before building the window and hands the window that
 * translator. cleanup undoes this in the reverse order: window, then translator, then working
 * folder, then scratch folder.
 */
#include "windowtestsupport.h"

#include "aviplayer.h"
#include "globelsettings.h"
#include "maglineedit.h"
#include "mainwindow.h"
#include "photoview.h"
#include "previewwindow.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QRawFont>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace WindowTest;

// The program's own translation files, as the build puts them beside the
// program: the windows in the chosen language, and the language kept for the
// next start.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyLanguageIsOffered_data();
    void everyLanguageIsOffered();
    void windowsShowTheChosenLanguage_data();
    void windowsShowTheChosenLanguage();

private:
    void start();
    // Takes the first MagLineEdit found anywhere under the window.
    MagLineEdit *magBox() const { return window->findChild<MagLineEdit *>(); }
    QStringList offeredLanguages() const;
    // The editor and the player opened from the lists, as a double click opens them.
    PreviewWindow *openEditor();
    AviPlayer *openPlayer();

    // Holds the settings and the working folder for one test function. It is deleted last in
    // cleanup.
    std::unique_ptr<QTemporaryDir> scratch;
    // Owned here but installed into the application. It has to be removed from the application
    // before it is deleted.
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<MainWindow> window;
};

void TestLanguages::init()
{
    scratch = settingsScratch();
    QVERIFY(scratch);
    // Translation files are read by bare name from the working folder.
    const QString binDir = qEnvironmentVariable("CAMDESK_BIN_DIR");
    const QStringList files = QDir(binDir).entryList({QStringLiteral("*.qm")});
    // Exactly ten files, one for each row of everyLanguageIsOffered_data.
    QCOMPARE(files.size(), 10);
    // Each with the checksum it is loaded against.
    for (const QString &file : files) {
        for (const QString &copied : {file, file + QStringLiteral(".sha256")})
            QVERIFY(QFile::copy(binDir + QLatin1Char('/') + copied, scratch->filePath(copied)));
    }
    // Makes the bare names used by the translator load resolve inside the scratch folder.
    QDir::setCurrent(scratch->path());
    // No cameras are listed. The result of use is not checked here.
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {});
}

void TestLanguages::cleanup()
{
    // The window goes before the translator it was handed through initLanguages.
    window.reset();
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    DeviceTable::clear();
    // Leaves the scratch folder before it is deleted, so the working folder never points at a
    // removed directory.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    scratch.reset();
}

// As start-up does: the stored language loaded before the window is built.
void TestLanguages::start()
{
    translator = std::make_unique<QTranslator>();
    // If no stored language loads, no translator is installed and the window shows its
    // untranslated texts. The translator is still handed to the window.
    if (translator->load(GlobelSettings::instance()->getLanguage()))
        QCoreApplication::installTranslator(translator.get());
    window = std::make_unique<MainWindow>();
    window->initLanguages(translator.get());
    window->show();
}

QStringList TestLanguages::offeredLanguages() const
{
    QStringList offered;
    for (QAction *entry : child<QMenu>(window.get(), "menuLanguage")->actions()) {
        // Hidden or disabled entries are not counted. The status tip carries each language's code,
        // the same code that is kept in the settings.
        if (entry->isVisible() && entry->isEnabled())
            offered << entry->statusTip();
    }
    return offered;
}

PreviewWindow *TestLanguages::openEditor()
{
    const QString photo = scratch->filePath(QStringLiteral("photos/shown.jpg"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // If the save fails, the result is null, and the caller's QVERIFY fails the test.
    if (!picture.save(photo))
        return nullptr;
    auto *photos = child<PhotoView>(window.get(), "PhotolistView");
    photos->addFile(photo);
    // Opens the last row, where the added file is taken to be, just as a double click would.
    photos->openItem(photos->model()->index(photos->model()->rowCount() - 1, 0));
    // The editor is found as a top-level PreviewWindow. The first one found is returned.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *editor = qobject_cast<PreviewWindow *>(top))
            return editor;
    }
    return nullptr;
}

AviPlayer *TestLanguages::openPlayer()
{
    const QString video = scratch->filePath(QStringLiteral("videos/shown.avi"));
    if (!writeClip(video, 5, cv::Size(64, 48)))
        return nullptr;
    auto *videos = child<PhotoView>(window.get(), "VideolistView");
    videos->addFile(video);
    videos->openItem(videos->model()->index(videos->model()->rowCount() - 1, 0));
    // The player is looked for among the video list's children. The last one found is taken.
    const QList<AviPlayer *> players = videos->findChildren<AviPlayer *>();
    return players.isEmpty() ? nullptr : players.last();
}

// A throwaway message box reads the Yes text through the translators installed at that moment. It
// therefore shows whether Qt's own translations were loaded along with the program's.
static QString yesButtonText()
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes);
    return box.button(QMessageBox::Yes)->text();
}

static QStringList actionTexts(QWidget *widget)
{
    QStringList texts;
    // Includes actions nested at any depth under the widget.
    for (QAction *action : widget->findChildren<QAction *>())
        texts << action->text();
    return texts;
}

void TestLanguages::everyLanguageIsOffered_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("none");
    QTest::addColumn<QString>("yes"); // Qt's own text, from Qt's translations
    // Each row gives an action's object name, the code stored in the settings, the File menu
    // title, the magnification box text for no magnification, and Qt's Yes text.
    QTest::newRow("English") << "actionEnglish"
                             << "en_US"
                             << "File"
                             << "None"
                             << "&Yes";
    QTest::newRow("Dutch") << "actionDutch"
                           << "nl_NL"
                           << "Bestand"
                           << "Geen"
                           << "&Ja";
    QTest::newRow("French") << "actionFrench"
                            << "fr_FR"
                            << "Fichier"
                            << "Aucun"
                            << "&Oui";
    QTest::newRow("Russian") << "actionRussian"
                             << "ru_RU"
                             << "Файл"
                             << "Нет"
                             << "&Да";
    QTest::newRow("German") << "actionDeutsch"
                            << "de_DE"
                            << "Datei"
                            << "Keine"
                            << "&Ja";
    QTest::newRow("Polish") << "actionPolski"
                            << "pl_PL"
                            << "Plik"
                            << "Brak"
                            << "&Tak";
    // The Italian File menu reads the same as the English one. The other columns are what tell the
    // two apart.
    QTest::newRow("Italian") << "actionItalian"
                             << "it_IT"
                             << "File"
                             << "Nessuno"
                             << "&Sì";
    QTest::newRow("Portuguese") << "actionPortugese"
                                << "pt_PT"
                                << "Ficheiro"
                                << "Nenhuma"
                                << "&Sim";
    QTest::newRow("Japanese") << "actionJpanese"
                              << "ja_JP"
                              << "ファイル"
                              << "なし"
                              << "はい(&Y)";
    QTest::newRow("Korean") << "actionKorean"
                            << "ko_KR"
                            << "파일"
                            << "없음"
                            << "예(&Y)";
}

// Each file loads, so each language is offered (those the form starts
// disabled too), and choosing it translates the window.
void TestLanguages::everyLanguageIsOffered()
{
    QFETCH(QString, actionName);
    QFETCH(QString, code);
    QFETCH(QString, fileMenu);
    QFETCH(QString, none);
    QFETCH(QString, yes);
    start();
    // All ten languages are offered in menu order, whatever the row. This includes those the form
    // starts out disabled.
    QCOMPARE(offeredLanguages(), QStringList({"en_US", "nl_NL", "fr_FR", "ru_RU", "de_DE", "pl_PL",
                                              "it_IT", "pt_PT", "ja_JP", "ko_KR"}));

    action(window.get(), qPrintable(actionName))->trigger();
    QVERIFY(action(window.get(), qPrintable(actionName))->isChecked());
    QCOMPARE(GlobelSettings::instance()->language, code);
    QCOMPARE(child<QMenu>(window.get(), "menuFile")->title(), fileMenu);
    QCOMPARE(magBox()->text(), none);
    // The title stays the same in every language.
    QCOMPARE(window->windowTitle(), QStringLiteral("Halvenor"));
    QCOMPARE(yesButtonText(), yes);

    // Back in English, Qt's texts are too.
    action(window.get(), "actionEnglish")->trigger();
    QCOMPARE(yesButtonText(), QStringLiteral("&Yes"));
}

void TestLanguages::windowsShowTheChosenLanguage_data()
{
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("photoCommand");
    QTest::addColumn<QString>("magLabel");
    QTest::addColumn<QString>("none");
    QTest::addColumn<QStringList>("listMenu");
    QTest::addColumn<QString>("editorTitle");
    QTest::addColumn<QString>("editorCommand");
    QTest::addColumn<QString>("playerCommand");
    // Kept as an int in the table and cast back to a writing system for the font check.
    QTest::addColumn<int>("writingSystem");
    QTest::newRow("German") << "actionDeutsch"
                            << "de_DE" << QStringList({"Datei", "Optionen", "Aufnahme", "Hilfe"})
                            << "Foto"
                            << "Vergrößerung: "
                            << "Keine"
                            << QStringList({"Öffnen", "Speichern unter", "Kopieren", "Löschen",
                                            "Alle löschen"})
                            << "Bildvorschau"
                            << "In die Zwischenablage kopieren"
                            << "Wiedergabe" << int(QFontDatabase::Latin);
    QTest::newRow("Japanese") << "actionJpanese"
                              << "ja_JP"
                              << QStringList({"ファイル", "オプション", "撮影", "ヘルプ"}) << "写真"
                              << "倍率: "
                              << "なし"
                              << QStringList(
                                     {"開く", "名前を付けて保存", "コピー", "削除", "すべて削除"})
                              << "画像プレビュー"
                              << "クリップボードにコピー"
                              << "再生" << int(QFontDatabase::Japanese);
    QTest::newRow("Korean") << "actionKorean"
                            << "ko_KR" << QStringList({"파일", "옵션", "촬영", "도움말"}) << "사진"
                            << "배율: "
                            << "없음"
                            << QStringList(
                                   {"열기", "다른 이름으로 저장", "복사", "삭제", "모두 삭제"})
                            << "그림 미리 보기"
                            << "클립보드로 복사"
                            << "재생" << int(QFontDatabase::Korean);
}

// Chosen in the Language menu, a language shows in the main window, its menus
// and lists, and in an editor and a player opened after; closed and started
// again, the program comes back in it.
void TestLanguages::windowsShowTheChosenLanguage()
{
    QFETCH(QString, actionName);
    QFETCH(QString, code);
    QFETCH(QStringList, menus);
    QFETCH(QString, photoCommand);
    QFETCH(QString, magLabel);
    QFETCH(QString, none);
    QFETCH(QStringList, listMenu);
    QFETCH(QString, editorTitle);
    QFETCH(QString, editorCommand);
    QFETCH(QString, playerCommand);
    QFETCH(int, writingSystem);

    // QCOMPARE inside the lambda returns only from the lambda. That is why the caller checks
    // currentTestFailed afterwards.
    const auto showsLanguage = [&] {
        QStringList titles;
        for (const char *name : {"menuFile", "menuOptions", "menuCapture", "menuHelp"})
            titles << child<QMenu>(window.get(), name)->title();
        QCOMPARE(titles, menus);
        QCOMPARE(action(window.get(), "actionPhoto")->text(), photoCommand);
        QCOMPARE(magnificationLabel(window.get()), magLabel);
        QCOMPARE(magBox()->text(), none);
        QCOMPARE(listMenuTexts(window.get(), "PhotolistView"), listMenu);
        QCOMPARE(listMenuTexts(window.get(), "VideolistView"), listMenu);
        QCOMPARE(window->windowTitle(), QStringLiteral("Halvenor"));
    };

    start();
    // Before any choice is made, the window comes up in English.
    QCOMPARE(child<QMenu>(window.get(), "menuFile")->title(), QStringLiteral("File"));
    action(window.get(), qPrintable(actionName))->trigger();
    QCOMPARE(GlobelSettings::instance()->language, code);
    showsLanguage();
    if (QTest::currentTestFailed())
        return;
    // The font Qt takes for the language has a glyph for every character of
    // the window's commands and menus, so none shows as an empty box.
    const QRawFont font
        = QRawFont::fromFont(window->font(), QFontDatabase::WritingSystem(writingSystem));
    QVERIFY(font.isValid());
    // The languages' own names are drawn in their own fonts.
    const QList<QAction *> languages = child<QMenu>(window.get(), "menuLanguage")->actions();
    QString missing;
    // Every action is checked except the language entries. The characters the font cannot draw,
    // ignoring spaces, are collected for the failure message.
    for (QAction *command : window->findChildren<QAction *>()) {
        if (languages.contains(command))
            continue;
        for (const QChar character : command->text()) {
            if (!character.isSpace() && !font.supportsCharacter(character))
                missing += character;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(font.familyName() + ": " + missing));

    // A QPointer goes null once the editor is deleted, and the wait after the close relies on
    // that.
    const QPointer<PreviewWindow> editor = openEditor();
    QVERIFY(editor);
    QCOMPARE(editor->windowTitle(), editorTitle);
    QVERIFY2(actionTexts(editor).contains(editorCommand),
             qPrintable(actionTexts(editor).join(',')));
    AviPlayer *player = openPlayer();
    QVERIFY(player);
    QVERIFY2(actionTexts(player).contains(playerCommand),
             qPrintable(actionTexts(player).join(',')));

    // Closing the window stores the language (and closes the editor and the player).
    QVERIFY(window->close());
    // The editor holds on to the photo list until it is gone.
    QTRY_VERIFY(!editor);
    // Torn down in the same order as cleanup, so that the next start builds everything afresh.
    window.reset();
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    // The settings in memory are reset and loaded again. The language compared next therefore
    // comes only from what closing the window stored.
    resetSettings(scratch->path());
    GlobelSettings::instance()->loadSettings();
    QCOMPARE(GlobelSettings::instance()->getLanguage(), code);

    // The second start reads that stored language, so its action must already be checked.
    start();
    QVERIFY(action(window.get(), qPrintable(actionName))->isChecked());
    QCOMPARE(GlobelSettings::instance()->language, code);
    showsLanguage();
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
