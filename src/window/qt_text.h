#pragma once
// The program's own texts (UTF-8 or UTF-16, computed below the window) as
// Qt's strings.

#include <string_view>

#include <QString>

namespace pv {

inline QString qs(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline QString qs(std::u16string_view utf16)
{
    return QString(reinterpret_cast<const QChar*>(utf16.data()), static_cast<qsizetype>(utf16.size()));
}

} // namespace pv
