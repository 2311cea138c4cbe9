#include "help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace pv {

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Pennaventa – Hilfe"));
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("HilfeText"));
    text->setHtml(helpHtml());
    text->setAccessibleName(QStringLiteral("Hilfe"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    resize(460, 420);
}

QString HelpWindow::helpHtml()
{
    return QStringLiteral(
        "<h3>Pennaventa 2.0</h3>"
        "<p>Jede Eingabe wird sofort neu berechnet. Beträge in Euro, Zinssätze in Prozent pro Jahr; "
        "das Dezimalzeichen ist der Punkt (ein getipptes Komma wird zum Punkt).</p>"
        "<p><b>Kredit</b>: aus Kreditsumme, Nominalzins und Tilgung die Monatsrate, der Effektivzins, "
        "die Gesamtlaufzeit und die Restschuld nach der gewählten Laufzeit.<br>"
        "<b>Sparen</b>: aus Startkapital, monatlicher Rate, Zins und Laufzeit das Endkapital.<br>"
        "<b>Rente</b>: aus Nominalwert, Kaufkurs, Nominalzins und den Daten von Kauf und Fälligkeit "
        "der Kaufpreis und der Effektivzins (die Rendite bis zur Fälligkeit).</p>"
        "<p><b>Rote Beschriftungen</b> (Monatsrate, Endkapital, Kaufpreis) zeigen ein Ergebnis, in das "
        "man auch einen Wert tippen kann. Er wird übernommen, wenn man die Eingabetaste drückt oder in "
        "das Feld klickt; dann rechnet die Seite rückwärts (Kreditsumme, Rate, Nominalwert).</p>"
        "<p><b>Einfügen</b>: Eingefügter Text wird geprüft. Einheiten (€, EUR, %, p.a., Jahre, Monate), "
        "soweit sie zum Feld passen, Leerzeichen sowie Tausenderpunkte und Dezimalkomma werden "
        "verstanden: „1.500,00 €“ wird zu 1500.00, „300.000 €“ zu 300000, „3,125 %“ zu 3.125. Text, der "
        "keine Zahl ist, eine unpassende Einheit trägt oder zu lang ist, wird nicht eingefügt; das Feld "
        "bleibt, wie es war, es ertönt ein Signalton, und der Grund steht kurz am Feld.</p>"
        "<p><b>Pläne</b>: F9 oder der Eintrag „Tilgungsplan…“, „Sparplan…“ bzw. „Zahlungsplan…“ im "
        "Kontextmenü (rechte Maustaste, Umschalt+F10 oder Menütaste) öffnet neben dem Formular den Plan "
        "der gezeigten Seite: Kredit Monat für Monat und Jahr für Jahr (mit Sondertilgungen), Sparen "
        "Jahr für Jahr, Rente jede Zahlung mit ihrem Barwert je 100; dazu Summen und ein Diagramm. Der "
        "Plan folgt jeder Eingabe und ändert das Formular nie; F9 im Planfenster führt zurück.<br>"
        "<b>Exportieren…</b> schreibt den Plan als CSV-Datei für Tabellenkalkulationen (Semikolon, "
        "Dezimalkomma), <b>Jahresübersicht exportieren…</b> seine Jahre; <b>Drucken…</b> zeigt die "
        "Druckvorschau, <b>Als PDF…</b> speichert den Plan als PDF mit Druckdatum und Seitenzahlen.</p>"
        "<p><b>Tasten</b><br>"
        "Strg+A alles markieren, Strg+C kopieren, Strg+X ausschneiden, Strg+V einfügen, "
        "Strg+Z rückgängig<br>"
        "Strg+Umschalt+C Eingaben und Ergebnisse der Seite kopieren<br>"
        "Strg+Tab, Strg+Umschalt+Tab Seite wechseln; Tab nächstes Feld<br>"
        "F1 diese Hilfe; F9 Plan der Seite; Strg+Q oder Strg+W beenden<br>"
        "Rechtsklick neben die Felder: Plan, Hilfe, Über Pennaventa, Kopieren, Beenden</p>");
}

} // namespace pv
