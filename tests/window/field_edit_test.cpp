// What the edits do with real key and mouse events: the form's key filters
// decide, the edit's limit holds for typing and pasting but not for the
// program's writes, pastes bypass the filters, clicks reach the form.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include "translations.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

void selectAllAndErase(FieldEdit& e)
{
    e.setFocus();
    e.selectAll();
    QTest::keyClick(&e, Qt::Key_Backspace);
}

void caretToEnd(FieldEdit& e)
{
    e.setFocus();
    e.deselect();
    e.end(false);
}

// Types each character as its key with its text, as a keyboard does.
void typeKeys(FieldEdit& e, const QString& keys)
{
    for (QChar c : keys)
        QTest::keyClick(&e, c.toLatin1());
}

} // namespace

class FieldEditTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installGermanTranslations(*QCoreApplication::instance()); }

    void keysPassTheFormsFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits") << "K_Summe"
                                << "1234"
                                << "1234";
        QTest::newRow("comma arrives as point") << "K_Summe"
                                                << "1,5"
                                                << "1.5";
        QTest::newRow("second point discarded") << "K_Summe"
                                                << "1.5.2,3"
                                                << "1.523";
        QTest::newRow("letters, signs, blanks discarded") << "K_Summe"
                                                          << "a-+e 7"
                                                          << "7";
        QTest::newRow("the 11th key is refused") << "K_Summe"
                                                 << "12345678901"
                                                 << "1234567890";
        QTest::newRow("whole numbers take digits only") << "K_Jahre"
                                                        << ".,x4"
                                                        << "4";
        QTest::newRow("whole numbers: two at most") << "K_Jahre"
                                                    << "123"
                                                    << "12";
        QTest::newRow("the instalment filters as well") << "K_Rate"
                                                        << "7,5x"
                                                        << "7.5";
    }
    void keysPassTheFormsFilters()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        WindowFixture f;
        FieldEdit& e = f.edit(field.toLatin1());
        selectAllAndErase(e);
        typeKeys(e, keys);
        QCOMPARE(e.text(), shown);
        QCOMPARE(QString::fromStdU16String(f.window->form().feld(field.toStdString())->text()), shown);
    }

    // Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z arrive as characters 3, 22, 24 and
    // 26, which a numeric field's filter discards. Where no key handler
    // runs, the edit does with them what it always does.
    void controlKeysAreCharactersTheFilterDiscards()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
        summe.setFocus();
        summe.selectAll();
        for (Qt::Key k : {Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_C})
            QTest::keyClick(&summe, k, Qt::ControlModifier);
        QCOMPARE(summe.text(), QStringLiteral("100000.00"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("999"));

        FieldEdit& effektiv = f.edit("K_Effektivzins"); // read-only, no key handler
        effektiv.setFocus();
        effektiv.selectAll();
        QTest::keyClick(&effektiv, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("6.17"));
    }

    void keysWithoutCharacterGoToTheEdit()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        summe.setFocus();
        summe.setCursorPosition(0);
        QTest::keyClick(&summe, Qt::Key_Delete); // no character, so no filter: the change still counts
        QCOMPARE(summe.text(), QStringLiteral("00000.00"));
        QCOMPARE(f.text("K_Rate"), QStringLiteral("0.00"));
    }

    void readOnlyFieldsTakeNoTyping()
    {
        WindowFixture f;
        FieldEdit& rest = f.edit("K_Restschuld");
        caretToEnd(rest);
        typeKeys(rest, QStringLiteral("5"));
        QTest::keyClick(&rest, Qt::Key_Backspace);
        QCOMPARE(rest.text(), QStringLiteral("72686.23"));
    }

    // The context menu's paste and Shift+Insert pass no filter; the pasted
    // text is cut so the field keeps its limit; the change handler parses it.
    void pastesBypassFiltersAndKeepTheLimit()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        QGuiApplication::clipboard()->setText(QStringLiteral("12abc34567890"));
        summe.setFocus();
        summe.selectAll();
        std::unique_ptr<QMenu> menu(summe.createEditMenu());
        QAction* paste = FieldEdit::pasteAction(*menu);
        QVERIFY(paste);
        QVERIFY(paste->text().startsWith(QStringLiteral("Einf"))); // Qt's own texts in German
        paste->trigger();
        QCOMPARE(summe.text(), QStringLiteral("12abc34567"));
        QCOMPARE(f.model("Kreditsumme"), std::string("84 00 00 00 00 40")); // the parse stopped at "a": 12
        QCOMPARE(f.text("K_Rate"), QStringLiteral("0.08"));                 // 12 Euro at 6 + 2 percent

        summe.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("1e3\nsecond line"));
        QTest::keyClick(&summe, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(summe.text(), QStringLiteral("1e3"));
        QCOMPARE(f.text("K_Rate"), QStringLiteral("6.67"));

        FieldEdit& jahre = f.edit("K_Jahre"); // full: "10" of 2
        caretToEnd(jahre);
        QGuiApplication::clipboard()->setText(QStringLiteral("345"));
        QTest::keyClick(&jahre, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(jahre.text(), QStringLiteral("10"));
        jahre.setSelection(1, 1);
        QTest::keyClick(&jahre, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(jahre.text(), QStringLiteral("13"));
    }

    // A result may be longer than what the user may type into its field.
    void programWritesAreNeverCut()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        selectAllAndErase(summe);
        typeKeys(summe, QStringLiteral("999999999"));
        FieldEdit& rate = f.edit("K_Rate");
        QCOMPARE(rate.limit(), 8);
        QCOMPARE(rate.text(), QStringLiteral("6666666.66"));
        caretToEnd(rate);
        typeKeys(rate, QStringLiteral("1")); // already beyond the limit: refused
        QCOMPARE(rate.text(), QStringLiteral("6666666.66"));
        QTest::keyClick(&rate, Qt::Key_Backspace); // shortening is always allowed
        QCOMPARE(rate.text(), QStringLiteral("6666666.6"));
    }

    // The instalment is taken over by a click, not by focusing or typing.
    void clickRunsTheClickHandler()
    {
        WindowFixture f;
        FieldEdit& rate = f.edit("K_Rate");
        selectAllAndErase(rate);
        typeKeys(rate, QStringLiteral("1000"));
        QCOMPARE(f.text("K_Summe"), QStringLiteral("100000.00"));

        QTest::mouseClick(&rate, Qt::RightButton, Qt::NoModifier, rate.rect().center());
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QCOMPARE(f.text("K_Summe"), QStringLiteral("100000.00"));

        QTest::mouseClick(&rate, Qt::LeftButton, Qt::NoModifier, rate.rect().center());
        QCOMPARE(f.text("K_Summe"), QStringLiteral("150000.00"));
        QCOMPARE(rate.text(), QStringLiteral("1000.00"));
        QVERIFY(f.recorder.meldungen.empty());
    }
};

QTEST_MAIN(FieldEditTest)
#include "field_edit_test.moc"
