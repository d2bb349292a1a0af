#include "snapshotbutton.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

bool snapshotLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libsnapwatch");
}

} // namespace

// The snapshot button's library, taken from the program's folder only; a missing library or
// export leaves the button doing nothing. A library of the right name lies in the working
// folder and on the search path: it must never be picked up.
class TestSnapshotLibrary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyFromItsFolder_data();
    void onlyFromItsFolder();
};

void TestSnapshotLibrary::initTestCase()
{
    QVERIFY(QFile::exists(QStringLiteral(PLANTED_LIBRARY)));
    QDir::setCurrent(QFileInfo(QStringLiteral(PLANTED_LIBRARY)).path());
    QVERIFY(qEnvironmentVariable("LD_LIBRARY_PATH").contains(QDir::currentPath()));
}

void TestSnapshotLibrary::onlyFromItsFolder_data()
{
    QTest::addColumn<QString>("beside"); // the file in the folder, named as the library
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QStringList>("said");
    const QStringList closedAndUnloaded{"Snapshot button closed.", "Snapshot library unloaded."};
    QTest::newRow("the library") << QStringLiteral(PLANTED_LIBRARY) << true << closedAndUnloaded;
    QTest::newRow("one without its close export")
        << QStringLiteral(PARTIAL_LIBRARY) << true << QStringList("Snapshot library unloaded.");
    QTest::newRow("nothing") << QString() << false << QStringList();
    QTest::newRow("no library") << QStringLiteral("not a library") << false << QStringList();
}

void TestSnapshotLibrary::onlyFromItsFolder()
{
    QFETCH(QString, beside);
    QFETCH(bool, pressed);
    QFETCH(QStringList, said);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString library = SnapshotButton::libraryPath(folder.path());
    if (QFile::exists(beside))
        QVERIFY(QFile::copy(beside, library));
    else if (!beside.isEmpty())
        writeFile(library, beside.toUtf8());

    MessageLog log;
    auto button = std::make_unique<SnapshotButton>(folder.path());
    QCOMPARE(snapshotLibraryMapped(), pressed);
    button->open();
    QCOMPARE(button->poll(), pressed);
    QCOMPARE(button->poll(), pressed);
    button->close();
    button.reset();
    QCOMPARE(log.messages(), said);
    QVERIFY(!snapshotLibraryMapped());
}

QTEST_MAIN(TestSnapshotLibrary)
#include "tst_snapshotlibrary.moc"
