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

// Page by page as a text document prints itself (its units scaled to the
// page, black text whatever the desktop's palette), with the foot below.
void seitenZeichnen(QPagedPaintDevice& geraet, QTextDocument& doc, QTextDocument& fuss, const QSizeF& seite)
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
        p.save();
        p.translate(0, -i * hoehe);
        const QRectF ausschnitt(0, i * hoehe, seite.width(), hoehe);
        p.setClipRect(ausschnitt);
        QAbstractTextDocumentLayout::PaintContext kontext;
        kontext.clip = ausschnitt;
        kontext.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, kontext);
        p.restore();

        fuss.setHtml(qs(seitenFussHtml(i + 1, seiten)));
        p.save();
        p.translate(0, seite.height() - fuss.size().height());
        QAbstractTextDocumentLayout::PaintContext fussKontext;
        fussKontext.palette.setColor(QPalette::Text, Qt::black);
        fuss.documentLayout()->draw(&p, fussKontext);
        p.restore();
    }
}

} // namespace

void druckePlan(QPagedPaintDevice& geraet, const PlanAnsicht& ansicht, const VergleichAnsicht* vergleich,
                const QFont& schrift, const Datum& gedruckt)
{
    QFont klein = schrift;
    klein.setPointSizeF(9);
    // The page in points; the foot of each page keeps two lines for "Seite 1 von 9".
    const QSizeF seite = geraet.pageLayout().paintRect(QPageLayout::Point).size();
    QTextDocument fuss;
    fuss.setDefaultFont(klein);
    fuss.setDocumentMargin(0);
    fuss.setTextWidth(seite.width());
    fuss.setHtml(qs(seitenFussHtml(99, 99)));
    const qreal fussHoehe = fuss.size().height() * 2;

    QTextDocument doc;
    doc.setDefaultFont(klein);
    doc.setPageSize(QSizeF(seite.width(), seite.height() - fussHoehe));
    const QSizeF punkte(doc.pageSize().width(), doc.pageSize().width() * 0.32);
    doc.addResource(QTextDocument::ImageResource, QUrl(qs(DiagrammBild)),
                    diagrammBild(punkte, ansicht.diagramm, klein));
    std::string text = druckHtml(ansicht, qRound(punkte.width()), qRound(punkte.height()), gedruckt);
    if (vergleich)
        text += vergleichHtml(*vergleich); // the stored offers on a page of their own
    doc.setHtml(qs(text));
    seitenZeichnen(geraet, doc, fuss, seite);
}

} // namespace pv
