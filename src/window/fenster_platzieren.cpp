/*
 * Converts Qt geometry to fensterlage's rectangles and lets planFensterLage or
 * vergleichFensterLage choose the outer frame rectangle. The result is applied back as client
 * geometry.
 */
#include "fenster_platzieren.h"

#include <QScreen>
#include <QWidget>

#include "fensterlage.h"
#include "fensterrahmen.h"

namespace pv {

void platziereNeben(QWidget& fenster, const QWidget& daneben, QSize gewuenscht, QSize mindestens,
                    const QWidget* formular)
{
    const QMargins eigener = fensterrahmen(fenster);
    // A window not yet shown has no frame, so the neighbour's frame is used in its place.
    const QMargins rahmen = eigener.isNull() ? fensterrahmen(daneben) : eigener;
    const QSize r(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom());
    gewuenscht += r;
    mindestens += r;
    const Rechteck frei = rechteck(daneben.screen()->availableGeometry());
    const Groesse g{gewuenscht.width(), gewuenscht.height()};
    const Groesse m{mindestens.width(), mindestens.height()};
    const Rechteck lage = formular ? vergleichFensterLage(rechteck(daneben.frameGeometry()),
                                                          rechteck(formular->frameGeometry()), frei, g, m)
                                   : planFensterLage(rechteck(daneben.frameGeometry()), frei, g, m);
    // Sizes grow by the frame before placing, and the frame is removed afterwards. For example, a
    // 10,30,10,10 frame turns a wished 400x300 into a placed 420x340, and back to 400x300 inside
    // it.
    const QRect ziel = QRect(lage.x, lage.y, lage.breite, lage.hoehe).marginsRemoved(rahmen);
    // On a screen smaller than its least size the screen wins.
    fenster.setMinimumSize(fenster.minimumSize().boundedTo(ziel.size()));
    fenster.setGeometry(ziel);
}

} // namespace pv
