// What leaves the plan window: the CSV exports, the printout and the PDF,
// each from the view shown (computed again only when an input changed
// since, so the tables keep their selection and scroll position), and the
// dialogs of their buttons; the offers, forwarded to their bar.
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPdfWriter>

#include "angebots_leiste.h"
#include "fenster_texte.h"
#include "plan_druck.h"
#include "plan_fenster.h"
#include "print_preview_loader.h"
#include "qt_text.h"
#include "schreibe_datei.h"
#include "system_clock.h"

namespace pv {

namespace {

// Written whole or not at all; an older file of that name stays as it was.
bool schreibe(const QString& datei, std::string_view text, QString* fehler)
{
    const std::optional<std::string> grund = schreibeDatei(QFile::encodeName(datei).toStdString(), text);
    if (grund && fehler)
        *fehler = QString::fromStdString(*grund);
    return !grund;
}

} // namespace

std::string PlanFenster::csv()
{
    return planCsv(aktuell());
}

std::string PlanFenster::jahreCsv()
{
    return jahresCsv(aktuell());
}

bool PlanFenster::exportiere(const QString& datei, QString* fehler)
{
    return schreibe(datei, csv(), fehler);
}

bool PlanFenster::exportiereJahre(const QString& datei, QString* fehler)
{
    return schreibe(datei, jahreCsv(), fehler);
}

bool PlanFenster::exportiereNeben(const QString& datei, QString* fehler)
{
    const Ergebnis<std::string> csv = nebenCsv(aktuell());
    if (!csv) {
        if (fehler)
            *fehler = qs(csv.grund());
        return false;
    }
    return schreibe(datei, *csv, fehler);
}

void PlanFenster::druckeAuf(QPagedPaintDevice& geraet, const Datum& gedruckt)
{
    const PlanAnsicht& a = aktuell();
    const VergleichAnsicht v = vergleich();
    druckePlan(geraet, a, a.blatt == Blatt::Kredit ? &v : nullptr, font(), gedruckt);
}

bool PlanFenster::druckeNachPdf(const QString& datei, const Datum& gedruckt, QString* fehler)
{
    // Made in memory, then written whole or not at all: a file that cannot
    // be written is reported, and an older file of that name stays as it was.
    aktuell(); // the title names the plan shown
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
    return schreibe(datei, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    fehler);
}

void PlanFenster::druckenMitVorschau(const QStringList& orte)
{
    const PrintPreviewLoad vorschau = loadPrintPreview(orte);
    if (!vorschau.entry) {
        QMessageBox::warning(this, windowTitle(),
                             qs(fenstertext::keineDruckvorschau(vorschau.fehler.toStdString())));
        return;
    }
    aktuell(); // the title names the plan shown
    const QString titel = windowTitle();
    vorschau.entry(
        this, &titel,
        [](void* fenster, QPagedPaintDevice* geraet) {
            static_cast<PlanFenster*>(fenster)->druckeAuf(*geraet, systemDate());
        },
        this);
}

void PlanFenster::meldeNichtGeschrieben(const QString& datei, const QString& fehler)
{
    QMessageBox::warning(this, windowTitle(),
                         qs(fenstertext::nichtGeschrieben(datei.toStdString(), fehler.toStdString())));
}

void PlanFenster::exportierenMitDialog(bool jahre)
{
    const QString vorschlag = qs(fenstertext::dateiVorschlag(
        aktuell().blatt, jahre ? fenstertext::Ausgabe::Jahre : fenstertext::Ausgabe::Plan));
    const QString datei = QFileDialog::getSaveFileName(
        this, qs(jahre ? fenstertext::JahreExportierenTitel : fenstertext::PlanExportierenTitel), vorschlag,
        qs(fenstertext::CsvFilter));
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!(jahre ? exportiereJahre(datei, &fehler) : exportiere(datei, &fehler)))
        meldeNichtGeschrieben(datei, fehler);
}

void PlanFenster::nebenExportierenMitDialog()
{
    const PlanAnsicht& a = aktuell();
    if (!a.neben)
        return;
    const QString datei =
        QFileDialog::getSaveFileName(this, qs(fenstertext::exportierenTitel(a.neben->titel)),
                                     qs(a.neben->dateiname), qs(fenstertext::CsvFilter));
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!exportiereNeben(datei, &fehler))
        meldeNichtGeschrieben(datei, fehler);
}

void PlanFenster::pdfMitDialog()
{
    const QString vorschlag = qs(fenstertext::dateiVorschlag(aktuell().blatt, fenstertext::Ausgabe::Pdf));
    const QString datei =
        QFileDialog::getSaveFileName(this, qs(fenstertext::PdfTitel), vorschlag, qs(fenstertext::PdfFilter));
    QString fehler;
    if (!datei.isEmpty() && !druckeNachPdf(datei, systemDate(), &fehler))
        meldeNichtGeschrieben(datei, fehler);
}

Ergebnis<char> PlanFenster::angebotMerken()
{
    return angebote_->angebotMerken();
}

std::string PlanFenster::angebotEntfernen(std::string_view buchstabe)
{
    return angebote_->angebotEntfernen(buchstabe);
}

std::string PlanFenster::angebotLaden(std::string_view buchstabe)
{
    return angebote_->angebotLaden(buchstabe);
}

VergleichAnsicht PlanFenster::vergleich() const
{
    return angebote_->vergleich();
}

bool PlanFenster::exportiereVergleich(const QString& datei, QString* fehler)
{
    return angebote_->exportiereVergleich(datei, fehler);
}

void PlanFenster::zeigeVergleich()
{
    angebote_->zeigeVergleich();
}

VergleichFenster* PlanFenster::vergleichFenster() const
{
    return angebote_->vergleichFenster();
}

} // namespace pv
