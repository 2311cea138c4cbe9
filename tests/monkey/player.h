#pragma once
// Plays an action on the form through the form driver's single-line edit: a
// key at the caret or over the selection, a paste, a clear, a click; and the
// page changes, with the page the user sees.

#include <memory>
#include <string>

#include "form_driver.h"
#include "form_fields.h"
#include "monkey.h"

namespace pv::monkey {

class Player {
public:
    Player() : form_(std::make_unique<FormDriver>()) {}
    FormDriver& form() { return *form_; }
    int shownPage() const { return page_; }

    // What the key-press handler made of the last key, for the filter check.
    struct KeyOutcome {
        bool happened = false;
        std::string field;
        char16_t before = 0, after = 0;
        std::u16string textBefore;
    };
    const KeyOutcome& lastKey() const { return lastKey_; }

    void play(const Action& a)
    {
        lastKey_ = {};
        if (a.kind == Action::Page) {
            if (a.page != page_) {
                page_ = a.page;
                form_->seitenwechsel();
            }
            return;
        }
        // Acting on a field of a hidden page shows that page first, as the
        // user's click on it would.
        if (pageOf(a.field) != page_) {
            page_ = pageOf(a.field);
            form_->seitenwechsel();
        }
        Edit& e = form_->feld(a.field);
        switch (a.kind) {
        case Action::Key:
            key(e, a.key, a.caret, a.selectAll);
            break;
        case Action::Paste:
            paste(e, a.text, a.caret, a.selectAll);
            break;
        case Action::Clear:
            form_->leere(a.field);
            break;
        case Action::Click:
            form_->klicke(a.field);
            break;
        default:
            break;
        }
    }

private:
    void key(Edit& e, char16_t key, int caret, bool selectAll)
    {
        lastKey_ = {true, std::string(e.name()), key, key, e.text()};
        lastKey_.after = form_->taste(e, key, caret, selectAll);
    }

    void paste(Edit& e, const std::u16string& text, int caret, bool selectAll)
    {
        form_->einfuegen(e, text, caret, selectAll);
    }

    std::unique_ptr<FormDriver> form_;
    KeyOutcome lastKey_;
    int page_ = 0; // "Kredit" is shown at start
};

} // namespace pv::monkey
