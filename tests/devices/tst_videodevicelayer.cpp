/*
 * Exercises VideoDeviceLayer, which lists capture devices and DVB receivers either from a sysfs
 * tree or from a JSON device table, against fake trees built in a temporary folder. init gives
 * each test fresh sys and dev roots. cleanup closes every open setUp bracket and resets the roots
 * and the table, so no state carries over between tests. The tests cover order, the texts taken
 * from USB parents, pairing a camera-key input node with a video node, table parsing and its
 * warnings, numbering that skips unreadable devices, the list held between setUp and tearDown, and
 * the reason given when a node cannot be opened.
 */
#include "testsupport.h"
#include "videodevicelayer.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// KEY_CAMERA is key 212: bit 20 of the fourth 64-bit word.
const QByteArray cameraKeyBitmap = "100000 0 0 0";
// Gives an input node keys, but not the camera key.
const QByteArray otherKeysBitmap = "0 0 0 10000";

} // namespace

class TestVideoDeviceLayer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void videoNodesInNumberOrder();
    void videoNodeTexts();
    void videoNodeWithoutName();
    void buttonEventNodeSharesTheUsbParent();
    void receiversAreDvbFrontends();
    void emptySysfs();

    void tableEntries();
    void tableReplacesSystemDevices();
    void brokenTables_data();
    void brokenTables();
    void missingTable();

    void numberingSkipsUnreadableDevices_data();
    void numberingSkipsUnreadableDevices();
    void snapshotHoldsInsideSetUp();
    void openFailureReason_data();
    void openFailureReason();

private:
    QString writeTable(const QByteArray &json);
    void buildCameraTree();

    // Recreated for each test in init, so every test starts with an empty sys folder and nothing
    // under dev.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestVideoDeviceLayer::init()
{
    // Resetting destroys the previous test's folder before the new one is made.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // A table left from an earlier test would replace the sysfs devices, as
    // tableReplacesSystemDevices shows.
    DeviceTable::clear();
    VideoDeviceLayer::setSysfsRoot(m_dir->filePath(QStringLiteral("sys")));
    VideoDeviceLayer::setDevRoot(m_dir->filePath(QStringLiteral("dev")));
    // Only sys is created here; dev stays absent unless a test writes a file under it.
    QDir().mkpath(m_dir->filePath(QStringLiteral("sys")));
}

void TestVideoDeviceLayer::cleanup()
{
    // A test that fails between setUp and tearDown would otherwise leave its held list open into
    // the next test.
    while (VideoDeviceLayer::setUpCount() > 0)
        VideoDeviceLayer::tearDown();
    DeviceTable::clear();
    // Empty strings reset both roots.
    VideoDeviceLayer::setSysfsRoot(QString());
    VideoDeviceLayer::setDevRoot(QString());
}

QString TestVideoDeviceLayer::writeTable(const QByteArray &json)
{
    // The table lies under tables/, so relative paths inside it resolve against that folder, as
    // tableEntries checks.
    const QString path = m_dir->filePath(QStringLiteral("tables/devices.json"));
    writeFile(path, json);
    DeviceTable::useFile(path);
    return path;
}

// video0/video1: a microscope (capture node and metadata node), video2: a node
// that cannot be read, video3: a virtual device without USB parent, video10: a
// webcam whose input node has no camera key, plus an unrelated device with one.
void TestVideoDeviceLayer::buildCameraTree()
{
    // Several tests rely on this tree, and their expected order, indices and button nodes all
    // follow from the nodes created below.
    SysfsTree sys(m_dir->filePath(QStringLiteral("sys")));
    const QString scope = sys.usbDevice(QStringLiteral("1-1"), "1871", "7670", "USB 2861 Device");
    sys.videoNode(scope + QStringLiteral("/1-1:1.0"), QStringLiteral("video0"), "em28xx #0 video",
                  0);
    sys.videoNode(scope + QStringLiteral("/1-1:1.0"), QStringLiteral("video1"), "em28xx #0 meta",
                  1);
    sys.inputNode(scope, QStringLiteral("input7"), QStringLiteral("event7"), cameraKeyBitmap);
    sys.inputNode(scope, QStringLiteral("input4"), QStringLiteral("event4"), otherKeysBitmap);

    const QString broken = sys.usbDevice(QStringLiteral("1-2"), "1871", "9650", QByteArray());
    // The false argument makes this node unreadable; it is still listed, but with
    // propertiesReadable false.
    sys.videoNode(broken + QStringLiteral("/1-2:1.0"), QStringLiteral("video2"), "broken", 0,
                  false);

    const QString platform = m_dir->filePath(QStringLiteral("sys/devices/platform/vivid.0"));
    sys.videoNode(platform, QStringLiteral("video3"), "vivid", 0);

    // Ids in upper case here check that the device path writes them in lower case.
    const QString webcam = sys.usbDevice(QStringLiteral("1-3"), "F0C5", "0a01", QByteArray());
    sys.videoNode(webcam + QStringLiteral("/1-3:1.0"), QStringLiteral("video10"), " Webcam X10  ",
                  0);
    sys.inputNode(webcam + QStringLiteral("/1-3:1.0"), QStringLiteral("input9"),
                  QStringLiteral("event9"), otherKeysBitmap);
    // Has the camera key but a different USB parent, so it must not be paired with any video node.
    const QString keyboard = sys.usbDevice(QStringLiteral("1-4"), "04d9", "1702", "Keyboard");
    sys.inputNode(keyboard + QStringLiteral("/1-4:1.0"), QStringLiteral("input2"),
                  QStringLiteral("event2"), cameraKeyBitmap);
}

void TestVideoDeviceLayer::videoNodesInNumberOrder()
{
    buildCameraTree();
    const QList<VideoDevice> devices
        = VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput);
    QStringList sources;
    for (const VideoDevice &device : devices) {
        // Every sysfs video node is listed with source kind V4l2Node.
        QCOMPARE(device.sourceKind, VideoDevice::SourceKind::V4l2Node);
        sources << QFileInfo(device.source).fileName();
    }
    // The metadata node video1 cannot capture; video10 comes after video3.
    QCOMPARE(sources, QStringList({"video0", "video2", "video3", "video10"}));
    // source is the node under the dev root, not its sysfs folder.
    QCOMPARE(devices.at(0).source, m_dir->filePath(QStringLiteral("dev/video0")));
    // video2 stays in the list even though unreadable; only numbering by videoInputDevice skips
    // it.
    QCOMPARE(devices.at(1).propertiesReadable, false);
    QCOMPARE(devices.at(0).propertiesReadable, true);
}

void TestVideoDeviceLayer::videoNodeTexts()
{
    buildCameraTree();
    const QList<VideoDevice> devices
        = VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput);
    QCOMPARE(devices.size(), 4);

    const VideoDevice scope = devices.at(0);
    QVERIFY2(scope.devicePath.toUpper().contains(QLatin1String("VID_1871&PID_7670")),
             qPrintable(scope.devicePath));
    // Built from the lower-case ids, the USB port name and the node name.
    QCOMPARE(scope.devicePath, QStringLiteral("\\\\?\\usb#vid_1871&pid_7670#1-1#video0"));
    QCOMPARE(scope.friendlyName, QStringLiteral("em28xx #0 video"));
    // The description comes from the USB parent's product text, the friendly name from the node's
    // own name.
    QCOMPARE(scope.description, QStringLiteral("USB 2861 Device"));

    const VideoDevice virtualNode = devices.at(2);
    QVERIFY(!virtualNode.devicePath.toUpper().contains(QLatin1String("VID_")));
    QCOMPARE(virtualNode.friendlyName, QStringLiteral("vivid"));
    // With no USB parent there is no description: the string is null, not empty.
    QVERIFY(virtualNode.description.isNull());

    // sysfs ids in upper case still give the lower-case form of the path.
    const VideoDevice webcam = devices.at(3);
    QVERIFY(webcam.devicePath.startsWith(QLatin1String("\\\\?\\usb#vid_f0c5&pid_0a01#1-3#")));
    // A USB parent without product text also gives a null description.
    QVERIFY(webcam.description.isNull());
    // Only the closing newline goes; a name's own spaces stay.
    QCOMPARE(webcam.friendlyName, QStringLiteral(" Webcam X10  "));
}

void TestVideoDeviceLayer::videoNodeWithoutName()
{
    SysfsTree sys(m_dir->filePath(QStringLiteral("sys")));
    const QString scope = sys.usbDevice(QStringLiteral("3-1"), "1871", "7660", "USB 2861 Device");
    sys.videoNode(scope + QStringLiteral("/3-1:1.0"), QStringLiteral("video0"), QByteArray(), 0);

    const QList<VideoDevice> devices
        = VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput);
    QCOMPARE(devices.size(), 1);
    // A node without a name is still readable; its friendly name stays null and is not taken from
    // the USB product text.
    QVERIFY(devices.at(0).propertiesReadable);
    QVERIFY(devices.at(0).friendlyName.isNull());
    QCOMPARE(devices.at(0).description, QStringLiteral("USB 2861 Device"));
}

void TestVideoDeviceLayer::buttonEventNodeSharesTheUsbParent()
{
    buildCameraTree();
    const QList<VideoDevice> devices
        = VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput);
    QCOMPARE(devices.size(), 4);
    // event4 shares the microscope's parent but has no camera key; event2 has
    // one but belongs to a keyboard; the webcam's own node has none.
    QCOMPARE(devices.at(0).buttonEventNode, m_dir->filePath(QStringLiteral("dev/input/event7")));
    QVERIFY(devices.at(2).buttonEventNode.isEmpty());
    QVERIFY(devices.at(3).buttonEventNode.isEmpty());
}

void TestVideoDeviceLayer::receiversAreDvbFrontends()
{
    SysfsTree sys(m_dir->filePath(QStringLiteral("sys")));
    const QString stick = sys.usbDevice(QStringLiteral("2-1"), "f0c5", "0b02", "Tuner Stick");
    const QString adapter = stick + QStringLiteral("/2-1:1.0");
    // Two frontends and a demux: only frontends become receivers. dvb0.frontend1 comes first and
    // maps to dev/dvb/adapter0/frontend1.
    sys.classDevice(adapter, QStringLiteral("dvb"), QStringLiteral("dvb1.frontend0"));
    sys.classDevice(adapter, QStringLiteral("dvb"), QStringLiteral("dvb1.demux0"));
    sys.classDevice(adapter, QStringLiteral("dvb"), QStringLiteral("dvb0.frontend1"));
    writeFile(adapter + QStringLiteral("/dvb/dvb0.frontend1/name"), "DVB-T Frontend\n");

    const QList<VideoDevice> receivers
        = VideoDeviceLayer::devices(VideoDeviceLayer::Category::Receiver);
    QCOMPARE(receivers.size(), 2);
    QCOMPARE(receivers.at(0).source, m_dir->filePath(QStringLiteral("dev/dvb/adapter0/frontend1")));
    QCOMPARE(receivers.at(0).friendlyName, QStringLiteral("DVB-T Frontend"));
    // Without a name of its own a frontend is named after its USB device.
    QCOMPARE(receivers.at(1).friendlyName, QStringLiteral("Tuner Stick"));
    QVERIFY(receivers.at(1).devicePath.toUpper().contains(QLatin1String("VID_F0C5&PID_0B02")));
    // Receivers carry no capture source kind.
    QCOMPARE(receivers.at(1).sourceKind, VideoDevice::SourceKind::None);
    // None of these nodes counts as a video input.
    QVERIFY(VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput).isEmpty());
}

void TestVideoDeviceLayer::emptySysfs()
{
    QVERIFY(VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput).isEmpty());
    QVERIFY(VideoDeviceLayer::devices(VideoDeviceLayer::Category::Receiver).isEmpty());
    // An index with no device gives a device of kind None rather than failing.
    QCOMPARE(VideoDeviceLayer::videoInputDevice(0).sourceKind, VideoDevice::SourceKind::None);
}

void TestVideoDeviceLayer::tableEntries()
{
    // Three entries: a pipeline input with relative registerFile and buttonEventNode, a file
    // receiver with an empty name and a null description, and an image sequence marked unreadable.
    // An entry without a category counts as a video input.
    const QString table = writeTable(R"({ "devices": [
        { "devicePath": "\\\\?\\usb#vid_1871&pid_7670#demo", "friendlyName": "USB 2861 Device",
          "description": "Microscope", "sourceKind": "pipeline",
          "source": "videotestsrc ! video/x-raw,width={width},height={height} ! appsink",
          "registerFile": "regs/scope.bin", "buttonEventNode": "../button" },
        { "category": "receiver", "friendlyName": "", "description": null,
          "sourceKind": "file", "source": "clips/loop.avi", "frameRate": 12 },
        { "category": "videoInput", "propertiesUnreadable": true, "sourceKind": "sequence",
          "source": "/abs/frames/%03d.png" }
    ] })");
    const QDir folder = QFileInfo(table).dir();

    const QList<VideoDevice> inputs
        = VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput);
    QCOMPARE(inputs.size(), 2);
    const VideoDevice scope = inputs.at(0);
    QVERIFY(scope.propertiesReadable);
    QCOMPARE(scope.devicePath, QStringLiteral("\\\\?\\usb#vid_1871&pid_7670#demo"));
    QCOMPARE(scope.friendlyName, QStringLiteral("USB 2861 Device"));
    QCOMPARE(scope.description, QStringLiteral("Microscope"));
    // "pipeline" maps to GStreamerPipeline, and its source text is kept as written, placeholders
    // included.
    QCOMPARE(scope.sourceKind, VideoDevice::SourceKind::GStreamerPipeline);
    QCOMPARE(scope.source,
             QStringLiteral("videotestsrc ! video/x-raw,width={width},height={height} ! appsink"));
    // 30 is used when an entry gives no frameRate.
    QCOMPARE(scope.frameRate, 30);
    // Relative paths resolve against the table's folder: regs/scope.bin under tables/, and
    // ../button up to the test folder.
    QCOMPARE(scope.registerFile, folder.filePath(QStringLiteral("regs/scope.bin")));
    QCOMPARE(scope.buttonEventNode, m_dir->filePath(QStringLiteral("button")));

    QVERIFY(!inputs.at(1).propertiesReadable);
    QCOMPARE(inputs.at(1).sourceKind, VideoDevice::SourceKind::ImageSequence);
    // An absolute source is kept unchanged.
    QCOMPARE(inputs.at(1).source, QStringLiteral("/abs/frames/%03d.png"));
    QVERIFY(inputs.at(1).devicePath.isNull());

    const QList<VideoDevice> receivers
        = VideoDeviceLayer::devices(VideoDeviceLayer::Category::Receiver);
    QCOMPARE(receivers.size(), 1);
    QVERIFY(receivers.at(0).devicePath.isNull());
    // An empty JSON text stays an empty string, while JSON null becomes a null string.
    QVERIFY(!receivers.at(0).friendlyName.isNull());
    QVERIFY(receivers.at(0).friendlyName.isEmpty());
    QVERIFY(receivers.at(0).description.isNull());
    // A relative file source also resolves against the table's folder.
    QCOMPARE(receivers.at(0).source, folder.filePath(QStringLiteral("clips/loop.avi")));
    QCOMPARE(receivers.at(0).frameRate, 12);
    QVERIFY(receivers.at(0).registerFile.isEmpty());
}

void TestVideoDeviceLayer::tableReplacesSystemDevices()
{
    buildCameraTree();
    // While a table is in use, the sysfs tree built above is not read, for inputs or for
    // receivers.
    writeTable(R"({ "devices": [ { "friendlyName": "Stand-in", "sourceKind": "file",
                                    "source": "a.avi" } ] })");
    const QList<VideoDevice> inputs
        = VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput);
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs.at(0).friendlyName, QStringLiteral("Stand-in"));
    QVERIFY(VideoDeviceLayer::devices(VideoDeviceLayer::Category::Receiver).isEmpty());
}

void TestVideoDeviceLayer::brokenTables_data()
{
    // Each row must cause a warning containing the given text and leave the device list empty.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("warning");

    QTest::newRow("not JSON") << QByteArray("{ \"devices\": [ ") << "is not valid JSON";
    QTest::newRow("no list") << QByteArray("{ \"device\": [] }") << "has no \"devices\" list";
    QTest::newRow("top-level array") << QByteArray("[ {} ]") << "has no \"devices\" list";
    // Entries are counted from zero. The valid {} before the 3 is dropped as well, so one bad
    // entry empties the whole list.
    QTest::newRow("entry not an object")
        << QByteArray("{ \"devices\": [ {}, 3 ] }") << "entry 1: not an object";
    QTest::newRow("unknown kind") << QByteArray(R"({ "devices": [ { "sourceKind": "usb" } ] })")
                                  << "unknown source kind";
    QTest::newRow("unknown category")
        << QByteArray(R"({ "devices": [ { "category": "audio" } ] })") << "unknown category";
    QTest::newRow("text not a text")
        << QByteArray(R"({ "devices": [ { "friendlyName": 7 } ] })") << "\"friendlyName\"";
    QTest::newRow("source missing")
        << QByteArray(R"({ "devices": [ { "sourceKind": "file" } ] })") << "without a source";
    // A frame rate of 0 is rejected.
    QTest::newRow("frame rate 0") << QByteArray(R"({ "devices": [ { "frameRate": 0 } ] })")
                                  << "\"frameRate\"";
}

void TestVideoDeviceLayer::brokenTables()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, warning);
    writeTable(json);
    // Escaping makes the warning text match literally, quotes included; a warning that never comes
    // fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    QVERIFY(VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput).isEmpty());
}

void TestVideoDeviceLayer::missingTable()
{
    DeviceTable::useFile(m_dir->filePath(QStringLiteral("absent.json")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read")));
    // An unreadable table warns and gives an empty list.
    QVERIFY(VideoDeviceLayer::devices(VideoDeviceLayer::Category::Receiver).isEmpty());
}

void TestVideoDeviceLayer::numberingSkipsUnreadableDevices_data()
{
    QTest::addColumn<bool>("fromTable");
    QTest::newRow("device table") << true;
    QTest::newRow("sysfs") << false;
}

void TestVideoDeviceLayer::numberingSkipsUnreadableDevices()
{
    QFETCH(bool, fromTable);
    QString first, second;
    if (fromTable) {
        // hidden is unreadable and tuner is a receiver, so second gets index 1 and index 2 has no
        // device.
        writeTable(R"({ "devices": [
            { "friendlyName": "first", "sourceKind": "file", "source": "1.avi" },
            { "friendlyName": "hidden", "propertiesUnreadable": true, "sourceKind": "file", "source": "2.avi" },
            { "category": "receiver", "friendlyName": "tuner" },
            { "friendlyName": "second", "sourceKind": "file", "source": "3.avi" } ] })");
        first = QStringLiteral("first");
        second = QStringLiteral("second");
    } else {
        // From the tree: video0 is index 0, video2 is skipped as unreadable, video3 is index 1,
        // video10 is index 2, and index 3 is empty.
        buildCameraTree();
        first = QStringLiteral("em28xx #0 video");
        second = QStringLiteral("vivid");
    }
    QCOMPARE(VideoDeviceLayer::videoInputDevice(0).friendlyName, first);
    QCOMPARE(VideoDeviceLayer::videoInputDevice(1).friendlyName, second);
    const int last = fromTable ? 2 : 3;
    QCOMPARE(VideoDeviceLayer::videoInputDevice(last).sourceKind, VideoDevice::SourceKind::None);
    // A negative index also gives kind None.
    QCOMPARE(VideoDeviceLayer::videoInputDevice(-1).sourceKind, VideoDevice::SourceKind::None);
}

void TestVideoDeviceLayer::snapshotHoldsInsideSetUp()
{
    const QByteArray one = R"({ "devices": [ { "friendlyName": "one" } ] })";
    const QByteArray two
        = R"({ "devices": [ { "friendlyName": "two" }, { "friendlyName": "three" } ] })";
    const QString table = writeTable(one);
    QCOMPARE(VideoDeviceLayer::setUpCount(), 0);

    // The count goes up with each setUp. While any bracket is open the list is not read again, so
    // the table rewritten below still gives one device.
    VideoDeviceLayer::setUp();
    VideoDeviceLayer::setUp();
    QCOMPARE(VideoDeviceLayer::setUpCount(), 2);
    writeFile(table, two);
    QCOMPARE(VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput).size(), 1);
    QCOMPARE(VideoDeviceLayer::videoInputDevice(0).friendlyName, QStringLiteral("one"));

    VideoDeviceLayer::tearDown();
    QCOMPARE(VideoDeviceLayer::setUpCount(), 1);
    // Still inside the outer bracket, so the single-device list holds and index 1 does not exist.
    QCOMPARE(VideoDeviceLayer::videoInputDevice(1).sourceKind, VideoDevice::SourceKind::None);

    VideoDeviceLayer::tearDown();
    QCOMPARE(VideoDeviceLayer::setUpCount(), 0);
    // The last tearDown drops the held list, and the next call reads the rewritten table.
    QCOMPARE(VideoDeviceLayer::videoInputDevice(1).friendlyName, QStringLiteral("three"));

    // A tear-down too many changes nothing; outside a bracket each call reads afresh.
    VideoDeviceLayer::tearDown();
    QCOMPARE(VideoDeviceLayer::setUpCount(), 0);
    writeFile(table, one);
    QCOMPARE(VideoDeviceLayer::devices(VideoDeviceLayer::Category::VideoInput).size(), 1);
}

void TestVideoDeviceLayer::openFailureReason_data()
{
    QTest::addColumn<QString>("sourceKind");
    QTest::addColumn<QString>("source"); // below the test's folder
    QTest::addColumn<QString>("reason");
    // The reason is the system's error text from opening the node; it is empty when the node opens
    // or when the source is not a node.
    QTest::newRow("node that is missing") << QStringLiteral("v4l2") << QStringLiteral("dev/video9")
                                          << QStringLiteral("No such file or directory");
    QTest::newRow("node that is a folder")
        << QStringLiteral("v4l2") << QStringLiteral("dev") << QStringLiteral("Is a directory");
    // It opens: what then keeps it from streaming the system does not say here.
    QTest::newRow("node that opens")
        << QStringLiteral("v4l2") << QStringLiteral("dev/video0") << QString();
    QTest::newRow("stand-in source")
        << QStringLiteral("file") << QStringLiteral("dev/video9") << QString();
}

void TestVideoDeviceLayer::openFailureReason()
{
    QFETCH(QString, sourceKind);
    QFETCH(QString, source);
    QFETCH(QString, reason);
    // A plain file is enough for dev/video0 to open.
    writeFile(m_dir->filePath(QStringLiteral("dev/video0")), "a node");
    // Puts into use a table with a single microscope entry of the row's kind and source.
    QVERIFY(DeviceTable::use(m_dir->filePath(QStringLiteral("devices.json")),
                             {DeviceTable::microscope(sourceKind, m_dir->filePath(source))}));
    QCOMPARE(VideoDeviceLayer::openFailureReason(0), reason);
    // No such device: nothing to say.
    QCOMPARE(VideoDeviceLayer::openFailureReason(1), QString());
}

QTEST_GUILESS_MAIN(TestVideoDeviceLayer)
#include "tst_videodevicelayer.moc"
