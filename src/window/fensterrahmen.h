#pragma once
// The frame the desktop draws around a window, as margins of its geometry;
// none before the window is shown (or where no window manager draws one).

#include <QMargins>
#include <QWidget>

#include "fensterlage.h"

namespace pv {

inline QMargins fensterrahmen(const QWidget& w)
{
    const QRect f = w.frameGeometry(), g = w.geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
}

// A rectangle of the screen as the placing below the window reads it.
inline Rechteck rechteck(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace pv
