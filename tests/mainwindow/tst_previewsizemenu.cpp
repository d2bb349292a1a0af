#include "previewsizemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QtTest>

#include <memory>

// The Preview Size menu's entries: the size each one's text names, the entry checked for a
// size, and which of them are offered.
class TestPreviewSizeMenu : public QObject
{
    Q_OBJECT

private slots:
    void chosenSize_data();
    void chosenSize();
    void sizeText();
    void check_data();
    void check();
    void offer();
};

void TestPreviewSizeMenu::chosenSize_data()
{
    QTest::addColumn<QString>("text");
    // Not valid when the text names no size.
    QTest::addColumn<QSize>("size");
    QTest::newRow("with a note") << "1280*1024 (1.3M)" << QSize(1280, 1024);
    QTest::newRow("translated note") << "1600*1200 (2 Mo)" << QSize(1600, 1200);
    QTest::newRow("no note") << "1600*1280" << QSize(1600, 1280);
    QTest::newRow("width not a number") << "wide*480 (D1)" << QSize(0, 480);
    QTest::newRow("height not a number") << "640*high" << QSize(640, 0);
    QTest::newRow("second star") << "640*480*2" << QSize(640, 0);
    QTest::newRow("nothing after the star") << "640*" << QSize(640, 0);
    QTest::newRow("star first") << "*480 (VGA)" << QSize();
    QTest::newRow("no star") << "640x480 (VGA)" << QSize();
    QTest::newRow("empty") << "" << QSize();
}

void TestPreviewSizeMenu::chosenSize()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    const std::optional<QSize> chosen = PreviewSizeMenu::chosenSize(text);
    QCOMPARE(chosen.has_value(), size.isValid());
    if (chosen)
        QCOMPARE(*chosen, size);
}

void TestPreviewSizeMenu::sizeText()
{
    QCOMPARE(PreviewSizeMenu::sizeText(640, 480), QStringLiteral("640*480"));
    QCOMPARE(PreviewSizeMenu::sizeText(2592, 1944), QStringLiteral("2592*1944"));
    QCOMPARE(PreviewSizeMenu::sizeText(0, 0), QStringLiteral("0*0"));
}

void TestPreviewSizeMenu::check_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("checked");
    QTest::newRow("shown entry") << "320*240"
                                 << "320*240 (QVGA)";
    QTest::newRow("hidden entry") << "1280*1024"
                                  << "1280*1024 (1.3M)";
    QTest::newRow("no entry keeps the checked one") << "800*600"
                                                    << "640*480 (VGA)";
    QTest::newRow("part of an entry's size") << "20*240"
                                             << "320*240 (QVGA)";
}

void TestPreviewSizeMenu::check()
{
    QFETCH(QString, size);
    QFETCH(QString, checked);
    QActionGroup group(nullptr);
    QList<QAction *> entries;
    for (const char *text :
         {"320*240 (QVGA)", "640*480 (VGA)", "720*480 (D1)", "1280*1024 (1.3M)"}) {
        auto *entry = new QAction(QString::fromLatin1(text), &group);
        entry->setCheckable(true);
        entries << entry;
    }
    entries.at(1)->setChecked(true);
    entries.last()->setVisible(false);

    PreviewSizeMenu::check(entries, size);
    QVERIFY(group.checkedAction());
    QCOMPARE(group.checkedAction()->text(), checked);
}

void TestPreviewSizeMenu::offer()
{
    QAction qvga(QStringLiteral("320*240 (QVGA)"));
    QAction cif(QStringLiteral("352*288"));
    QAction vga(QStringLiteral("640*480 (VGA)"));
    QAction d1(QStringLiteral("720*480 (D1)"));
    QAction sxga(QStringLiteral("1280*1024 (1.3M)"));
    d1.setVisible(false);
    QActionGroup group(nullptr);

    PreviewSizeMenu::offer(&group, {&qvga, &cif, &vga, &d1, &sxga}, {&qvga, &vga, &d1});
    QCOMPARE(group.actions(), (QList<QAction *>{&qvga, &cif, &vga, &d1, &sxga}));
    QVERIFY(group.isExclusive());
    for (QAction *entry : group.actions())
        QVERIFY2(entry->isCheckable(), qPrintable(entry->text()));
    QVERIFY(qvga.isVisible());
    QVERIFY(!cif.isVisible());
    QVERIFY(vga.isVisible());
    QVERIFY(d1.isVisible());
    QVERIFY(!sxga.isVisible());

    qvga.setChecked(true);
    d1.setChecked(true);
    QVERIFY(!qvga.isChecked());
}

QTEST_MAIN(TestPreviewSizeMenu)
#include "tst_previewsizemenu.moc"
