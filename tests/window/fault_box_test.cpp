// The fault message box: caption, text, icon, button, modality; and the
// title derived from the program file's name.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "application_title.h"
#include "message_box_reporter.h"
#include "window_fixture.h"

using namespace pv;
using namespace pv::test;

namespace {

// What closeNextBox read from the box, filled in while the box is still open.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool modal = false;
};

// Closes the next message box with its OK button and tells what it showed.
void closeNextBox(SeenBox& seen)
{
    // Must be armed before the call that opens the box: that call blocks in the box's own event
    // loop, where this zero-delay timer then fires.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->windowModality() == Qt::ApplicationModal};
        // Clicking OK ends the box's loop, so the blocked call in the test returns.
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

class FaultBoxTest : public QObject {
    Q_OBJECT

private slots:
    void titleFromProgramFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // Title rule by rows: the file name up to its first full stop, first character upper case,
        // the rest lower case.
        QTest::newRow("as installed") << "/usr/bin/pennaventa"
                                      << "pennaventa";
        QTest::newRow("first character kept, rest lower") << "/opt/PENNAVENTA.EXE"
                                                          << "Pennaventa";
        QTest::newRow("from the first full stop on") << "/x/Penna.Venta.bin"
                                                     << "Penna";
        QTest::newRow("umlauts") << "/x/ÄRGER"
                                 << "Ärger";
        // With nothing before the stop, the part after it is used: ".pennaventa" gives
        // "Pennaventa".
        QTest::newRow("nothing before the stop") << "/x/.pennaventa"
                                                 << "Pennaventa";
    }
    void titleFromProgramFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(applicationTitle(path), title);
    }

    void boxShowsTheFault()
    {
        MessageBoxReporter reporter(QStringLiteral("pennaventa"));
        SeenBox seen;
        closeNextBox(seen);
        reporter.melde(Fault(FaultKind::Ueberlauf));
        QCOMPARE(seen.title, QStringLiteral("pennaventa"));
        QCOMPARE(seen.text, QStringLiteral("Überlauf bei Gleitkomma-Operation."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(seen.modal);
    }

    // A fault while typing shows the box; afterwards the window goes on,
    // with what was written before the faulting step.
    void faultInAHandlerShowsTheBoxAndTheWindowGoesOn()
    {
        MessageBoxReporter reporter(QStringLiteral("pennaventa"));
        // The reporter is given to the window, so a fault in its handlers reaches this box.
        WindowFixture f({2002, 5, 5}, &reporter);
        reporter.setParentWidget(f.window.get());
        FieldEdit& summe = f.edit("K_Summe");
        summe.setFocus();
        summe.selectAll();
        // 1e5000 is beyond double's range; Shift+Insert pastes it past the key filters, so the
        // change handler meets the overflow.
        QGuiApplication::clipboard()->setText(QStringLiteral("1e5000"));
        SeenBox seen;
        closeNextBox(seen);
        QTest::keyClick(&summe, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(seen.text, QStringLiteral("Überlauf bei Gleitkomma-Operation."));
        // The pasted text stays, and K_Rate keeps 666.67, written before the faulting step.
        QCOMPARE(summe.text(), QStringLiteral("1e5000"));
        QCOMPARE(f.text("K_Rate"), QStringLiteral("666.67"));

        summe.selectAll();
        QTest::keyClick(&summe, '5');
        // The handlers still run after the fault: 5 at 6 + 2 percent a year is 5 × 0.08 / 12 ≈
        // 0.03 a month.
        QCOMPARE(f.text("K_Rate"), QStringLiteral("0.03"));
    }
};

QTEST_MAIN(FaultBoxTest)
#include "fault_box_test.moc"
