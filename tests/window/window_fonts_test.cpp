// The window's bitmap font as the build prepared it: every size and style
// draws the same pixels as the font copies the program used to make at each
// start, and where the bitmap font cannot serve a scalable font stands in.
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "fonts.h"

using namespace pv;

namespace {

struct Ink {
    int width = 0, height = 0, pixels = 0;
    quint32 hash = 2166136261u; // FNV-1a over the positions of the dark pixels
};

QImage rendered(const QFont& font, const QString& text, int ratio)
{
    QImage image(QSize(400, 40) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(2, 30, text);
    p.end();
    image.setDevicePixelRatio(1);
    return image;
}

Ink inkOf(const QFont& font, const QString& text)
{
    QImage image(400, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(2, 30, text);
    }
    Ink ink;
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++ink.pixels;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ink.hash = (ink.hash ^ quint32(y * 1000 + x)) * 16777619u;
            }
    ink.width = right - left + 1;
    ink.height = bottom - top + 1;
    return ink;
}

} // namespace

class WindowFontsTest : public QObject {
    Q_OBJECT

private slots:
    void fontMeasuresAsDesigned()
    {
        QVERIFY(registerWindowFonts());
        QCOMPARE(QFontInfo(windowFont(11, false)).family(), QStringLiteral("MS Sans Serif"));
        const int heights[][2] = {{11, 13}, {13, 16}, {16, 20}}; // character height, line height
        for (const auto& [character, line] : heights) {
            QCOMPARE(QFontMetrics(windowFont(character, false)).height(), line);
            // Bold as the classic synthetic bold draws it: one pixel wider per character.
            QCOMPARE(QFontMetrics(windowFont(character, true)).horizontalAdvance(QStringLiteral("0")),
                     QFontMetrics(windowFont(character, false)).horizontalAdvance(QStringLiteral("0")) + 1);
        }
        QCOMPARE(layoutScale(), 1.0);
    }

    // Every size and style draws exactly the pixels it drew when the program
    // rewrote the font at start-up (figures taken from that version).
    void everyStrikeDrawsAsBefore_data()
    {
        QTest::addColumn<int>("character");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("advance");
        QTest::addColumn<int>("inkWidth");
        QTest::addColumn<int>("inkHeight");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<uint>("hash");
        QTest::newRow("8 pt") << 11 << false << 178 << 176 << 11 << 433 << 0xa932334cu;
        QTest::newRow("8 pt bold") << 11 << true << 213 << 211 << 11 << 767 << 0x5c32f101u;
        QTest::newRow("10 pt") << 13 << false << 220 << 218 << 13 << 520 << 0x60dd5e20u;
        QTest::newRow("10 pt bold") << 13 << true << 255 << 253 << 13 << 916 << 0xce36dff7u;
        QTest::newRow("12 pt") << 16 << false << 269 << 266 << 16 << 636 << 0xa9ca663du;
        QTest::newRow("12 pt bold") << 16 << true << 304 << 301 << 16 << 1132 << 0xefe7ddb9u;
    }
    void everyStrikeDrawsAsBefore()
    {
        QFETCH(int, character);
        QFETCH(bool, bold);
        QFETCH(int, advance);
        const QString text = QStringLiteral("Kreditsumme: 100000.00 Jahre % p.a.");
        const QFont font = windowFont(character, bold);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QFontMetrics(font).horizontalAdvance(text), advance);
        const Ink ink = inkOf(font, text);
        QTEST(ink.width, "inkWidth");
        QTEST(ink.height, "inkHeight");
        QTEST(ink.pixels, "pixels");
        QTEST(uint(ink.hash), "hash");
    }

    // The bitmap glyphs pixel-doubled and -tripled at whole ratios: exactly
    // the 1x picture, each pixel a square of 2 x 2 or 3 x 3 device pixels.
    void wholeRatiosDrawTheBitmapGlyphsPixelDoubled()
    {
        const QString text = QStringLiteral("Kreditsumme: 100000.00 Jahre % p.a.");
        for (int character : {11, 13, 16})
            for (bool bold : {false, true})
                for (int ratio : {2, 3}) {
                    const QImage once = rendered(windowFont(character, bold), text, 1);
                    const QImage scaled = rendered(windowFont(character, bold, ratio), text, ratio);
                    QVERIFY(scaled == once.scaled(once.size() * ratio)); // nearest neighbour
                }
    }

    // One font pixel must be one device pixel; elsewhere the scalable fallback.
    void bitmapOnlyWhereItsPixelsAreDevicePixels()
    {
        QVERIFY(bitmapFontAt(1.0));
        for (qreal ratio : {2.0, 3.0}) {
            QVERIFY(!bitmapFontAt(ratio));
            QVERIFY(pixelFontAt(ratio));
            QCOMPARE(QFontInfo(windowFont(13, true, ratio)).family(),
                     QStringLiteral("MS Sans Serif Pixel 16"));
            QCOMPARE(layoutScale(ratio), 1.0);
        }
        for (qreal ratio : {1.25, 1.5, 2.5}) {
            QVERIFY(!bitmapFontAt(ratio));
            QVERIFY(!pixelFontAt(ratio));
            const QFont font = windowFont(13, true, ratio);
            QVERIFY(QFontInfo(font).family() != QStringLiteral("MS Sans Serif"));
            QVERIFY(font.bold());
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
            QCOMPARE(layoutScale(ratio), 1.0);
        }
    }
};

QTEST_MAIN(WindowFontsTest)
#include "window_fonts_test.moc"
