#pragma once
// Brings a window in front of the others and gives it the keyboard. Qt's
// offscreen platform (the player, the tests) has no stacking to change and
// says so on standard error for every raise: there it is left out.

#include <QGuiApplication>
#include <QWidget>

namespace pv {

inline bool fensterStapelbar()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

inline void nachVorne(QWidget& fenster)
{
    if (fensterStapelbar())
        fenster.raise();
    fenster.activateWindow();
}

} // namespace pv
