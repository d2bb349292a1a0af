/*
 * Checks PreviewSizeMenu's static helpers, which format a width and height as "W*H" and read a
 * size back out of an entry's label. They also check the entry whose label holds a size's text,
 * and set up a group so that only the offered entries show. QAction and QActionGroup objects are
 * built directly, with no menu or window.
 */
#include "previewsizemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QtTest>

// The Preview Size menu's entries: the size each one's text names, the entry checked for a
// size, and which of them are offered.
class TestPreviewSizeMenu : public QObject
{
    Q_OBJECT

private slots:
    void sizeText();
    void chosenSize_data();
    void chosenSize();
    void checkedEntry();
    void offer();
};

void TestPreviewSizeMenu::sizeText()
{
    QCOMPARE(PreviewSizeMenu::sizeText(640, 480), QStringLiteral("640*480"));
    QCOMPARE(PreviewSizeMenu::sizeText(2592, 1944), QStringLiteral("2592*1944"));
    // Zero sizes are formatted as they are.
    QCOMPARE(PreviewSizeMenu::sizeText(0, 0), QStringLiteral("0*0"));
}

void TestPreviewSizeMenu::chosenSize_data()
{
    QTest::addColumn<QString>("text");
    // Not valid when the text names no size.
    QTest::addColumn<QSize>("size");
    // The number before the star is the width and the number after it, up to the space, is the
    // height; a bracketed note is ignored whatever its language.
    QTest::newRow("with a note") << "1280*1024 (1.3M)" << QSize(1280, 1024);
    QTest::newRow("translated note") << "1600*1200 (2 Mo)" << QSize(1600, 1200);
    QTest::newRow("no note") << "1600*1280" << QSize(1600, 1280);
    // A part that is not a number gives 0, yet a result still comes back as long as the text has a
    // star and it is not the first character.
    QTest::newRow("width not a number") << "wide*480 (D1)" << QSize(0, 480);
    QTest::newRow("height not a number") << "640*high" << QSize(640, 0);
    // A second star makes the height part unreadable, so the height is 0.
    QTest::newRow("second star") << "640*480*2" << QSize(640, 0);
    QTest::newRow("nothing after the star") << "640*" << QSize(640, 0);
    // An empty width part, a missing star or empty text gives no result at all.
    QTest::newRow("star first") << "*480 (VGA)" << QSize();
    QTest::newRow("no star") << "640x480 (VGA)" << QSize();
    QTest::newRow("empty") << "" << QSize();
}

void TestPreviewSizeMenu::chosenSize()
{
    QFETCH(QString, text);
    QFETCH(QSize, size);
    const std::optional<QSize> chosen = PreviewSizeMenu::chosenSize(text);
    // An invalid QSize in a row means chosenSize must return nullopt; otherwise the two sizes must
    // match.
    QCOMPARE(chosen.has_value(), size.isValid());
    if (chosen)
        QCOMPARE(*chosen, size);
}

// check marks an entry whose text contains the given size text, hidden entries included; a size
// that no entry names leaves the checked entry unchanged.
void TestPreviewSizeMenu::checkedEntry()
{
    QActionGroup group(nullptr);
    QList<QAction *> entries;
    for (const char *text :
         {"320*240 (QVGA)", "640*480 (VGA)", "720*480 (D1)", "1280*1024 (1.3M)"}) {
        auto *entry = new QAction(QString::fromLatin1(text), &group);
        entry->setCheckable(true);
        entries << entry;
    }
    // VGA starts checked, so each call shows whether check moved the mark.
    entries.at(1)->setChecked(true);
    // The last entry is hidden to show that check still reaches it.
    entries.last()->setVisible(false);
    const auto checked
        = [&group] { return group.checkedAction() ? group.checkedAction()->text() : QString(); };

    PreviewSizeMenu::check(entries, QStringLiteral("320*240"));
    QCOMPARE(checked(), QStringLiteral("320*240 (QVGA)"));
    // A size no entry names keeps the one checked.
    PreviewSizeMenu::check(entries, QStringLiteral("800*600"));
    QCOMPARE(checked(), QStringLiteral("320*240 (QVGA)"));
    // Hidden entries too.
    PreviewSizeMenu::check(entries, QStringLiteral("1280*1024"));
    QCOMPARE(checked(), QStringLiteral("1280*1024 (1.3M)"));
    // Any entry whose text holds the size's text.
    PreviewSizeMenu::check(entries, QStringLiteral("40*480"));
    // "40*480" is found inside "640*480 (VGA)", so containing the text is enough for a match.
    QCOMPARE(checked(), QStringLiteral("640*480 (VGA)"));
}

// offer puts every entry into the group in the given order and makes each one checkable. It shows
// only the entries in the offered list: a visible entry not offered is hidden, and a hidden one
// that is offered is shown.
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

    // The group is exclusive, so checking D1 unchecks QVGA.
    qvga.setChecked(true);
    d1.setChecked(true);
    QVERIFY(!qvga.isChecked());
}

QTEST_MAIN(TestPreviewSizeMenu)
#include "tst_previewsizemenu.moc"
