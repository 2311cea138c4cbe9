// The plan on paper: heading, totals, the chart and the tables, laid out by
// a text document so that long plans break across pages by themselves.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTableView>
#include <QTextDocument>
#include <QUrl>

#include "plan_diagramm.h"
#include "plan_fenster.h"
#include "plan_tabellen_modell.h"
#include "print_preview_loader.h"
#include "schreibe_datei.h"

namespace pv {

namespace {

QString html(const QString& s)
{
    return s.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

// `markiert`: the row to stand out (bold on yellow), or -1.
QString tabellenHtml(const Tabelle& t, int markiert = -1)
{
    QString h =
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><thead><tr>");
    for (const std::string& k : t.kopf)
        h += QStringLiteral("<th>") + html(QString::fromStdString(k)) + QStringLiteral("</th>");
    h += QStringLiteral("</tr></thead>");
    auto zeile = [&h](const std::vector<Zelle>& zellen, bool fett, bool gelb = false) {
        h += gelb ? QStringLiteral("<tr bgcolor=\"#fff3b0\">") : QStringLiteral("<tr>");
        for (const Zelle& z : zellen) {
            QString text = html(QString::fromStdString(z.anzeige('.')));
            if (fett)
                text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
            h += (z.istZahl() ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) + text +
                 QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>");
    };
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        const bool mark = static_cast<int>(i) == markiert;
        zeile(t.zeilen[i], mark, mark);
    }
    if (!t.summe.empty())
        zeile(t.summe, true);
    return h + QStringLiteral("</table>");
}

} // namespace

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
        zeichneDiagramm(p, QRectF(QPointF(0, 0), punkte), diagramm_->daten(), schrift);
    }
    bild.setDevicePixelRatio(faktor);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("plan://diagramm")), bild);

    QString h = QStringLiteral("<h2>") + html(windowTitle()) + QStringLiteral("</h2><p>") +
                html(kopf_->text()) + QStringLiteral("</p>");
    // The plan window's own inputs belong on paper too: they shape the plan.
    if (art() == Art::Kredit && !betrag_->text().isEmpty())
        h += QStringLiteral("<p>") +
             html(QStringLiteral("Sondertilgung %1 Euro je Jahr im Monat %2, von Jahr %3 bis Jahr %4")
                      .arg(betrag_->text(), monat_->text().isEmpty() ? QStringLiteral("12") : monat_->text(),
                           von_->text().isEmpty() ? QStringLiteral("1") : von_->text(),
                           bis_->text().isEmpty() ? QStringLiteral("100") : bis_->text())) +
             QStringLiteral("</p>");
    if (!meldung_->text().isEmpty())
        h += QStringLiteral("<p><b>") + html(meldung_->text()) + QStringLiteral("</b></p>");
    h += QStringLiteral("<p>") + html(summen_->text()) + QStringLiteral("</p><p><i>") +
         html(hinweis_->text()) + QStringLiteral("</i></p>");
    h += QStringLiteral("<p><img src=\"plan://diagramm\" width=\"%1\" height=\"%2\"></p>")
             .arg(qRound(punkte.width()))
             .arg(qRound(punkte.height()));
    const auto* jahre = static_cast<const PlanTabellenModell*>(jahre_->model());
    if (art() == Art::Kredit && !jahre->tabelle().zeilen.empty())
        h += QStringLiteral("<h3>Jahres\u00FCbersicht</h3>") + tabellenHtml(jahre->tabelle()) +
             QStringLiteral("<h3>Monate</h3>");
    const auto* haupt = static_cast<const PlanTabellenModell*>(haupt_->model());
    h += tabellenHtml(haupt->tabelle(), haupt->markiert());
    doc.setHtml(h);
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
