// The window's commands beside the form: help, about, copying the shown page,
// closing, and the menus that reach them, with real key events.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "help_window.h"
#include "window_commands.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

// Separators are skipped and every '&' mnemonic marker is removed, so "&Hilfe" compares equal to
// "Hilfe".
QStringList entries(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* a : menu.actions())
        if (!a->isSeparator())
            texts << a->text().remove(QLatin1Char('&'));
    return texts;
}

} // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensTheHelpOnce()
    {
        WindowFixture f;
        // F1 goes to an edit, not to the window; the command must catch it before the edit turns
        // it into input.
        QTest::keyClick(&f.edit("K_Summe"), Qt::Key_F1);
        HelpWindow* help = f.window->commands()->helpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->windowTitle().contains(QStringLiteral("Hilfe")));
        const QString text = help->findChild<QTextBrowser*>()->toPlainText();
        for (const char* topic :
             {"Kredit", "Sparen", "Rente", "Rote Beschriftungen", "Eingabetaste", "Strg+V", "1.500,00 €"})
            QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
        // A second F1 from another edit must reuse the open help window rather than make a new
        // one.
        QTest::keyClick(&f.edit("K_Zins"), Qt::Key_F1);
        QCOMPARE(f.window->findChildren<HelpWindow*>().size(), qsizetype(1));
        // K_Summe still holds the fixture's starting value, so F1 typed nothing into it.
        QCOMPARE(f.text("K_Summe"), QStringLiteral("100000.00")); // the form saw no key
    }

    void aboutShowsVersionLicenceAndIcon()
    {
        WindowFixture f;
        // trigger() returns while the box is still open, so the box must be shown without a
        // blocking exec; it is then found by its object name among the window's children.
        f.window->commands()->about()->trigger();
        auto* box = f.window->findChild<QMessageBox*>(QStringLiteral("UeberPennaventa"));
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Über Pennaventa"));
        QVERIFY(box->text().contains(QStringLiteral("Pennaventa 2.0")));
        QVERIFY(box->informativeText().contains(QStringLiteral("Lizenz")));
        QVERIFY(!box->iconPixmap().isNull());
        box->close();
    }

    void ctrlShiftCCopiesTheShownPage()
    {
        WindowFixture f;
        // Cleared first so the checked text cannot be left over from an earlier copy.
        QGuiApplication::clipboard()->clear();
        FieldEdit& summe = f.edit("K_Summe");
        summe.setFocus();
        // The copy gives one line per labelled value on the shown page; Gesamtlaufzeit appears
        // twice, once for the years and once for the months.
        QTest::keyClick(&summe, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Kreditsumme 100000.00 Euro\n"
                                                                      "Nominalzins 6.00 % p.a.\n"
                                                                      "Effektivzins 6.17 % p.a.\n"
                                                                      "Tilgung 2.00 % p.a.\n"
                                                                      "Monatsrate 666.67 Euro\n"
                                                                      "Gesamtlaufzeit 23 Jahre\n"
                                                                      "Gesamtlaufzeit 2 Monate\n"
                                                                      "Nach Laufzeit 10 Jahre\n"
                                                                      "Nach Laufzeit 0 Monate\n"
                                                                      "Restschuld 72686.23 Euro\n"));
        QCOMPARE(summe.text(), QStringLiteral("100000.00"));
        // The model's input text stays empty, so the shortcut reached no field.
        QCOMPARE(f.model("Eingabetext"), std::string()); // no key reached the form

        // Tab 2 is the bond page; only the start, a middle run and the end of its text are
        // checked.
        f.clickTab(2);
        QTest::keyClick(&f.edit("R_Nominalwert"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString bond = QGuiApplication::clipboard()->text();
        QVERIFY(bond.startsWith(QStringLiteral("Nominalwert 10000.00 Euro\nKaufkurs 100.00 %\n")));
        // Both dates print as dd.mm.yy and both are the fixture's day.
        QVERIFY(bond.contains(QStringLiteral("\nKaufdatum 05.05.02\nFälligkeit 05.05.02\n")));
        QVERIFY(bond.endsWith(QStringLiteral("\nEffektivzins 6.00 % p.a.\n")));
    }

    void ctrlQAndCtrlWClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W);
    }
    void ctrlQAndCtrlWClose()
    {
        // Both shortcuts go through one test body, one data row per key.
        QFETCH(int, key);
        WindowFixture f;
        QTest::keyClick(&f.edit("K_Zins"), Qt::Key(key), Qt::ControlModifier);
        // Either shortcut, sent from inside an edit, must hide the window.
        QVERIFY(!f.window->isVisible());
    }

    void menusReachTheCommands()
    {
        WindowFixture f;
        QMenu page;
        // fillPageMenu fills a menu owned by the caller; its entries must come in this order,
        // separators aside.
        f.window->commands()->fillPageMenu(page);
        QCOMPARE(entries(page),
                 QStringList({QStringLiteral("Hilfe"), QStringLiteral("Über Pennaventa"),
                              QStringLiteral("Alle Ergebnisse kopieren"), QStringLiteral("Beenden")}));

        // The edits' menus: their own entries, then copying the page, the
        // plan and the calculation's file.
        for (const char* name : {"K_Summe", "K_Restschuld"}) {
            // The unique_ptr deletes the new menu at the end of each turn of the loop.
            std::unique_ptr<QMenu> menu(f.edit(name).createEditMenu());
            const QStringList e = entries(*menu);
            // At least six entries keep the slice of the last six well defined.
            QVERIFY(e.size() >= 6);
            QCOMPARE(e.mid(e.size() - 6),
                     QStringList({QStringLiteral("Alle Ergebnisse kopieren"), QStringLiteral("Tilgungsplan…"),
                                  QStringLiteral("Öffnen…"), QStringLiteral("Zuletzt geöffnet"),
                                  QStringLiteral("Speichern"), QStringLiteral("Speichern unter…")}));
        }
    }

    // A right click beside the edits opens the window's menu; on an edit, the edit's own.
    void rightClickBesideTheEdits()
    {
        WindowFixture f;
        QStringList seen;
        // The zero-delay timer fires only once an event loop turns; it records the open popup's
        // entries and closes it, so the check passes only if the context menu runs its own loop
        // while sendEvent is still running.
        QTimer::singleShot(0, [&seen] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                seen = entries(*menu);
                menu->close();
            }
        });
        QWidget* label = f.window->findChild<QWidget*>(QStringLiteral("K_Label1"));
        QVERIFY(label);
        // The click lands at (2, 2) inside the label, with the matching global position computed
        // for the menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &event);
        // Only membership is checked, not order: the window's own commands together with the file
        // commands.
        for (const char* entry :
             {"Hilfe", "Beenden", "Öffnen…", "Zuletzt geöffnet", "Speichern", "Speichern unter…"})
            QVERIFY2(seen.contains(QString::fromUtf8(entry)), entry);
    }

    void theWindowIsAFrameAndTheTabsFollowThePage()
    {
        WindowFixture f;
        // The window is reported with the Window role, and its accessible name is the window
        // title.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.window.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Pennaventa 2.0"));

        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(f.window->formular()->bar());
        FieldEdit& summe = f.edit("K_Summe");
        summe.setFocus();
        // The form starts on Kredit, so four Ctrl+Tab presses step through Sparen, Rente and Info
        // and back to Kredit, and the tab bar's accessible name must follow each step.
        for (const char* caption : {"Sparen", "Rente", "Info", "Kredit"}) {
            // The focused widget is looked up again on each turn, because focus can move when the
            // page changes.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs->text(QAccessible::Name), QString::fromUtf8(caption));
        }
    }
};

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
