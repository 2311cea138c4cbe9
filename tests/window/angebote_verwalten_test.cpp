// Offers the user manages in the window: the confirmation beside the
// button, names under the letters of the comparison, and an offer loaded
// back into the form and the plan's inputs.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "angebots_leiste.h"
#include "plan_fenster.h"
#include "vergleich_fenster.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

class AngeboteVerwaltenTest : public QObject {
    Q_OBJECT

private slots:
    void namesStandUnderTheLettersAndInTheList()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QCOMPARE(plan.angebotMerken().wertOder(0), 'A');
        tippe(f.edit("K_Zins"), QStringLiteral("5"));
        QCOMPARE(plan.angebotMerken().wertOder(0), 'B');
        plan.zeigeVergleich();
        VergleichFenster* v = plan.vergleichFenster();
        AngebotsLeiste* leiste = plan.angebotsLeiste();
        QCOMPARE(leiste->angebotBenennen("B", "Sparkasse"), std::string());
        QCOMPARE(v->tabelle()->horizontalHeaderItem(2)->text(), QStringLiteral("B\nSparkasse"));
        auto* liste = v->findChild<QComboBox*>(QStringLiteral("Angebot"));
        QCOMPARE(liste->itemText(1), QStringLiteral("B \u2013 Sparkasse"));
        // The offer chosen stays chosen while the comparison follows a change.
        liste->setCurrentIndex(1);
        QCOMPARE(leiste->angebotBenennen("A", "Hausbank"), std::string());
        QCOMPARE(liste->currentIndex(), 1);
        QCOMPARE(liste->itemText(0), QStringLiteral("A \u2013 Hausbank"));
        // A refused name changes nothing.
        QVERIFY(!leiste->angebotBenennen("A", "zwei\nZeilen").empty());
        QCOMPARE(liste->itemText(0), QStringLiteral("A \u2013 Hausbank"));
        // The button removes the offer chosen by its letter, names and all.
        v->findChild<QPushButton*>(QStringLiteral("AngebotEntfernen"))->click();
        QCOMPARE(liste->count(), 1);
        QCOMPARE(liste->itemText(0), QStringLiteral("A \u2013 Hausbank"));
    }
};

QTEST_MAIN(AngeboteVerwaltenTest)
#include "angebote_verwalten_test.moc"
