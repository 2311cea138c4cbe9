// Room for the tables, on the screens users have (run once on a 1366 x 768
// and once on a 1920 x 1080 screen): every table of every page shows a
// dozen rows at first sight, whichever page came first, with no scroll bar
// across; the marked row in the middle; Tab onto a row in view; the
// comparison beside the plan with Tab leaving its table.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "fensterlage.h"
#include "plan_fenster.h"
#include "vergleich_fenster.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

constexpr int Kredit = 0, Sparen = 1, Rente = 2;

QString lage(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The rows wholly in view.
int ganzeZeilen(const QTableView* t)
{
    return t->viewport()->height() / t->verticalHeader()->defaultSectionSize();
}

void warte()
{
    QTest::qWait(PlanFenster::Ruhezeit * 3);
    QApplication::processEvents();
}

// Every table shown: a dozen rows and more, every column whole.
void vielZeilenUndGanz(PlanFenster& plan, const char* fall)
{
    const QRect frei = plan.screen()->availableGeometry();
    QVERIFY2(frei.contains(plan.frameGeometry()),
             qPrintable(QString::fromUtf8(fall) + QLatin1Char(' ') + lage(plan.frameGeometry())));
    int gezeigt = 0;
    for (QTableView* t : {plan.haupttabelle(), plan.jahrestabelle(), plan.nebentabelle()}) {
        if (!t->isVisible())
            continue;
        ++gezeigt;
        const QString name = QStringLiteral("%1, %2: ").arg(QString::fromUtf8(fall), t->objectName());
        qInfo("%s%d Zeilen, %s", qPrintable(name), ganzeZeilen(t), qPrintable(lage(plan.geometry())));
        QVERIFY2(ganzeZeilen(t) >= Mindestzeilen, qPrintable(name + QString::number(ganzeZeilen(t))));
        QVERIFY2(!t->horizontalScrollBar()->isVisible(), qPrintable(name + QStringLiteral("Rollbalken")));
        const int letzte = t->model()->columnCount() - 1;
        QVERIFY2(t->columnViewportPosition(letzte) + t->columnWidth(letzte) <= t->viewport()->width(),
                 qPrintable(name + QStringLiteral("letzte Spalte")));
    }
    QVERIFY(gezeigt > 0);
}

// Saved for 20 years, then 1500 a month drawn: the withdrawal plan with rows.
void mitEntnahmeplan(WindowFixture& f, PlanFenster& plan)
{
    tippe(f.edit("S_Startkapital"), QStringLiteral("100000"));
    tippe(f.edit("S_Rate"), QStringLiteral("500"));
    tippe(f.edit("S_Zins"), QStringLiteral("3"));
    tippe(f.edit("S_Jahre"), QStringLiteral("20"));
    plan.eingabe("Entnahme")->setText(QStringLiteral("1500"));
    warte();
    QVERIFY(plan.nebentabelle()->isVisible());
    QVERIFY(plan.nebentabelle()->model()->rowCount() > Mindestzeilen);
    QVERIFY(plan.nebentabelle()->model()->columnCount() > 2);
}

} // namespace

class PlanFensterPlatzTest : public QObject {
    Q_OBJECT

private slots:
    void everyTableShowsADozenRows_data()
    {
        QTest::addColumn<QList<int>>("seiten");
        QTest::addColumn<bool>("entnahme");
        QTest::addRow("Kredit") << QList<int>{Kredit} << false;
        QTest::addRow("Sparen") << QList<int>{Sparen} << false;
        QTest::addRow("Sparen mit Entnahmeplan") << QList<int>{Sparen} << true;
        QTest::addRow("Rente") << QList<int>{Rente} << false;
        // The window's size follows the page shown, whichever came first.
        QTest::addRow("Sparen, dann Kredit") << QList<int>{Sparen, Kredit} << false;
        QTest::addRow("Rente, dann Kredit") << QList<int>{Rente, Kredit} << false;
        QTest::addRow("Kredit, dann Sparen mit Entnahmeplan") << QList<int>{Kredit, Sparen} << true;
        QTest::addRow("Sparen mit Entnahmeplan, dann Kredit") << QList<int>{Sparen, Kredit} << true;
    }

    void everyTableShowsADozenRows()
    {
        QFETCH(QList<int>, seiten);
        QFETCH(bool, entnahme);
        WindowFixture f;
        f.clickTab(seiten.front());
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        warte();
        // What the window's size was computed from is what its layout gives.
        QCOMPARE(plan.masse().uebrigeHoehe,
                 plan.height() - plan.findChild<QWidget*>(QStringLiteral("Hauptteil"))->height());
        if (entnahme && seiten.front() == Sparen)
            mitEntnahmeplan(f, plan);
        vielZeilenUndGanz(plan, "zuerst");
        for (qsizetype i = 1; i < seiten.size(); ++i) {
            f.clickTab(seiten[i]);
            warte();
            if (entnahme && seiten[i] == Sparen)
                mitEntnahmeplan(f, plan);
            vielZeilenUndGanz(plan, "danach");
        }
    }

    void theMarkedRowStandsInTheMiddle()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        warte();
        QTableView* t = plan.haupttabelle();
        const int markiert = plan.ansicht().haupt.markiert; // month 120, "Nach Laufzeit" 10 years
        QCOMPARE(markiert, 119);
        const QRect zeile = t->visualRect(t->model()->index(markiert, 0));
        const int mitte = t->viewport()->height() / 2;
        QVERIFY2(qAbs(zeile.center().y() - mitte) <= zeile.height(),
                 qPrintable(QStringLiteral("%1 gegen %2").arg(zeile.center().y()).arg(mitte)));
    }

    void tabPutsTheFocusOnARowInView()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        plan.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&plan));
        warte();
        QTableView* t = plan.haupttabelle();
        // Tab from the inputs until the months' table has the focus.
        plan.eingabe("Vergleichszeitraum")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 20 && QApplication::focusWidget() != t; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), t);
        const QModelIndex jetzt = t->currentIndex();
        QVERIFY(jetzt.isValid());
        QVERIFY(t->viewport()->rect().contains(t->visualRect(jetzt)));
        QCOMPARE(jetzt.row(), plan.ansicht().haupt.markiert); // the marked row, in the middle
        QVERIFY(t->selectionModel()->isSelected(jetzt));
    }

    void theComparisonOpensBesideThePlan()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        warte();
        QVERIFY(plan.angebotMerken());
        plan.eingabe("Sondertilgung")->setText(QStringLiteral("5000"));
        warte();
        QVERIFY(plan.angebotMerken());
        plan.zeigeVergleich();
        VergleichFenster* v = plan.vergleichFenster();
        QVERIFY(v);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        const QRect frei = plan.screen()->availableGeometry();
        QVERIFY2(frei.contains(v->frameGeometry()), qPrintable(lage(v->frameGeometry())));
        // Beside the plan wherever the screen leaves it the comparison's least width.
        const int links = plan.frameGeometry().left() - frei.left();
        const int rechts = frei.right() - plan.frameGeometry().right();
        if (std::max(links, rechts) >= v->minimumSizeHint().width())
            QVERIFY2(
                !v->frameGeometry().intersects(plan.frameGeometry()),
                qPrintable(lage(v->frameGeometry()) + QStringLiteral(" über ") + lage(plan.frameGeometry())));
        else // no side holds it: over the form, at the screen's edge on its side, not in the plan's middle
            QCOMPARE(v->frameGeometry().left(), frei.left());
        // Tab leaves its table.
        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        v->tabelle()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(v->tabelle(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != v->tabelle());
    }
};

QTEST_MAIN(PlanFensterPlatzTest)
#include "plan_fenster_platz_test.moc"
