#pragma once
// A window opened beside another (the plan beside the form, the comparison
// beside the plan) by planFensterLage: beside it where the screen has room,
// else below, else over it, never larger than the screen's free area.

#include <QSize>

class QWidget;

namespace pv {

// `gewuenscht` and `mindestens` without the frame; the frame is the window's
// own once the desktop has drawn one, before that the other window's.
// With `formular` (the form `daneben` stands beside), the comparison's rule:
// over the form rather than over `daneben` where no side has room.
void platziereNeben(QWidget& fenster, const QWidget& daneben, QSize gewuenscht, QSize mindestens,
                    const QWidget* formular = nullptr);

} // namespace pv
