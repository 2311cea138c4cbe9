/*
 * Gathers the edits of the Kredit, Sparen and Rente pages into one list and passes each key, text
 * change and click to the edit it concerns. A fault from a handler goes to the reporter, and the
 * edit that raised it is remembered. After every event, faulty or not, the registered observers
 * are called. Start values are written once, on the first activation, and modell() turns the model
 * into name and text pairs for comparison.
 */
#include "hauptfenster.h"

#include "format.h"

namespace pv {

THauptFenster::THauptFenster(Uhr heute, FaultReporter& reporter)
    : kontext(reporter), Kredit(kontext), Sparen(kontext), Rente(kontext), heute_(std::move(heute))
{
    // Rows are kept in page order (Kredit, Sparen, Rente), and felder_ follows the same order, so
    // feld() returns the first edit with a given name in that order.
    for (const auto* seite : {&Kredit.felder(), &Sparen.felder(), &Rente.felder()})
        zeilen_.insert(zeilen_.end(), seite->begin(), seite->end());
    for (const Feld& f : zeilen_)
        felder_.push_back(f.edit);
}

const std::vector<const Seite*>& THauptFenster::seiten()
{
    // Built once on the first call. Every later call returns the same four pages in tab order.
    static const std::vector<const Seite*> alle{&KreditBlatt::seite(), &RatenBlatt::seite(),
                                                &WertPapierBlatt::seite(), &infoSeite()};
    return alle;
}

void THauptFenster::FormActivate()
{
    // Later activations (back from another program, after a message box)
    // must never reset what the user typed.
    if (aktiviert_)
        return;
    aktiviert_ = true;
    mitFehlergrenze(kontext.reporter, [this] { SetzeStartwerte(); });
    melden();
}

namespace {
// Two characters for a date field: the first two digits, "0" in front below 10.
std::u16string datumsText(std::uint16_t v)
{
    // Keeps at most two characters of the number: 7 becomes "07", and 2026 becomes "20".
    std::u16string t = abgeschnitten(ganzzahlText(v), 2);
    return v < 10 ? u"0" + t : t;
}
} // namespace

void THauptFenster::SetzeStartwerte()
{
    Kredit.Kreditsumme = Real6(Extended(100000));
    Kredit.KreditZins = Real6(Extended(6));
    Kredit.KreditTilgung = Real6(Extended(2));
    Kredit.KreditRate = Real6::ausBytes({0x8A, 0xAE, 0x47, 0xE1, 0xAA, 0x26}); // 666.67 as stored
    Kredit.KreditJahre = 10;
    Kredit.KreditMonate = 0;

    Sparen.SparStartkapital = Real6();
    Sparen.SparRate = Real6();
    Sparen.SparZins = Real6();
    Sparen.SparEndkapital = Real6();
    Sparen.SparJahre = 0;
    Sparen.SparMonate = 0;

    Rente.RenteNominalwert = Real6(Extended(10000));
    Rente.RenteKaufkurs = Real6(Extended(100));
    Rente.RenteKaufpreis = Real6(Extended(10000));
    Rente.RenteNominalzins = Real6(Extended(6));
    Rente.RenteEffektivzins = Real6(Extended(6));

    const Datum d = heute_();
    Rente.RenteRestlaufzeitTage = 0;
    Rente.RenteRestlaufzeitJahre = 0;
    // A day of 31 is stored as 30, for both the purchase date and the due date.
    const auto tag = static_cast<std::uint16_t>(d.tag > 30 ? 30 : d.tag);
    Rente.RenteKaufTag = Rente.RenteFaelligTag = tag;
    Rente.RenteKaufMonat = Rente.RenteFaelligMonat = static_cast<std::uint16_t>(d.monat);
    // 16-bit arithmetic on purpose: a clock before 2000 wraps (1999 gives 65535).
    const auto jahr = static_cast<std::uint16_t>(d.jahr - 2000);
    Rente.RenteKaufJahr = Rente.RenteFaelligJahr = jahr;

    // Each write that changes a text runs that field's handler, nested here.
    Rente.R_tt1.setText(datumsText(Rente.RenteKaufTag));
    Rente.R_tt2.setText(datumsText(Rente.RenteFaelligTag));
    Rente.R_mm1.setText(datumsText(Rente.RenteKaufMonat));
    Rente.R_mm2.setText(datumsText(Rente.RenteFaelligMonat));
    Rente.R_jj1.setText(datumsText(Rente.RenteKaufJahr));
    Rente.R_jj2.setText(datumsText(Rente.RenteFaelligJahr));
}

void THauptFenster::taste(Edit& feld, char16_t& key)
{
    try {
        feld.tasteGedrueckt(key);
    } catch (const Fault& fault) {
        kontext.reporter.melde(fault);
        // If the key succeeds, the remembered field is left as it was.
        feldMitFehler_ = &feld;
    }
    melden();
}

void THauptFenster::textGeaendert(Edit& feld, std::u16string_view neu)
{
    // The field is marked before its handler runs and unmarked only after the handler returns, so
    // a fault leaves this field marked.
    feldMitFehler_ = &feld;
    mitFehlergrenze(kontext.reporter, [&] {
        feld.vomBenutzerGeaendert(neu);
        feldMitFehler_ = nullptr;
    });
    melden();
}

void THauptFenster::klick(Edit& feld)
{
    // A click computes nothing new unless it fails: only a fault counts.
    try {
        feld.geklickt();
    } catch (const Fault& fault) {
        kontext.reporter.melde(fault);
        feldMitFehler_ = &feld;
    }
    melden();
}

void THauptFenster::FormularChange()
{
    // Any change of the form reruns the change handler of Sparen's starting capital and nothing
    // else.
    mitFehlergrenze(kontext.reporter, [this] { Sparen.S_Startkapital.onChange(); });
    melden();
}

void THauptFenster::beobachte(std::function<void()> beobachter)
{
    beobachter_.push_back(std::move(beobachter));
}

void THauptFenster::melden()
{
    // Observers run in the order they were registered.
    for (const auto& b : beobachter_)
        b();
}

Edit* THauptFenster::feld(std::string_view name)
{
    // Linear search by name; returns nullptr for a name that no page has.
    for (Edit* e : felder_)
        if (e->name() == name)
            return e;
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> THauptFenster::modell() const
{
    std::vector<std::pair<std::string, std::string>> m;
    auto werte = [&m](const auto& blatt) {
        for (const auto& w : blatt.modellwerte())
            m.emplace_back(w.name, w.real6 ? (blatt.*w.real6).hex() : std::to_string(blatt.*w.ganz));
    };
    werte(Kredit);
    werte(Sparen);
    werte(Rente);
    m.emplace_back("Fehlercode", std::to_string(kontext.Fehlercode));
    m.emplace_back("Eingabetext", utf8(kontext.Eingabetext));
    return m;
}

} // namespace pv
