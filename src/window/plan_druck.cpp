#include "plan_druck.h"

#include <algorithm>
#include <functional>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include "plan_diagramm.h"
#include "plan_druck_html.h"
#include "qt_text.h"
#include "tabellen_umbruch.h"

namespace pv {

namespace {

// The chart as a picture at print resolution, so it stays sharp on paper.
QImage diagrammBild(const QSizeF& punkte, const Diagramm& d, const QFont& schrift)
{
    const qreal faktor = 3; // about 216 dpi
    QImage bild((punkte * faktor).toSize(), QImage::Format_ARGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.scale(faktor, faktor);
        zeichneDiagramm(p, QRectF(QPointF(0, 0), punkte), d, schrift);
    }
    bild.setDevicePixelRatio(faktor);
    return bild;
}

// What every page carries besides the plan: the head (title and day) and
// the foot ("Seite 1 von 9"), each a small document of its own.
struct Seitenraender {
    QTextDocument kopf, fuss;
    qreal kopfHoehe = 0, fussHoehe = 0; // the room each keeps free on a page
};

void randZeichnen(QPainter& p, QTextDocument& rand, qreal oben)
{
    p.save();
    p.translate(0, oben);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.palette.setColor(QPalette::Text, Qt::black);
    rand.documentLayout()->draw(&p, kontext);
    p.restore();
}

// Page by page as a text document prints itself (its units scaled to the
// page, black text whatever the desktop's palette), between head and foot.
void seitenZeichnen(QPagedPaintDevice& geraet, QTextDocument& doc, Seitenraender& raender,
                    const QSizeF& seite)
{
    QPainter p(&geraet);
    if (!p.isActive())
        return;
    p.scale(geraet.width() / seite.width(), geraet.height() / seite.height());
    const int seiten = doc.pageCount();
    const qreal hoehe = doc.pageSize().height();
    for (int i = 0; i < seiten; ++i) {
        if (i > 0)
            geraet.newPage();
        randZeichnen(p, raender.kopf, 0);
        p.save();
        p.translate(0, raender.kopfHoehe - i * hoehe);
        const QRectF ausschnitt(0, i * hoehe, seite.width(), hoehe);
        p.setClipRect(ausschnitt);
        QAbstractTextDocumentLayout::PaintContext kontext;
        kontext.clip = ausschnitt;
        kontext.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, kontext);
        p.restore();

        raender.fuss.setHtml(qs(seitenFussHtml(i + 1, seiten)));
        randZeichnen(p, raender.fuss, seite.height() - raender.fuss.size().height());
    }
}

// The page each printed row of the plan's tables landed on, table by table
// as `druckTabellen` gives them: a table broken by `umbrueche` is one piece
// of rich text per part, each under its own head row.
std::vector<std::vector<int>> zeilenSeiten(QTextDocument& doc, const Umbrueche& umbrueche,
                                           std::size_t tabellen)
{
    std::vector<QTextTable*> teile;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(f))
            teile.push_back(t);
    const qreal hoehe = doc.pageSize().height();
    auto* layout = doc.documentLayout();
    std::vector<std::vector<int>> seiten(tabellen);
    std::size_t teil = 0;
    for (std::size_t t = 0; t < tabellen; ++t) {
        const auto& u = umbrueche[t];
        const auto stuecke = 1 + std::count_if(u.begin(), u.end(), [](int z) { return z > 0; });
        for (long s = 0; s < stuecke && teil < teile.size(); ++s, ++teil) {
            QTextTable* tab = teile[teil];
            for (int r = tab->format().headerRowCount(); r < tab->rows(); ++r) {
                const QRectF rect =
                    layout->blockBoundingRect(tab->cellAt(r, 0).firstCursorPosition().block());
                seiten[t].push_back(static_cast<int>(rect.top() / hoehe));
            }
        }
    }
    return seiten;
}

// Lays the plan out and moves the pages' beginnings within its tables until
// no table begins too short at a page's foot and no sum row stands alone.
void planSetzen(QTextDocument& doc, const PlanAnsicht& ansicht, const std::string& anhang,
                const std::function<std::string(const Umbrueche&)>& html)
{
    const std::vector<const Tabelle*> tabellen = druckTabellen(ansicht);
    Umbrueche umbrueche(tabellen.size());
    for (std::size_t runde = 0; runde <= 2 * tabellen.size(); ++runde) {
        doc.setHtml(qs(html(umbrueche) + anhang));
        const auto seiten = zeilenSeiten(doc, umbrueche, tabellen.size());
        bool fertig = true;
        for (std::size_t t = 0; t < tabellen.size() && fertig; ++t) {
            const int vor = erzwungenerUmbruch(seiten[t], !tabellen[t]->summe.empty());
            auto& u = umbrueche[t];
            if (vor >= 0 && std::find(u.begin(), u.end(), vor) == u.end()) {
                u.push_back(vor);
                fertig = false;
            }
        }
        if (fertig)
            return;
    }
}

} // namespace

void druckePlan(QPagedPaintDevice& geraet, const PlanAnsicht& ansicht, const VergleichAnsicht* vergleich,
                const QFont& schrift, const Datum& gedruckt)
{
    QFont klein = schrift;
    klein.setPointSizeF(9);
    // The page in points; head and foot keep two lines each.
    const QSizeF seite = geraet.pageLayout().paintRect(QPageLayout::Point).size();
    Seitenraender raender;
    for (QTextDocument* rand : {&raender.kopf, &raender.fuss}) {
        rand->setDefaultFont(klein);
        rand->setDocumentMargin(0);
        rand->setTextWidth(seite.width());
    }
    raender.kopf.setHtml(qs(seitenKopfHtml(ansicht.titel, gedruckt)));
    raender.kopfHoehe = raender.kopf.size().height() * 2;
    raender.fuss.setHtml(qs(seitenFussHtml(99, 99)));
    raender.fussHoehe = raender.fuss.size().height() * 2;

    QTextDocument doc;
    doc.setDefaultFont(klein);
    doc.setPageSize(QSizeF(seite.width(), seite.height() - raender.kopfHoehe - raender.fussHoehe));
    const QSizeF punkte(doc.pageSize().width(), doc.pageSize().width() * 0.32);
    doc.addResource(QTextDocument::ImageResource, QUrl(qs(DiagrammBild)),
                    diagrammBild(punkte, ansicht.diagramm, klein));
    // The stored offers follow on a page of their own.
    const std::string anhang = vergleich ? vergleichHtml(*vergleich) : std::string();
    planSetzen(doc, ansicht, anhang, [&](const Umbrueche& u) {
        return druckHtml(ansicht, qRound(punkte.width()), qRound(punkte.height()), gedruckt, u);
    });
    seitenZeichnen(geraet, doc, raender, seite);
}

} // namespace pv
