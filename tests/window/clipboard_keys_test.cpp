// Ctrl+A, C, V, X and Z with real key events: the form's key-press handler
// sees the character first (and discards it), then the edit does what the
// combination means. Pastes of every kind go through the safe paste.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "edit.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

// Counts the runs of the field's change handler from now on.
struct ChangeCounter {
    // Finds the form's Edit with the widget's objectName, so that field must exist, and wraps its
    // onChange: each run counts, then the former handler still runs, so the window keeps
    // recalculating. The destructor restores the old handler; the lambda holds this, so the
    // counter must stay where it was built and end before the fixture.
    ChangeCounter(WindowFixture& f, FieldEdit& e)
        : edit(*f.window->form().feld(e.objectName().toStdString())), before(edit.onChange)
    {
        edit.onChange = [this] {
            ++runs;
            if (before)
                before();
        };
    }
    ~ChangeCounter() { edit.onChange = before; }
    Edit& edit;
    std::function<void()> before;
    int runs = 0;
};

// Sends a real key press with Control to the edit rather than calling its slots.
void ctrl(FieldEdit& e, Qt::Key key)
{
    QTest::keyClick(&e, key, Qt::ControlModifier);
}

// Focus with no selection and the cursor after the last character; end(false) moves without
// selecting.
void focusAtEnd(FieldEdit& e)
{
    e.setFocus();
    e.deselect();
    e.end(false);
}

} // namespace

class ClipboardKeysTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so text left by one case cannot satisfy a copy check or feed
    // a paste in the next; noTextOnTheClipboardChangesNothing relies on it.
    void init() { QGuiApplication::clipboard()->clear(); }

    // One row per kind of field; the test function below runs once for each objectName.
    void selectAllAndCopyInEveryKindOfField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("editable, decimal") << "K_Summe";
        QTest::newRow("editable, whole number") << "K_Jahre";
        QTest::newRow("taken over by Enter") << "K_Rate";
        QTest::newRow("read-only result") << "K_Restschuld";
        QTest::newRow("savings final capital") << "S_Endkapital";
        QTest::newRow("bond price") << "R_Kaufpreis";
    }
    void selectAllAndCopyInEveryKindOfField()
    {
        QFETCH(QString, field);
        WindowFixture f;
        FieldEdit& e = f.edit(field.toUtf8().constData());
        const QString before = e.text();
        focusAtEnd(e);
        // Built after focusAtEnd so only the two key presses are counted: selecting and copying
        // must run no change.
        ChangeCounter changes(f, e);
        ctrl(e, Qt::Key_A);
        QCOMPARE(e.selectedText(), before);
        ctrl(e, Qt::Key_C);
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
        QCOMPARE(e.text(), before);
        QCOMPARE(changes.runs, 0);
    }

    // The decimal key press copies the text into Eingabetext before its
    // filter discards the character, exactly as for any other key.
    void theKeyPressHandlerSeesTheCharacterFirst()
    {
        WindowFixture f;
        // Ctrl+C leaves Eingabetext at the field's text 6.00; S_Rate is on the second page, shown
        // first by clickTab(1), and Ctrl+Z there must again set Eingabetext to what the field
        // shows.
        FieldEdit& zins = f.edit("K_Zins");
        focusAtEnd(zins);
        ctrl(zins, Qt::Key_C);
        QCOMPARE(f.model("Eingabetext"), std::string("6.00"));
        FieldEdit& summe = f.edit("S_Rate");
        f.clickTab(1);
        focusAtEnd(summe);
        ctrl(summe, Qt::Key_Z);
        QCOMPARE(f.model("Eingabetext"), summe.text().toStdString());
    }

    void pasteWithCtrlV()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        summe.setFocus();
        ctrl(summe, Qt::Key_A);
        QGuiApplication::clipboard()->setText(QStringLiteral("1.500,00 €"));
        ChangeCounter changes(f, summe);
        // The pasted text is cleaned to 1500.00 as one change, which recalculates the rate:
        // 100000.00 gave 666.67, 1500.00 gives 10.00.
        ctrl(summe, Qt::Key_V);
        QCOMPARE(summe.text(), QStringLiteral("1500.00"));
        QCOMPARE(changes.runs, 1);
        QCOMPARE(f.text("K_Rate"), QStringLiteral("10.00"));
    }

    void refusedPasteKeepsEverything()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        summe.setFocus();
        summe.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
        ChangeCounter changes(f, summe);
        const std::string kontext = f.model("Fehlercode");
        // Both paste keys are tried; after the refusal the text, its selection, the rate 666.67
        // and the error code are as before, with no change run.
        ctrl(summe, Qt::Key_V);
        QTest::keyClick(&summe, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(summe.text(), QStringLiteral("100000.00"));
        QCOMPARE(summe.selectedText(), QStringLiteral("100000.00"));
        QCOMPARE(changes.runs, 0);
        QCOMPARE(f.text("K_Rate"), QStringLiteral("666.67"));
        QCOMPARE(f.model("Fehlercode"), kontext);
    }

    void noTextOnTheClipboardChangesNothing()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        summe.setFocus();
        summe.selectAll();
        ChangeCounter changes(f, summe);
        // init left the clipboard empty, so Ctrl+V has nothing to insert.
        ctrl(summe, Qt::Key_V);
        QCOMPARE(summe.text(), QStringLiteral("100000.00"));
        QCOMPARE(changes.runs, 0);
    }

    void pasteIntoYearsDropsTheUnit()
    {
        WindowFixture f;
        FieldEdit& jahre = f.edit("K_Jahre");
        jahre.setFocus();
        jahre.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("12 Jahre\nmore"));
        ctrl(jahre, Qt::Key_V);
        // A second line refuses the paste and the default 10 stays; with only a trailing line
        // break the paste is taken, the unit dropped and 12 reaches the model.
        QCOMPARE(jahre.text(), QStringLiteral("10")); // two lines: refused
        jahre.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("12 Jahre\n"));
        ctrl(jahre, Qt::Key_V);
        QCOMPARE(jahre.text(), QStringLiteral("12"));
        QCOMPARE(f.model("KreditJahre"), std::string("12"));
    }

    void middleButtonPastesTheSelectionSafely()
    {
        // Platforms without a selection clipboard skip the test instead of failing.
        if (!QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection to paste");
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"), QClipboard::Selection);
        // The middle click pastes the selection clipboard; abc is refused and the sum stays.
        QTest::mouseClick(&summe, Qt::MiddleButton, Qt::NoModifier, summe.rect().center());
        QCOMPARE(summe.text(), QStringLiteral("100000.00"));
    }

    void cutIsOneChange()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        summe.setFocus();
        summe.setSelection(0, 3); // "100" of "100000.00"
        ChangeCounter changes(f, summe);
        // Cutting 100 leaves 000.00, a sum of zero, so one change run sets the rate to 0.00.
        ctrl(summe, Qt::Key_X);
        QCOMPARE(summe.text(), QStringLiteral("000.00"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100"));
        QCOMPARE(changes.runs, 1);
        QCOMPARE(f.text("K_Rate"), QStringLiteral("0.00"));
    }

    void undoAsTheMenuDoes()
    {
        WindowFixture f;
        FieldEdit& summe = f.edit("K_Summe");
        focusAtEnd(summe);
        QTest::keyClick(&summe, Qt::Key_Backspace);
        QCOMPARE(summe.text(), QStringLiteral("100000.0"));
        // Built after the Backspace so only the undo counts; restoring 100000.00 is one change and
        // brings the rate back to 666.67.
        ChangeCounter changes(f, summe);
        ctrl(summe, Qt::Key_Z);
        QCOMPARE(summe.text(), QStringLiteral("100000.00"));
        QCOMPARE(changes.runs, 1);
        QCOMPARE(f.text("K_Rate"), QStringLiteral("666.67"));
    }

    void readOnlyFieldsTakeNoPasteCutOrUndo()
    {
        WindowFixture f;
        FieldEdit& rest = f.edit("K_Restschuld");
        rest.setFocus();
        rest.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        // The clipboard still holding 5 shows that Ctrl+X copied nothing either, and the result
        // 72686.23 stays.
        for (Qt::Key k : {Qt::Key_V, Qt::Key_X, Qt::Key_Z})
            ctrl(rest, k);
        QCOMPARE(rest.text(), QStringLiteral("72686.23"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
    }
};

// Runs init before each private slot and feeds the _data rows to their test.
QTEST_MAIN(ClipboardKeysTest)
#include "clipboard_keys_test.moc"
