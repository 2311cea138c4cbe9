#include "app/qt/fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

#include <cmath>

namespace pv {

namespace {

const QString Family = QStringLiteral("MS Sans Serif");
// Written by the build: one copy per strike and a bold copy of each. A copy
// the build could not make is an empty file.
const QString PreparedFonts = QStringLiteral(":/fonts");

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
    const QDir dir(PreparedFonts);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name))
        if (file.size() > 0 && QFontDatabase::addApplicationFont(file.filePath()) >= 0)
            available = true;
    return available;
}

bool bitmapFontAt(qreal devicePixelRatio)
{
    return devicePixelRatio == 1.0 && registerWindowFonts();
}

QFont windowFont(int characterHeightPx, bool bold, qreal devicePixelRatio)
{
    QFont f;
    if (bitmapFontAt(devicePixelRatio)) {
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

double layoutScale(qreal devicePixelRatio)
{
    constexpr double DesignTextHeight = 13.0;
    const int measured = QFontMetrics(windowFont(11, false, devicePixelRatio)).height();
    return measured > DesignTextHeight ? measured / DesignTextHeight : 1.0;
}

} // namespace pv
