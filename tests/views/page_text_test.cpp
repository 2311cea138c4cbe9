// What "Alle Ergebnisse kopieren" copies: the shown page's fields in words,
// a date as one line, the Info page's text.
#include <gtest/gtest.h>

#include "blatt.h"
#include "form_driver.h"
#include "page_text.h"

namespace pv::test {
namespace {

TEST(PageText, LoanPageAsCaptionValueUnitLines)
{
    // Activating the form makes each page compute from its default inputs, so the loan page
    // already shows a rate and a balance to copy.
    FormDriver d;
    d.form().FormActivate();
    // Each field gives one line of caption, its text as the field holds it, and its unit; a
    // duration yields two lines under the same caption, one for years and one for months.
    EXPECT_EQ(shownPageText(d.form(), Blatt::Kredit), "Kreditsumme 100000.00 Euro\n"
                                                      "Nominalzins 6.00 % p.a.\n"
                                                      "Effektivzins 6.17 % p.a.\n"
                                                      "Tilgung 2.00 % p.a.\n"
                                                      "Monatsrate 666.67 Euro\n"
                                                      "Gesamtlaufzeit 23 Jahre\n"
                                                      "Gesamtlaufzeit 2 Monate\n"
                                                      "Nach Laufzeit 10 Jahre\n"
                                                      "Nach Laufzeit 0 Monate\n"
                                                      "Restschuld 72686.23 Euro\n");
}

TEST(PageText, ValuesAreTrimmedAndADateIsOneLine)
{
    FormDriver d;
    d.form().FormActivate();
    d.einfuegen("R_Nominalwert", " 5000 "); // no key filter: the blanks stay in the field
    const std::string text = shownPageText(d.form(), Blatt::Rente);
    // Only the first line is checked: the blanks pasted around 5000 are trimmed from the copied
    // value.
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Nominalwert 5000 Euro\n");
    // Kaufdatum and Fälligkeit each come out as a single line holding the whole date, one directly
    // after the other.
    EXPECT_NE(text.find("\nKaufdatum 05.05.02\nF\u00E4lligkeit 05.05.02\n"), std::string::npos) << text;
}

TEST(PageText, InfoPageGivesItsText)
{
    FormDriver d;
    // The Info page is read without FormActivate; its text must start with the program's title
    // line and end with a newline like the other pages.
    const std::string text = shownPageText(d.form(), Blatt::Info);
    EXPECT_EQ(text.rfind("Pennaventa 2.0 - ", 0), 0u) << text;
    EXPECT_EQ(text.back(), '\n');
}

} // namespace
} // namespace pv::test
