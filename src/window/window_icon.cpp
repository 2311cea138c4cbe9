/*
 * Builds the coin icon anew on each call from compiled-in XPM data.
 */
#include "window_icon.h"

#include <QImage>
#include <QPixmap>

#include "pennaventa-32.xpm"

namespace pv {

QIcon coinIcon()
{
    return QIcon(QPixmap::fromImage(QImage(pennaventa_32_xpm)));
}

} // namespace pv
