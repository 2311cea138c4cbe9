// What the user reads: result texts from their first character, and the
// form's own light colours on a dark desktop.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include "fonts.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

void typeInto(FieldEdit& e, const QString& text)
{
    e.setFocus(Qt::TabFocusReason);
    e.selectAll();
    QTest::keyClicks(&e, text);
}

// The index of the character at the left and at the right inner edge of the
// edit as it is drawn now (the edit's scroll follows its caret when painted).
std::pair<int, int> visibleCharacters(FieldEdit& e)
{
    e.grab();
    const QRect inner = e.contentsRect();
    const int middle = inner.center().y();
    return {e.cursorPositionAt(QPoint(inner.left() + 3, middle)),
            e.cursorPositionAt(QPoint(inner.right() - 3, middle))};
}

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QPalette darkDesktop()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return dark;
}

} // namespace

class DisplayTest : public QObject {
    Q_OBJECT

private slots:
    // 9999999 at 12 % and 10 % repayment: an instalment of 183333.32 in a box
    // that holds about eight digits. Its leading "1" must be what is seen.
    void resultTextsShowFromTheirFirstCharacter()
    {
        WindowFixture f;
        typeInto(f.edit("K_Summe"), QStringLiteral("9999999"));
        typeInto(f.edit("K_Zins"), QStringLiteral("12"));
        typeInto(f.edit("K_Tilgung"), QStringLiteral("10"));
        FieldEdit& rate = f.edit("K_Rate");
        QCOMPARE(rate.text(), QStringLiteral("183333.32"));
        const auto [first, last] = visibleCharacters(rate);
        QCOMPARE(first, 0);
        QVERIFY2(last < rate.text().size(), "the text fits its box: the test shows nothing");
    }

    void aThirteenDigitRemainingDebtShowsFromItsFirstDigit()
    {
        WindowFixture f;
        typeInto(f.edit("K_Summe"), QStringLiteral("1234567890"));
        typeInto(f.edit("K_Jahre"), QStringLiteral("1"));
        FieldEdit& rest = f.edit("K_Restschuld");
        QCOMPARE(rest.text().size(), 13);
        const auto [first, last] = visibleCharacters(rest);
        QCOMPARE(first, 0);
        QVERIFY2(last < rest.text().size(), "the text fits its box: the test shows nothing");
    }

    // A program write into the edit being typed in leaves the caret at the
    // end, where the next key goes (a day above 30 comes back as 30).
    void typingAfterAWriteIntoTheFocusedEditGoesOnAtItsEnd()
    {
        WindowFixture f;
        f.clickTab(2);
        FieldEdit& day = f.edit("R_tt1");
        typeInto(day, QStringLiteral("45"));
        QCOMPARE(day.text(), QStringLiteral("30"));
        QCOMPARE(day.cursorPosition(), 2);
    }

    // Moved to a screen of another ratio, every text takes the font for it,
    // and back again; the layout stays as it is.
    void aScreenOfAnotherRatioChangesEveryFont()
    {
        WindowFixture f;
        MainWindow& w = *f.window;
        auto families = [&w] {
            QSet<QString> all;
            for (QWidget* c : w.findChildren<QWidget*>())
                all.insert(QFontInfo(c->font()).family());
            return all;
        };
        QCOMPARE(families(), QSet<QString>{QStringLiteral("MS Sans Serif")});
        const QRect summe = f.edit("K_Summe").geometry();
        w.showAtRatio(1.5);
        QCOMPARE(families(), QSet<QString>{QStringLiteral("Liberation Sans")});
        QVERIFY(f.edit("K_Summe").font().bold());
        QCOMPARE(f.edit("K_Summe").geometry(), summe);
        w.showAtRatio(2.0);
        QCOMPARE(f.edit("K_Summe").font(), windowFont(16, true, 2.0));
        QCOMPARE(QFontInfo(f.edit("K_Summe").font()).family(), QStringLiteral("MS Sans Serif Pixel 20"));
        w.showAtRatio(1.0);
        QCOMPARE(families(), QSet<QString>{QStringLiteral("MS Sans Serif")});
        QCOMPARE(f.edit("K_Summe").font(), windowFont(16, true));
    }

    // Black and red on the face colour, as on a light desktop, however dark
    // the desktop's palette; the message box follows the desktop.
    void formKeepsItsLightColoursOnADarkDesktop()
    {
        const QPalette light = QApplication::palette();
        const double blackOnFace = contrast(Qt::black, light.color(QPalette::Window));
        const double redOnFace = contrast(Qt::red, light.color(QPalette::Window));
        QVERIFY(blackOnFace > 15 && redOnFace > 3.4);
        QImage onLight[4];
        {
            WindowFixture f;
            for (int page = 0; page < 4; ++page) {
                f.clickTab(page);
                onLight[page] = f.window->grab().toImage();
            }
        }

        QApplication::setPalette(darkDesktop());
        {
            WindowFixture f;
            for (QLabel* label : f.window->findChildren<QLabel*>()) {
                const QPalette p = label->palette();
                QCOMPARE(p.color(QPalette::Window), light.color(QPalette::Window));
                const QColor ink = p.color(QPalette::WindowText);
                QVERIFY2(ink == Qt::black || ink == Qt::red, qPrintable(label->objectName()));
                QCOMPARE(contrast(ink, p.color(QPalette::Window)),
                         ink == Qt::black ? blackOnFace : redOnFace);
            }
            for (QWidget* w : f.window->findChildren<QWidget*>()) {
                if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w))
                    continue;
                QCOMPARE(w->palette().color(QPalette::Base), light.color(QPalette::Base));
                QCOMPARE(w->palette().color(QPalette::Text), QColor(Qt::black));
            }
            // What is drawn: every page exactly as on the light desktop.
            for (int page = 0; page < 4; ++page) {
                f.clickTab(page);
                QVERIFY(f.window->grab().toImage() == onLight[page]);
            }

            QMessageBox box(QMessageBox::Critical, QStringLiteral("pennaventa"), QStringLiteral("x"),
                            QMessageBox::Ok, f.window.get());
            QCOMPARE(box.palette().color(QPalette::Window), darkDesktop().color(QPalette::Window));
        }
        QApplication::setPalette(light);
    }
};

QTEST_MAIN(DisplayTest)
#include "display_test.moc"
