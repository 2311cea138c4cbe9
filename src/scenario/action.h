#pragma once
// The user's actions, named once: every action of the scenario language is
// one row of the table below (its kind, its word, what follows the word, and
// whether only the window can play it). The scenario reader, both players
// (the window's and the form's), the monkey and the tests all take their
// kinds from here. A new action is a new row plus its handler in the player.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pv::replay {

// What follows an action's word on its line.
enum class Arguments {
    None,      // nothing (blanks at the end are ignored)
    Date,      // YYYY-MM-DD
    Field,     // one field name
    FieldText, // a field name, then TEXT verbatim to the end of the line
    Page,      // a page's caption
    Fields,    // field names, none for all
    PlanText,  // an input of the plan window, then TEXT
    File,      // a file name to the end of the line
    Offer,     // the letter of a stored offer, A to D
};

// Whether the toolkit-free player can play it too, or only the window has it.
enum class Scope { Both, WindowOnly };

// kind, word, arguments, scope.
#define PENNAVENTA_ACTIONS(X)                                                                                \
    X(Date, "date", Date, Both)                                                                              \
    X(Type, "type", FieldText, Both)                                                                         \
    X(Clear, "clear", Field, Both)                                                                           \
    X(Set, "set", FieldText, Both)                                                                           \
    X(Paste, "paste", FieldText, Both)                                                                       \
    X(Enter, "enter", Field, Both)                                                                           \
    X(Backspace, "backspace", Field, Both)                                                                   \
    X(Click, "click", Field, Both)                                                                           \
    X(Page, "page", Page, Both)                                                                              \
    X(Show, "show", Fields, Both)                                                                            \
    X(Model, "model", None, Both)                                                                            \
    X(Plan, "plan", PlanText, WindowOnly)                                                                    \
    X(Export, "export", File, WindowOnly)                                                                    \
    X(ExportJahre, "export-jahre", File, WindowOnly)                                                         \
    X(Shot, "shot", File, WindowOnly)                                                                        \
    X(ExportEntnahme, "export-entnahme", File, WindowOnly)                                                   \
    X(Kennzahlen, "kennzahlen", None, WindowOnly)                                                            \
    X(Angebot, "angebot", None, WindowOnly)                                                                  \
    X(AngebotEntfernen, "angebot-entfernen", Offer, WindowOnly)                                              \
    X(AngebotLaden, "angebot-laden", Offer, WindowOnly)                                                      \
    X(Vergleich, "vergleich", File, WindowOnly)                                                              \
    X(VergleichUrteil, "vergleich-urteil", None, WindowOnly)                                                 \
    X(Pdf, "pdf", File, WindowOnly)                                                                          \
    X(Speichern, "speichern", File, WindowOnly)                                                              \
    X(Oeffnen, "oeffnen", File, WindowOnly)                                                                  \
    /* The form's own paste, without the window's check: no scenario word. */                                \
    X(PasteUnchecked, "", FieldText, Both)

enum class Kind {
#define PENNAVENTA_ACTION_KIND(kind, word, arguments, scope) kind,
    PENNAVENTA_ACTIONS(PENNAVENTA_ACTION_KIND)
#undef PENNAVENTA_ACTION_KIND
};

struct ActionKind {
    Kind kind;
    std::string_view word; // empty: not part of the scenario language
    Arguments arguments;
    Scope scope;
};

inline constexpr ActionKind ActionKinds[] = {
#define PENNAVENTA_ACTION_ROW(kind, word, arguments, scope)                                                  \
    {Kind::kind, word, Arguments::arguments, Scope::scope},
    PENNAVENTA_ACTIONS(PENNAVENTA_ACTION_ROW)
#undef PENNAVENTA_ACTION_ROW
};

constexpr const ActionKind& actionKind(Kind kind)
{
    return ActionKinds[static_cast<int>(kind)];
}

// The row of a scenario word; nothing for an unknown word.
inline const ActionKind* actionKind(std::string_view word)
{
    if (word.empty())
        return nullptr;
    for (const ActionKind& row : ActionKinds)
        if (row.word == word)
            return &row;
    return nullptr;
}

// One action as read from a scenario line (or made by a test).
struct Action {
    Kind kind;
    int line = 0;
    std::string field;               // the field acted on; the page's caption for Page; Plan: the input
    std::string text;                // FieldText, PlanText: verbatim, UTF-8; File: the file's name
    std::vector<std::string> fields; // Fields: the fields named, none for all
};

} // namespace pv::replay
