// The window as built from the pages' tables: layout, fonts, focus, the
// first activation and the page changes that reach the form.
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QtEndian>

#include "bitmap_font.h"
#include "fonts.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

// Each private slot is one Qt Test case; most build their own WindowFixture or MainWindow, so no
// window state carries over from one case to the next.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Equal minimum and maximum sizes stop the user from resizing, and with no maximize hint the
    // title bar has no maximize button, while minimize and close remain.
    void windowIsFixedAndPlaced()
    {
        WindowFixture f;
        MainWindow& w = *f.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Pennaventa 2.0"));
        QCOMPARE(w.size(), QSize(314, 271));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(w.pos(), QPoint(243, 157));
        // The tab widget is one pixel wider and taller than the window (315x272 against 314x271),
        // so its right and bottom edges lie outside the visible area.
        QCOMPARE(w.formular()->geometry(), QRect(0, 0, 315, 272));
        QCOMPARE(w.formular()->objectName(), QStringLiteral("Formular"));
        const QStringList captions{"Kredit", "Sparen", "Rente", "Info"};
        QCOMPARE(w.formular()->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(w.formular()->tabText(i), captions[i]);
            // Every tab is the same 78 by 20 whatever its caption, so the tab rectangles that
            // later cases click at their centres sit at fixed places.
            QCOMPARE(w.formular()->bar()->tabRect(i).size(), QSize(78, 20));
        }
        QCOMPARE(w.formular()->currentIndex(), 0);
        QVERIFY(!w.windowIcon().isNull());
    }

    // Every control of every page is there as its table describes it.
    void controlsFollowTheirTables()
    {
        WindowFixture f;
        // pageIndex maps each table's caption to its widget index, so this check does not depend
        // on the tables being listed in tab order.
        for (const Seite* seite : THauptFenster::seiten()) {
            QWidget* page = f.window->formular()->widget(f.window->pageIndex(seite->caption));
            QCOMPARE(page->objectName(), QString::fromUtf8(seite->name));
            for (const Steuerelement& c : seite->controls) {
                const QString name = QString::fromUtf8(c.name);
                auto* w = page->findChild<QWidget*>(name);
                // QVERIFY2 stops the case with the missing control's name before the geometry
                // check would dereference a null pointer.
                QVERIFY2(w, qPrintable(name));
                QCOMPARE(w->geometry(), QRect(c.left, c.top, c.width, c.height));
                const QColor colour = w->palette().color(QPalette::WindowText);
                QCOMPARE(colour, c.rot ? QColor(Qt::red) : QColor(Qt::black));
                QVERIFY2(w->font().bold(), qPrintable(name));
                // A control's own pixel size of 0 means it takes its page's size; for example
                // schriftPx 0 on a page of 11 gives windowFont(11, true), and every control is
                // bold either way.
                const int px = c.schriftPx ? c.schriftPx : seite->schriftPx;
                QCOMPARE(w->font(), windowFont(px, true));
                if (c.art == Art::Label) {
                    QCOMPARE(static_cast<QLabel*>(w)->text(), QString::fromUtf8(c.text));
                } else if (c.art == Art::Edit) {
                    // The static_cast relies on every Art::Edit control being a FieldEdit; any
                    // other kind falls to the else branch, which must be a read-only
                    // QPlainTextEdit.
                    auto* e = static_cast<FieldEdit*>(w);
                    QCOMPARE(e->isReadOnly(), c.readOnly);
                    QCOMPARE(e->limit(), c.maxLength);
                    QCOMPARE(e->maxLength(), 32767); // the limit is the field's own, not QLineEdit's
                    QCOMPARE(e->text(), QString::fromUtf8(c.text)); // 5 May 2002: the reset changes no date
                } else {
                    auto* memo = qobject_cast<QPlainTextEdit*>(w);
                    QVERIFY(memo);
                    QVERIFY(memo->isReadOnly());
                    QCOMPARE(memo->toPlainText(), QString::fromUtf8(c.text));
                    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
                    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
                    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
                }
            }
        }
    }

    void tabOrderFollowsTheTables()
    {
        WindowFixture f;
        for (const Seite* seite : THauptFenster::seiten()) {
            // Controls with a negative tabOrder are left out; the pairs sort by number first, so
            // orders 2, 0, 1 become 0, 1, 2 and the chain is checked 0 to 1, then 1 to 2.
            std::vector<std::pair<int, QString>> order;
            for (const Steuerelement& c : seite->controls)
                if (c.tabOrder >= 0)
                    order.emplace_back(c.tabOrder, QString::fromUtf8(c.name));
            std::sort(order.begin(), order.end());
            // Written as i + 1 < size so that an empty list, with size 0, runs no iteration
            // instead of wrapping the unsigned subtraction size - 1.
            for (std::size_t i = 0; i + 1 < order.size(); ++i) {
                // The search covers the whole window and findChild returns the first match, so
                // this relies on control names differing between pages.
                auto* a = f.window->findChild<QWidget*>(order[i].second);
                auto* b = f.window->findChild<QWidget*>(order[i + 1].second);
                // Only each control's direct successor is checked; where the last control of a
                // page leads is not tested.
                QCOMPARE(a->nextInFocusChain(), b);
            }
        }
    }

    void fontMeasuresAsDesigned()
    {
        // The fonts are registered first, so that QFontInfo reports the family actually matched
        // for windowFont.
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

    // The font file is read byte by byte: a damaged copy gives no font, never a crash.
    void damagedFontFilesAreRefused()
    {
        // The test fails at open if the font file is absent from this fixed path.
        QFile file(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray font = file.readAll();
        // Three strikes make indices 0 to 2 valid; index 3 is one past the end and must give an
        // empty result.
        QCOMPARE(bitmapStrikeCount(font), 3);
        QVERIFY(!bitmapFontVariant(font, 2, true).isEmpty());
        QVERIFY(bitmapFontVariant(font, 3, false).isEmpty());
        // Each of these lengths is taken as a prefix of the file with font.left, and every one
        // must give an empty result.
        for (qsizetype length : {0, 11, 12, 100, 300, 12124, 31540, 37000})
            QVERIFY(bitmapFontVariant(font.left(length), 0, true).isEmpty());
        // The copy is made afresh each pass, so every run has exactly one byte inverted, at
        // offsets 0, 97, 194 and so on; results are ignored, only returning matters.
        for (qsizetype at = 0; at < font.size(); at += 97) {
            QByteArray damaged = font;
            damaged[at] = char(~damaged[at]);
            bitmapFontVariant(damaged, 1, true); // any result, as long as it returns
            bitmapFontVariants(damaged);
        }
        // A strike count far beyond what the size table holds: no copies, at once.
        QByteArray countless = font;
        for (int i = 0; i < 16; ++i) {
            // A TrueType table record is 16 bytes after a 12-byte header, so record 2 starts at
            // byte 44; its tag is the first 4 bytes and the table's offset is the big-endian word
            // at +8.
            const qsizetype entry = 12 + 16 * i;
            if (countless.mid(entry, 4) == "EBLC") {
                const auto at = qFromBigEndian<quint32>(countless.constData() + entry + 8);
                // The EBLC table starts with a 4-byte version followed by its strike count, so
                // this overwrites that count with the largest signed 32-bit value.
                qToBigEndian<quint32>(0x7fffffff, countless.data() + at + 4);
            }
        }
        QCOMPARE(bitmapStrikeCount(countless), 0x7fffffff);
        // bitmapFontVariants must give no copies at all rather than attempting that many.
        QVERIFY(bitmapFontVariants(countless).empty());
    }

    // Registering takes every copy at once; each is the one asked for alone.
    void allFontCopiesAreTheSingleOnes()
    {
        QFile file(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray font = file.readAll();
        const std::vector<QByteArray> all = bitmapFontVariants(font);
        // Six is three strikes times regular and bold; the index is 2 * strike + bold, so strike 1
        // bold sits at index 3.
        QCOMPARE(all.size(), std::size_t(6));
        for (int strike = 0; strike < 3; ++strike)
            for (bool bold : {false, true}) {
                const QByteArray& copy = all[2 * std::size_t(strike) + (bold ? 1 : 0)];
                QVERIFY(!copy.isEmpty());
                QCOMPARE(copy, bitmapFontVariant(font, strike, bold));
            }
        // The same 300-byte prefix that gives an empty single copy above gives no copies here.
        QVERIFY(bitmapFontVariants(font.left(300)).empty());
    }

    void iconIsThirtyTwoPixelsInSixteenColours()
    {
        const QImage icon(QStringLiteral(":/pennaventa-32.png"));
        QCOMPARE(icon.size(), QSize(32, 32));
        // QImage reports a colour count of 0 for formats that are not indexed, so this also
        // rejects an icon read as true colour.
        QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 16);
    }

    void focusStartsInLoanAmount()
    {
        WindowFixture f;
        QCOMPARE(QApplication::focusWidget(), &f.edit("K_Summe"));
    }

    // The reset runs at the first activation, and never again.
    void firstActivationResetsOnce()
    {
        Aufzeichnung recorder;
        // The fixed clock keeps the reset's results independent of the day the test runs.
        MainWindow w([] { return Datum{2002, 5, 5}; }, recorder);
        // Before the window is shown, the model's first entry is all zero bytes; only the
        // activation fills it.
        QCOMPARE(QString::fromStdString(w.form().modell().front().second),
                 QStringLiteral("00 00 00 00 00 00"));
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.form().modell().front().second, std::string("91 00 00 00 50 43")); // 100000

        FieldEdit* summe = w.field("K_Summe");
        summe->setFocus();
        // Selecting all before typing makes '5' replace the whole text, which the check after the
        // second activation relies on.
        summe->selectAll();
        QTest::keyClick(summe, '5');
        const std::string typed = w.form().modell().front().second;
        QVERIFY(typed != "91 00 00 00 50 43");
        // A WindowActivate sent by hand stands in for a later activation; a second reset would
        // bring back the reset value and overwrite the "5".
        QEvent again(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &again);
        QCOMPARE(w.form().modell().front().second, typed);
        QCOMPARE(summe->text(), QStringLiteral("5"));
    }

    // Showing "Kredit" at start is no page change; every change by the user is.
    void pageChangesReachTheForm()
    {
        Aufzeichnung recorder;
        MainWindow w([] { return Datum{2002, 5, 5}; }, recorder);
        // A reference into the form's context, so each assignment and check below reads and writes
        // the live value; 77 is a marker that only the parse resets.
        int& fehlercode = w.form().kontext.Fehlercode;
        fehlercode = 77; // the page change handler's parse sets it to 0
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Still 77: showing the first tab at start did not run the page change handler.
        QCOMPARE(fehlercode, 77);

        QTabBar* bar = w.formular()->bar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        QCOMPARE(w.formular()->currentIndex(), 2);
        QCOMPARE(fehlercode, 0);

        fehlercode = 77;
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
        QCOMPARE(fehlercode, 77); // the tab already shown: no change

        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
        QCOMPARE(fehlercode, 0); // back to "Kredit" counts as well
    }

    void keyboardChangesPagesAndMovesFocus()
    {
        WindowFixture f;
        MainWindow& w = *f.window;
        int& fehlercode = w.form().kontext.Fehlercode;
        // Finds the control with tabOrder 0 on the page at that index; nullptr when there is none,
        // which makes the focus comparison fail rather than crash.
        auto firstOf = [&](int page) -> QWidget* {
            for (const Seite* s : THauptFenster::seiten())
                if (w.pageIndex(s->caption) == page)
                    for (const Steuerelement& c : s->controls)
                        if (c.tabOrder == 0)
                            return w.findChild<QWidget*>(QString::fromUtf8(c.name));
            return nullptr;
        };

        FieldEdit& zins = f.edit("K_Zins");
        zins.setFocus();
        fehlercode = 77;
        // Ctrl+Tab moves from page 0 to page 1 and puts the focus on that page's first control.
        QTest::keyClick(&zins, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w.formular()->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), firstOf(1));
        QCOMPARE(fehlercode, 0);

        fehlercode = 77;
        // Each key goes to whichever widget holds the focus at that moment, since the page change
        // moves it; 1 goes to 0, then 0 wraps back to 3.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.formular()->currentIndex(), 3); // wrapped from "Kredit" round to "Info"
        QCOMPARE(QApplication::focusWidget(), firstOf(3));
        QCOMPARE(fehlercode, 0);

        // Back on "Kredit" the focus is in its first field, not where it was.
        fehlercode = 77;
        // Ctrl+Tab from the last page, 3, wraps forward to 0.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w.formular()->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), &f.edit("K_Summe"));
        QCOMPARE(fehlercode, 0);

        // Arrows while the tab row has the focus.
        w.formular()->bar()->setFocus();
        fehlercode = 77;
        // The current index is 0 here, so the Right arrow on the focused tab row moves to page 1.
        QTest::keyClick(w.formular()->bar(), Qt::Key_Right);
        QCOMPARE(w.formular()->currentIndex(), 1);
        QCOMPARE(fehlercode, 0);
        QCOMPARE(QApplication::focusWidget(), w.formular()->bar()); // it was not inside the page
    }

    void infoCannotBeEdited()
    {
        WindowFixture f;
        // The Info page is shown first, so that its memo can take the focus and the keys.
        f.clickTab(3);
        auto* memo = f.window->findChild<QPlainTextEdit*>(QStringLiteral("Info"));
        const QString before = memo->toPlainText();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), before);
    }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
