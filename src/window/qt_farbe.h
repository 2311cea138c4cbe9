#pragma once
// The colours computed below the window (farbkontrast.h) as Qt's, and back.

#include <cstdint>

#include <QColor>

#include "farbkontrast.h"

namespace pv {

inline Farbe farbe(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

inline QColor qfarbe(Farbe f)
{
    return QColor(f.rot, f.gruen, f.blau);
}

} // namespace pv
