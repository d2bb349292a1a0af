#include "windowtestsupport.h"

#include "testsupport.h"
#include "videodevicelayer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace WindowTest;

// The program itself, started the way the README starts it: in its own folder.
class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void startsAndShowsTheCamera();
};

void TestProgram::startsAndShowsTheCamera()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString binDir = qEnvironmentVariable("CAMDESK_BIN_DIR");
    const QString program = binDir + QStringLiteral("/camdesk");
    QVERIFY(QFile::exists(program));

    // A working folder like the program's, with a French translation beside it.
    const QString folder = scratch.filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString &picture : QDir(binDir).entryList({QStringLiteral("*.dll")}))
        QVERIFY(
            QFile::copy(binDir + QLatin1Char('/') + picture, folder + QLatin1Char('/') + picture));
    QVERIFY(QFile::copy(QStringLiteral(TRANSLATIONS_DIR "/fr_FR.qm"),
                        folder + QStringLiteral("/fr_FR.qm")));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), scratch.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       scratch.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    {
        QSettings store(scratch.filePath(QStringLiteral("config/Tarquel Tech/Settings.conf")),
                        QSettings::IniFormat);
        store.setValue(QStringLiteral("Language"), QStringLiteral("fr_FR"));
    }
    const QString table = scratch.filePath(QStringLiteral("devices.json"));
    StandInCamera::use(table, {StandInCamera()});
    environment.insert(QString::fromLatin1(VideoDeviceLayer::DeviceTableVariable), table);

    QProcess camdesk;
    camdesk.setProcessEnvironment(environment);
    camdesk.setWorkingDirectory(folder);
    camdesk.setProcessChannelMode(QProcess::MergedChannels);
    camdesk.start(program, QStringList());
    QVERIFY(camdesk.waitForStarted());
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += camdesk.readAll()).contains("currentROI="), 15000);
    QTRY_VERIFY_WITH_TIMEOUT((output += camdesk.readAll()).contains("Language= \"ko_KR\""), 5000);
    QTest::qWait(500);
    output += camdesk.readAll();
    QCOMPARE(camdesk.state(), QProcess::Running);
    camdesk.kill();
    camdesk.waitForFinished();

    QVERIFY2(output.contains("USB 2861 DEVICE"), output.constData());
    QVERIFY(output.contains("width= 320 ,height= 240"));
    // A language whose file does not load is named in the output; French loads.
    QVERIFY(output.contains("\"nl_NL\" \"Dutch\""));
    QVERIFY(!output.contains("\"fr_FR\" \"French\""));
    QVERIFY(!output.contains("ERROR"));
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
