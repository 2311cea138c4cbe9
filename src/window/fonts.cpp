#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <QString>

#include <cmath>

namespace pv {

namespace {

const QString Family = QStringLiteral("MS Sans Serif");
// Written by the build: one copy per strike and a bold copy of each
// (strike-*), and the same glyphs as pixel outlines (pixel-*). A copy the
// build could not make is an empty file.
const QString PreparedFonts = QStringLiteral(":/fonts/");

// Registers the prepared copies `<kind><i>.ttf` and `<kind><i>-bold.ttf`,
// i = 0, 1, ..., until one is missing; true when at least one could be. By
// name, not by listing the directory: a listing matches the names with a
// regular expression, which costs more than registering the fonts. The bytes
// stay where they are in the program; the font database reads them in place.
bool registerPrepared(QLatin1String kind)
{
    bool any = false;
    for (int i = 0;; ++i) {
        bool found = false;
        for (const QLatin1String style : {QLatin1String(""), QLatin1String("-bold")}) {
            const QResource file(PreparedFonts + kind + QString::number(i) + style + QLatin1String(".ttf"));
            if (!file.isValid())
                continue;
            found = true;
            if (file.size() > 0 && file.compressionAlgorithm() == QResource::NoCompression &&
                QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                    reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()))) >= 0)
                any = true;
        }
        if (!found)
            return any;
    }
}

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

// How much larger than the bitmap font's character height its scalable
// stand-in is drawn so that their glyphs are equally high (measured on the
// digits and captions of the pages), and how much narrower.
double standInGrowth(int characterHeightPx)
{
    return characterHeightPx <= 11 ? 1.10 : characterHeightPx <= 13 ? 1.08 : 1.04;
}
constexpr int StandInStretch = 94;

} // namespace

bool registerWindowFonts()
{
    static const bool available = registerPrepared(QLatin1String("strike-"));
    return available;
}

bool bitmapFontAt(qreal devicePixelRatio)
{
    return devicePixelRatio == 1.0 && registerWindowFonts();
}

bool pixelFontAt(qreal devicePixelRatio)
{
    if (devicePixelRatio < 2.0 || devicePixelRatio != std::floor(devicePixelRatio) || !registerWindowFonts())
        return false;
    // Only screens of a whole ratio need them: a window at ratio 1 never pays for them.
    static const bool available = registerPrepared(QLatin1String("pixel-"));
    return available;
}

QFont windowFont(int characterHeightPx, bool bold, qreal devicePixelRatio)
{
    QFont f;
    if (bitmapFontAt(devicePixelRatio)) {
        f.setFamilies({Family});
        f.setPixelSize(strikeFor(characterHeightPx));
    } else if (pixelFontAt(devicePixelRatio)) {
        // One square per bitmap pixel, each square whole device pixels: the
        // classic glyphs, pixel-doubled. Hinting would move their edges.
        const int strike = strikeFor(characterHeightPx);
        f.setFamilies({Family + QStringLiteral(" Pixel %1").arg(strike)});
        f.setPixelSize(strike);
        f.setHintingPreference(QFont::PreferNoHinting);
    } else {
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        f.setStyleHint(QFont::SansSerif);
        if (registerWindowFonts()) {
            // Standing in for the bitmap font where its pixels would not fit
            // the screen's. The window is the same picture, only larger, so
            // the stand-in takes the height of the bitmap glyphs (a few
            // percent more than its own at the same size, in fractions of a
            // pixel, which only a point size can say) and, a little
            // narrowed, no more than their width.
            const QScreen* screen = QGuiApplication::primaryScreen();
            const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
            f.setPointSizeF(characterHeightPx * standInGrowth(characterHeightPx) * 72.0 / dpi);
            f.setStretch(StandInStretch);
        } else {
            f.setPixelSize(characterHeightPx);
        }
    }
    f.setBold(bold);
    return f;
}

double layoutScale(qreal devicePixelRatio)
{
    if (registerWindowFonts())
        return 1.0; // the design's own font, or at another ratio its stand-in of the same height
    constexpr double DesignTextHeight = 13.0;
    const int measured = QFontMetrics(windowFont(11, false, devicePixelRatio)).height();
    return measured > DesignTextHeight ? measured / DesignTextHeight : 1.0;
}

} // namespace pv
