// The plan window as the user reaches it: F9 on each page, the plan entries
// of the context menus, following the form as it changes, its own inputs,
// and the export and the printout.
#include <utility>

#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "plan_fenster.h"
#include "vergleich_fenster.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

QString zelle(QTableView* v, int row, int col)
{
    return v->model()->data(v->model()->index(row, col)).toString();
}

PlanFenster* offenerPlan(MainWindow& w)
{
    PlanFenster& p = w.planFenster(); // made hidden if nothing opened it
    return p.isVisible() ? &p : nullptr;
}

} // namespace

class PlanFensterTest : public QObject {
    Q_OBJECT

private slots:
    void f9OnEachPageFollowsTheForm_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("Kredit") << 0 << QStringLiteral("Tilgungsplan");
        QTest::newRow("Sparen") << 1 << QStringLiteral("Sparplan");
        QTest::newRow("Rente") << 2 << QStringLiteral("Zahlungsplan");
    }

    void f9OnEachPageFollowsTheForm()
    {
        QFETCH(int, page);
        QFETCH(QString, title);
        WindowFixture f;
        if (page > 0)
            f.clickTab(page);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_F9);
        PlanFenster* plan = offenerPlan(*f.window);
        QVERIFY(plan);
        QVERIFY2(plan->windowTitle().startsWith(title), qPrintable(plan->windowTitle()));
        QTableView* t = plan->haupttabelle();

        switch (page) {
        case 0: {
            QCOMPARE(zelle(t, 0, 1), QStringLiteral("666,67"));
            QCOMPARE(t->model()->rowCount(), 278 + 1); // the months and the sum
            tippe(f.edit("K_Summe"), QStringLiteral("50000"));
            QTRY_COMPARE(zelle(t, 0, 1), QStringLiteral("333,33"));
            QCOMPARE(zelle(t, 0, 2), QStringLiteral("250,00"));
            // The balance after the form's period is marked and compared.
            QCOMPARE(f.text("K_Restschuld"), QStringLiteral("36343.93"));
            QVERIFY2(plan->summen()->text().contains(QStringLiteral(
                         "Die Seite \u201EKredit\u201C zeigt 36.343,93 \u20AC; Differenz zur Seite: ")),
                     qPrintable(plan->summen()->text()));
            break;
        }
        case 1: {
            QCOMPARE(t->model()->rowCount(), 2); // the start and the sum
            tippe(f.edit("S_Rate"), QStringLiteral("100"));
            tippe(f.edit("S_Zins"), QStringLiteral("5"));
            tippe(f.edit("S_Jahre"), QStringLiteral("10"));
            QTRY_COMPARE(t->model()->rowCount(), 12);
            // The page's final capital, grouped and with a decimal comma.
            QCOMPARE(f.text("S_Endkapital"), QStringLiteral("15502.25"));
            QCOMPARE(zelle(t, 10, 3), QStringLiteral("15.502,25"));
            break;
        }
        case 2: {
            QCOMPARE(t->model()->rowCount(), 2); // the repayment today and the sum
            tippe(f.edit("R_Kaufkurs"), QStringLiteral("95"));
            tippe(f.edit("R_jj2"), QStringLiteral("05"));
            // 05.05.02 to 05.05.05: three coupons, the repayment, the sum.
            QTRY_COMPARE(t->model()->rowCount(), 3 + 1 + 1);
            QCOMPARE(zelle(t, 3, 0), QStringLiteral("R\u00FCckzahlung"));
            break;
        }
        }
        // Changing the page changes the plan; "Info" keeps the last one.
        f.clickTab(3);
        QTest::qWait(1);
        QVERIFY2(plan->windowTitle().startsWith(title), qPrintable(plan->windowTitle()));
        f.clickTab(page == 0 ? 1 : 0);
        QTRY_VERIFY(!plan->windowTitle().startsWith(title));
    }

    void contextMenusOfferThePlan()
    {
        WindowFixture f;
        std::unique_ptr<QMenu> menu(f.edit("K_Zins").createEditMenu());
        QVERIFY(f.edit("K_Zins").extendMenu);
        f.edit("K_Zins").extendMenu(*menu);
        QAction* eintrag = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Tilgungsplan\u2026"))
                eintrag = a;
        QVERIFY(eintrag);
        QCOMPARE(eintrag->shortcut(), QKeySequence(Qt::Key_F9));
        eintrag->trigger();
        QVERIFY(offenerPlan(*f.window));
        // F9 in the plan window goes back to the form.
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowActive(&plan));
        QTest::keyClick(&plan, Qt::Key_F9);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QVERIFY(plan.isVisible());

        f.clickTab(2);
        QMenu seite;
        f.window->planEintraege(seite);
        QCOMPARE(seite.actions().last()->text(), QStringLiteral("Zahlungsplan\u2026"));
    }

    // The end of the fixed period stands out in the months as the period of
    // the page does, and says what it marks when pointed at.
    void fixedPeriodEndMarkedInTheTable()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        plan.eingabe("Zinsbindung")->setText(QStringLiteral("5"));
        plan.aktualisieren();
        const int zeile = plan.ansicht().haupt.zinsbindungsEnde;
        QCOMPARE(zeile, 59);
        QAbstractItemModel* m = plan.haupttabelle()->model();
        QCOMPARE(m->data(m->index(zeile, 0), Qt::ToolTipRole).toString().toStdString(),
                 plan.ansicht().haupt.zinsbindungsText);
        QVERIFY(m->data(m->index(zeile, 3), Qt::FontRole).value<QFont>().bold());
        QVERIFY(m->data(m->index(zeile, 3), Qt::BackgroundRole).isValid());
        QVERIFY(!m->data(m->index(zeile + 1, 3), Qt::BackgroundRole).isValid());
        QVERIFY(!m->data(m->index(zeile + 1, 0), Qt::ToolTipRole).isValid());
    }

    void ownInputsNeverWriteIntoTheForm()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        const auto vorher = f.window->form().modell();
        QTest::keyClicks(plan.eingabe("Sondertilgung"), QStringLiteral("5000"));
        QTest::keyClicks(plan.eingabe("SondertilgungMonat"), QStringLiteral("3"));
        QTRY_COMPARE(plan.haupttabelle()->model()->rowCount(),
                     123 + 1); // 123 months, from a decimal reference
        QCOMPARE(zelle(plan.haupttabelle(), 2, 4), QStringLiteral("5.000,00"));
        QCOMPARE(f.window->form().modell(), vorher);
        QCOMPARE(f.text("K_Restschuld"), QStringLiteral("72686.23"));

        QTest::keyClicks(plan.eingabe("SondertilgungMonat"), QStringLiteral("3")); // 33
        QTRY_VERIFY(plan.meldung()->isVisible());
        QCOMPARE(plan.meldung()->text(),
                 QString::fromUtf8(
                     "Der Monat der Sondertilgung muss eine ganze Zahl von 1 bis 12 sein, nicht „33“."));
        QCOMPARE(plan.haupttabelle()->model()->rowCount(), 0);
    }

    // Two cells or two lines pasted into an input are two values: the input
    // keeps the line break (or a platform joins the lines with a blank), and
    // neither becomes 5,000,300 Euro of special repayment.
    void pastedLinesNeverBecomeOneAmount()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QLineEdit* sonder = plan.eingabe("Sondertilgung");
        const QString mehrere = QString::fromUtf8("Mehrere Werte \u2013 bitte nur eine Zahl");
        const QString dreier = QStringLiteral("Leerzeichen trennen nur Dreiergruppen von Ziffern");
        for (const auto& [zwischenablage, grund] : {std::pair{QStringLiteral("5000\n300"), mehrere},
                                                    std::pair{QStringLiteral("5000\t300"), mehrere},
                                                    std::pair{QStringLiteral("5000 300"), dreier}}) {
            sonder->selectAll();
            QGuiApplication::clipboard()->setText(zwischenablage);
            sonder->paste();
            QTRY_VERIFY2(plan.meldung()->isVisible() && plan.meldung()->text().contains(grund),
                         qPrintable(plan.meldung()->text()));
            QCOMPARE(plan.haupttabelle()->model()->rowCount(), 0);
        }
    }

    void savingsInputsShowTheWithdrawalPlanAndItsExport()
    {
        WindowFixture f;
        f.clickTab(1);
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        // The savings inputs are shown with the savings plan, the loan's are not.
        QVERIFY(plan.eingabe("Entnahme")->isVisible());
        QVERIFY(!plan.eingabe("Sondertilgung")->isVisible());
        QVERIFY(!plan.nebentabelle()->isVisible());
        QVERIFY(!plan.nebenExportKnopf()->isVisible());
        QTRY_VERIFY(
            plan.kennzahlen()->text().startsWith(QStringLiteral("Einzahlungen (mit Startkapital): ")));
        tippe(f.edit("S_Startkapital"), QStringLiteral("10000"));
        const auto vorher = f.window->form().modell();
        QTest::keyClicks(plan.eingabe("Entnahmezins"), QStringLiteral("0"));
        QTest::keyClicks(plan.eingabe("Entnahmedauer"), QStringLiteral("1"));
        QTRY_VERIFY(plan.nebentabelle()->isVisible());
        QVERIFY(plan.nebenExportKnopf()->isEnabled());
        QCOMPARE(plan.nebenExportKnopf()->text(), QString::fromUtf8("Entnahmeplan e&xportieren…"));
        QCOMPARE(zelle(plan.nebentabelle(), 0, 0), QStringLiteral("1"));
        QVERIFY2(
            plan.kennzahlen()->text().endsWith(QString::fromUtf8("Mögliche Entnahme im Monat: 833,33 €")),
            qPrintable(plan.kennzahlen()->text()));

        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("entnahme.csv"));
        QVERIFY(plan.exportiereNeben(csv));
        QFile c(csv);
        QVERIFY(c.open(QIODevice::ReadOnly));
        QCOMPARE(c.readAll().toStdString(), *nebenCsv(plan.ansicht()));

        // A wrong input: a message in red beside the table, nothing to export, the form untouched.
        QTest::keyClicks(plan.eingabe("Entnahmedauer"), QStringLiteral("000")); // 1000 years
        QTRY_VERIFY(!plan.nebenExportKnopf()->isEnabled());
        QString fehler;
        QVERIFY(!plan.exportiereNeben(dir.filePath(QStringLiteral("nichts.csv")), &fehler));
        QVERIFY2(fehler.startsWith(QStringLiteral("Die Entnahmedauer muss")), qPrintable(fehler));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nichts.csv"))));
        QCOMPARE(f.window->form().modell(), vorher);
    }

    void uebernehmenForATermKeepsAmountAndRate()
    {
        // 10000 Euro over 36 months at 6 %: the instalment 304.22 needs a
        // repayment of 30.5064 %; typed as 30.51 the page's instalment is
        // 10000 x 36.51 / 1200 = 304.25, and the amount stays.
        WindowFixture f;
        tippe(f.edit("K_Summe"), QStringLiteral("10000"));
        const QString summe = f.text("K_Summe");
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        auto* knopf = plan.findChild<QPushButton*>(QStringLiteral("Uebernehmen"));
        QVERIFY(knopf);
        QTest::keyClicks(plan.eingabe("LaufzeitVorgabe"), QStringLiteral("36"));
        plan.aktualisieren();
        QVERIFY(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(f.text("K_Summe"), summe);
        QCOMPARE(f.text("K_Zins"), QStringLiteral("6.00"));
        QCOMPARE(f.text("K_Tilgung"), QStringLiteral("30.51"));
        QCOMPARE(f.text("K_Rate"), QStringLiteral("304.25"));
    }

    void uebernehmenTypesTheRateIntoThePage()
    {
        // The one button that writes into the form: as keys typed into
        // K_Zins and K_Tilgung, after which the page computes its instalment.
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        auto* knopf = plan.findChild<QPushButton*>(QStringLiteral("Uebernehmen"));
        QVERIFY(knopf);
        QTest::keyClicks(plan.eingabe("RateVorgabe"), QStringLiteral("4.500"));
        QTest::keyClicks(plan.eingabe("LaufzeitVorgabe"), QStringLiteral("24"));
        plan.aktualisieren();
        QVERIFY(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        // 100000 Euro paid by 24 instalments of 4500: 7.501 % p.a.
        QCOMPARE(f.text("K_Zins"), QStringLiteral("7.501"));
        QCOMPARE(f.text("K_Tilgung"), QStringLiteral("46.50"));
        QCOMPARE(f.text("K_Rate"), QStringLiteral("4500.08"));

        // Offers: a fifth is refused, the comparison window shows the four.
        for (const char* sonder : {"", "1000", "2000", "3000"}) {
            plan.eingabe("Sondertilgung")->setText(QString::fromUtf8(sonder));
            QCOMPARE(plan.angebotMerken().grund(), std::string());
        }
        auto* gemerkt = plan.findChild<QLabel*>(QStringLiteral("Gemerkt"));
        QVERIFY(gemerkt);
        QCOMPARE(gemerkt->text(), QStringLiteral("Angebot D gemerkt"));
        plan.eingabe("Sondertilgung")->setText(QStringLiteral("4000"));
        QVERIFY(!plan.angebotMerken());
        QCOMPARE(gemerkt->text(), QString()); // the refusal is the news now
        plan.zeigeVergleich();
        QVERIFY(plan.vergleichFenster()->isVisible());
        // The label, four offers and three differences to the cheapest; the verdict under them.
        QCOMPARE(plan.vergleichFenster()->tabelle()->columnCount(), 8);
        auto* urteil = plan.vergleichFenster()->findChild<QLabel*>(QStringLiteral("Urteil"));
        QVERIFY(urteil && urteil->text().startsWith(QStringLiteral("\u00DCber ")));
        QCOMPARE(urteil->text().toStdString(), plan.vergleich().urteil);
        QCOMPARE(plan.angebotEntfernen("B"), std::string());
        QCOMPARE(plan.vergleichFenster()->tabelle()->columnCount(), 6);
    }

    void exportAndPdf()
    {
        WindowFixture f;
        PlanFenster& plan = f.window->planFenster();
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("plan.csv"));
        QVERIFY(plan.exportiere(csv));
        QFile c(csv);
        QVERIFY(c.open(QIODevice::ReadOnly));
        const QByteArray text = c.readAll();
        QCOMPARE(text.toStdString(), plan.csv());
        QVERIFY(text.startsWith(
            "\xEF\xBB\xBF"
            "Monat;Rate;Zinsen;Tilgung;Sondertilgung;Restschuld\n1;666,67;500,00;166,67;0,00;"));

        QString fehler;
        QVERIFY(!plan.exportiere(dir.filePath(QStringLiteral("fehlt/plan.csv")), &fehler));
        QVERIFY(!fehler.isEmpty());

        // The yearly overview: its own button, its own file, the same rules.
        auto* knopf = plan.findChild<QPushButton*>(QStringLiteral("JahreExportieren"));
        QVERIFY(knopf);
        QVERIFY(knopf->isEnabled());
        const QString jahre = dir.filePath(QStringLiteral("jahre.csv"));
        QVERIFY(plan.exportiereJahre(jahre));
        QFile j(jahre);
        QVERIFY(j.open(QIODevice::ReadOnly));
        const QByteArray jahresText = j.readAll();
        QCOMPARE(jahresText.toStdString(), plan.jahreCsv());
        QVERIFY(jahresText.startsWith("\xEF\xBB\xBF"
                                      "Jahr;Raten;Zinsen;Tilgung;Sondertilgungen;Restschuld\n1;8000,04;"));
        QVERIFY(!plan.exportiereJahre(dir.filePath(QStringLiteral("fehlt/jahre.csv")), &fehler));

        const QString pdf = dir.filePath(QStringLiteral("plan.pdf"));
        QVERIFY(plan.druckeNachPdf(pdf, Datum{2002, 5, 5}));
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        const QByteArray bytes = p.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.size() > 10000);
        // A4 pages; 23 years of months do not fit on one.
        QVERIFY(bytes.contains("/MediaBox [0 0 595.000000 842.000000]"));
        const qsizetype seiten = bytes.count("/Type /Page\n");
        QVERIFY2(seiten > 1, qPrintable(QString::number(seiten)));
        QVERIFY(bytes.contains("/Title"));

        // A file that cannot be written is reported, not taken for written.
        QVERIFY(!plan.druckeNachPdf(dir.filePath(QStringLiteral("fehlt/plan.pdf")), Datum{2002, 5, 5}));
    }
};

QTEST_MAIN(PlanFensterTest)
#include "plan_fenster_test.moc"
