/*
 * Tests the GlobelSettings singleton inside a private home directory. It checks the first-run
 * defaults, including the default video and photo folders made under Documents, and a save and
 * load of every key. It covers the fallback and warnings for unusable stored folders and the
 * rejection of absurd stored magnifications and sizes. It also covers the folder setters'
 * empty-string guard, the magnification text and signal, and the fixed texts. All slots share one
 * instance and one settings file, so their order matters: firstRunDefaults must come before
 * anything is saved, and later slots overwrite the store before loading.
 */
#include "globelsettings.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

class TestGlobelSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstRunDefaults();
    void roundTripOfAllKeys();
    void storedFolderStillCreatesDefaults();
    void unusableStoredFolder_data();
    void unusableStoredFolder();
    void absurdStoredValues_data();
    void absurdStoredValues();
    void emptyFolderSetterKeepsFolder_data();
    void emptyFolderSetterKeepsFolder();
    void magnificationText_data();
    void magnificationText();
    void magnificationSignal();
    void fixedTexts();

private:
    // Every default folder path in these tests is this plus a slash and the folder name.
    QString documentsFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }

    // Serves as HOME for the whole run, so nothing is read from or written to the real user's
    // files.
    QTemporaryDir home;
};

void TestGlobelSettings::initTestCase()
{
    // A fresh home for every run, so the first call really is a first run.
    QVERIFY(home.isValid());
    // Set before any slot touches GlobelSettings, so the first instance finds neither stored
    // settings nor default folders.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(".local/share")));
}

void TestGlobelSettings::firstRunDefaults()
{
    // The default folder must be absent, or the check that it gets created would prove nothing.
    QVERIFY(!QDir(documentsFolder()).exists(QStringLiteral("Halvenor_Video")));

    // The first call yields an instance already holding the defaults; every later call must hand
    // back the same pointer.
    GlobelSettings *settings = GlobelSettings::instance();
    QCOMPARE(GlobelSettings::instance(), settings);

    const QString video = documentsFolder() + QStringLiteral("/Halvenor_Video");
    const QString photo = documentsFolder() + QStringLiteral("/Halvenor_Photo");
    // Guards that the default folders really land inside the temporary home, not the real
    // Documents.
    QVERIFY(documentsFolder().startsWith(home.path()));
    QCOMPARE(settings->videoDirectory, video);
    QCOMPARE(settings->photoDirectory, photo);
    QVERIFY(QFileInfo(video).isDir());
    QVERIFY(QFileInfo(photo).isDir());
    // Zero means no magnification, which magnificationText shows as None.
    QCOMPARE(settings->systemMagnification, 0.0f);
    QCOMPARE(settings->magnificationText(), QStringLiteral("None"));
    QCOMPARE(settings->showCrossing, true);
    QCOMPARE(settings->language, QStringLiteral("en_US"));
    QCOMPARE(settings->videoSize, QSize(640, 480));
    QCOMPARE(settings->showDateTimeString, false);
    QCOMPARE(settings->getLanguage(), QStringLiteral("en_US"));
    QCOMPARE(settings->getVideoDirectory(), video);
    QCOMPARE(settings->getPhotoDirectory(), photo);

    // Loading writes nothing.
    QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
    // The same guard for the settings file; an empty key list shows that loading with defaults
    // stored nothing.
    QVERIFY(store.fileName().startsWith(home.path()));
    QVERIFY(store.allKeys().isEmpty());
}

void TestGlobelSettings::roundTripOfAllKeys()
{
    GlobelSettings *settings = GlobelSettings::instance();
    settings->videoDirectory = home.filePath(QStringLiteral("my videos"));
    settings->photoDirectory = home.filePath(QStringLiteral("my photos"));
    // 37.25 is exact in binary, so the float comparisons after the round trip can be exact.
    settings->systemMagnification = 37.25f;
    settings->showCrossing = false;
    settings->language = QStringLiteral("de_DE");
    settings->videoSize = QSize(1280, 1024);
    settings->showDateTimeString = true;
    settings->saveSettings();

    {
        QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
        // On Unix the native format is an INI-style text file, which absurdStoredValues writes by
        // hand.
        QCOMPARE(store.format(), QSettings::NativeFormat);
        QStringList keys = store.allKeys();
        keys.sort();
        // The exact key set, with the Directorys group spelled as it stands; any extra or renamed
        // key fails here.
        QCOMPARE(keys,
                 QStringList({"Directorys/Photo", "Directorys/Video", "Language", "ShowCrossing",
                              "ShowDateTimeString", "SystemMagnification", "VideoSize"}));
        // The magnification is stored as a float value, not as text or a double.
        QCOMPARE(store.value("SystemMagnification").userType(), int(QMetaType::Float));
        QCOMPARE(store.value("VideoSize").toSize(), QSize(1280, 1024));
        QCOMPARE(store.value("Directorys/Video").toString(), settings->videoDirectory);
    }

    // Each field is first changed away from what was saved, so the comparisons below pass only if
    // loadSettings reads every key back.
    settings->videoDirectory.clear();
    settings->photoDirectory.clear();
    settings->systemMagnification = 0.0f;
    settings->showCrossing = true;
    settings->language.clear();
    settings->videoSize = QSize();
    settings->showDateTimeString = false;
    settings->loadSettings();

    QCOMPARE(settings->videoDirectory, home.filePath(QStringLiteral("my videos")));
    QCOMPARE(settings->photoDirectory, home.filePath(QStringLiteral("my photos")));
    QCOMPARE(settings->systemMagnification, 37.25f);
    QCOMPARE(settings->showCrossing, false);
    QCOMPARE(settings->language, QStringLiteral("de_DE"));
    QCOMPARE(settings->videoSize, QSize(1280, 1024));
    QCOMPARE(settings->showDateTimeString, true);
    // Above 1 the text is the value with two decimals, here 37.25 giving 37.25.
    QCOMPARE(settings->magnificationText(), QStringLiteral("37.25"));
    // A folder the user chose is never created by the program.
    QVERIFY(!QFileInfo::exists(settings->photoDirectory));
}

void TestGlobelSettings::storedFolderStillCreatesDefaults()
{
    const QString defaultPhoto = documentsFolder() + QStringLiteral("/Halvenor_Photo");
    // Removes the default folder made on the first run, so the load below has to make it again
    // although the stored photo folder points elsewhere.
    QVERIFY(QDir(defaultPhoto).removeRecursively());
    GlobelSettings::instance()->loadSettings();
    QVERIFY(GlobelSettings::instance()->photoDirectory != defaultPhoto);
    QVERIFY(QFileInfo(defaultPhoto).isDir());
}

void TestGlobelSettings::unusableStoredFolder_data()
{
    // Empty, relative and plain-file paths are refused; an absolute path that does not exist yet
    // is kept, since it is made before a capture.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("usable");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("relative") << "Pictures/microscope" << false;
    QTest::newRow("a file") << home.filePath(QStringLiteral("a file")) << false;
    QTest::newRow("missing, made before a capture")
        << home.filePath(QStringLiteral("not yet/made")) << true;
    QTest::newRow("a folder") << home.path() << true;
}

void TestGlobelSettings::unusableStoredFolder()
{
    QFETCH(QString, stored);
    QFETCH(bool, usable);
    // Written on every row so the a file row finds a regular file at that path.
    QVERIFY(writeFile(home.filePath(QStringLiteral("a file")), QByteArray()));
    {
        QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
        store.setValue(QStringLiteral("Directorys/Photo"), stored);
        store.setValue(QStringLiteral("Directorys/Video"), stored);
    }

    GlobelSettings *settings = GlobelSettings::instance();
    settings->loadSettings();
    if (usable) {
        QCOMPARE(settings->photoDirectory, stored);
        QCOMPARE(settings->videoDirectory, stored);
        QVERIFY(settings->loadWarnings.isEmpty());
        return;
    }
    // A refused folder falls back to its default under Documents, with one warning per folder,
    // video first, naming the stored and the fallback path.
    const QString photo = documentsFolder() + QStringLiteral("/Halvenor_Photo");
    const QString video = documentsFolder() + QStringLiteral("/Halvenor_Video");
    QCOMPARE(settings->photoDirectory, photo);
    QCOMPARE(settings->videoDirectory, video);
    QCOMPARE(settings->loadWarnings,
             QStringList({QStringLiteral("The stored video folder \"%1\" cannot be used; videos go "
                                         "to %2.")
                              .arg(stored, video),
                          QStringLiteral("The stored photo folder \"%1\" cannot be used; photos go "
                                         "to %2.")
                              .arg(stored, photo)}));
    // A later load that finds nothing wrong has nothing to tell.
    settings->saveSettings();
    // The save just stored the fallback folders, so this load finds them usable and leaves no
    // warnings from before.
    settings->loadSettings();
    QVERIFY(settings->loadWarnings.isEmpty());
}

void TestGlobelSettings::absurdStoredValues_data()
{
    QTest::addColumn<QString>("magnificationText");
    QTest::addColumn<float>("magnification");
    QTest::addColumn<QString>("sizeText");
    QTest::addColumn<QSize>("size");

    // The size every refused value falls back to.
    const QSize vga(640, 480);
    QTest::newRow("usable as text") << "2.5" << 2.5f << "@Size(1280 1024)" << QSize(1280, 1024);
    QTest::newRow("inf, 0x0") << "inf" << 0.0f << "@Size(0 0)" << vga;
    QTest::newRow("nan, negative") << "nan" << 0.0f << "@Size(-640 480)" << vga;
    QTest::newRow("below 0, huge") << "-2.5" << 0.0f << "@Size(100000 100000)" << vga;
    QTest::newRow("-inf, one huge side") << "-inf" << 0.0f << "@Size(640 70000)" << vga;
    // 1e39 is beyond any float and big is no size at all; both fall back.
    QTest::newRow("overflow, text") << "1e39" << 0.0f << "big" << vga;
    // At 96 dpi a photo holds 65535 dots per inch, 2580118 / 3780 = 682.57 times the screen's.
    QTest::newRow("finite but more than a photo holds") << "3.4e38" << 0.0f << "big" << vga;
    // The top magnification kept; 682.58 in the last row is a hundredth above it and falls back to
    // 0.
    QTest::newRow("the highest a photo holds") << "682.57" << 682.57f << "big" << vga;
    // Too few pixels for any camera; some sources corrupt their memory when asked for them.
    QTest::newRow("1x1") << "0" << 0.0f << "@Size(1 1)" << vga;
    QTest::newRow("2x2") << "0" << 0.0f << "@Size(2 2)" << vga;
    QTest::newRow("3x1") << "0" << 0.0f << "@Size(3 1)" << vga;
    QTest::newRow("one side just below the floor") << "0" << 0.0f << "@Size(640 31)" << vga;
    // 32 on each side is the smallest size kept, and 640x31 shows the floor applies to each side
    // alone.
    QTest::newRow("the smallest kept") << "0" << 0.0f << "@Size(32 32)" << QSize(32, 32);
    QTest::newRow("a hundredth above it") << "682.58" << 0.0f << "big" << vga;
}

void TestGlobelSettings::absurdStoredValues()
{
    QFETCH(QString, magnificationText);
    QFETCH(float, magnification);
    QFETCH(QString, sizeText);
    QFETCH(QSize, size);
    // Only the file name is wanted, to overwrite the whole file with raw INI text holding the two
    // values.
    const QString fileName
        = QSettings(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings")).fileName();
    // Values written as text, as a hand-edited file would hold them; QSettings reads @Size(w h)
    // back as a QSize.
    QVERIFY(writeFile(fileName, QStringLiteral("[General]\nSystemMagnification=%1\nVideoSize=%2\n")
                                    .arg(magnificationText, sizeText)
                                    .toUtf8()));

    GlobelSettings *settings = GlobelSettings::instance();
    settings->loadSettings();
    QCOMPARE(settings->systemMagnification, magnification);
    QCOMPARE(settings->videoSize, size);

    // What is saved is what is used, never the absurd value.
    settings->saveSettings();
    QSettings store(QStringLiteral("Tarquel Tech"), QStringLiteral("Settings"));
    QCOMPARE(store.value(QStringLiteral("SystemMagnification")).toFloat(), magnification);
    QCOMPARE(store.value(QStringLiteral("VideoSize")).toSize(), size);

    // Nor one set while running.
    settings->systemMagnification = std::numeric_limits<float>::quiet_NaN();
    settings->videoSize = QSize(0, 0);
    settings->saveSettings();
    // Rereads the file, which this QSettings read before the second save.
    store.sync();
    QCOMPARE(store.value(QStringLiteral("SystemMagnification")).toFloat(), 0.0f);
    QCOMPARE(store.value(QStringLiteral("VideoSize")).toSize(), QSize(640, 480));
}

void TestGlobelSettings::emptyFolderSetterKeepsFolder_data()
{
    QTest::addColumn<bool>("photo");
    QTest::newRow("photo") << true;
    QTest::newRow("video") << false;
}

void TestGlobelSettings::emptyFolderSetterKeepsFolder()
{
    QFETCH(bool, photo);
    GlobelSettings *settings = GlobelSettings::instance();
    // Picks the photo or video setter by row, so one body checks both.
    auto set = [&](const QString &folder) {
        photo ? settings->setPhotoDirectory(folder) : settings->setVideoDirectory(folder);
    };
    auto get
        = [&] { return photo ? settings->getPhotoDirectory() : settings->getVideoDirectory(); };

    set(QStringLiteral("/somewhere/else"));
    QCOMPARE(get(), QStringLiteral("/somewhere/else"));
    set(QString());
    QCOMPARE(get(), QStringLiteral("/somewhere/else"));
    set(QStringLiteral(""));
    QCOMPARE(get(), QStringLiteral("/somewhere/else"));
}

void TestGlobelSettings::magnificationText_data()
{
    QTest::addColumn<float>("magnification");
    QTest::addColumn<QString>("text");
    // Below 1, including 0.99 and negatives, reads None; from 1 up the text has two decimals,
    // 12.345 giving 12.35.
    QTest::newRow("zero") << 0.0f << "None";
    QTest::newRow("0.99") << 0.99f << "None";
    QTest::newRow("negative") << -3.0f << "None";
    QTest::newRow("1.0") << 1.0f << "1.00";
    QTest::newRow("two decimals") << 12.345f << "12.35";
    QTest::newRow("large") << 200.0f << "200.00";
}

void TestGlobelSettings::magnificationText()
{
    QFETCH(float, magnification);
    QFETCH(QString, text);
    GlobelSettings::instance()->systemMagnification = magnification;
    QCOMPARE(GlobelSettings::instance()->magnificationText(), text);
}

void TestGlobelSettings::magnificationSignal()
{
    GlobelSettings *settings = GlobelSettings::instance();
    // The setter signals on every call, even when the value does not change, so two equal sets
    // give two emissions.
    QSignalSpy spy(settings, &GlobelSettings::MagnificationChanged);
    settings->setSystemMagnification(2.5f);
    settings->setSystemMagnification(2.5f);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toFloat(), 2.5f);
    QCOMPARE(spy.at(1).at(0).toFloat(), 2.5f);
    QCOMPARE(settings->systemMagnification, 2.5f);

    // MagnificationChanged must be the first method the class itself declares, at methodOffset(),
    // with a float argument.
    QCOMPARE(
        settings->metaObject()->method(settings->metaObject()->methodOffset()).methodSignature(),
        QByteArray("MagnificationChanged(float)"));
}

void TestGlobelSettings::fixedTexts()
{
    // Version and title are fixed strings and the about note is empty.
    QCOMPARE(GlobelSettings::instance()->version(), QStringLiteral("2.1"));
    QCOMPARE(GlobelSettings::instance()->appTitle(), QStringLiteral("Halvenor"));
    QVERIFY(GlobelSettings::instance()->aboutNote().isEmpty());
}

QTEST_MAIN(TestGlobelSettings)
#include "tst_globelsettings.moc"
