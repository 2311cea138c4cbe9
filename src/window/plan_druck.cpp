#include "plan_druck.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include "plan_diagramm.h"
#include "plan_druck_html.h"
#include "qt_text.h"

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
    std::string text = druckHtml(ansicht, qRound(punkte.width()), qRound(punkte.height()), gedruckt);
    if (vergleich)
        text += vergleichHtml(*vergleich); // the stored offers on a page of their own
    doc.setHtml(qs(text));
    seitenZeichnen(geraet, doc, raender, seite);
}

} // namespace pv
