#include "windowtestsupport.h"

#include "globelsettings.h"
#include "mainwindow.h"
#include "photoview.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace WindowTest;

// The program's snapshot-button library lies beside this test, as it lies
// beside the program.
class TestSnapshotButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pressTakesExactlyOnePhoto();
    void noPressNoPhoto();
    void closedAndUnloadedAfterTheEngine();

private:
    void writeRegisters(char byte0C);
    char registerByte0C() const;
    void buildWindowWithCamera();

    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<MainWindow> window;
    QString registerFile;
};

void TestSnapshotButton::initTestCase()
{
    setTestProgramName();
    // If initTestCase fails, QtTest runs none of the other test functions, so a missing library
    // stops the run here.
    QVERIFY(
        QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libsnapwatch.so")));
}

void TestSnapshotButton::init()
{
    scratch = settingsScratch();
    QVERIFY(scratch);
    registerFile = scratch->filePath(QStringLiteral("registers.bin"));
}

void TestSnapshotButton::cleanup()
{
    // The window goes first, while the scratch directory it was built over still exists.
    window.reset();
    scratch.reset();
}

void TestSnapshotButton::writeRegisters(char byte0C)
{
    // Sixteen zero bytes with only offset 0x0C set, so every other register reads as zero.
    QByteArray registers(16, '\0');
    registers[0x0C] = byte0C;
    QVERIFY(writeFile(registerFile, registers));
}

char TestSnapshotButton::registerByte0C() const
{
    const QByteArray registers = readFile(registerFile);
    // A file of 12 bytes or fewer yields '\xff', which fails the comparison with '\x01' instead of
    // reading out of range.
    return registers.size() > 0x0C ? registers.at(0x0C) : '\xff';
}

void TestSnapshotButton::buildWindowWithCamera()
{
    StandInCamera camera;
    camera.registerFile = registerFile;
    StandInCamera::use(scratch->filePath(QStringLiteral("devices.json")), {camera});
    window = std::make_unique<MainWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(showsFrame(window.get()), 10000);
}

void TestSnapshotButton::pressTakesExactlyOnePhoto()
{
    // 0x21 sets two bits; after the photo the byte must read 0x01, so only bit 0x20 is cleared.
    writeRegisters(0x20 | 0x01);
    buildWindowWithCamera();

    const QDir photos(GlobelSettings::instance()->photoDirectory);
    QTRY_COMPARE_WITH_TIMEOUT(photos.entryList(QDir::Files).size(), 1, 5000);
    // Later frames poll again but find the latch cleared; other bits stay.
    QVERIFY(staysFor([&] { return photos.entryList(QDir::Files).size() == 1; }, 500));
    QCOMPARE(registerByte0C(), '\x01');
    // The new photo must also reach the photo list view, not only the disk.
    QTRY_COMPARE_WITH_TIMEOUT(
        window->findChild<PhotoView *>(QStringLiteral("PhotolistView"))->entries.size(), 1, 5000);
    QVERIFY(photos.entryList(QDir::Files).first().endsWith(QStringLiteral(".jpg")));

    // A second press takes a second photo.
    writeRegisters(0x20);
    // The window is not rebuilt: setting bit 0x20 again on the running camera must be enough for a
    // second file.
    QTRY_COMPARE_WITH_TIMEOUT(photos.entryList(QDir::Files).size(), 2, 5000);
}

void TestSnapshotButton::noPressNoPhoto()
{
    // Byte 0x00 has bit 0x20 clear, so the directory must stay empty for the whole 500 ms.
    writeRegisters(0x00);
    buildWindowWithCamera();
    QVERIFY(
        staysFor([] { return QDir(GlobelSettings::instance()->photoDirectory).isEmpty(); }, 500));
}

void TestSnapshotButton::closedAndUnloadedAfterTheEngine()
{
    writeRegisters(0x00);
    buildWindowWithCamera();
    // The log is created before the window is destroyed, so it captures the messages written
    // during destruction.
    MessageLog log;
    window.reset();
    const QStringList lines = log.messages();
    const int cameraReleased = lines.indexOf(QStringLiteral("Camera successfully disconnected."));
    const int closed = lines.indexOf(QStringLiteral("Snapshot button closed."));
    const int unloaded = lines.indexOf(QStringLiteral("Snapshot library unloaded."));
    QVERIFY2(cameraReleased >= 0, qPrintable(lines.join('\n')));
    // indexOf gives -1 for a missing line, so a missing close message also fails here, because
    // cameraReleased is already known to be at least 0.
    QVERIFY(closed > cameraReleased);
    QVERIFY(unloaded > closed);

    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    // /proc/self/maps lists every file mapped into this process, so the library's name must be
    // gone from it once it is unloaded.
    QVERIFY(!maps.readAll().contains("libsnapwatch"));
}

QTEST_MAIN(TestSnapshotButton)
#include "tst_snapshotbutton.moc"
