// The plan window as a desktop user works it: readable on a dark palette,
// placed beside the form, every column visible, the keyboard alone enough;
// and the form's tab focus mark and its narrow result fields.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QtMath>

#include "farbkontrast.h"
#include "plan_diagramm.h"
#include "plan_fenster.h"
#include "vergleich_fenster.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

Farbe farbe(QRgb c)
{
    return {static_cast<std::uint8_t>(qRed(c)), static_cast<std::uint8_t>(qGreen(c)),
            static_cast<std::uint8_t>(qBlue(c))};
}

QPalette dunklePalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The desktop's palette and style for one test, restored after it.
struct Desktop {
    Desktop(const QPalette& palette, const QString& stil)
    {
        if (!stil.isEmpty()) {
            QApplication::setStyle(QStyleFactory::create(stil));
            QApplication::setPalette(QApplication::style()->standardPalette());
        }
        QApplication::setPalette(palette.resolveMask() ? palette : QApplication::palette());
    }
    ~Desktop()
    {
        QApplication::setStyle(QStyleFactory::create(stilVorher));
        QApplication::setPalette(paletteVorher);
    }
    QPalette paletteVorher = QApplication::palette();
    QString stilVorher = QApplication::style()->name();
};

// The text/background contrast of one cell as drawn: its commonest colour
// is the background, the pixel that differs most from it the text's core.
double gemessenerKontrast(const QImage& bild, const QRect& zelle)
{
    QHash<QRgb, int> anzahl;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
        for (int x = zelle.left(); x <= zelle.right(); ++x)
            ++anzahl[bild.pixel(x, y) | 0xff000000];
    QRgb hintergrund = 0;
    int meiste = 0;
    for (auto i = anzahl.cbegin(); i != anzahl.cend(); ++i)
        if (i.value() > meiste) {
            meiste = i.value();
            hintergrund = i.key();
        }
    double groesster = 1;
    for (auto i = anzahl.cbegin(); i != anzahl.cend(); ++i)
        groesster = std::max(groesster, kontrast(farbe(i.key()), farbe(hintergrund)));
    return groesster;
}

// What the desktop sends for the Menu key (the X11 platform does it; the
// offscreen platform does not): a keyboard context menu event.
void menuetaste(QWidget* w)
{
    QContextMenuEvent e(QContextMenuEvent::Keyboard, w->rect().center(), w->mapToGlobal(w->rect().center()));
    QApplication::sendEvent(w, &e);
}

// Whether `taste` opens a context menu in `w`, blocking or not; the menu is
// closed again. Qt::Key_Menu stands for menuetaste().
bool oeffnetMenue(QWidget* w, Qt::Key taste, Qt::KeyboardModifiers mod)
{
    bool offen = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* m = QApplication::activePopupWidget()) {
            offen = qobject_cast<QMenu*>(m) != nullptr;
            m->close();
        }
    });
    if (taste == Qt::Key_Menu)
        menuetaste(w);
    else
        QTest::keyClick(w, taste, mod);
    if (QWidget* m = QApplication::activePopupWidget()) {
        offen = qobject_cast<QMenu*>(m) != nullptr;
        m->close();
    }
    QTest::qWait(1); // the timer, when nothing blocked
    return offen;
}

void letzteSpalteSichtbar(QTableView* t, const char* wo)
{
    const int letzte = t->model()->columnCount() - 1;
    QVERIFY2(letzte >= 0, wo);
    const int rechts = t->columnViewportPosition(letzte) + t->columnWidth(letzte);
    QVERIFY2(rechts <= t->viewport()->width(),
             qPrintable(QStringLiteral("%1: %2 > %3").arg(wo).arg(rechts).arg(t->viewport()->width())));
    for (int c = 0; c <= letzte; ++c)
        QVERIFY2(t->columnWidth(c) >= t->horizontalHeader()->sectionSizeHint(c), wo);
}

// The plan window of calculator page `seite` (0 to 2), opened as F9 opens it.
PlanFenster& planDerSeite(WindowFixture& f, int seite)
{
    if (seite > 0)
        f.clickTab(seite);
    f.window->zeigePlan();
    return f.window->planFenster();
}

// Each calculator page under the desktop's own style and under Fusion.
void seitenUndStile()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("stil");
    for (const QString& stil : {QString(), QStringLiteral("Fusion")}) {
        QTest::addRow("Kredit %s", qPrintable(stil)) << 0 << stil;
        QTest::addRow("Sparen %s", qPrintable(stil)) << 1 << stil;
        QTest::addRow("Rente %s", qPrintable(stil)) << 2 << stil;
    }
}

} // namespace

class PlanFensterBedienungTest : public QObject {
    Q_OBJECT

private slots:
    void markedRowIsReadableUnderEveryPalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("stil");
        QTest::newRow("hell") << QPalette() << QString();
        QTest::newRow("dunkel") << dunklePalette() << QString();
        QTest::newRow("Fusion hell") << QPalette() << QStringLiteral("Fusion");
        QTest::newRow("Fusion dunkel") << dunklePalette() << QStringLiteral("Fusion");
    }

    void markedRowIsReadableUnderEveryPalette()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, stil);
        Desktop desktop(palette, stil);
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        QTableView* t = plan.haupttabelle();
        const int markiert = plan.ansicht().haupt.markiert;
        QVERIFY(markiert >= 0);
        t->clearSelection();
        t->setCurrentIndex({});
        t->scrollTo(t->model()->index(markiert, 0));
        QApplication::processEvents();
        const QImage bild = t->viewport()->grab().toImage();
        const qreal ratio = bild.devicePixelRatio();
        for (int spalte : {0, t->model()->columnCount() - 1}) {
            const QRect logisch = t->visualRect(t->model()->index(markiert, spalte)).adjusted(1, 1, -1, -1);
            const QRect zelle(logisch.topLeft() * ratio, logisch.size() * ratio);
            const double k = gemessenerKontrast(bild, zelle);
            qInfo("%s, Spalte %d: Kontrast der markierten Zeile %.2f:1", QTest::currentDataTag(), spalte, k);
            QVERIFY2(k >= Mindestkontrast, qPrintable(QString::number(k)));
        }
        // The message why there is no plan, on the window's background.
        const Farbe rot = farbe(plan.meldung()->palette().color(QPalette::WindowText).rgb());
        QVERIFY(kontrast(rot, farbe(plan.palette().color(QPalette::Window).rgb())) >= Mindestkontrast);
    }

    void everyColumnVisibleAtTheDefaultSize_data() { seitenUndStile(); }

    void everyColumnVisibleAtTheDefaultSize()
    {
        QFETCH(int, page);
        QFETCH(QString, stil);
        Desktop desktop(QPalette(), stil);
        WindowFixture f;
        PlanFenster& plan = planDerSeite(f, page);
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        // The default size, whatever the test screen allows.
        plan.resize(plan.standardGroesse());
        QApplication::processEvents();
        letzteSpalteSichtbar(plan.haupttabelle(), "Plan");
        if (plan.jahrestabelle()->isVisible()) {
            letzteSpalteSichtbar(plan.jahrestabelle(), "Jahre");
            // Narrower, the tables stand one above the other, each whole.
            plan.resize(plan.mindestBreite(), plan.height());
            QApplication::processEvents();
            letzteSpalteSichtbar(plan.haupttabelle(), "Plan, schmal");
            letzteSpalteSichtbar(plan.jahrestabelle(), "Jahre, schmal");
        } else {
            // A table alone fills the window's width.
            plan.resize(plan.standardGroesse().width() + 300, plan.height());
            QApplication::processEvents();
            QTableView* t = plan.haupttabelle();
            const int letzte = t->model()->columnCount() - 1;
            QCOMPARE(t->columnViewportPosition(letzte) + t->columnWidth(letzte), t->viewport()->width());
        }
    }

    void opensOnTheScreenAndComesBackFromMinimised()
    {
        WindowFixture f;
        QTest::keyClick(&f.edit("K_Summe"), Qt::Key_F9);
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        const QRect frei = f.window->screen()->availableGeometry();
        QVERIFY2(frei.contains(plan.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(plan.frameGeometry().x())
                                                                     .arg(plan.frameGeometry().y())
                                                                     .arg(plan.frameGeometry().width())
                                                                     .arg(plan.frameGeometry().height())));
        plan.showMinimized();
        QTRY_VERIFY(plan.isMinimized());
        // A minimised window is not the active one on a desktop; offscreen it stays so.
        f.window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), f.window.get());
        QTest::keyClick(&f.edit("K_Summe"), Qt::Key_F9);
        QVERIFY(!plan.isMinimized());
        QVERIFY(plan.isVisible());
    }

    // Whichever page it opens on or follows to: the window stays on the
    // screen, though the savings plan's inputs need more width than the loan's.
    void staysOnTheScreenWhicheverPageItShows()
    {
        WindowFixture f;
        const QRect frei = f.window->screen()->availableGeometry();
        auto aufDemBildschirm = [&](PlanFenster& plan) {
            const QRect r = plan.frameGeometry();
            return frei.contains(r) && plan.width() >= plan.minimumWidth() &&
                   plan.height() >= plan.minimumHeight();
        };
        f.clickTab(1);
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        QApplication::processEvents();
        QVERIFY(aufDemBildschirm(plan));
        plan.close();
        f.clickTab(0);
        f.window->zeigePlan();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        QVERIFY(aufDemBildschirm(plan));
        for (int seite : {1, 2, 0, 1}) {
            f.clickTab(seite);
            QTRY_COMPARE(plan.ansicht().blatt, static_cast<Blatt>(seite));
            QApplication::processEvents();
            QVERIFY2(aufDemBildschirm(plan), qPrintable(QString::number(seite)));
        }
        // Put partly off the screen by the user, it stays there while the
        // plan follows the form.
        f.clickTab(0);
        QTRY_COMPARE(plan.ansicht().blatt, Blatt::Kredit);
        const QPoint abseits(frei.right() - plan.frameGeometry().width() / 2, frei.top());
        plan.move(abseits);
        QApplication::processEvents();
        tippe(f.edit("K_Summe"), QStringLiteral("100001"));
        QTRY_VERIFY(QString::fromStdString(plan.ansicht().kopf)
                        .contains(QStringLiteral("Kreditsumme 100.001,00 \u20AC")));
        QApplication::processEvents();
        QCOMPARE(plan.pos(), abseits);
    }

    // The comparison of offers: on the screen with its buttons at any
    // scale, Ctrl+W closes it, and its best values stay readable on a dark
    // desktop (they were white on pale green).
    void comparisonOfOffersFitsTheScreenAndReads()
    {
        Desktop desktop(dunklePalette(), QString());
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        QCOMPARE(plan.angebotMerken().grund(), std::string());
        tippe(f.edit("K_Zins"), QStringLiteral("5"));
        QCOMPARE(plan.angebotMerken().grund(), std::string());
        plan.zeigeVergleich();
        VergleichFenster* v = plan.vergleichFenster();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        QApplication::processEvents();
        const QRect frei = v->screen()->availableGeometry();
        QVERIFY(frei.contains(v->frameGeometry()));
        for (QPushButton* knopf : v->findChildren<QPushButton*>())
            QVERIFY2(v->rect().contains(QRect(knopf->mapTo(v, QPoint()), knopf->size())),
                     qPrintable(knopf->text()));

        int markiert = 0;
        QTableWidget* t = v->tabelle();
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 1; c < t->columnCount(); ++c)
                if (const QTableWidgetItem* z = t->item(r, c); z && z->font().bold()) {
                    ++markiert;
                    // A cell without a colour of its own is drawn in the palette's.
                    const QColor text = z->foreground().style() == Qt::NoBrush
                                            ? t->palette().color(QPalette::Text)
                                            : z->foreground().color();
                    const double k = kontrast(farbe(text.rgb()), farbe(z->background().color().rgb()));
                    QVERIFY2(k >= Mindestkontrast,
                             qPrintable(z->text() + QStringLiteral(": ") + QString::number(k)));
                }
        QVERIFY(markiert > 0);

        v->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(v));
        QTest::keyClick(v, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!v->isVisible());
    }

    void bothChartsFollowTheDesktopsColours_data()
    {
        QTest::addColumn<bool>("dunkel");
        QTest::addRow("hell") << false;
        QTest::addRow("dunkel") << true;
    }

    // The plan's chart and the comparison's on the desktop's base colour (a
    // white plan chart beside a dark comparison was one program with two faces).
    void bothChartsFollowTheDesktopsColours()
    {
        QFETCH(bool, dunkel);
        Desktop desktop(dunkel ? dunklePalette() : QPalette(), QStringLiteral("Fusion"));
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        QVERIFY(plan.angebotMerken());
        tippe(f.edit("K_Zins"), QStringLiteral("5"));
        QVERIFY(plan.angebotMerken());
        plan.zeigeVergleich();
        QVERIFY(QTest::qWaitForWindowExposed(plan.vergleichFenster()));
        QApplication::processEvents();
        auto* vergleich = plan.vergleichFenster()->findChild<QWidget*>(QStringLiteral("VergleichDiagramm"));
        for (QWidget* diagramm : {static_cast<QWidget*>(plan.diagramm()), vergleich}) {
            const QImage bild = diagramm->grab().toImage();
            const QColor grund = diagramm->palette().color(QPalette::Base);
            QCOMPARE(QColor(bild.pixel(1, 1)), grund);
            QCOMPARE(QColor(bild.pixel(bild.width() - 2, 1)), grund);
            // Something drawn on it, in a colour that stands apart from it.
            double staerkster = 0;
            for (int y = 0; y < bild.height(); y += 2)
                for (int x = 0; x < bild.width(); x += 2)
                    staerkster = std::max(staerkster, kontrast(farbe(bild.pixel(x, y)), farbe(grund.rgb())));
            QVERIFY2(staerkster >= Mindestkontrast, qPrintable(QString::number(staerkster)));
        }
    }

    void smallestWindowKeepsEveryPartWhole_data() { seitenUndStile(); }

    // Shrunk as far as it goes, on whatever screen the test has (at scale 2
    // on full HD the loan's plan is taller than the screen): the window stays
    // on the screen, the buttons below the content, and the content keeps
    // its least size, each part whole and apart, scrolling where it must.
    void smallestWindowKeepsEveryPartWhole()
    {
        QFETCH(int, page);
        QFETCH(QString, stil);
        Desktop desktop(QPalette(), stil);
        WindowFixture f;
        PlanFenster& plan = planDerSeite(f, page);
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        if (page == 0)
            QVERIFY(plan.kennzahlen()->isVisible()); // the tallest plan
        plan.resize(200, 200);
        QApplication::processEvents();
        const QSize frei = plan.screen()->availableGeometry().size();
        QVERIFY(plan.width() <= frei.width() && plan.height() <= frei.height());

        auto* rollen = plan.findChild<QScrollArea*>(QStringLiteral("Inhalt"));
        QVERIFY(rollen);
        QWidget* inhalt = rollen->widget();
        for (QPushButton* knopf : plan.findChildren<QPushButton*>()) {
            if (!knopf->isVisible() || inhalt->isAncestorOf(knopf))
                continue;
            const QRect k(knopf->mapTo(&plan, QPoint()), knopf->size());
            QVERIFY2(!k.intersects(rollen->geometry()), qPrintable(knopf->text()));
            QVERIFY2(plan.rect().contains(k), qPrintable(knopf->text()));
        }
        QVERIFY(inhalt->height() >= inhalt->minimumSizeHint().height());
        QVector<QWidget*> teile;
        for (int i = 0; i < inhalt->layout()->count(); ++i)
            if (QWidget* w = inhalt->layout()->itemAt(i)->widget(); w && w->isVisible())
                teile.push_back(w);
        // The tables and, beside them, the panel with the chart: one part of the column.
        auto* hauptteil = plan.findChild<QWidget*>(QStringLiteral("Hauptteil"));
        QVERIFY(teile.contains(hauptteil) && hauptteil->isAncestorOf(plan.diagramm()) &&
                hauptteil->isAncestorOf(plan.haupttabelle()));
        const auto imInhalt = [inhalt](QWidget* w) { return QRect(w->mapTo(inhalt, QPoint()), w->size()); };
        QVERIFY(!imInhalt(plan.diagramm()).intersects(imInhalt(plan.haupttabelle())));
        for (QWidget* w : teile) {
            const int soll =
                w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->minimumSizeHint().height();
            QVERIFY2(w->height() >= soll, qPrintable(w->objectName()));
            for (QWidget* v : teile)
                QVERIFY2(w == v || !w->geometry().intersects(v->geometry()),
                         qPrintable(w->objectName() + QLatin1Char('/') + v->objectName()));
        }
        QVERIFY(plan.diagramm()->height() >= 8 * plan.diagramm()->fontMetrics().height());
        QVERIFY(plan.haupttabelle()->height() >= plan.haupttabelle()->minimumHeight());
        // What does not fit is a scroll away: the chart at the bottom comes
        // into view (from top to bottom; sideways it may be wider than the screen).
        rollen->ensureWidgetVisible(plan.diagramm(), 0, 0);
        const QRect sichtbar(-inhalt->pos(), rollen->viewport()->size());
        const QRect d = imInhalt(plan.diagramm());
        QVERIFY(sichtbar.top() <= d.top() && d.bottom() <= sichtbar.bottom());
        // Scroll bars only where the content does not fit: never a sideways
        // one because the upright one took its room, unless the screen is
        // narrower than the content.
        if (plan.frameGeometry().width() < frei.width())
            QVERIFY(!rollen->horizontalScrollBar()->isVisible());
    }

    void keyboardAloneWorksTheTables()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowActive(&plan));
        QTableView* t = plan.haupttabelle();
        t->setFocus(Qt::TabFocusReason);
        t->setCurrentIndex(t->model()->index(0, 0));

        // Arrows move between cells; Tab leaves the table.
        QTest::keyClick(t, Qt::Key_Right);
        QCOMPARE(t->currentIndex().column(), 1);
        QTest::keyClick(t, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != t);

        // Ctrl+C: the selected cells, tab-separated, decimal commas.
        t->setFocus(Qt::TabFocusReason);
        t->clearSelection();
        t->selectionModel()->select(QItemSelection(t->model()->index(0, 1), t->model()->index(1, 2)),
                                    QItemSelectionModel::Select);
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        const QString z00 = t->model()->index(0, 1).data().toString().replace('.', ',');
        const QString z01 = t->model()->index(0, 2).data().toString().replace('.', ',');
        QCOMPARE(QApplication::clipboard()->text(),
                 z00 + '\t' + z01 + '\n' + t->model()->index(1, 1).data().toString().replace('.', ',') +
                     '\t' + t->model()->index(1, 2).data().toString().replace('.', ',') + '\n');
        QCOMPARE(z00, QStringLiteral("666,67"));

        // Ctrl+A: the whole table, with its headings when copied.
        QTest::keyClick(t, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(t->selectionModel()->selectedIndexes().size(),
                 t->model()->rowCount() * t->model()->columnCount());
        QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
        const QStringList zeilen = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), t->model()->rowCount() + 1);
        QVERIFY(zeilen.first().startsWith(QStringLiteral("Monat\tRate\t")));
    }

    void contextMenuByKeyboardInEveryEditAndTable()
    {
        WindowFixture f;
        f.window->zeigePlan();
        PlanFenster& plan = f.window->planFenster();
        QVERIFY(QTest::qWaitForWindowActive(&plan));
        QVector<QWidget*> ziele = {plan.haupttabelle(), plan.jahrestabelle(),
                                   plan.eingabe(planEingabeFelder().front().name)};
        for (QWidget* w : ziele) {
            QVERIFY(w);
            w->setFocus(Qt::TabFocusReason);
            QVERIFY2(oeffnetMenue(w, Qt::Key_F10, Qt::ShiftModifier), qPrintable(w->objectName()));
            QVERIFY2(oeffnetMenue(w, Qt::Key_Menu, Qt::NoModifier), qPrintable(w->objectName()));
        }
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        FieldEdit& feld = f.edit("K_Zins");
        feld.setFocus(Qt::TabFocusReason);
        const QString vorher = feld.text();
        QVERIFY(oeffnetMenue(&feld, Qt::Key_F10, Qt::ShiftModifier));
        QVERIFY(oeffnetMenue(&feld, Qt::Key_Menu, Qt::NoModifier));
        QCOMPARE(feld.text(), vorher); // the keys themselves type nothing
    }

    void closingKeysOfThePlanWindow()
    {
        WindowFixture f;
        for (const QKeySequence& taste : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            f.window->zeigePlan();
            PlanFenster& plan = f.window->planFenster();
            QTRY_COMPARE(QApplication::activeWindow(), &plan);
            plan.haupttabelle()->setFocus();
            QTest::keySequence(plan.haupttabelle(), taste);
            QVERIFY2(!plan.isVisible(), qPrintable(taste.toString()));
            QVERIFY(f.window->isVisible());
        }
        f.window->zeigePlan();
        QTRY_COMPARE(QApplication::activeWindow(), &f.window->planFenster());
        QTest::keySequence(f.window->planFenster().haupttabelle(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(!f.window->isVisible()); // the program ends with its form
    }

    void tabFocusMarkIsClearlyVisible()
    {
        WindowFixture f;
        QTabBar* tabs = f.window->findChild<PageTabs*>()->bar();
        f.edit("K_Summe").setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage ohne = tabs->grab().toImage();
        tabs->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage mit = tabs->grab().toImage();
        const qreal ratio = mit.devicePixelRatio();
        // The line around the current caption, each pixel against what was there.
        const QRect r =
            tabs->tabRect(tabs->currentIndex()).adjusted(3, 3, -3, -3); // as QPainter::drawRect draws it
        int rand = 0, deutlich = 0;
        auto pruefe = [&](int x, int y) {
            // The device pixels of one logical pixel (1.5 of them at scale 1.5).
            double best = 1;
            for (int dy = 0; dy < qCeil(ratio); ++dy)
                for (int dx = 0; dx < qCeil(ratio); ++dx) {
                    const QPoint p(qFloor(x * ratio) + dx, qFloor(y * ratio) + dy);
                    if (mit.rect().contains(p))
                        best = std::max(best, kontrast(farbe(mit.pixel(p)), farbe(ohne.pixel(p))));
                }
            ++rand;
            if (best >= Mindestkontrast)
                ++deutlich;
        };
        for (int x = r.left(); x <= r.right(); ++x) {
            pruefe(x, r.top());
            pruefe(x, r.bottom());
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            pruefe(r.left(), y);
            pruefe(r.right(), y);
        }
        QVERIFY2(deutlich >= rand * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(deutlich).arg(rand)));
        // Without the focus the tabs look as before.
        f.edit("K_Summe").setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QCOMPARE(tabs->grab().toImage(), ohne);
    }

    void hiddenResultTextInTooltipAndAccessibleValue()
    {
        WindowFixture f;
        // 3.5 % interest, 0.1 % repayment: paid off after more than a hundred years.
        tippe(f.edit("K_Zins"), QStringLiteral("3.5"));
        tippe(f.edit("K_Tilgung"), QStringLiteral("0.1"));
        QTest::keyClick(&f.edit("K_Tilgung"), Qt::Key_Return);
        FieldEdit& jahre = f.edit("K_Gesamt_Jahre");
        QCOMPARE(jahre.text().size(), 3);
        const int breite = jahre.width();
        QCOMPARE(jahre.toolTip(), jahre.text());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&jahre);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Value), jahre.text());
        QCOMPARE(jahre.width(), breite);
        // A text that fits has no tooltip.
        QVERIFY(f.text("K_Gesamt_Monate").size() <= 2);
        QCOMPARE(f.edit("K_Gesamt_Monate").toolTip(), QString());
    }
};

QTEST_MAIN(PlanFensterBedienungTest)
#include "plan_fenster_bedienung_test.moc"
