// The plan window's one flow: it follows the form through the form's
// observers, exports and prints the view it shows (the tables keep what the
// user selected and where they scrolled), the open comparison follows its
// inputs, "Übernehmen" types through the form's own typing path, and a
// screen reader names the plan inputs by their labels.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "accessible_names.h"
#include "help_window.h"
#include "main_window.h"
#include "plan_eingaben.h"
#include "plan_eingaben_hilfe.h"
#include "plan_fenster.h"
#include "qt_text.h"
#include "vergleich_fenster.h"
#include "window_commands.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

// Counts every key event anywhere in the program.
class TastenZaehler : public QObject {
public:
    int tasten = 0;

protected:
    // Counts KeyPress, KeyRelease and ShortcutOverride alike, so a click that triggers even a
    // shortcut check is caught. It returns the base filter's result, which is false, so every
    // event still reaches its target.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const auto t = e->type();
        if (t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride)
            ++tasten;
        return QObject::eventFilter(o, e);
    }
};

// A snapshot of what the user sees in the months' table: the selected rows, both scroll positions,
// every column width and the window's geometry. Two snapshots are compared field by field.
struct Tabellenstand {
    QModelIndexList auswahl;
    int oben, links;
    std::vector<int> breiten;
    QRect lage;
};

// Widths are read per model column from the horizontal header, so a table with five columns yields
// five entries in breiten.
Tabellenstand stand(PlanFenster& plan)
{
    QTableView* t = plan.haupttabelle();
    Tabellenstand s{t->selectionModel()->selectedRows(),
                    t->verticalScrollBar()->value(),
                    t->horizontalScrollBar()->value(),
                    {},
                    plan.geometry()};
    for (int c = 0; c < t->model()->columnCount(); ++c)
        s.breiten.push_back(t->horizontalHeader()->sectionSize(c));
    return s;
}

// Flattens the table row by row, with ';' after each cell and an empty text for a missing item.
// For example, a 2 x 2 table with A, B / C, D gives "A;B;C;D;", so any changed cell text changes
// the string.
QString zellen(const QTableWidget& t)
{
    QString s;
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c)
            s += (t.item(r, c) ? t.item(r, c)->text() : QString()) + QLatin1Char(';');
    return s;
}

} // namespace

class PlanFensterFlussTest : public QObject {
    Q_OBJECT

private slots:
    // Row 150 is selected and row 249 is scrolled to the top before three exports run. At least
    // 251 rows are required so that row 249 exists.
    void exportKeepsSelectionAndScrollPosition()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        // Two pause lengths let the delayed redraw finish, so the snapshot is not taken from a
        // table that is about to be rebuilt.
        QTest::qWait(PlanFenster::Ruhezeit * 2);
        QTableView* t = plan.haupttabelle();
        QVERIFY(t->model()->rowCount() > 250);
        t->selectRow(150);
        t->scrollTo(t->model()->index(249, 0), QAbstractItemView::PositionAtTop);
        const Tabellenstand vorher = stand(plan);
        QCOMPARE(vorher.auswahl.size(), qsizetype(1));
        QCOMPARE(vorher.auswahl.front().row(), 150);
        QCOMPARE(t->rowAt(0), 249);

        QTemporaryDir dir;
        QVERIFY(plan.exportiereJahre(dir.filePath(QStringLiteral("jahre.csv"))));
        QVERIFY(plan.exportiere(dir.filePath(QStringLiteral("plan.csv"))));
        QVERIFY(plan.druckeNachPdf(dir.filePath(QStringLiteral("plan.pdf")), Datum{2002, 5, 5}));
        // Runs any posted events from the exports first, so a deferred relayout or scroll change
        // shows up in the second snapshot.
        QCoreApplication::processEvents();
        const Tabellenstand nachher = stand(plan);
        QCOMPARE(nachher.auswahl, vorher.auswahl);
        QCOMPARE(nachher.oben, vorher.oben);
        QCOMPARE(nachher.links, vorher.links);
        QCOMPARE(nachher.breiten, vorher.breiten);
        QCOMPARE(nachher.lage, vorher.lage);
        QCOMPARE(t->rowAt(0), 249);
    }

    // The CSV is read straight after the typing, with no wait. It must equal the years' CSV
    // computed from the form's current model with default plan inputs.
    void exportRightAfterAKeyWritesTheNewPlan()
    {
        // The key's redraw waits for the pause; the export does not wait.
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QTest::qWait(PlanFenster::Ruhezeit * 2);
        const std::string vorher = plan.jahreCsv();
        tippe(f.edit("K_Summe"), QStringLiteral("200000")); // the last key just typed
        const std::string csv = plan.jahreCsv();
        QVERIFY(csv != vorher);
        QCOMPARE(csv, jahresCsv(planAnsicht(f.window->form(), Blatt::Kredit, PlanEingaben{})));
        // The header formats the amount with grouping and a decimal comma, as on the printout.
        QVERIFY(plan.ansicht().kopf.starts_with("Kreditsumme 200.000,00 \u20AC,"));
    }

    // The default offer is stored before Sondertilgung changes. The one at 5000 becomes the second
    // offer, and both are in the comparison when it opens.
    void openComparisonFollowsItsPeriodAndTheOffers()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QCOMPARE(plan.angebotMerken().grund(), std::string());
        plan.eingabe("Sondertilgung")->setText(QStringLiteral("5000"));
        QCOMPARE(plan.angebotMerken().grund(), std::string());
        plan.zeigeVergleich();
        VergleichFenster* v = plan.vergleichFenster();
        QVERIFY(v && v->isVisible());
        const QString vorher = zellen(*v->tabelle());
        QCOMPARE(vorher, zellen(*v->tabelle())); // stable while nothing changes

        // A period of 3 must change the cells, and clearing it must bring back exactly the earlier
        // cells.
        plan.eingabe("Vergleichszeitraum")->setText(QStringLiteral("3"));
        const QString dreiJahre = zellen(*v->tabelle());
        QVERIFY(dreiJahre != vorher);
        auto* kopf = v->findChild<QLabel*>(QStringLiteral("Kopf"));
        // The Kopf label is looked up by name and compared only when the window has one.
        if (kopf)
            QCOMPARE(kopf->text(), qs(plan.vergleich().kopf));
        QCOMPARE(plan.vergleich().tabelle.zeilen.size(), std::size_t(v->tabelle()->rowCount()));
        // Row 0, column 1 of the widget must show the readable text of the same cell in the plan's
        // comparison model.
        QCOMPARE(v->tabelle()->item(0, 1)->text(), qs(plan.vergleich().tabelle.zeilen[0][1].lesbar()));

        plan.eingabe("Vergleichszeitraum")->setText(QString());
        QCOMPARE(zellen(*v->tabelle()), vorher);
        // An offer stored while it is open joins it.
        plan.eingabe("Sondertilgung")->setText(QStringLiteral("9000"));
        QCOMPARE(plan.angebotMerken().grund(), std::string());
        QCOMPARE(v->tabelle()->columnCount(), 6); // three offers, two differences to the cheapest
    }

    // The button's values reach the form without a single key event, and the focus stays where it
    // was.
    void uebernehmenReachesTheFormWithoutKeyEvents()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        plan.eingabe("RateVorgabe")->setText(QStringLiteral("4.500"));
        plan.eingabe("LaufzeitVorgabe")->setText(QStringLiteral("24"));
        // Recomputes at once, so the button is enabled before the click, without waiting for the
        // pause.
        plan.aktualisieren();
        auto* knopf = plan.findChild<QPushButton*>(QStringLiteral("Uebernehmen"));
        QVERIFY(knopf && knopf->isEnabled());
        QWidget* fokus = QApplication::focusWidget();
        TastenZaehler zaehler;
        // Installed on the application, the filter sees events for every object. It is removed
        // right after the click, so later events are not counted.
        qApp->installEventFilter(&zaehler);
        knopf->click();
        qApp->removeEventFilter(&zaehler);
        QCOMPARE(zaehler.tasten, 0);
        QCOMPARE(QApplication::focusWidget(), fokus);
        // In the widgets and in the form alike, and the page computed from them.
        QCOMPARE(f.text("K_Zins"), QStringLiteral("7.501"));
        QCOMPARE(f.text("K_Tilgung"), QStringLiteral("46.50"));
        QCOMPARE(f.window->form().feld("K_Zins")->text(), std::u16string(u"7.501"));
        QCOMPARE(f.window->form().feld("K_Tilgung")->text(), std::u16string(u"46.50"));
        QCOMPARE(f.text("K_Rate"), QStringLiteral("4500.08"));
        // And the plan follows the form it changed.
        QTRY_VERIFY(plan.ansicht().kopf.find("Nominalzins 7,501 %") != std::string::npos);
    }

    // For every plan input, the label whose buddy is that field must give its accessible name. If
    // several labels point at it, the last one found is used.
    void planInputsAreNamedByTheirLabels()
    {
        WindowFixture f;
        PlanFenster& plan = f.window->planFenster();
        for (const PlanEingabe& e : planEingabeFelder()) {
            QLineEdit* feld = plan.eingabe(e.name);
            QVERIFY(feld);
            QLabel* beschriftung = nullptr;
            for (QLabel* l : plan.findChildren<QLabel*>())
                if (l->buddy() == feld)
                    beschriftung = l;
            QVERIFY(beschriftung);
            // What a sighted user reads before it, without the mnemonic and colon.
            QString gelesen = beschriftung->text().remove(QLatin1Char('&')).trimmed();
            if (gelesen.endsWith(QLatin1Char(':')))
                gelesen.chop(1);
            QCOMPARE(feld->accessibleName(), gelesen);
            // The shown label and the name from accessibleText must agree, and the unit becomes
            // the description.
            QCOMPARE(feld->accessibleName(), qs(accessibleText(e).name));
            QCOMPARE(feld->accessibleDescription(), qs(e.einheit));
        }
        QCOMPARE(plan.eingabe("SondertilgungVon")->accessibleName(), QStringLiteral("von Planjahr"));
        QCOMPARE(plan.eingabe("RateVorgabe")->accessibleName(), QStringLiteral("Zins aus Rate"));
        // Each says what it means beside its name: the tooltip from below the window.
        for (const PlanEingabe& e : planEingabeFelder())
            QCOMPARE(plan.eingabe(e.name)->toolTip(), qs(planEingabeTooltip(e.name)));
    }

    // The plan window is shown and exposed first, so F1 goes to a visible input. The help window
    // must not exist before the first key.
    void f1InThePlanAndTheComparisonOpensTheHelpAtThePlan()
    {
        WindowFixture f;
        PlanFenster& plan = f.window->planFenster();
        plan.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        QVERIFY(!f.window->commands()->helpWindow());
        QTest::keyClick(plan.eingabe("Zinsbindung"), Qt::Key_F1);
        HelpWindow* hilfe = f.window->commands()->helpWindow();
        QVERIFY(hilfe);
        QVERIFY(hilfe->isVisible());
        auto* text = hilfe->findChild<QTextBrowser*>(QStringLiteral("HilfeText"));
        QVERIFY(text);
        // Scrolled down to the plan's section, which names the inputs.
        QTRY_VERIFY(text->verticalScrollBar()->value() > 0);
        // The scroll is reset to 0, so the next QTRY shows that F1 in the comparison scrolled the
        // help again. Without the reset, the earlier scroll would pass the check.
        text->verticalScrollBar()->setValue(0);
        // One offer must be stored for the comparison window to exist.
        QVERIFY(plan.angebotMerken());
        plan.zeigeVergleich();
        VergleichFenster* vergleich = plan.vergleichFenster();
        QVERIFY(vergleich);
        QTest::keyClick(vergleich, Qt::Key_F1);
        QTRY_VERIFY(text->verticalScrollBar()->value() > 0);
    }
};

// Creates the application object and runs the private slots one after another, each with its own
// fixture.
QTEST_MAIN(PlanFensterFlussTest)
#include "plan_fenster_fluss_test.moc"
