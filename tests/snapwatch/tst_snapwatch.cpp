/*
 * Loads the snapwatch shared library and drives its three exported functions, open, poll and
 * close, against fake cameras described in a JSON device table put in place by DeviceTable::use. A
 * device's button is either a register file, whose byte at buttonRegister carries the latch bit,
 * or a buttonEventNode that supplies Linux input_event records. The tests write these files and
 * pipes themselves and read them back to see what the library did. open picks a device by name
 * prefix, falling back to a fixed list of names, and returns 1 on success. poll returns 1 once per
 * press, clearing a register latch as it does. cleanup closes the library and clears the table
 * after every test.
 */
#include "snapwatchapi.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Offset of the button register in each register file. latch is the bit in it that poll looks for
// and clears.
constexpr int buttonRegister = 0x0C;
constexpr char latch = 0x20;
// Marks a script step in inputEventNode as a poll rather than an event. Its second field holds the
// poll's expected result.
constexpr int pollStep = -1;

// Device lists are written in a short form: "name|reg" for a video input,
// "R:name|reg" for a receiver, "!" before the name for a device whose
// properties cannot be read, "~" as name for one without a readable name,
// "name=description" for a device with a description,
// and no "|reg" for a device without vendor control.
QJsonObject deviceEntry(const QString &shortForm)
{
    QJsonObject entry;
    QString text = shortForm;
    if (text.startsWith(QLatin1String("R:"))) {
        entry.insert(QStringLiteral("category"), QStringLiteral("receiver"));
        text.remove(0, 2);
    }
    if (text.startsWith(QLatin1Char('!'))) {
        entry.insert(QStringLiteral("propertiesUnreadable"), true);
        text.remove(0, 1);
    }
    // Example: "R:!Cam=desc|a" gives category receiver, propertiesUnreadable, friendlyName "Cam",
    // description "desc" and registerFile "a.bin". The markers are only recognised in that order.
    const QStringList parts = text.split(QLatin1Char('|'));
    const QStringList names = parts.at(0).split(QLatin1Char('='));
    if (names.at(0) != QLatin1String("~"))
        entry.insert(QStringLiteral("friendlyName"), names.at(0));
    if (names.size() > 1)
        entry.insert(QStringLiteral("description"), names.at(1));
    // Only the file name is stored. registerPath puts the file beside devices.json, so the library
    // must find it relative to the table.
    if (parts.size() > 1)
        entry.insert(QStringLiteral("registerFile"), parts.at(1) + QStringLiteral(".bin"));
    return entry;
}

} // namespace

class TestSnapwatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onlyTheThreeExportsAreVisible();
    void pollAndCloseBeforeOpen();
    void openFindsDevice_data();
    void openFindsDevice();
    void nullNameOpensNothing();
    void secondOpenClosesTheDevice();
    void onePressGivesOnePoll();
    void latchThatCannotBeClearedIsReportedOnce_data();
    void latchThatCannotBeClearedIsReportedOnce();
    void failedRegisterReadIsNoPress();
    void inputEventNode_data();
    void inputEventNode();
    void inputEventsSplitAcrossReads();
    void inputEventsFromAFile();
    void endlessEventNodeEndsEachPoll();
    void missingEventNodeOffersNoControl();
    void failingEventNodeIsNoPress();

private:
    void writeTable(const QJsonArray &devices);
    void writeTable(const QStringList &shortForms);
    QString registerPath(const QString &label) const;
    void makeRegisters(const QString &label, char buttonByte, int size = 16);
    char buttonByte(const QString &label) const;
    static QByteArray events(const QList<QVector<int>> &records);

    QLibrary m_library;
    // Null until initTestCase resolves them. It fails the whole case if any of the three is
    // missing.
    SnapwatchApi::OpenFunction m_open = nullptr;
    SnapwatchApi::PollFunction m_poll = nullptr;
    SnapwatchApi::CloseFunction m_close = nullptr;
    // A fresh folder for each test, made in init, so register files and nodes never carry over.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestSnapwatch::initTestCase()
{
    // CAMDESK_BIN_DIR must name the folder holding the built library. QLibrary adds the platform's
    // library suffix to the name.
    m_library.setFileName(qEnvironmentVariable("CAMDESK_BIN_DIR") + QStringLiteral("/snapwatch"));
    QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
    m_open
        = reinterpret_cast<SnapwatchApi::OpenFunction>(m_library.resolve(SnapwatchApi::OpenName));
    m_poll
        = reinterpret_cast<SnapwatchApi::PollFunction>(m_library.resolve(SnapwatchApi::PollName));
    m_close
        = reinterpret_cast<SnapwatchApi::CloseFunction>(m_library.resolve(SnapwatchApi::CloseName));
    QVERIFY(m_open && m_poll && m_close);
}

void TestSnapwatch::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestSnapwatch::cleanup()
{
    // Runs after each test, even one that failed midway. Clearing the table keeps one test's
    // devices from being found by the next.
    m_close();
    DeviceTable::clear();
}

void TestSnapwatch::writeTable(const QJsonArray &devices)
{
    QVERIFY(DeviceTable::use(m_dir->filePath(QStringLiteral("devices.json")), devices));
}

void TestSnapwatch::writeTable(const QStringList &shortForms)
{
    QJsonArray devices;
    for (const QString &shortForm : shortForms)
        devices.append(deviceEntry(shortForm));
    writeTable(devices);
}

QString TestSnapwatch::registerPath(const QString &label) const
{
    return m_dir->filePath(label + QStringLiteral(".bin"));
}

void TestSnapwatch::makeRegisters(const QString &label, char buttonByte, int size)
{
    // Every register gets a distinct value 0x40 + i, so a write that touched any bit but the latch
    // would show in onePressGivesOnePoll.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(0x40 + i);
    // Files of 12 bytes or fewer have no button register at all, as failedRegisterReadIsNoPress
    // needs.
    if (size > buttonRegister)
        bytes[buttonRegister] = buttonByte;
    QVERIFY(writeFile(registerPath(label), bytes));
}

char TestSnapwatch::buttonByte(const QString &label) const
{
    const QByteArray bytes = readFile(registerPath(label));
    // A file too short to hold the register reads as 0.
    return bytes.size() > buttonRegister ? bytes.at(buttonRegister) : char(0);
}

QByteArray TestSnapwatch::events(const QList<QVector<int>> &records)
{
    // Each record {type, code, value} becomes one input_event struct with zeroed timestamps, laid
    // out back to back as the kernel delivers them.
    QByteArray bytes(records.size() * int(sizeof(input_event)), '\0');
    for (int i = 0; i < records.size(); ++i) {
        input_event event = {};
        event.type = records.at(i).at(0);
        event.code = records.at(i).at(1);
        event.value = records.at(i).at(2);
        std::memcpy(bytes.data() + i * sizeof event, &event, sizeof event);
    }
    return bytes;
}

void TestSnapwatch::onlyTheThreeExportsAreVisible()
{
    // The library's own classes and the device layer linked into it stay hidden.
    QVERIFY(!m_library.resolve("_ZN10SnapDevice4openEPKc"));
    QVERIFY(!m_library.resolve("_ZN16VideoDeviceLayer5setUpEv"));
    QVERIFY(!m_library.resolve("_ZN16VideoDeviceLayer7devicesENS_8CategoryE"));
}

void TestSnapwatch::pollAndCloseBeforeOpen()
{
    // Without an open device, poll and close return 0, and closing twice is allowed.
    QCOMPARE(m_poll(), 0);
    QCOMPARE(m_close(), 0);
    QCOMPARE(m_close(), 0);
    QCOMPARE(m_poll(), 0);
}

void TestSnapwatch::openFindsDevice_data()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("opened"); // the register file of the device opened; empty: none

    // The rows using this name whose devices are all "USB …" show the fallback names, because the
    // prefix itself matches none of them.
    const QByteArray wdm = "WDM 2861 Capture";
    QTest::newRow("by prefix") << QStringList{"Other Camera|a", "WDM 2861 Capture|b"}
                               << QByteArray("WDM 2861") << "b";
    QTest::newRow("first of two matches")
        << QStringList{"Cam one|a", "Cam two|b"} << QByteArray("Cam") << "a";
    QTest::newRow("case-sensitive")
        << QStringList{"WDM 2861 Capture|a"} << QByteArray("wdm 2861") << "";
    QTest::newRow("other case falls back")
        << QStringList{"WDM 2861 CAPTURE|a", "USB 2861 Device|b"} << wdm << "b";
    QTest::newRow("video input before receiver")
        << QStringList{"R:Cam receiver|a", "Cam video|b"} << QByteArray("Cam") << "b";
    QTest::newRow("receiver when no video input matches")
        << QStringList{"Other|a", "R:Cam receiver|b"} << QByteArray("Cam") << "b";
    // USB 2800 is tried before USB 2861, although the table lists 2861 first.
    QTest::newRow("fallback order, not table order")
        << QStringList{"USB 2861 Device|a", "USB 2800 Device|b"} << wdm << "b";
    // USB 2800 is found as a receiver before USB 2801 is tried as a video input. Each fallback
    // name is therefore looked for in both categories before the next name.
    QTest::newRow("each fallback in both categories first")
        << QStringList{"USB 2801 Device|a", "R:USB 2800 Device|b"} << wdm << "b";
    // USB 2873 comes before USB 2901 in the fallback order.
    QTest::newRow("fallback receiver before later fallback")
        << QStringList{"USB 2901 Device|a", "R:USB 2873 Device|b"} << wdm << "b";
    // USB 2901 is a fallback name and USB 2902 is not.
    QTest::newRow("last fallback")
        << QStringList{"USB 2902 Device|a", "USB 2901 Device|b"} << wdm << "b";
    QTest::newRow("fallback name as prefix") << QStringList{"USB 2863 Device #2|a"} << wdm << "a";
    // USB 2864 is no fallback name, and the tuner matches nothing, so nothing opens.
    QTest::newRow("no fallback name") << QStringList{"USB 2864 Device|a", "R:Tuner|b"} << wdm << "";
    QTest::newRow("no devices") << QStringList{} << wdm << "";
    // The description is matched as well as the friendly name.
    QTest::newRow("driver's card name, product name as description")
        << QStringList{"em28xx #0 video=USB 2861 Device|a"} << wdm << "a";
    QTest::newRow("prefix in the description")
        << QStringList{"Other=Cam two|a", "em28xx #0 video=WDM 2861 Capture|b"} << wdm << "b";
    // A device without a readable name is passed over even when its description matches.
    QTest::newRow("description of a device without a readable name")
        << QStringList{"~=USB 2861 Device|a"} << wdm << "";
    QTest::newRow("unreadable device never matches")
        << QStringList{"!WDM 2861 Capture|a", "USB 2861 Device|b"} << wdm << "b";
    // An empty prefix matches any name, but !Hidden and the nameless device are passed over, so c
    // is opened.
    QTest::newRow("empty prefix takes first readable name")
        << QStringList{"!Hidden|a", "~|b", "Second|c", "USB 2861 Device|d"} << QByteArray() << "c";
    QTest::newRow("empty prefix in receivers") << QStringList{"R:Tuner|a"} << QByteArray() << "a";
    // The first match has no register file, and open returns 0 instead of falling back to b.
    QTest::newRow("empty prefix without control, no fallback")
        << QStringList{"First", "USB 2861 Device|b"} << QByteArray() << "";
    QTest::newRow("match without control, no fallback")
        << QStringList{"WDM 2861 Capture", "USB 2861 Device|b"} << wdm << "";
    // missing.bin is never made, so open fails although the name matches.
    QTest::newRow("register file missing") << QStringList{"WDM 2861 Capture|missing"} << wdm << "";
    // The 300-character name is cut to 259 bytes. A 259-byte prefix still matches, while a
    // 260-byte one cannot.
    QTest::newRow("name cut to 259 bytes")
        << QStringList{QString(300, QLatin1Char('x')) + "|a"} << QByteArray(259, 'x') << "a";
    QTest::newRow("prefix longer than the cut name")
        << QStringList{QString(300, QLatin1Char('x')) + "|a"} << QByteArray(260, 'x') << "";
}

void TestSnapwatch::openFindsDevice()
{
    QFETCH(QStringList, devices);
    QFETCH(QByteArray, name);
    QFETCH(QString, opened);

    // Register files exist for every label, so only the table decides which device opens.
    const QStringList labels{"a", "b", "c", "d"};
    for (const QString &label : labels)
        makeRegisters(label, latch);
    writeTable(devices);

    QCOMPARE(m_open(name.constData()), opened.isEmpty() ? 0 : 1);
    // The opened device is the one whose latch the poll clears.
    QCOMPARE(m_poll(), opened.isEmpty() ? 0 : 1);
    for (const QString &label : labels)
        QCOMPARE(buttonByte(label), label == opened ? char(0) : latch);
    // The latch was cleared by the first poll, so a second poll reports nothing, and after close
    // poll stays at 0.
    QCOMPARE(m_poll(), 0);
    QCOMPARE(m_close(), 0);
    QCOMPARE(m_poll(), 0);
}

void TestSnapwatch::nullNameOpensNothing()
{
    makeRegisters(QStringLiteral("a"), latch);
    writeTable(QStringList{"USB 2861 Device|a"});
    // A null name is not treated as an empty prefix, which would have opened a.
    QCOMPARE(m_open(nullptr), 0);
    QCOMPARE(m_poll(), 0);
    QCOMPARE(buttonByte(QStringLiteral("a")), latch);
}

void TestSnapwatch::secondOpenClosesTheDevice()
{
    makeRegisters(QStringLiteral("a"), 0);
    writeTable(QStringList{"WDM 2861 Capture|a"});
    QCOMPARE(m_open("WDM"), 1);
    // The latch is set only after the first open, so the press is still waiting when the second
    // open comes.
    makeRegisters(QStringLiteral("a"), latch);

    // Opening while a device is open returns 0 and leaves nothing open. The polls report 0 and the
    // latch stays set.
    QCOMPARE(m_open("WDM"), 0);
    QCOMPARE(m_poll(), 0);
    QCOMPARE(m_poll(), 0);
    QCOMPARE(buttonByte(QStringLiteral("a")), latch);

    // A further open starts fresh and finds the waiting press.
    QCOMPARE(m_open("WDM"), 1);
    QCOMPARE(m_poll(), 1);
    QCOMPARE(m_poll(), 0);
}

void TestSnapwatch::onePressGivesOnePoll()
{
    // 0x05 sets other bits in the button register, which must survive the clearing of the latch.
    makeRegisters(QStringLiteral("a"), 0x05);
    writeTable(QStringList{"USB 2861 Device|a"});
    // Only USB 2861 is in the table, so this open goes through the fallback names.
    QCOMPARE(m_open("WDM 2861 Capture"), 1);
    QCOMPARE(m_poll(), 0);

    QFile file(registerPath(QStringLiteral("a")));
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray before = file.readAll();
    for (int press = 0; press < 3; ++press) {
        QVERIFY(file.seek(buttonRegister));
        // Setting the latch in place stands for a press. Each press gives exactly one poll of 1.
        QCOMPARE(file.write(QByteArray(1, char(0x05 | latch))), qint64(1));
        QVERIFY(file.flush());
        QCOMPARE(m_poll(), 1);
        QCOMPARE(m_poll(), 0);
        QCOMPARE(m_poll(), 0);
    }
    // Only the latch bit is cleared; every other bit and register stays.
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll(), before);
}

void TestSnapwatch::latchThatCannotBeClearedIsReportedOnce_data()
{
    QTest::addColumn<bool>("clearedByTheCamera");
    QTest::newRow("a later write succeeds") << false;
    QTest::newRow("the latch is seen clear") << true;
}

void TestSnapwatch::latchThatCannotBeClearedIsReportedOnce()
{
    QFETCH(bool, clearedByTheCamera);
    makeRegisters(QStringLiteral("a"), latch);
    writeTable(QStringList{"USB 2861 Device|a"});
    QCOMPARE(m_open("USB"), 1);
    MessageLog log;
    // Counts the warnings MessageLog captured that mention the latch fault.
    const auto latchWarnings = [&log] {
        return log.warnings().filter(QStringLiteral("the latch cannot be cleared")).size();
    };
    // Keeps the expected warning out of the test output. The pattern allows any reason inside the
    // parentheses.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Snapshot button: the latch cannot be "
                                                           "cleared \\(.+\\); it is ignored "
                                                           "until it clears\\.$")));

    int presses = 0;
    {
        // Register 0x0C lies past the limit: reading it works, writing it fails.
        FileSizeLimit full(8);
        // Over 150 polls the latch stays set because the clearing write fails, yet only the first
        // poll reports a press.
        for (int frame = 0; frame < 150; ++frame)
            presses += m_poll();
    }
    QCOMPARE(presses, 1);
    QCOMPARE(buttonByte(QStringLiteral("a")), latch);
    QCOMPARE(latchWarnings(), 1);

    if (clearedByTheCamera) {
        makeRegisters(QStringLiteral("a"), 0);
        // The camera cleared the latch itself, so there is no press and no write is needed.
        QCOMPARE(m_poll(), 0);
    } else {
        // The clearing write works again: the old press clears, silently.
        QCOMPARE(m_poll(), 0);
        QCOMPARE(buttonByte(QStringLiteral("a")), char(0));
    }
    // A new press counts again, and a second fault is not logged again.
    makeRegisters(QStringLiteral("a"), latch);
    {
        // Under the limit again, the new press is reported once, and the failure is not logged a
        // second time.
        FileSizeLimit full(8);
        QCOMPARE(m_poll(), 1);
        QCOMPARE(m_poll(), 0);
    }
    QCOMPARE(latchWarnings(), 1);
}

void TestSnapwatch::failedRegisterReadIsNoPress()
{
    // Register 0x0C lies beyond the end of this file.
    makeRegisters(QStringLiteral("a"), 0, 8);
    writeTable(QStringList{"USB 2861 Device|a"});
    QCOMPARE(m_open("USB"), 1);
    // A failed register read gives no press and keeps the device open, as the next poll shows.
    QCOMPARE(m_poll(), 0);
    // Rewrites the file at full size with the latch set.
    makeRegisters(QStringLiteral("a"), latch);
    QCOMPARE(m_poll(), 1);
    QCOMPARE(m_poll(), 0);
}

void TestSnapwatch::inputEventNode_data()
{
    // Each row is a script: event records to feed the node, and polls with
    // their expected result in between.
    QTest::addColumn<QList<QVector<int>>>("script");

    // Linux key values: 1 is a press, 0 a release, 2 an auto-repeat.
    const QVector<int> press{EV_KEY, KEY_CAMERA, 1};
    const QVector<int> release{EV_KEY, KEY_CAMERA, 0};
    const QVector<int> repeat{EV_KEY, KEY_CAMERA, 2};
    const QVector<int> sync{EV_SYN, SYN_REPORT, 0};
    const QVector<int> poll0{pollStep, 0, 0};
    const QVector<int> poll1{pollStep, 1, 0};

    QTest::newRow("press and release")
        << QList<QVector<int>>{press, sync, poll1, release, sync, poll0};
    // Repeats after a press do not count, and neither does the release before the last poll0.
    QTest::newRow("auto-repeat is no new press")
        << QList<QVector<int>>{press, sync, poll1, repeat, sync, repeat, poll0, release, poll0};
    QTest::newRow("release only") << QList<QVector<int>>{release, sync, poll0};
    // Two presses between polls give a single 1.
    QTest::newRow("two presses before a poll")
        << QList<QVector<int>>{press, release, press, release, poll1, poll0};
    QTest::newRow("other keys") << QList<QVector<int>>{
        {EV_KEY, KEY_A, 1}, {EV_KEY, KEY_A, 0}, {EV_KEY, KEY_CAMERA_FOCUS, 1}, poll0};
    // KEY_CAMERA counts only under EV_KEY.
    QTest::newRow("camera code of another event type")
        << QList<QVector<int>>{{EV_ABS, KEY_CAMERA, 1}, {EV_MSC, KEY_CAMERA, 1}, poll0};
    QTest::newRow("nothing") << QList<QVector<int>>{poll0, poll0};
}

void TestSnapwatch::inputEventNode()
{
    QFETCH(QList<QVector<int>>, script);

    // A FIFO stands for the event node. It is named relative to the table's folder, where the
    // library must find it.
    const QString node = m_dir->filePath(QStringLiteral("event7"));
    QCOMPARE(mkfifo(QFile::encodeName(node).constData(), 0600), 0);
    QJsonObject entry = deviceEntry(QStringLiteral("USB 2861 Device"));
    entry.insert(QStringLiteral("buttonEventNode"), QStringLiteral("event7"));
    writeTable(QJsonArray{entry});
    QCOMPARE(m_open("USB 2861"), 1);

    // A non-blocking write-only open of a FIFO fails when no reader has it open, so success shows
    // that open already opened the node for reading.
    const int writer = ::open(QFile::encodeName(node).constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY2(writer >= 0, strerror(errno));
    for (int step = 0; step < script.size(); ++step) {
        const QVector<int> &record = script.at(step);
        if (record.at(0) == pollStep) {
            QVERIFY2(m_poll() == record.at(1), qPrintable(QStringLiteral("step %1").arg(step)));
        } else {
            const QByteArray bytes = events({record});
            QCOMPARE(::write(writer, bytes.constData(), bytes.size()), ssize_t(bytes.size()));
        }
    }

    // Later presses still arrive.
    const QByteArray press = events({{EV_KEY, KEY_CAMERA, 1}, {EV_KEY, KEY_CAMERA, 0}});
    QCOMPARE(::write(writer, press.constData(), press.size()), ssize_t(press.size()));
    QCOMPARE(m_poll(), 1);
    QCOMPARE(m_poll(), 0);
    ::close(writer);
    // A node without writer reads as the end of the events, not as a failure.
    QCOMPARE(m_poll(), 0);
}

void TestSnapwatch::inputEventsSplitAcrossReads()
{
    const QString node = m_dir->filePath(QStringLiteral("event3"));
    QCOMPARE(mkfifo(QFile::encodeName(node).constData(), 0600), 0);
    QJsonObject entry = deviceEntry(QStringLiteral("USB 2861 Device"));
    // Here the node is given as an absolute path, and the empty prefix opens the only device.
    entry.insert(QStringLiteral("buttonEventNode"), node);
    writeTable(QJsonArray{entry});
    QCOMPARE(m_open(""), 1);

    const int writer = ::open(QFile::encodeName(node).constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(writer >= 0);
    const QByteArray bytes = events({{EV_KEY, KEY_A, 1}, {EV_KEY, KEY_CAMERA, 1}});
    // The first write carries the KEY_A record and 5 bytes of the camera record. poll must keep
    // those bytes and count no press until the rest arrives.
    const QByteArray head = bytes.left(int(sizeof(input_event)) + 5);
    const QByteArray tail = bytes.mid(head.size());
    QCOMPARE(::write(writer, head.constData(), head.size()), ssize_t(head.size()));
    QCOMPARE(m_poll(), 0);
    QCOMPARE(::write(writer, tail.constData(), tail.size()), ssize_t(tail.size()));
    QCOMPARE(m_poll(), 1);
    QCOMPARE(m_poll(), 0);
    ::close(writer);
}

void TestSnapwatch::inputEventsFromAFile()
{
    const QString node = m_dir->filePath(QStringLiteral("events.bin"));
    QFile file(node);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // A receiver named USB 2880 Device, reached through the fallback names of WDM 2861 Capture.
    QJsonObject entry = deviceEntry(QStringLiteral("R:USB 2880 Device"));
    entry.insert(QStringLiteral("buttonEventNode"), QStringLiteral("events.bin"));
    writeTable(QJsonArray{entry});

    // The press is written before open, and the first poll still counts it, so reading starts at
    // the beginning of the file.
    file.write(events({{EV_KEY, KEY_CAMERA, 1}}));
    QCOMPARE(m_open("WDM 2861 Capture"), 1);
    QCOMPARE(m_poll(), 1);
    QCOMPARE(m_poll(), 0);
    // Appended records are read from where the last poll stopped. The release counts for nothing
    // and the new press for one.
    file.write(events({{EV_KEY, KEY_CAMERA, 0}, {EV_KEY, KEY_CAMERA, 1}}));
    QCOMPARE(m_poll(), 1);
    QCOMPARE(m_poll(), 0);
}

void TestSnapwatch::endlessEventNodeEndsEachPoll()
{
    // A character device that never runs dry, standing for the node.
    QJsonObject entry = deviceEntry(QStringLiteral("USB 2861 Device"));
    entry.insert(QStringLiteral("buttonEventNode"), QStringLiteral("/dev/zero"));
    writeTable(QJsonArray{entry});
    QCOMPARE(m_open("USB 2861"), 1);
    // Each poll returns instead of reading forever. /dev/zero yields all-zero records, none of
    // them a camera key.
    for (int frame = 0; frame < 3; ++frame)
        QCOMPARE(m_poll(), 0);
}

void TestSnapwatch::missingEventNodeOffersNoControl()
{
    QJsonObject entry = deviceEntry(QStringLiteral("USB 2861 Device"));
    entry.insert(QStringLiteral("buttonEventNode"), QStringLiteral("no-such-event"));
    writeTable(QJsonArray{entry});
    // A named node that does not exist makes open fail, and there is no register file to fall back
    // on.
    QCOMPARE(m_open("USB 2861"), 0);
    QCOMPARE(m_poll(), 0);
}

void TestSnapwatch::failingEventNodeIsNoPress()
{
    // A folder opens but every read of it fails, as the node of an unplugged camera does.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("gone")));
    QJsonObject entry = deviceEntry(QStringLiteral("USB 2861 Device"));
    entry.insert(QStringLiteral("buttonEventNode"), QStringLiteral("gone"));
    writeTable(QJsonArray{entry});
    // Opening the folder succeeds, and only its reads fail, which poll reports as no press.
    QCOMPARE(m_open("USB 2861"), 1);
    QCOMPARE(m_poll(), 0);
    QCOMPARE(m_poll(), 0);
    QCOMPARE(m_close(), 0);
    QCOMPARE(m_poll(), 0);
}

QTEST_GUILESS_MAIN(TestSnapwatch)
#include "tst_snapwatch.moc"
