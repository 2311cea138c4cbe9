#include "fenster_platzieren.h"

#include <QScreen>
#include <QWidget>

#include "fensterlage.h"
#include "fensterrahmen.h"

namespace pv {

void platziereNeben(QWidget& fenster, const QWidget& daneben, QSize gewuenscht, QSize mindestens)
{
    const QMargins eigener = fensterrahmen(fenster);
    const QMargins rahmen = eigener.isNull() ? fensterrahmen(daneben) : eigener;
    const QSize r(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom());
    gewuenscht += r;
    mindestens += r;
    const Rechteck lage =
        planFensterLage(rechteck(daneben.frameGeometry()), rechteck(daneben.screen()->availableGeometry()),
                        {gewuenscht.width(), gewuenscht.height()}, {mindestens.width(), mindestens.height()});
    const QRect ziel = QRect(lage.x, lage.y, lage.breite, lage.hoehe).marginsRemoved(rahmen);
    // On a screen smaller than its least size the screen wins.
    fenster.setMinimumSize(fenster.minimumSize().boundedTo(ziel.size()));
    fenster.setGeometry(ziel);
}

} // namespace pv
