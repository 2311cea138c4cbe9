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
    // text goes in whole, as the form's edit reads it for the field, or not
    // at all; the change handler parses it.
    void pastesBypassFiltersAndKeepTheLimit()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        QGuiApplication::clipboard()->setText(QStringLiteral("120.000 EUR"));
        summe.setFocus();
        summe.selectAll();
        std::unique_ptr<QMenu> menu(summe.createEditMenu());
        QAction* paste = FieldEdit::pasteAction(*menu);
        QVERIFY(paste);
        QVERIFY(paste->text().startsWith(QStringLiteral("Einf"))); // Qt's own texts in German
        paste->trigger();
        QCOMPARE(summe.text(), QStringLiteral("120000"));     // thousands, as meant
        QCOMPARE(f.text("K_Rate"), QStringLiteral("800.00")); // 120000 Euro at 6 + 2 percent

        summe.selectAll();
        // Two lines are two values: refused, not the first one taken.
        QGuiApplication::clipboard()->setText(QStringLiteral("1e3\nsecond line"));
        QTest::keyClick(&summe, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(summe.text(), QStringLiteral("120000"));
        summe.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("\n1e3\r\n"));
        QTest::keyClick(&summe, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(summe.text(), QStringLiteral("1e3"));
        QCOMPARE(f.text("K_Rate"), QStringLiteral("6.67"));

        FieldEdit& jahre = f.edit("K_Jahre"); // full: "10" of 2
        caretToEnd(jahre);
        QGuiApplication::clipboard()->setText(QStringLiteral("3"));
        QTest::keyClick(&jahre, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(jahre.text(), QStringLiteral("10"));
        jahre.setSelection(1, 1);
        QTest::keyClick(&jahre, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(jahre.text(), QStringLiteral("13"));
    }

    // A refused paste changes nothing and says why: a tooltip at the field,
    // and the same text as its accessible description while it is shown.
    void refusedPasteSaysWhy_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("too long") << "K_Tilgung"
                                  << "1234567"
                                  << QString::fromUtf8("Zu lang für dieses Feld (höchstens 5 Zeichen)");
        QTest::newRow("never cut") << "K_Summe"
                                   << "12345678901"
                                   << QString::fromUtf8("Zu lang für dieses Feld (höchstens 10 Zeichen)");
        QTest::newRow("no number") << "K_Summe"
                                   << "abc"
                                   << "Keine Zahl";
        QTest::newRow("percent in an amount")
            << "K_Summe"
            << "5 %" << QString::fromUtf8("Falsche Einheit „%“: dieses Feld nimmt einen Betrag in Euro");
        QTest::newRow("two-digit year")
            << "R_jj1"
            << "2031" << QString::fromUtf8("Zu lang für dieses Feld (höchstens 2 Zeichen)");
    }

    void refusedPasteSaysWhy()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, reason);
        WindowFixture f;
        const QByteArray name = field.toUtf8();
        FieldEdit& edit = f.edit(name.constData());
        const QString before = edit.text();
        const QString description = edit.accessibleDescription();
        QGuiApplication::clipboard()->setText(pasted);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit.text(), before);
        QVERIFY(f.recorder.meldungen.empty());
        // The offscreen platform shows no popup (it would only warn): the
        // reason is the field's tooltip text and description all the same.
        QCOMPARE(edit.toolTip(), reason);
        QCOMPARE(edit.accessibleDescription(), reason);
        // After a while, the field's own description and tooltip are back
        // (one row waits for it).
        if (QByteArray(QTest::currentDataTag()) != "too long")
            return;
        QTRY_COMPARE_WITH_TIMEOUT(edit.accessibleDescription(), description,
                                  FieldEdit::RefusalShownMs + 2000);
        QCOMPARE(edit.toolTip(), QString());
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
