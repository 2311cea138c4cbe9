#include "ergebnistext.h"

#include <algorithm>

#include "format.h"

namespace pv {

std::u16string ergebnistext(Extended x, std::size_t laenge)
{
    std::u16string text = zweiDezimalen(x);
    // The scientific form (" 2.5E+0037") is short enough for every field,
    // so its point never matters here.
    const std::size_t punkt = text.find(u'.');
    if (punkt != std::u16string::npos)
        laenge = std::max(laenge, punkt);
    return abgeschnitten(std::move(text), laenge);
}

} // namespace pv
