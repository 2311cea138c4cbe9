// The window at the device pixel ratio the environment sets (ctest runs this
// at QT_SCALE_FACTOR 1, 1.5, 2 and 3): every caption grows with the layout, as
// one picture, and no text is cut by its control.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include "fonts.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

bool isInk(QRgb p)
{
    const bool dark = qGray(p) < 128;
    const bool red = qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110;
    return dark || red;
}

// The box around the ink of `image` within `area` (device pixels).
QRect inkBox(const QImage& image, QRect area)
{
    area &= image.rect();
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return left == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The ink of `text` drawn freely, with nothing to cut it.
QRect freeInk(const QFont& font, const QString& text, qreal ratio)
{
    const QFontMetrics m(font);
    const QSize logical(m.horizontalAdvance(text) + 40, m.height() + 40);
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(20, 20 + m.ascent()), text);
    }
    return inkBox(image, image.rect());
}

QString textOf(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return {};
}

} // namespace

class ScaleTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextGrowsWithTheLayoutAndStaysInside()
    {
        WindowFixture f;
        MainWindow& w = *f.window;
        const qreal ratio = w.devicePixelRatioF();
        const qreal wanted = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QCOMPARE(ratio, wanted);
        QCOMPARE(w.size(), QSize(314, 271)); // the layout itself does not move: Qt scales it
        w.formular()->bar()->setFocus();     // no caret in any edit

        int checked = 0;
        for (int page = 0; page < 3; ++page) {
            f.clickTab(page);
            const Seite& seite = *THauptFenster::seiten()[std::size_t(page)];
            for (const Steuerelement& c : seite.controls) {
                QWidget* control = w.findChild<QWidget*>(QString::fromUtf8(c.name));
                const QString text = textOf(control).trimmed();
                if (text.isEmpty())
                    continue;
                const QString name = control->objectName();
                const QImage shown = control->grab().toImage();
                QCOMPARE(shown.devicePixelRatio(), ratio);
                // An edit's frame is no ink of its text.
                const int frame = qobject_cast<QLineEdit*>(control) ? qCeil(2 * ratio) : 0;
                const QRect ink = inkBox(shown, shown.rect().adjusted(frame, frame, -frame, -frame));
                QVERIFY2(!ink.isNull(), qPrintable(name));

                // Nothing cut: the control shows as much ink as the text has.
                const QRect whole = freeInk(control->font(), text, ratio);
                QVERIFY2(ink.width() >= whole.width() - 1 && ink.height() >= whole.height() - 1,
                         qPrintable(QStringLiteral("%1: ink %2x%3 of %4x%5")
                                        .arg(name)
                                        .arg(ink.width())
                                        .arg(ink.height())
                                        .arg(whole.width())
                                        .arg(whole.height())));

                // As high as the design's glyphs, times the ratio (for words and
                // numbers: a lone point is as high as the stand-in draws points).
                if (!text.contains(QRegularExpression(QStringLiteral("[A-Za-z0-9]")))) {
                    ++checked;
                    continue;
                }
                const int px = c.schriftPx ? c.schriftPx : seite.schriftPx;
                const QRect design = freeInk(windowFont(px, true, 1.0), text, 1.0);
                QVERIFY2(std::abs(ink.height() - design.height() * ratio) <= 1.0,
                         qPrintable(QStringLiteral("%1: %2 device pixels high, designed %3 at ratio %4")
                                        .arg(name)
                                        .arg(ink.height())
                                        .arg(design.height())
                                        .arg(ratio)));
                ++checked;
            }
        }
        QVERIFY(checked > 60);
    }
};

QTEST_MAIN(ScaleTest)
#include "scale_test.moc"
