// The whole form under coverage guidance: the bytes are a sequence of user
// actions (keys at any caret, pastes, clears, clicks, page changes), played
// as the monkey plays them and checked after each one by the monkey's checks.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "checks.h"
#include "form_fields.h"
#include "player.h"

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A byte as a character: ASCII as it is, the rest the few wide characters
// and control keys that matter.
char16_t character(std::uint8_t b)
{
    static const char16_t wide[] = {0x00E4, 0x20AC, 0x0660, 0xFF11, 0xD800, 0xDC00, 0x2212, 0xFFFF};
    return b < 0x80 ? static_cast<char16_t>(b) : wide[b % 8];
}

pv::monkey::Action action(Bytes& in, pv::THauptFenster& form)
{
    pv::monkey::Action a;
    const std::uint8_t kind = in.next();
    const auto& fields = form.felder();
    a.field = std::string(fields[in.next() % fields.size()]->name());
    const std::uint8_t where = in.next();
    a.caret = where >= 0xF0 ? -1 : where % 16;
    a.selectAll = where == 0xFF;
    switch (kind % 8) {
    case 4: {
        a.kind = pv::monkey::Action::Paste;
        const std::size_t n = in.next() % 24;
        for (std::size_t i = 0; i < n && !in.empty(); ++i)
            a.text += character(in.next());
        break;
    }
    case 5:
        a.kind = pv::monkey::Action::Clear;
        break;
    case 6:
        a.kind = pv::monkey::Action::Click;
        break;
    case 7:
        a.kind = pv::monkey::Action::Page;
        a.page = in.next() % 4;
        a.field.clear();
        break;
    default:
        a.kind = pv::monkey::Action::Key;
        a.key = character(in.next());
        break;
    }
    return a;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    pv::monkey::Player player;
    player.form().meldungen();
    pv::monkey::Checker checker(player.form().form());
    std::uint64_t modelChecks = 0;
    std::string played;
    for (int i = 0; i < 64 && !in.empty(); ++i) {
        const pv::monkey::Action a = action(in, player.form().form());
        played += "  " + a.scenario() + "\n";
        player.play(a);
        const auto messages = player.form().meldungen();
        auto v = checker.check(player.form().form(), !messages.empty(), messages, modelChecks);
        if (const auto& k = player.lastKey(); k.happened)
            for (auto& one :
                 pv::monkey::checkKey(player.form().form(), k.field, k.before, k.after, k.textBefore))
                v.push_back(std::move(one));
        if (!v.empty()) {
            std::fprintf(stderr, "%s\nafter:\n%s", v.front().c_str(), played.c_str());
            std::abort();
        }
    }
    return 0;
}
