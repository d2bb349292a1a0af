#include "windowtestsupport.h"

#include "photolistentry.h"
#include "testsupport.h"
#include "videodevicelayer.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <unistd.h>

#include <signal.h>

using namespace WindowTest;

// The program itself, started the way the README starts it: in its own folder.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsAndShowsTheCamera();
    void killedCopyKeepsItsLists();
    void secondCopySaysSoAndLeaves();
    void startsInTheStoredLanguage();
    void damagedTranslationStartsInEnglish();
    void writePastTheFileSizeLimitLeavesNothing();
    void readOnlyDiskIsNamed();
    void closesInOrderOnSignal_data();
    void closesInOrderOnSignal();
    void tinyStoredPreviewSize_data();
    void tinyStoredPreviewSize();
    void killedRecordingIsListedAtTheNextStart();

private:
    // The program in a working folder like its own, with its own home, and a
    // stand-in microscope whose snapshot button is registerFile().
    std::unique_ptr<QProcess> start();
    QString registerFile() const { return scratch->filePath(QStringLiteral("registers.bin")); }
    QString photoList() const
    {
        return scratch->filePath(QStringLiteral("data/Tarquel/Halvenor/PhotolistView.db"));
    }
    QString photoFolder() const
    {
        return scratch->filePath(QStringLiteral("Documents/Halvenor_Photo"));
    }
    QString videoList() const
    {
        return scratch->filePath(QStringLiteral("data/Tarquel/Halvenor/VideolistView.db"));
    }
    QString videoFolder() const
    {
        return scratch->filePath(QStringLiteral("Documents/Halvenor_Video"));
    }
    QString settingsFile() const
    {
        return scratch->filePath(QStringLiteral("config/Tarquel Tech/Settings.conf"));
    }
    void pressTheButton();
    // Clicks the program's Video button where the X screen shows it.
    void clickVideo();
    // The recording the program makes, once it holds frames.
    QString awaitRecording();
    // A camera that takes the size asked of it, with GStreamer's moving test picture.
    void useAskedSizeCamera();
    void storePreviewSize(const QSize &size);
    // Sends the signal and waits for the program to end; false when it did not end by itself.
    static bool endBySignal(QProcess &process, int signalNumber, QByteArray *output);
    // A translation file beside the program, with the checksum the build wrote for it.
    void copyTranslation(const QString &from, const QString &name);
    // The language the program finds stored at its start.
    void storeLanguage(const QString &code);
    static QStringList listed(const QString &listFile);
    static bool waitForOutput(QProcess &process, QByteArray *output, const QByteArray &text,
                              int timeoutMs);
    // Waits until a copy that was started has opened its camera.
    static bool opensItsCamera(QProcess &process, QByteArray *output);
    // Starts a second copy, waits until it has said `text`, and stops it.
    bool secondCopySays(const QByteArray &text, QByteArray *output);

    std::unique_ptr<QTemporaryDir> scratch;
    QString folder;
    QProcessEnvironment environment;
};

void TestProgram::init()
{
    scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(scratch->isValid());
    const QString binDir = qEnvironmentVariable("CAMDESK_BIN_DIR");
    QVERIFY(QFile::exists(binDir + QStringLiteral("/camdesk")));

    // A working folder like the program's, with a French translation beside it.
    folder = scratch->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString &picture : QDir(binDir).entryList({QStringLiteral("*.dll")}))
        QVERIFY(
            QFile::copy(binDir + QLatin1Char('/') + picture, folder + QLatin1Char('/') + picture));
    copyTranslation(QStringLiteral(TRANSLATIONS_DIR), QStringLiteral("fr_FR.qm"));

    environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), scratch->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       scratch->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    storeLanguage(QStringLiteral("fr_FR"));
    QVERIFY(writeFile(registerFile(), QByteArray(16, '\0')));
    StandInCamera camera;
    camera.registerFile = registerFile();
    const QString table = scratch->filePath(QStringLiteral("devices.json"));
    QVERIFY(StandInCamera::use(table, {camera}));
    environment.insert(QString::fromLatin1(VideoDeviceLayer::DeviceTableVariable), table);
}

void TestProgram::cleanup()
{
    DeviceTable::clear();
    scratch.reset();
}

void TestProgram::copyTranslation(const QString &from, const QString &name)
{
    for (const QString &file : {name, name + QStringLiteral(".sha256")})
        QVERIFY(QFile::copy(from + QLatin1Char('/') + file, folder + QLatin1Char('/') + file));
}

void TestProgram::storeLanguage(const QString &code)
{
    QSettings store(scratch->filePath(QStringLiteral("config/Tarquel Tech/Settings.conf")),
                    QSettings::IniFormat);
    store.setValue(QStringLiteral("Language"), code);
}

std::unique_ptr<QProcess> TestProgram::start()
{
    auto camdesk = std::make_unique<QProcess>();
    camdesk->setProcessEnvironment(environment);
    camdesk->setWorkingDirectory(folder);
    camdesk->setProcessChannelMode(QProcess::MergedChannels);
    camdesk->start(qEnvironmentVariable("CAMDESK_BIN_DIR") + QStringLiteral("/camdesk"),
                   QStringList());
    return camdesk;
}

void TestProgram::pressTheButton()
{
    QFile registers(registerFile());
    QVERIFY(registers.open(QIODevice::ReadWrite));
    QVERIFY(registers.seek(0x0C));
    QCOMPARE(registers.write(QByteArray(1, char(0x20))), qint64(1));
}

QStringList TestProgram::listed(const QString &listFile)
{
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QDataStream in(&file);
    qint32 count = 0;
    in >> count;
    QStringList paths;
    while (!in.atEnd()) {
        PhotoListEntry entry;
        in >> entry;
        paths.append(entry.filePath());
    }
    return paths;
}

bool TestProgram::waitForOutput(QProcess &process, QByteArray *output, const QByteArray &text,
                                int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!output->contains(text) && clock.elapsed() < timeoutMs) {
        process.waitForReadyRead(100);
        *output += process.readAll();
    }
    return output->contains(text);
}

void TestProgram::startsAndShowsTheCamera()
{
    const std::unique_ptr<QProcess> camdesk = start();
    QByteArray output;
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());
    QVERIFY(waitForOutput(*camdesk, &output, "Language= \"ko_KR\"", 5000));
    // Up and running, it goes on running and writes no error.
    QVERIFY(staysFor([&] { return camdesk->state() == QProcess::Running; }, 500));
    output += camdesk->readAll();
    camdesk->kill();
    camdesk->waitForFinished();

    QVERIFY2(output.contains("USB 2861 DEVICE"), output.constData());
    QVERIFY(output.contains("width= 320 ,height= 240"));
    // A language whose file does not load is named in the output; French loads.
    QVERIFY(output.contains("\"nl_NL\" \"Dutch\""));
    QVERIFY(!output.contains("\"fr_FR\" \"French\""));
    QVERIFY(!output.contains("ERROR"));
}

void TestProgram::killedCopyKeepsItsLists()
{
    std::unique_ptr<QProcess> camdesk = start();
    QByteArray output;
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());
    pressTheButton();
    QTRY_COMPARE_WITH_TIMEOUT(QDir(photoFolder()).entryList({QStringLiteral("*.jpg")}).size(), 1,
                              15000);
    const QString photo = photoFolder() + QLatin1Char('/')
                          + QDir(photoFolder()).entryList({QStringLiteral("*.jpg")}).first();
    // The list is on disk while the program runs, so a kill loses nothing.
    QTRY_COMPARE_WITH_TIMEOUT(listed(photoList()), QStringList(photo), 15000);
    camdesk->kill();
    QVERIFY(camdesk->waitForFinished());
    QCOMPARE(listed(photoList()), QStringList(photo));

    // The next start is not held up by what the killed copy left behind.
    camdesk = start();
    output.clear();
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());
    camdesk->kill();
    camdesk->waitForFinished();
}

bool TestProgram::opensItsCamera(QProcess &process, QByteArray *output)
{
    return process.waitForStarted() && waitForOutput(process, output, "currentROI=", 15000);
}

bool TestProgram::secondCopySays(const QByteArray &text, QByteArray *output)
{
    const std::unique_ptr<QProcess> second = start();
    const bool said = second->waitForStarted() && waitForOutput(*second, output, text, 15000);
    second->kill();
    second->waitForFinished();
    return said;
}

void TestProgram::secondCopySaysSoAndLeaves()
{
    const std::unique_ptr<QProcess> first = start();
    QByteArray firstOutput;
    QVERIFY2(opensItsCamera(*first, &firstOutput), firstOutput.constData());

    QByteArray secondOutput;
    // The second copy says so and opens no camera.
    QVERIFY2(secondCopySays("Halvenor is already running.", &secondOutput),
             secondOutput.constData());
    QVERIFY(!secondOutput.contains("currentROI="));

    // The first copy goes on, and its list keeps what it takes.
    pressTheButton();
    QTRY_COMPARE_WITH_TIMEOUT(listed(photoList()).size(), 1, 15000);
    QCOMPARE(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

// The program's own Japanese file beside it and Japanese stored: start-up
// loads it, so even the second copy's message is Japanese.
void TestProgram::startsInTheStoredLanguage()
{
    copyTranslation(qEnvironmentVariable("CAMDESK_BIN_DIR"), QStringLiteral("ja_JP.qm"));
    storeLanguage(QStringLiteral("ja_JP"));
    // The messages reach the output in the locale's encoding.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

    const std::unique_ptr<QProcess> first = start();
    QByteArray firstOutput;
    QVERIFY2(opensItsCamera(*first, &firstOutput), firstOutput.constData());
    QVERIFY(waitForOutput(*first, &firstOutput, "Language= \"ko_KR\"", 5000));
    // A language whose file does not load is named; Japanese is not.
    QVERIFY2(!firstOutput.contains("\"ja_JP\" \"Japanese\""), firstOutput.constData());

    QByteArray secondOutput;
    QVERIFY2(
        secondCopySays(QStringLiteral("Halvenor はすでに起動しています。").toUtf8(), &secondOutput),
        secondOutput.constData());
    first->kill();
    first->waitForFinished();
}

void TestProgram::damagedTranslationStartsInEnglish()
{
    copyTranslation(qEnvironmentVariable("CAMDESK_BIN_DIR"), QStringLiteral("ja_JP.qm"));
    const QString file = folder + QStringLiteral("/ja_JP.qm");
    // 200 bytes changed after the file's header; its checksum is the one of the good file.
    QByteArray bytes = readFile(file);
    QVERIFY(bytes.size() > 300);
    for (int i = 40; i < 240; ++i)
        bytes[i] = char(bytes.at(i) ^ 0x5A);
    writeFile(file, bytes);
    storeLanguage(QStringLiteral("ja_JP"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

    const std::unique_ptr<QProcess> first = start();
    QByteArray firstOutput;
    QVERIFY2(opensItsCamera(*first, &firstOutput), firstOutput.constData());
    QVERIFY2(firstOutput.contains("The translation file ja_JP.qm is damaged"),
             firstOutput.constData());
    // A line as it always read, without the name of the category it is logged in.
    QVERIFY2(!firstOutput.contains("camdesk.mainwindow:"), firstOutput.constData());
    // Not offered either.
    QVERIFY(waitForOutput(*first, &firstOutput, "\"ja_JP\" \"Japanese\"", 5000));

    // The program speaks English: the second copy says so in English.
    QByteArray secondOutput;
    QVERIFY2(secondCopySays("Halvenor is already running.", &secondOutput),
             secondOutput.constData());
    QCOMPARE(first->state(), QProcess::Running);
    first->kill();
    first->waitForFinished();
}

void TestProgram::writePastTheFileSizeLimitLeavesNothing()
{
    // A site's file-size limit far below a photo's size; the program is not told to ignore
    // what the limit sends.
    const auto previous = std::signal(SIGXFSZ, SIG_DFL);
    auto camdesk = std::make_unique<QProcess>();
    camdesk->setProcessEnvironment(environment);
    camdesk->setWorkingDirectory(folder);
    camdesk->setProcessChannelMode(QProcess::MergedChannels);
    camdesk->start(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"), QStringLiteral("ulimit -f 4 && exec \"$0\""),
                    qEnvironmentVariable("CAMDESK_BIN_DIR") + QStringLiteral("/camdesk")});
    std::signal(SIGXFSZ, previous);
    QByteArray output;
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());
    // Ignored for the whole program, so the editor's export fails the same way.
    quint64 ignored = 0;
    for (const QByteArray &line :
         readFile(QStringLiteral("/proc/%1/status").arg(camdesk->processId())).split('\n')) {
        if (line.startsWith("SigIgn:"))
            ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    QVERIFY(ignored & (quint64(1) << (SIGXFSZ - 1)));

    pressTheButton();
    // Reported as a photo that could not be saved, and the program goes on.
    QVERIFY2(waitForOutput(*camdesk, &output, "The photo could not be saved in", 15000),
             output.constData());
    QVERIFY(staysFor([&] { return camdesk->state() == QProcess::Running; }, 500));
    QCOMPARE(QDir(photoFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    camdesk->kill();
    camdesk->waitForFinished();
}

void TestProgram::readOnlyDiskIsNamed()
{
    // The documents folder on a disk mounted read-only, in a mount namespace of the program's
    // own; the photo folder in it is still to be made. Unprivileged, the namespace comes with
    // a user namespace of its own.
    const QStringList unshare{::geteuid() == 0 ? QStringLiteral("-m") : QStringLiteral("-rm"),
                              QStringLiteral("--propagation"), QStringLiteral("private")};
    if (QProcess::execute(QStringLiteral("unshare"), unshare + QStringList{"true"}) != 0)
        QSKIP("No mount namespace can be made here.");
    const QString documents = scratch->filePath(QStringLiteral("Documents"));
    QVERIFY(QDir().mkpath(documents));
    auto camdesk = std::make_unique<QProcess>();
    camdesk->setProcessEnvironment(environment);
    camdesk->setWorkingDirectory(folder);
    camdesk->setProcessChannelMode(QProcess::MergedChannels);
    camdesk->start(
        QStringLiteral("unshare"),
        unshare
            + QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                          QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o "
                                         "remount,bind,ro \"$1\" && exec \"$0\""),
                          qEnvironmentVariable("CAMDESK_BIN_DIR") + QStringLiteral("/camdesk"),
                          documents});
    QByteArray output;
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());

    pressTheButton();
    const QByteArray message = QStringLiteral("The photo could not be saved in %1: Read-only file "
                                              "system")
                                   .arg(photoFolder())
                                   .toUtf8();
    QVERIFY2(waitForOutput(*camdesk, &output, message, 15000), output.constData());
    camdesk->kill();
    camdesk->waitForFinished();
    QVERIFY(!QFileInfo::exists(photoFolder()));
}

void TestProgram::clickVideo()
{
    const QImage icon = QIcon(folder + QStringLiteral("/video.dll")).pixmap(32, 32).toImage();
    QPoint button;
    QTRY_VERIFY_WITH_TIMEOUT(!(button = findOnScreen(icon)).isNull(), 15000);
    XMouse mouse;
    QVERIFY(mouse.isValid());
    mouse.click(button);
}

QString TestProgram::awaitRecording()
{
    // Well past the headers: frames are in it.
    const auto recording = [this] {
        const QFileInfoList videos
            = QDir(videoFolder()).entryInfoList({QStringLiteral("*.avi")}, QDir::Files);
        return videos.size() == 1 && videos.first().size() > 64 * 1024
                   ? videos.first().absoluteFilePath()
                   : QString();
    };
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!recording().isEmpty(), 20000); }();
    return recording();
}

void TestProgram::useAskedSizeCamera()
{
    StandInCamera camera;
    camera.takesAskedSize = true;
    camera.pattern = QStringLiteral("ball");
    const QString table = scratch->filePath(QStringLiteral("devices.json"));
    QVERIFY(StandInCamera::use(table, {camera}));
}

void TestProgram::storePreviewSize(const QSize &size)
{
    // A size the menu never offers, as only a hand can store it.
    QSettings store(settingsFile(), QSettings::IniFormat);
    store.setValue(QStringLiteral("VideoSize"), size);
}

bool TestProgram::endBySignal(QProcess &process, int signalNumber, QByteArray *output)
{
    if (::kill(pid_t(process.processId()), signalNumber) != 0)
        return false;
    const bool ended = process.waitForFinished(60000);
    *output += process.readAll();
    return ended && process.exitStatus() == QProcess::NormalExit;
}

void TestProgram::closesInOrderOnSignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM: a logout, a shutdown, kill") << int(SIGTERM);
    QTest::newRow("SIGINT: Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGHUP: the terminal closed") << int(SIGHUP);
}

void TestProgram::closesInOrderOnSignal()
{
    QFETCH(int, signalNumber);
    // A stored language without a file: the run takes the system's, French, and keeps it.
    storeLanguage(QStringLiteral("xx_XX"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));

    const std::unique_ptr<QProcess> camdesk = start();
    QByteArray output;
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());
    clickVideo();
    const QString video = awaitRecording();

    QVERIFY2(endBySignal(*camdesk, signalNumber, &output), output.constData());
    QCOMPARE(camdesk->exitCode(), 0);
    QVERIFY2(output.contains(QStringLiteral("Closing on signal %1.").arg(signalNumber).toLatin1()),
             output.constData());
    QVERIFY(output.contains("Camera successfully disconnected."));
    // The recording stopped, closed whole with its index, and listed.
    QCOMPARE(listed(videoList()), QStringList(video));
    QVERIFY(indexedFrames(video) > 0);
    QVERIFY(QFileInfo::exists(video.left(video.size() - 3) + QStringLiteral("jpg")));
    QSettings store(settingsFile(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("Language")).toString(), QStringLiteral("fr_FR"));
}

void TestProgram::tinyStoredPreviewSize_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::newRow("1x1") << QSize(1, 1);
    QTest::newRow("2x2") << QSize(2, 2);
    QTest::newRow("3x1") << QSize(3, 1);
    QTest::newRow("31x480") << QSize(31, 480);
}

void TestProgram::tinyStoredPreviewSize()
{
    QFETCH(QSize, stored);
    useAskedSizeCamera();
    storePreviewSize(stored);

    const std::unique_ptr<QProcess> camdesk = start();
    QByteArray output;
    // Asked for the default size, never for the stored one.
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());
    QVERIFY2(output.contains("width= 640 ,height= 480"), output.constData());
    QVERIFY2(endBySignal(*camdesk, SIGTERM, &output), output.constData());
    QCOMPARE(camdesk->exitCode(), 0);
    QSettings store(settingsFile(), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("VideoSize")).toSize(), QSize(640, 480));
}

void TestProgram::killedRecordingIsListedAtTheNextStart()
{
    std::unique_ptr<QProcess> camdesk = start();
    QByteArray output;
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());
    clickVideo();
    const QString video = awaitRecording();
    const QString still = video.left(video.size() - 3) + QStringLiteral("jpg");
    camdesk->kill();
    QVERIFY(camdesk->waitForFinished());
    QCOMPARE(listed(videoList()), QStringList());
    // A video that the program did not record is not picked up.
    QVERIFY(QFile::copy(video, videoFolder() + QStringLiteral("/elsewhere.avi")));

    camdesk = start();
    output.clear();
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());
    // Listed with its still, and the list on disk holds it.
    QTRY_COMPARE_WITH_TIMEOUT(listed(videoList()), QStringList(video), 15000);
    QVERIFY(QFileInfo::exists(still));
    // Cut off without its index: only a reader that goes by the frames themselves counts them.
    QVERIFY(countFrames(video, cv::CAP_FFMPEG) > 0);
    QVERIFY2(endBySignal(*camdesk, SIGTERM, &output), output.constData());
    QCOMPARE(listed(videoList()), QStringList(video));

    // Once listed, it is not listed again.
    camdesk = start();
    output.clear();
    QVERIFY2(opensItsCamera(*camdesk, &output), output.constData());
    QVERIFY2(endBySignal(*camdesk, SIGTERM, &output), output.constData());
    QCOMPARE(listed(videoList()), QStringList(video));
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
