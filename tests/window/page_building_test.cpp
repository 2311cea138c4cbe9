// A page's widgets are built when the page is first shown; until then the
// form's writes into its edits are kept by the form alone. Once shown, the
// page must look and behave as if its widgets had been there all along.
#include <QTest>

#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

// What a user can tell apart in an edit: its text, where the caret is,
// what is selected, and whether Ctrl+Z would undo anything.
struct EditState {
    QString text;
    int cursor;
    QString selected;
    bool undo;
    bool modified;
    bool operator==(const EditState&) const = default;
};

EditState stateOf(const FieldEdit& e)
{
    return {e.text(), e.cursorPosition(), e.selectedText(), e.isUndoAvailable(), e.isModified()};
}

const Seite& seiteOf(std::string_view caption)
{
    for (const Seite* s : THauptFenster::seiten())
        if (s->caption == caption)
            return *s;
    qFatal("no page %s", std::string(caption).c_str());
}

} // namespace

class PageBuildingTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheShownPageIsBuiltAtStart()
    {
        WindowFixture f;
        MainWindow& w = *f.window;
        QVERIFY(w.pageBuilt(0));
        for (int page : {1, 2, 3}) {
            QVERIFY(!w.pageBuilt(page));
            QVERIFY(w.formular()->widget(page)->children().isEmpty());
        }
        QVERIFY(!w.findChild<FieldEdit*>(QStringLiteral("S_Rate")));
        f.clickTab(1);
        QVERIFY(w.pageBuilt(1));
        QVERIFY(w.findChild<FieldEdit*>(QStringLiteral("S_Rate")));
        QVERIFY(w.findChild<FieldEdit*>(QStringLiteral("S_Rate"))->isVisible());
        QVERIFY(!w.pageBuilt(2));
    }

    // The reset writes today's date into the bond's dates while "Rente" is
    // hidden. Shown later, its edits are exactly those of a window whose
    // "Rente" existed before the reset: same texts, caret, selection, undo.
    void writesIntoAHiddenPageShowOnceItIsShown()
    {
        const Datum today{2026, 12, 12};
        Aufzeichnung recorder;
        MainWindow built([today] { return today; }, recorder); // "Rente" built before the reset
        QVERIFY(built.field("R_tt1"));
        QVERIFY(built.pageBuilt(2));
        built.show();
        built.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&built));

        WindowFixture f(today);
        MainWindow& lazy = *f.window;
        QVERIFY(!lazy.pageBuilt(2));
        QVERIFY(!lazy.findChild<FieldEdit*>(QStringLiteral("R_tt1")));
        QCOMPARE(lazy.form().feld("R_tt1")->text(), std::u16string(u"12")); // written while hidden

        QTabBar* bar = built.formular()->bar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        f.clickTab(2);

        int written = 0;
        for (const Steuerelement& c : seiteOf("Rente").controls) {
            if (c.art != Art::Edit)
                continue;
            FieldEdit* shown = lazy.field(c.name);
            QVERIFY(shown && shown->isVisible());
            QCOMPARE(shown->text(), QString::fromStdU16String(lazy.form().feld(c.name)->text()));
            QVERIFY2(stateOf(*shown) == stateOf(*built.field(c.name)), c.name.data());
            if (shown->text() != QString::fromUtf8(c.text))
                ++written;
        }
        QCOMPARE(written, 6); // both dates
        QCOMPARE(lazy.field("R_jj2")->text(), QStringLiteral("26"));
        QCOMPARE(lazy.field("R_jj2")->cursorPosition(), 0); // where a write leaves the caret: at the start

        // And it goes on as one: the next key reaches the form and the widget.
        FieldEdit& jahr = *lazy.field("R_jj2");
        jahr.setFocus();
        jahr.end(false);
        QTest::keyClick(&jahr, Qt::Key_Backspace);
        QCOMPARE(jahr.text(), QStringLiteral("2"));
        QCOMPARE(lazy.form().feld("R_jj2")->text(), std::u16string(u"2"));
    }

    // Looking an edit up builds its page but does not show it, and the page
    // change that shows it later still runs the form's handler.
    void lookingUpAHiddenEditBuildsWithoutShowing()
    {
        WindowFixture f;
        MainWindow& w = *f.window;
        int& fehlercode = w.form().kontext.Fehlercode;
        FieldEdit* rate = w.field("S_Rate");
        QVERIFY(rate);
        QVERIFY(w.pageBuilt(1));
        QCOMPARE(w.formular()->currentIndex(), 0);
        QVERIFY(!rate->isVisible());
        fehlercode = 77;
        f.clickTab(1);
        QCOMPARE(fehlercode, 0);
        QVERIFY(rate->isVisible());
        QCOMPARE(w.field("S_Rate"), rate); // built once
        QCOMPARE(w.findChildren<FieldEdit*>(QStringLiteral("S_Rate")).size(), qsizetype(1));
    }
};

QTEST_MAIN(PageBuildingTest)
#include "page_building_test.moc"
