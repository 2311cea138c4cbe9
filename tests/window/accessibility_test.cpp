// What a screen reader learns of the window: every edit's name, its unit,
// whether the user can change it, and that the keyboard alone reaches it.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

// One row per edit: the objectName to find it by, the accessible name, the description, which
// carries the unit and is empty for plain counts, and whether the edit is read-only.
struct Expected {
    const char* edit;
    const char* name;
    const char* unit;
    bool readOnly;
};

// clang-format off
const Expected Edits[] = {
    {"K_Summe",         "Kreditsumme",           "Euro",   false},
    {"K_Zins",          "Nominalzins",           "% p.a.", false},
    {"K_Effektivzins",  "Effektivzins",          "% p.a.", true},
    {"K_Tilgung",       "Tilgung",               "% p.a.", false},
    {"K_Rate",          "Monatsrate",            "Euro",   false},
    {"K_Gesamt_Jahre",  "Gesamtlaufzeit Jahre",  "",       true},
    {"K_Gesamt_Monate", "Gesamtlaufzeit Monate", "",       true},
    {"K_Jahre",         "Nach Laufzeit Jahre",   "",       false},
    {"K_Monate",        "Nach Laufzeit Monate",  "",       false},
    {"K_Restschuld",    "Restschuld",            "Euro",   true},
    {"S_Startkapital",  "Startkapital",          "Euro",   false},
    {"S_Rate",          "Monatsrate",            "Euro",   false},
    {"S_Zins",          "Jahreszins",            "% p.a.", false},
    {"S_Jahre",         "Laufzeit Jahre",        "",       false},
    {"S_Monate",        "Laufzeit Monate",       "",       false},
    {"S_Endkapital",    "Endkapital",            "Euro",   false},
    {"R_Nominalwert",   "Nominalwert",           "Euro",   false},
    {"R_Kaufkurs",      "Kaufkurs",              "%",      false},
    {"R_Kaufpreis",     "Kaufpreis",             "Euro",   false},
    {"R_tt1",           "Kaufdatum Tag",         "",       false},
    {"R_mm1",           "Kaufdatum Monat",       "",       false},
    {"R_jj1",           "Kaufdatum Jahr",        "",       false},
    {"R_tt2",           "Fälligkeit Tag",        "",       false},
    {"R_mm2",           "Fälligkeit Monat",      "",       false},
    {"R_jj2",           "Fälligkeit Jahr",       "",       false},
    {"R_Nominalzins",   "Nominalzins",           "% p.a.", false},
    {"R_Effektivzins",  "Effektivzins",          "% p.a.", true},
};
// clang-format on

QAccessibleInterface* accessible(QWidget* w)
{
    // A widget without an interface stops the whole run here with its objectName, rather than
    // letting the calls on a null interface crash without saying which edit it was.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(w->objectName()));
    return iface;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // Each edit in the table is checked for role, name, unit and read-only state, and its
    // objectName is collected; the count and loop after it make any FieldEdit added to the window
    // without a row in Edits fail this test.
    void everyEditIsNamedAndTellsWhetherItCanBeChanged()
    {
        WindowFixture f;
        QSet<QString> covered;
        for (const Expected& e : Edits) {
            FieldEdit& edit = f.edit(e.edit);
            QAccessibleInterface* iface = accessible(&edit);
            QCOMPARE(iface->role(), QAccessible::EditableText);
            QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(e.name));
            QCOMPARE(iface->text(QAccessible::Description), QString::fromUtf8(e.unit));
            QCOMPARE(bool(iface->state().readOnly), e.readOnly);
            // What it shows is what is read out.
            QCOMPARE(iface->text(QAccessible::Value), edit.text());
            covered.insert(QString::fromUtf8(e.edit));
        }
        // No edit of the window is left without a name.
        const auto all = f.window->findChildren<FieldEdit*>();
        // Equal counts plus every found name being in covered means the window's edits and the
        // table match one for one.
        QCOMPARE(all.size(), qsizetype(std::size(Edits)));
        for (FieldEdit* edit : all)
            QVERIFY2(covered.contains(edit->objectName()), qPrintable(edit->objectName()));
    }

    // The caption is related to its edit, so a reader can move between them.
    void captionsLabelTheirEdits()
    {
        WindowFixture f;
        // One edit of each kind: a plain input, a read-only result, a savings field, a bond date
        // part and a bond result; each needs exactly one Label relation, a QLabel whose buddy is
        // that same edit.
        for (const char* name : {"K_Summe", "K_Gesamt_Jahre", "S_Endkapital", "R_tt1", "R_Effektivzins"}) {
            QAccessibleInterface* iface = accessible(&f.edit(name));
            const auto labels = iface->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            auto* label = qobject_cast<QLabel*>(labels.front().first->object());
            QVERIFY(label);
            QCOMPARE(label->buddy(), &f.edit(name));
        }
    }

    void infoTextIsNamedAndReadOnly()
    {
        WindowFixture f;
        // The memo is found by its objectName Info, which must also be its accessible name.
        auto* memo = f.window->findChild<QPlainTextEdit*>(QStringLiteral("Info"));
        QVERIFY(memo);
        QAccessibleInterface* iface = accessible(memo);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Info"));
        QVERIFY(iface->state().readOnly);
    }

    // Tab and Ctrl+Tab alone reach every edit of every page.
    void keyboardAloneReachesEveryEdit()
    {
        // Starts on page 0 with focus already inside the form; each page gets 20 Tab presses,
        // recording every FieldEdit that takes focus, then Ctrl+Tab moves on. An edit not reached
        // within those 20 presses counts as unreachable.
        WindowFixture f;
        QSet<QString> reached;
        const int pages = f.window->formular()->count();
        for (int page = 0; page < pages; ++page) {
            // Each Ctrl+Tab must have moved exactly one page forward.
            QCOMPARE(f.window->formular()->currentIndex(), page);
            for (int i = 0; i < 20; ++i) {
                // Focus on buttons or other widgets is stepped over without being counted.
                if (auto* edit = dynamic_cast<FieldEdit*>(QApplication::focusWidget()))
                    reached.insert(edit->objectName());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        }
        // After the last page Ctrl+Tab wraps back to the first.
        QCOMPARE(f.window->formular()->currentIndex(), 0); // round again to "Kredit"
        QCOMPARE(reached.size(), qsizetype(std::size(Edits)));
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
