/*
 * Reads a number that is typed or pasted as a person writes it. zahlImText picks the first line
 * that holds text, refuses several values, splits off a unit with teileEinheit and runs the checks
 * in einwand on the number part. deutscheZahl then turns that part into digits with a point as the
 * decimal separator and no group separators, and nachkommastellen counts the decimals of such a
 * result. The results hold views into the caller's text, so that text must outlive them.
 */
#include "deutsche_zahl.h"

#include <algorithm>
#include <array>

namespace pv {

namespace {

bool istLeerraum(char16_t c)
{
    // Besides space and tab, no-break space and narrow no-break space count as blanks, so they can
    // also group digits.
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F';
}

bool istZiffer(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

char16_t klein(char16_t c)
{
    // Only ASCII letters are folded; every unit in the table is ASCII except "€", which has no
    // case.
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool gleichOhneFall(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i]))
            return false;
    return true;
}

bool istZeilenende(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

bool istRand(char16_t c)
{
    return istLeerraum(c) || istZeilenende(c);
}

std::u16string_view ohneLeerraum(std::u16string_view s)
{
    while (!s.empty() && istRand(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && istRand(s.back()))
        s.remove_suffix(1);
    return s;
}

bool nurLeerraum(std::u16string_view s)
{
    for (char16_t c : s)
        if (!istRand(c))
            return false;
    return true;
}

// The line that holds the text: empty lines before it skipped, blanks and
// line breaks after it dropped; blanks at its start stay.
std::u16string_view ersteVolleZeile(std::u16string_view s)
{
    // Each pass finds the first line end; while the line before it holds only blanks, that line
    // and its break are dropped. "\r\n" takes two passes. Example: "  \r\n 5 €\n" gives " 5 €".
    // Text after the first full line stays, so zahlImText can refuse it.
    for (std::size_t ende = s.find_first_of(u"\r\n"); ende != s.npos; ende = s.find_first_of(u"\r\n")) {
        if (!nurLeerraum(s.substr(0, ende)))
            break;
        s.remove_prefix(ende + 1);
    }
    while (!s.empty() && istRand(s.back()))
        s.remove_suffix(1);
    return s;
}

struct Einheitentext {
    std::u16string_view text;
    Einheit art;
};

// Longer units first, so "% p.a." is not read as "p.a.", "Euro" not as
// "EUR" and "Jahre" not as "Jahr".
constexpr std::array<Einheitentext, 10> Einheiten = {{
    {u"% p.a.", Einheit::Prozent},
    {u"Monate", Einheit::Monate},
    {u"Jahre", Einheit::Jahre},
    {u"Monat", Einheit::Monate},
    {u"Euro", Einheit::Euro},
    {u"p.a.", Einheit::Prozent},
    {u"Jahr", Einheit::Jahre},
    {u"EUR", Einheit::Euro},
    {u"€", Einheit::Euro},
    {u"%", Einheit::Prozent},
}};

std::u16string ohneZwischenraeume(std::u16string_view s)
{
    std::u16string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool trenner = istLeerraum(s[i]) || s[i] == u'\'';
        // A blank or "'" is dropped only when a digit stands on each side: "250 000" becomes
        // "250000", while "'5" keeps its apostrophe. "12 34" would become "1234" here, but
        // zahlImText has already refused it.
        if (trenner && i > 0 && i + 1 < s.size() && istZiffer(s[i - 1]) && istZiffer(s[i + 1]))
            continue;
        out += s[i];
    }
    return out;
}

// Drops the group separator `g` from `teil` when every group after the first
// has exactly three digits; nothing when not.
std::optional<std::u16string> ohneGruppen(std::u16string_view teil, char16_t g)
{
    std::u16string out;
    std::size_t start = 0;
    bool erste = true;
    for (;;) {
        // The first group may have any length and is not checked for digits. Example with ".":
        // "1.234.567" gives "1234567", "1.23.456" gives nothing. An empty part gives an empty
        // string.
        const std::size_t ende = teil.find(g, start);
        const std::u16string_view gruppe =
            teil.substr(start, ende == std::u16string_view::npos ? teil.npos : ende - start);
        if (!erste) {
            if (gruppe.size() != 3)
                return std::nullopt;
            for (char16_t c : gruppe)
                if (!istZiffer(c))
                    return std::nullopt;
        }
        out += gruppe;
        if (ende == std::u16string_view::npos)
            return out;
        erste = false;
        start = ende + 1;
    }
}

std::size_t anzahl(std::u16string_view s, char16_t c)
{
    std::size_t n = 0;
    for (char16_t x : s)
        n += x == c;
    return n;
}

bool gruppiertTausender(Feldsinn sinn)
{
    // A lone separator is a decimal point in rates and plain numbers and a thousands mark in
    // amounts, years, months and date parts.
    return sinn != Feldsinn::Satz && sinn != Feldsinn::Zahl;
}

bool istGruppenzeichen(char16_t c)
{
    return istLeerraum(c) || c == u'\'';
}

std::size_t ziffernAb(std::u16string_view s, std::size_t i)
{
    std::size_t n = 0;
    while (i + n < s.size() && istZiffer(s[i + n]))
        ++n;
    return n;
}

// Blanks and "'" between digits group thousands, nothing else: the digits
// after each must be three, those before the first one to three, and none
// of them decimals. "12 34" is two numbers, not 1234.
bool gruppenDreierweise(std::u16string_view s)
{
    // Only a blank or "'" with a digit on each side is tested. "1 234 567" passes, "12 34" fails
    // (two digits after it), "1234 567" fails (four before), "0,5 000" fails because the digits
    // before it are decimals.
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        if (!istGruppenzeichen(s[i]) || !istZiffer(s[i - 1]) || !istZiffer(s[i + 1]))
            continue;
        std::size_t anfang = i;
        while (anfang > 0 && istZiffer(s[anfang - 1]))
            --anfang;
        const std::size_t vor = i - anfang;
        const bool nachGruppe = anfang >= 2 && istGruppenzeichen(s[anfang - 1]) && istZiffer(s[anfang - 2]);
        const bool nachTrenner = anfang > 0 && (s[anfang - 1] == u'.' || s[anfang - 1] == u',');
        if (ziffernAb(s, i + 1) != 3 || vor > 3 || (nachGruppe && vor != 3) || nachTrenner)
            return false;
    }
    return true;
}

// "e5" and "-e5": an exponent with no digits before it.
bool exponentOhneZiffern(std::u16string_view s)
{
    // Looks only at the first "e" or "E". "-e5" and "e+5" are true; "1e5" is false, and so is a
    // lone "e", because no digit follows it.
    const std::size_t e = s.find_first_of(u"eE");
    if (e == s.npos || e + 1 >= s.size())
        return false;
    for (std::size_t i = 0; i < e; ++i)
        if (istZiffer(s[i]))
            return false;
    const char16_t danach = s[e + 1];
    return istZiffer(danach) ||
           ((danach == u'+' || danach == u'-') && e + 2 < s.size() && istZiffer(s[e + 2]));
}

// "03.2024", "3/2024", "05.05.2002", "5.5.02": a month or a day, not an amount.
bool monatOderDatum(std::u16string_view s)
{
    std::size_t teile[3] = {0, 0, 0};
    std::size_t laenge[3] = {0, 0, 0};
    std::size_t n = 0;
    // A fourth part, a sixth digit in a part or any other character means no date. Traces:
    // "03.2024" gives month 3 and year 2024, so true; "5.5.02" is true; "300.000" is false (300 is
    // no month); "1.500" is false (the year has three digits).
    for (char16_t c : s) {
        if (c == u'.' || c == u'/') {
            if (++n == 3)
                return false;
        } else if (istZiffer(c) && laenge[n] < 5) {
            teile[n] = teile[n] * 10 + static_cast<std::size_t>(c - u'0');
            ++laenge[n];
        } else {
            return false;
        }
    }
    const auto monat = [](std::size_t wert, std::size_t stellen) {
        return stellen >= 1 && stellen <= 2 && wert >= 1 && wert <= 12;
    };
    if (n == 1)
        return monat(teile[0], laenge[0]) && laenge[1] == 4 && teile[1] >= 1900 && teile[1] <= 2199;
    return n == 2 && laenge[0] >= 1 && laenge[0] <= 2 && teile[0] >= 1 && teile[0] <= 31 &&
           monat(teile[1], laenge[1]) && (laenge[2] == 2 || laenge[2] == 4);
}

Ergebnis<void> einwand(std::u16string_view zahl, Feldsinn sinn)
{
    // The checks run in this order and the first one that fails gives the reason; only amounts are
    // refused for looking like a date.
    if (!gruppenDreierweise(zahl))
        return Grund{"Leerzeichen trennen nur Dreiergruppen von Ziffern (wie in 250 000)"};
    if (exponentOhneZiffern(zahl))
        return Grund{"Vor dem Exponenten fehlen Ziffern"};
    if (zahl.find(u'$') != zahl.npos)
        return Grund{"Hexadezimale Zahlen gelten hier nicht"};
    if (sinn == Feldsinn::Betrag && monatOderDatum(zahl))
        return Grund{"Ein Monat oder Datum ist kein Betrag"};
    return {};
}

} // namespace

ZahlUndEinheit teileEinheit(std::u16string_view text)
{
    const std::u16string_view s = ohneLeerraum(text);
    // Suffixes are tried first, in table order, so the longest form wins: "12 Jahre" matches
    // "Jahre", not "Jahr". Only then prefixes: "EUR 300.000" gives number "300.000" and unit
    // "EUR". Both results are views into `text`.
    for (const Einheitentext& e : Einheiten)
        if (s.size() >= e.text.size() && gleichOhneFall(s.substr(s.size() - e.text.size()), e.text))
            return {ohneLeerraum(s.substr(0, s.size() - e.text.size())), s.substr(s.size() - e.text.size()),
                    e.art};
    for (const Einheitentext& e : Einheiten)
        if (s.size() >= e.text.size() && gleichOhneFall(s.substr(0, e.text.size()), e.text))
            return {ohneLeerraum(s.substr(e.text.size())), s.substr(0, e.text.size()), e.art};
    // With no unit, the whole trimmed text is the number and the kind is Keine.
    return {s, {}, Einheit::Keine};
}

bool einheitPasst(Einheit einheit, Feldsinn sinn)
{
    switch (einheit) {
    case Einheit::Keine:
        return true;
    case Einheit::Euro:
        return sinn == Feldsinn::Betrag;
    case Einheit::Prozent:
        return sinn == Feldsinn::Satz;
    case Einheit::Jahre:
        return sinn == Feldsinn::Jahre;
    case Einheit::Monate:
        return sinn == Feldsinn::Monate;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

std::string wasDasFeldNimmt(Feldsinn sinn)
{
    switch (sinn) {
    case Feldsinn::Betrag:
        return "einen Betrag in Euro";
    case Feldsinn::Satz:
        return "einen Satz in Prozent";
    case Feldsinn::Jahre:
        return "eine Zahl von Jahren";
    case Feldsinn::Monate:
        return "eine Zahl von Monaten";
    case Feldsinn::Datumsteil:
        return "einen Teil eines Datums, ohne Einheit";
    case Feldsinn::Zahl:
        break;
    }
    return "eine Zahl ohne Einheit";
}

bool einzelnerTrenner(std::u16string_view zahl)
{
    // After an optional sign it needs 1 to 3 digits, the separator and exactly 3 digits, with no
    // leading 0. "300.000" and "+2,000" are true; "0,500", "1.5" and "1234.567" are false. A
    // second separator among the last three is not a digit, so the result is false.
    if (!zahl.empty() && (zahl.front() == u'+' || zahl.front() == u'-'))
        zahl.remove_prefix(1);
    const std::size_t trenner = zahl.find_first_of(u".,");
    if (trenner == std::u16string_view::npos || trenner < 1 || trenner > 3 || zahl.size() != trenner + 4)
        return false;
    if (zahl.front() == u'0')
        return false;
    for (std::size_t i = 0; i < zahl.size(); ++i)
        if (i != trenner && !istZiffer(zahl[i]))
            return false;
    return true;
}

std::optional<std::u16string> deutscheZahl(std::u16string_view zahl, Feldsinn sinn)
{
    std::u16string s = ohneZwischenraeume(zahl);

    // Blanks were dropped first, so "300 000" never reaches this case. Example: "1.500" gives
    // "1500" in an amount and "1.500" in a rate.
    if (einzelnerTrenner(s)) {
        const std::size_t trenner = s.find_first_of(u".,");
        if (gruppiertTausender(sinn))
            s.erase(trenner, 1);
        else
            s[trenner] = u'.';
        return s;
    }

    const std::size_t punkte = anzahl(s, u'.');
    const std::size_t kommas = anzahl(s, u',');
    char16_t dezimal = 0;
    char16_t gruppe = 0;
    // "1.234,56" takes "," as decimal and "." as group; "1.2,3,4" has two commas after the last
    // point and is refused.
    if (punkte > 0 && kommas > 0) {
        // The separator that comes last is the decimal one.
        const bool kommaZuletzt = s.rfind(u',') > s.rfind(u'.');
        dezimal = kommaZuletzt ? u',' : u'.';
        gruppe = kommaZuletzt ? u'.' : u',';
        if (anzahl(s, dezimal) != 1)
            return std::nullopt;
    } else if (kommas == 1) {
        dezimal = u',';
    } else if (kommas > 1) {
        gruppe = u',';
    } else if (punkte > 1) {
        gruppe = u'.';
    }

    if (gruppe != 0) {
        // Group separators are removed only before the decimal separator; everything from it
        // onward is kept as it stands.
        const std::size_t komma = dezimal != 0 ? s.find(dezimal) : s.size();
        const auto ganz = ohneGruppen(std::u16string_view(s).substr(0, komma), gruppe);
        if (!ganz)
            return std::nullopt;
        s = *ganz + s.substr(komma);
    }
    if (dezimal != 0)
        s[s.find(dezimal)] = u'.';
    return s;
}

Ergebnis<ZahlImText> zahlImText(std::u16string_view text, Feldsinn sinn)
{
    // An empty line means the text held nothing but blanks and line breaks.
    const std::u16string_view zeile = ersteVolleZeile(text);
    if (zeile.empty())
        return Grund{"Nichts zum Einf\u00FCgen: nur Leerzeichen"};
    // A tab inside the line means two table cells; "5\n6" still holds its inner break and is
    // refused here.
    if (ohneLeerraum(zeile).find_first_of(u"\t\r\n") != std::u16string_view::npos)
        return Grund{"Mehrere Werte \u2013 bitte nur eine Zahl"};
    const ZahlUndEinheit teile = teileEinheit(zeile);
    // Only the number part is checked; whether the unit fits the field is left to the caller, who
    // can use einheitPasst.
    if (const Ergebnis<void> geprueft = einwand(teile.zahl, sinn); !geprueft)
        return Grund{geprueft.grund()};
    return ZahlImText{zeile, teile};
}

int nachkommastellen(std::u16string_view zahl)
{
    // Traces: "1.2345" gives 4; "1.500" gives 1; "1.5e-3" gives 1 - (-3) = 4; "1.2e5" gives 0.
    const std::size_t e = zahl.find_first_of(u"eE");
    const std::u16string_view mantisse = zahl.substr(0, e);
    long long exponent = 0;
    if (e != zahl.npos) {
        std::size_t i = e + 1;
        const bool minus = i < zahl.size() && zahl[i] == u'-';
        // A sign after the "e" is skipped; the exponent is capped at 100000 while it is read, so a
        // long exponent cannot overflow.
        i += i < zahl.size() && (zahl[i] == u'-' || zahl[i] == u'+');
        for (; i < zahl.size() && istZiffer(zahl[i]); ++i)
            exponent = std::min(exponent * 10 + (zahl[i] - u'0'), 100000LL);
        exponent = minus ? -exponent : exponent;
    }
    const std::size_t punkt = mantisse.find(u'.');
    long long stellen = punkt == mantisse.npos ? 0 : static_cast<long long>(mantisse.size() - punkt - 1);
    // Zeros at the end of the digits hold nothing, wherever the point stands.
    bool ziffer = false;
    // Each trailing zero takes away one place, even left of the point: "1200e-3" gives 0 - 2 + 3 =
    // 1. A sign stops the walk. If no digit other than 0 is found, the value has no decimals.
    for (std::size_t i = mantisse.size(); i-- > 0;) {
        if (mantisse[i] == u'.')
            continue;
        if (!istZiffer(mantisse[i]))
            break;
        if (mantisse[i] != u'0') {
            ziffer = true;
            break;
        }
        --stellen;
    }
    if (!ziffer)
        return 0;
    // A negative count (a whole number such as "100") is clamped to 0.
    return static_cast<int>(std::clamp(stellen - exponent, 0LL, 100000LL));
}

} // namespace pv
