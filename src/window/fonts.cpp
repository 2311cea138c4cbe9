#include "fonts.h"

#include "bitmap_font.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include <cmath>

namespace pv {

namespace {

const QString Family = QStringLiteral("MS Sans Serif");
const QString FontFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

bool registered = false;
bool available = false;

// The strikes are 13, 16 and 20 pixels from top to bottom of a line; their
// characters are 11, 13 and 16 pixels high.
int strikeFor(int characterHeightPx)
{
    switch (characterHeightPx) {
    case 11:
        return 13;
    case 13:
        return 16;
    case 16:
        return 20;
    default:
        return static_cast<int>(std::lround(characterHeightPx * 1.22));
    }
}

} // namespace

bool registerWindowFonts()
{
    if (registered)
        return available;
    registered = true;
    QFile file(FontFile);
    if (!file.open(QIODevice::ReadOnly))
        return available = false;
    for (const QByteArray& copy : bitmapFontVariants(file.readAll()))
        if (!copy.isEmpty() && QFontDatabase::addApplicationFontFromData(copy) >= 0)
            available = true;
    return available;
}

QFont windowFont(int characterHeightPx, bool bold)
{
    QFont f;
    if (registerWindowFonts()) {
        f.setFamilies({Family});
        f.setPixelSize(strikeFor(characterHeightPx));
    } else {
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(characterHeightPx);
    }
    f.setBold(bold);
    return f;
}

double layoutScale()
{
    constexpr double DesignTextHeight = 13.0;
    const int measured = QFontMetrics(windowFont(11, false)).height();
    return measured > DesignTextHeight ? measured / DesignTextHeight : 1.0;
}

} // namespace pv
