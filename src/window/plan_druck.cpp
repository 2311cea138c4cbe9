// The plan on paper: heading, date, totals, the chart and the tables, laid
// out by a text document so that long plans break across pages by
// themselves, and "Seite 1 von 9" at the foot of each page.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "fenster_texte.h"
#include "plan_diagramm.h"
#include "plan_druck_html.h"
#include "plan_fenster.h"
#include "print_preview_loader.h"
#include "qt_text.h"
#include "schreibe_datei.h"
#include "system_clock.h"

namespace pv {

void PlanFenster::druckeAuf(QPagedPaintDevice& geraet, const Datum& gedruckt)
{
    aktualisieren();
    QFont schrift = font();
    schrift.setPointSizeF(9);
    // The page in points; the foot of each page keeps two lines for "Seite 1 von 9".
    const QSizeF seite = geraet.pageLayout().paintRect(QPageLayout::Point).size();
    QTextDocument fuss;
    fuss.setDefaultFont(schrift);
    fuss.setDocumentMargin(0);
    fuss.setTextWidth(seite.width());
    fuss.setHtml(QStringLiteral("<p align=\"right\">%1</p>").arg(qs(seitenFuss(99, 99))));
    const qreal fussHoehe = fuss.size().height() * 2;

    QTextDocument doc;
    doc.setDefaultFont(schrift);
    doc.setPageSize(QSizeF(seite.width(), seite.height() - fussHoehe));

    // The chart as a picture at print resolution, so it stays sharp on paper.
    const QSizeF punkte(doc.pageSize().width(), doc.pageSize().width() * 0.32);
    const qreal faktor = 3; // about 216 dpi
    QImage bild((punkte * faktor).toSize(), QImage::Format_ARGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.scale(faktor, faktor);
        zeichneDiagramm(p, QRectF(QPointF(0, 0), punkte), ansicht().diagramm, schrift);
    }
    bild.setDevicePixelRatio(faktor);
    doc.addResource(QTextDocument::ImageResource, QUrl(qs(DiagrammBild)), bild);
    std::string text = druckHtml(ansicht(), qRound(punkte.width()), qRound(punkte.height()), gedruckt);
    if (ansicht().blatt == Blatt::Kredit)
        text += vergleichHtml(vergleich()); // the stored offers on a page of their own
    doc.setHtml(qs(text));

    // Page by page as a text document prints itself (its units scaled to the
    // page, black text whatever the desktop's palette), with the foot below.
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

        fuss.setHtml(QStringLiteral("<p align=\"right\">%1</p>").arg(qs(seitenFuss(i + 1, seiten))));
        p.save();
        p.translate(0, seite.height() - fuss.size().height());
        QAbstractTextDocumentLayout::PaintContext fussKontext;
        fussKontext.palette.setColor(QPalette::Text, Qt::black);
        fuss.documentLayout()->draw(&p, fussKontext);
        p.restore();
    }
}

bool PlanFenster::druckeNachPdf(const QString& datei, const Datum& gedruckt, QString* fehler)
{
    // Made in memory, then written whole or not at all: a file that cannot
    // be written is reported, and an older file of that name stays as it was.
    aktualisieren(); // the title names the plan shown
    QByteArray bytes;
    {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        // What a high-resolution printer writing PDF gave: A4, 1200 dpi.
        QPdfWriter pdf(&puffer);
        pdf.setResolution(1200);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(windowTitle());
        druckeAuf(pdf, gedruckt);
    }
    const std::optional<std::string> grund =
        schreibeDatei(QFile::encodeName(datei).toStdString(),
                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (grund && fehler)
        *fehler = QString::fromStdString(*grund);
    return !grund;
}

void PlanFenster::druckenMitVorschau(const QStringList& orte)
{
    const PrintPreviewLoad vorschau = loadPrintPreview(orte);
    if (!vorschau.entry) {
        QMessageBox::warning(this, windowTitle(),
                             qs(fenstertext::keineDruckvorschau(vorschau.fehler.toStdString())));
        return;
    }
    aktualisieren(); // the title names the plan shown
    const QString titel = windowTitle();
    vorschau.entry(
        this, &titel,
        [](void* fenster, QPagedPaintDevice* geraet) {
            static_cast<PlanFenster*>(fenster)->druckeAuf(*geraet, systemDate());
        },
        this);
}

} // namespace pv
