// The plan on paper: heading, totals, the chart and the tables, laid out by
// a text document so that long plans break across pages by themselves.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "plan_diagramm.h"
#include "plan_druck_html.h"
#include "plan_fenster.h"
#include "print_preview_loader.h"
#include "qt_text.h"
#include "schreibe_datei.h"

namespace pv {

void PlanFenster::druckeAuf(QPagedPaintDevice& geraet)
{
    aktualisieren();
    QTextDocument doc;
    QFont schrift = font();
    schrift.setPointSizeF(9);
    doc.setDefaultFont(schrift);
    doc.setPageSize(geraet.pageLayout().paintRect(QPageLayout::Point).size());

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

    doc.setHtml(qs(druckHtml(ansicht(), qRound(punkte.width()), qRound(punkte.height()))));
    doc.print(&geraet);
}

bool PlanFenster::druckeNachPdf(const QString& datei, QString* fehler)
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
        druckeAuf(pdf);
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
        QMessageBox::warning(
            this, windowTitle(),
            QStringLiteral("Die Druckvorschau ist nicht verf\u00FCgbar: %1.").arg(vorschau.fehler));
        return;
    }
    aktualisieren(); // the title names the plan shown
    const QString titel = windowTitle();
    vorschau.entry(
        this, &titel,
        [](void* fenster, QPagedPaintDevice* geraet) {
            static_cast<PlanFenster*>(fenster)->druckeAuf(*geraet);
        },
        this);
}

} // namespace pv
