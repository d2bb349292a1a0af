/*
 * Tests findMicroscopeCamera and CameraFinder against two fixture sources of devices. One is a
 * JSON device table installed through DeviceTable::use. The other is a sysfs-shaped tree in a
 * temporary folder, which VideoDeviceLayer reads once setSysfsRoot and setDevRoot point at it.
 * Each test presets a 512-byte name buffer, runs the search, and checks both the returned index
 * and the text left in the buffer. init and cleanup clear the table and the roots around every
 * test, and cleanup also requires VideoDeviceLayer::setUpCount to be back at 0, so a search that
 * leaves the layer set up fails there.
 */
#include "camerafinder.h"
#include "testsupport.h"
#include "videodevicelayer.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// A device-table entry; a null text is one that cannot be read.
QJsonObject device(const QString &path, const QString &friendlyName,
                   const QString &description = QString(), bool readable = true)
{
    QJsonObject entry;
    entry[QStringLiteral("devicePath")] = path.isNull() ? QJsonValue() : QJsonValue(path);
    entry[QStringLiteral("friendlyName")]
        = friendlyName.isNull() ? QJsonValue() : QJsonValue(friendlyName);
    entry[QStringLiteral("description")]
        = description.isNull() ? QJsonValue() : QJsonValue(description);
    // The key is only written for an unreadable entry, so a default entry has no such key, and
    // searchesTheDeviceTable reads the missing key as false.
    if (!readable)
        entry[QStringLiteral("propertiesUnreadable")] = true;
    return entry;
}

QString usbPath(const char *ids, int node)
{
    return QStringLiteral("\\\\?\\usb#%1#6&2a3b#video%2").arg(QLatin1String(ids)).arg(node);
}

// One V4L2 node of a USB camera in a fixture tree shaped like /sys.
void addVideoNode(SysfsTree &sys, const QString &usbName, const QByteArray &vendor,
                  const QByteArray &product, const QString &node, const QByteArray &cardName,
                  int index, bool readable = true)
{
    // The interface folder is named after the USB device plus ":1.0", so searchesSysfs can put two
    // nodes on "1-1" by calling this twice.
    const QString usb = sys.usbDevice(usbName, vendor, product, "USB camera");
    sys.videoNode(usb + QLatin1Char('/') + usbName + QStringLiteral(":1.0"), node, cardName, index,
                  readable);
}

} // namespace

class TestCameraFinder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchesTheDeviceTable_data();
    void searchesTheDeviceTable();
    void cutsLongTextsTo259Characters();
    void bufferTextEndsThePass();
    void searchesSysfs();
    void findsNothingInAnEmptySysfs();

private:
    void writeTable(const QJsonArray &devices);

    // A single folder serves the whole test object, so each test writes devices.json again through
    // writeTable.
    QTemporaryDir folder;
};

void TestCameraFinder::init()
{
    QVERIFY(folder.isValid());
    DeviceTable::clear();
}

void TestCameraFinder::cleanup()
{
    DeviceTable::clear();
    VideoDeviceLayer::setSysfsRoot(QString());
    VideoDeviceLayer::setDevRoot(QString());
    // A non-zero count here means a search returned with the video device layer still set up.
    QCOMPARE(VideoDeviceLayer::setUpCount(), 0);
}

void TestCameraFinder::writeTable(const QJsonArray &devices)
{
    DeviceTable::use(folder.filePath(QStringLiteral("devices.json")), devices);
}

void TestCameraFinder::searchesTheDeviceTable_data()
{
    QTest::addColumn<QJsonArray>("devices");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<QByteArray>("expectedName");

    // The search does not take this id, so on its own it gives -1 and the name is left untouched.
    const QString webcam = QStringLiteral("\\\\?\\usb#vid_f0c5&pid_0a01#1#video0");
    QTest::newRow("no device") << QJsonArray() << -1 << QByteArray("None");
    QTest::newRow("no microscope")
        << QJsonArray{device(webcam, QStringLiteral("Webcam"))} << -1 << QByteArray("None");
    // The search ranks ids, not positions: 9650 beats 7660, which beats 7670, so the entry at
    // index 2 wins even though 7670 stands first. Its name comes back upper-cased.
    QTest::newRow("first listed id wins wherever it stands")
        << QJsonArray{device(usbPath("vid_1871&pid_7670", 0), QStringLiteral("Third id")),
                      device(webcam, QStringLiteral("Webcam")),
                      device(usbPath("vid_1871&pid_9650", 2), QStringLiteral("First id")),
                      device(usbPath("vid_1871&pid_7660", 3), QStringLiteral("Second id"))}
        << 2 << QByteArray("FIRST ID");
    // All three entries share one id, and the first has no name, so the search moves on to index 1
    // and takes its name.
    QTest::newRow("of one id the first with a name")
        << QJsonArray{device(usbPath("vid_1871&pid_7660", 0), QString()),
                      device(usbPath("vid_1871&pid_7660", 1), QStringLiteral("Second")),
                      device(usbPath("vid_1871&pid_7660", 2), QStringLiteral("Third"))}
        << 1 << QByteArray("SECOND");
    // When the only match has no name, its index is still returned and the buffer keeps "None".
    QTest::newRow("a match without a name is kept")
        << QJsonArray{device(usbPath("vid_1871&pid_7660", 0), QString()),
                      device(webcam, QStringLiteral("Webcam"))}
        << 0 << QByteArray("None");
    // Numbering skips only the unreadable first entry, while the entry with no path still counts.
    // The webcam becomes 0, "No path" becomes 1 and the microscope becomes 2.
    QTest::newRow("unreadable devices take no number")
        << QJsonArray{device(webcam, QStringLiteral("Webcam"), QString(), false),
                      device(webcam, QStringLiteral("Other webcam")),
                      device(QString(), QStringLiteral("No path")),
                      device(usbPath("vid_1871&pid_7670", 3), QStringLiteral("Microscope"))}
        << 2 << QByteArray("MICROSCOPE");
    QTest::newRow("friendly name before description") << QJsonArray{device(
        usbPath("vid_1871&pid_7670", 0), QStringLiteral("Friendly"), QStringLiteral("Description"))}
                                                      << 0 << QByteArray("FRIENDLY");
    QTest::newRow("description when only that is readable") << QJsonArray{device(
        usbPath("vid_1871&pid_7670", 0), QString(), QStringLiteral("Usb 2861 Device"))}
                                                            << 0 << QByteArray("USB 2861 DEVICE");
    // \xc5\x81 is U+0141, whose low byte 0x41 is 'A'. Each é is U+00E9 and keeps 0xE9, which ASCII
    // upper-casing leaves alone.
    QTest::newRow("narrowed to the low byte, ASCII upper-cased")
        << QJsonArray{device(usbPath("vid_1871&pid_7670", 0),
                             QString::fromUtf8("cam\xc5\x81 \xc3\xa9t\xc3\xa9"))}
        << 0 << QByteArray("CAMA \xe9T\xe9");
}

void TestCameraFinder::searchesTheDeviceTable()
{
    QFETCH(QJsonArray, devices);
    QFETCH(int, expectedIndex);
    QFETCH(QByteArray, expectedName);

    writeTable(devices);
    // The preset shows whether the search wrote anything. 512 bytes leaves room for a
    // 259-character name and its terminator.
    char name[512] = "None";
    const int index = findMicroscopeCamera(name);
    QCOMPARE(index, expectedIndex);
    QCOMPARE(QByteArray(name), expectedName);
    // This recounts the readable entries the way the search numbers them, then checks that
    // VideoDeviceLayer opens the same entry under that number.
    if (index >= 0) {
        // The number opens that same device.
        int readable = 0;
        for (const QJsonValue &entry : devices) {
            if (entry.toObject().value(QStringLiteral("propertiesUnreadable")).toBool())
                continue;
            if (readable++ == index) {
                QCOMPARE(VideoDeviceLayer::videoInputDevice(index).devicePath,
                         entry.toObject().value(QStringLiteral("devicePath")).toString());
            }
        }
    }
}

void TestCameraFinder::cutsLongTextsTo259Characters()
{
    const QString longName = QStringLiteral("n").repeated(300);
    // The id lies beyond the 259th character of the second path and is cut off.
    const QString longPath = QStringLiteral("x").repeated(250) + usbPath("vid_1871&pid_7670", 1);
    // In the first path, 250 'x's plus the 8-character prefix put the id at offset 258, so only
    // its 'v' survives the cut. The match is therefore the second entry, 9650, and its 300 'n's
    // come back as 259 'N's.
    writeTable({device(longPath, QStringLiteral("Cut off")),
                device(usbPath("vid_1871&pid_9650", 1), longName)});
    char name[512] = "None";
    QCOMPARE(findMicroscopeCamera(name), 1);
    QCOMPARE(std::strlen(name), size_t(259));
    QCOMPARE(QByteArray(name), QByteArray(259, 'N'));
}

void TestCameraFinder::bufferTextEndsThePass()
{
    writeTable({device(QStringLiteral("\\\\?\\usb#vid_f0c5&pid_0a01#1#video0"),
                       QStringLiteral("USB webcam")),
                device(usbPath("vid_1871&pid_7670", 1), QStringLiteral("Microscope"))});
    char name[512] = "USB";
    // The finder lives to the end of the test, so the count is checked before its destructor runs;
    // cleanup then expects 0.
    CameraFinder finder;
    // The buffer's preset "USB" stops the pass at index 0, the webcam named "USB webcam", before
    // the microscope with the asked id is reached. The buffer is left as it was.
    QCOMPARE(finder.findDeviceIndex(name, "VID_1871&PID_7670"), 0);
    QCOMPARE(QByteArray(name), QByteArray("USB"));
    // Inside the finder's life the set-up count stays up.
    QCOMPARE(VideoDeviceLayer::setUpCount(), 1);
}

void TestCameraFinder::searchesSysfs()
{
    const QString sys = folder.filePath(QStringLiteral("sys"));
    SysfsTree tree(sys);
    addVideoNode(tree, QStringLiteral("1-1"), "f0c5", "0a01", QStringLiteral("video0"),
                 "UVC Camera (f0c5:0a01)", 0);
    addVideoNode(tree, QStringLiteral("1-1"), "f0c5", "0a01", QStringLiteral("video1"),
                 "UVC Camera (f0c5:0a01)", 1);
    // This node exists but cannot be read, so it must not take a number even though its id is the
    // microscope's.
    addVideoNode(tree, QStringLiteral("1-2"), "1871", "7670", QStringLiteral("video2"), "broken", 0,
                 false);
    addVideoNode(tree, QStringLiteral("1-3"), "1871", "7670", QStringLiteral("video3"),
                 "em28xx #0 video", 0);
    VideoDeviceLayer::setSysfsRoot(sys);
    VideoDeviceLayer::setDevRoot(folder.filePath(QStringLiteral("dev")));

    char name[512] = "None";
    const int index = findMicroscopeCamera(name);
    // The metadata node is no capture device, the unreadable node takes no number.
    QCOMPARE(index, 1);
    QCOMPARE(QByteArray(name), QByteArray("EM28XX #0 VIDEO"));
    // The source is the node's name under the dev root, so index 1 opens the fixture's dev/video3.
    QCOMPARE(VideoDeviceLayer::videoInputDevice(index).source,
             folder.filePath(QStringLiteral("dev/video3")));
}

void TestCameraFinder::findsNothingInAnEmptySysfs()
{
    const QString sys = folder.filePath(QStringLiteral("empty-sys"));
    QDir().mkpath(sys);
    // Only the sysfs root is set here; with no video nodes, the search returns -1 and does not
    // touch the buffer.
    VideoDeviceLayer::setSysfsRoot(sys);
    char name[512] = "None";
    QCOMPARE(findMicroscopeCamera(name), -1);
    QCOMPARE(QByteArray(name), QByteArray("None"));
}

QTEST_GUILESS_MAIN(TestCameraFinder)
#include "tst_camerafinder.moc"
