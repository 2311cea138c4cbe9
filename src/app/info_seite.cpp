#include "hauptfenster.h"

namespace pv {

namespace {
// Line 1 is the program's title; the campaign, its address, the place and
// the e-mail address are the program's own inventions, short enough that no
// line wraps in the memo (it has no scroll bars, so a wrapped last line would
// be hidden).
constexpr std::string_view InfoText = "Pennaventa 2.0 - Finanzmathematik für jeden Tag\n"
                                      "\n"
                                      "Dieses Programm wurde von mir ausführlich getestet.\n"
                                      "Da jedoch fast keine Software ohne Fehler ist, kann\n"
                                      "ich als Verfasser keinerlei Garantie für die damit\n"
                                      "ermittelten Daten geben!\n"
                                      "\n"
                                      "Falls Sie das Programm öfters verwenden wollen,\n"
                                      "so bitte ich Sie um eine angemessene Spende an\n"
                                      "die Aktion \"Brunnen für Morgen\". Informationen \n"
                                      "dazu finden Sie unter brunnen-morgen.example.\n"
                                      "\n"
                                      "Ich würde mich außerdem sehr über konstruktive\n"
                                      "Kritik, Verbesserungsvorschläge und Hinweise auf\n"
                                      "Fehler freuen.\n"
                                      "\n"
                                      "Sommerfeldern im Mai 2002,       autor@example.org     ";

// clang-format off
constexpr Steuerelement InfoMemo[] = {
    {.name = "Info", .art = Art::Memo, .text = InfoText, .left = 0, .top = 0, .width = 315, .height = 241,
     .schriftPx = 11, .readOnly = true, .tabOrder = 0},
};
// clang-format on
} // namespace

const Seite& THauptFenster::infoSeite()
{
    static const Seite seite{"InfoBlatt", "Info", 13, InfoMemo};
    return seite;
}

} // namespace pv
