#pragma once
// Plays an action on the form as the single-line edit would: a key through
// the key-press handler, then inserted at the caret or over the selection
// within MaxLength; a paste without any filter; a click; a page change.

#include <algorithm>
#include <memory>
#include <string>

#include "form_driver.h"
#include "form_fields.h"
#include "monkey.h"

namespace pv::monkey {

class Player {
public:
    Player() : form_(std::make_unique<test::FormDriver>()) {}
    test::FormDriver& form() { return *form_; }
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
        case Action::Page:
            break;
        }
    }

private:
    // The key through the key-press handler; an accepted one edits the text
    // at the caret, or replaces the selection, within MaxLength.
    void key(Edit& e, char16_t key, int caret, bool selectAll)
    {
        THauptFenster& f = form_->form();
        lastKey_ = {true, std::string(e.name()), key, key, e.text()};
        f.taste(e, key);
        lastKey_.after = key;
        if (key == TasteVerworfen || key == TasteEnter || e.readOnly())
            return;
        std::u16string t = e.text();
        std::size_t from =
            caret < 0 ? t.size() : std::min<std::size_t>(static_cast<std::size_t>(caret), t.size());
        std::size_t to = from;
        if (selectAll) {
            from = 0;
            to = t.size();
        }
        if (key == TasteRueck) {
            if (from == to && from > 0)
                --from;
            t.erase(from, to - from);
        } else {
            t.erase(from, to - from);
            if (e.maxLength() > 0 && t.size() >= static_cast<std::size_t>(e.maxLength()))
                return;
            t.insert(from, 1, key);
        }
        if (t != e.text())
            f.textGeaendert(e, t);
    }

    void paste(Edit& e, const std::u16string& text, int caret, bool selectAll)
    {
        if (e.readOnly())
            return;
        if (selectAll) {
            form_->einfuegen(std::string(e.name()), utf8(text));
            return;
        }
        std::u16string t = e.text();
        const std::size_t at =
            caret < 0 ? t.size() : std::min<std::size_t>(static_cast<std::size_t>(caret), t.size());
        std::u16string inserted = text;
        if (e.maxLength() > 0) {
            const std::size_t room = t.size() >= static_cast<std::size_t>(e.maxLength())
                                         ? 0
                                         : static_cast<std::size_t>(e.maxLength()) - t.size();
            inserted.resize(std::min(inserted.size(), room));
        }
        t.insert(at, inserted);
        if (t != e.text())
            form_->form().textGeaendert(e, t);
    }

    std::unique_ptr<test::FormDriver> form_;
    KeyOutcome lastKey_;
    int page_ = 0; // "Kredit" is shown at start
};

} // namespace pv::monkey
