#include "app/qt/fonts.h"

#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QtEndian>

#include <cmath>

namespace pv {

namespace {

const QString Family = QStringLiteral("MS Sans Serif");
const QString FontFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

bool registered = false;
bool available = false;

quint32 readU32(const QByteArray& d, qsizetype at) { return qFromBigEndian<quint32>(d.constData() + at); }

void writeU32(QByteArray& d, qsizetype at, quint32 v)
{
    uchar b[4];
    qToBigEndian(v, b);
    d.replace(at, 4, reinterpret_cast<const char*>(b), 4);
}

quint32 checksum(const QByteArray& d, qsizetype at, qsizetype length)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < length; i += 4) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (at + i + k < d.size() && i + k < length ? static_cast<uchar>(d[at + i + k]) : 0);
        sum += word;
    }
    return sum;
}

// The font database knows a bitmap font only in the first size its file
// lists. So the font is registered once per size, each time from a copy whose
// strike table lists that size first. Returns an empty array when the file is
// not the expected kind of font.
QByteArray withStrikeFirst(QByteArray font, int strike)
{
    if (font.size() < 12)
        return {};
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    qsizetype eblc = -1, eblcEntry = -1, head = -1;
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * i;
        if (entry + 16 > font.size())
            return {};
        const QByteArray tag = font.mid(entry, 4);
        if (tag == "EBLC") {
            eblc = readU32(font, entry + 8);
            eblcEntry = entry;
        } else if (tag == "head") {
            head = readU32(font, entry + 8);
        }
    }
    if (eblc < 0 || eblc + 8 > font.size())
        return {};
    const quint32 strikes = readU32(font, eblc + 4);
    constexpr int Record = 48;  // one strike's size record; its offsets count from the table's start
    if (static_cast<quint32>(strike) >= strikes || eblc + 8 + Record * qsizetype(strikes) > font.size())
        return {};
    if (strike > 0) {
        const QByteArray first = font.mid(eblc + 8, Record);
        const QByteArray wanted = font.mid(eblc + 8 + Record * strike, Record);
        font.replace(eblc + 8, Record, wanted);
        font.replace(eblc + 8 + Record * strike, Record, first);
        // Keep the file well-formed: the table's checksum and the file's.
        writeU32(font, eblcEntry + 4, checksum(font, eblc, readU32(font, eblcEntry + 12)));
        if (head >= 0 && head + 12 <= font.size()) {
            writeU32(font, head + 8, 0);
            writeU32(font, head + 8, 0xB1B0AFBAu - checksum(font, 0, font.size()));
        }
    }
    return font;
}

int strikeCount(const QByteArray& font)
{
    const int tables = font.size() >= 12 ? qFromBigEndian<quint16>(font.constData() + 4) : 0;
    for (int i = 0; i < tables && 12 + 16 * i + 16 <= font.size(); ++i)
        if (font.mid(12 + 16 * i, 4) == "EBLC") {
            const qsizetype eblc = readU32(font, 12 + 16 * i + 8);
            return eblc + 8 <= font.size() ? static_cast<int>(readU32(font, eblc + 4)) : 0;
        }
    return 0;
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

} // namespace

bool registerWindowFonts()
{
    if (registered)
        return available;
    registered = true;
    QFile file(FontFile);
    if (!file.open(QIODevice::ReadOnly))
        return available = false;
    const QByteArray font = file.readAll();
    const int strikes = strikeCount(font);
    for (int s = 0; s < strikes; ++s) {
        const QByteArray copy = withStrikeFirst(font, s);
        if (!copy.isEmpty() && QFontDatabase::addApplicationFontFromData(copy) >= 0)
            available = true;
    }
    if (strikes == 0 && QFontDatabase::addApplicationFontFromData(font) >= 0)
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
