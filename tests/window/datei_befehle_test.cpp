// The calculation file's commands in the window: when they ask, what they
// save and open, the title, the keys and the menu with the files opened
// last. The calculation itself is a stand-in here: what these commands
// decide is tested, not the file (that has tests of its own).
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "datei_befehle.h"

using namespace pv;

namespace {

// A calculation that records what is asked of it.
struct Rechnung {
    // The state the three callables from anschluss report; tests set it directly to stage a
    // situation, and successful saves and opens overwrite it.
    RechnungsLage lage;
    // Each path the commands passed to a successful save or open, in call order; refused calls
    // leave no entry.
    std::vector<std::string> gespeichert, geoeffnet;

    // The three callables capture this, so the Rechnung must outlive every DateiBefehle given
    // them, as in Aufbau, where rechnung is declared before befehle.
    RechnungsAnschluss anschluss()
    {
        return {[this](const std::string& p) -> Ergebnis<void> {
                    // Any path containing "/nein/" fails with a reason and leaves lage untouched,
                    // so the calculation stays unsaved, as the failed-save test relies on.
                    if (p.find("/nein/") != std::string::npos)
                        return Grund{"Keine Berechtigung"};
                    gespeichert.push_back(p);
                    // A successful save makes p the current file and clears geaendert, which is
                    // what the title and darfVerwerfen read afterwards.
                    lage.datei = p;
                    lage.geaendert = false;
                    return {};
                },
                [this](const std::string& p) -> Ergebnis<void> {
                    // "kaputt" anywhere in the path refuses the open before lage changes, so the
                    // previous file stays current.
                    if (p.find("kaputt") != std::string::npos)
                        return Grund{"Die Datei \u201Ekaputt\u201C ist keine Rechnung."};
                    geoeffnet.push_back(p);
                    // An open replaces the whole state: the new file, with both flags false.
                    lage = {p, false, false};
                    return {};
                },
                [this] { return lage; }};
    }
};

struct Aufbau {
    Aufbau()
    {
        // Set before DateiBefehle is built, so the recently opened list is read and written in
        // this fresh temporary folder and each Aufbau starts with an empty list.
        qputenv("XDG_CONFIG_HOME", konfig.path().toUtf8());
        // The last argument is the program name the window title ends with, e.g.
        // "kredit.pennaventa – Pennaventa 2.0".
        befehle = new DateiBefehle(fenster, rechnung.anschluss(), "Pennaventa 2.0");
        // Counts each question and answers with whatever antwort holds at that moment, so a test
        // can change the answer between calls.
        befehle->frage = [this](const RechnungsLage&) {
            ++gefragt;
            return antwort;
        };
        // An empty wahl stands for a cancelled file dialog: "Speichern" without a file then keeps
        // the window open.
        befehle->dateiWahl = [this](bool) { return wahl; };
        befehle->melden = [this](const std::string& m) { meldungen.push_back(m); };
    }
    // Builds a fresh menu on each call; relies on fuelleMenue adding a submenu with the object
    // name "ZuletztGeoeffnet".
    QStringList zuletzt()
    {
        QMenu menu;
        befehle->fuelleMenue(menu);
        QStringList l;
        for (QAction* a : menu.findChild<QMenu*>(QStringLiteral("ZuletztGeoeffnet"))->actions())
            l << a->text();
        return l;
    }

    QTemporaryDir konfig;
    QWidget fenster;
    Rechnung rechnung;
    DateiBefehle* befehle = nullptr;
    int gefragt = 0;
    DateiBefehle::Antwort antwort = DateiBefehle::Antwort::Abbrechen;
    QString wahl;
    std::vector<std::string> meldungen;
};

} // namespace

class DateiBefehleTest : public QObject {
    Q_OBJECT

private slots:
    void aFreshStartClosesWithoutAQuestion()
    {
        Aufbau a;
        // geaendert alone, with no file and no offers, is not enough to prompt or to put "*" in
        // the title.
        a.rechnung.lage.geaendert = true; // only the form typed, no file: nothing asked
        QVERIFY(a.befehle->darfVerwerfen());
        QCOMPARE(a.gefragt, 0);
        a.befehle->titelNachfuehren();
        QCOMPARE(a.fenster.windowTitle(), QStringLiteral("Pennaventa 2.0"));
    }

    void offersInNoFileAreAskedForAndEachAnswerDoesWhatItSays()
    {
        Aufbau a;
        // Remembered offers count as unsaved even with no file: they put "*" before the title and
        // make darfVerwerfen ask.
        a.rechnung.lage.angeboteGemerkt = true;
        a.befehle->titelNachfuehren();
        QCOMPARE(a.fenster.windowTitle(), QStringLiteral("*Pennaventa 2.0"));
        a.antwort = DateiBefehle::Antwort::Abbrechen;
        QVERIFY(!a.befehle->darfVerwerfen());
        a.antwort = DateiBefehle::Antwort::Verwerfen;
        QVERIFY(a.befehle->darfVerwerfen());
        QVERIFY(a.rechnung.gespeichert.empty());
        // "Speichern" without a file asks for a name; a cancelled dialog keeps the window open.
        a.antwort = DateiBefehle::Antwort::Speichern;
        a.wahl.clear();
        QVERIFY(!a.befehle->darfVerwerfen());
        // A name without extension: the save adds ".pennaventa", as the comparison below shows.
        a.wahl = a.konfig.path() + QStringLiteral("/kredit");
        QVERIFY(a.befehle->darfVerwerfen());
        QCOMPARE(
            a.rechnung.gespeichert,
            std::vector<std::string>{(a.konfig.path() + QStringLiteral("/kredit.pennaventa")).toStdString()});
        QCOMPARE(a.fenster.windowTitle(), QStringLiteral("kredit.pennaventa \u2013 Pennaventa 2.0"));
        // One question for each of the four darfVerwerfen calls above, whatever the answer.
        QCOMPARE(a.gefragt, 4);
    }

    void aFailedSaveKeepsTheWindowAndSaysWhy()
    {
        Aufbau a;
        a.rechnung.lage = {"/nein/kredit.pennaventa", true, false};
        a.antwort = DateiBefehle::Antwort::Speichern;
        QVERIFY(!a.befehle->darfVerwerfen());
        QCOMPARE(a.meldungen, std::vector<std::string>{"Keine Berechtigung"});
        // The failed save enters nothing, so the submenu holds only its single placeholder entry.
        QVERIFY(a.zuletzt().size() == 1); // "(keine)": nothing entered
        a.befehle->titelNachfuehren();
        QCOMPARE(a.fenster.windowTitle(), QStringLiteral("*kredit.pennaventa \u2013 Pennaventa 2.0"));
    }

    void openingAsksFirstAndARefusedFileChangesNothing()
    {
        Aufbau a;
        // A file that is both changed and has remembered offers, so every open below must ask
        // first.
        a.rechnung.lage = {"/a/alt.pennaventa", true, true};
        a.antwort = DateiBefehle::Antwort::Abbrechen;
        QVERIFY(!a.befehle->oeffneDatei(QStringLiteral("/a/neu.pennaventa")));
        QVERIFY(a.rechnung.geoeffnet.empty());
        a.antwort = DateiBefehle::Antwort::Verwerfen;
        // The answer allows discarding, but the open itself fails: the message is reported and the
        // old file stays current.
        QVERIFY(!a.befehle->oeffneDatei(QStringLiteral("/a/kaputt.pennaventa")));
        QCOMPARE(a.meldungen, std::vector<std::string>{"Die Datei \u201Ekaputt\u201C ist keine Rechnung."});
        QCOMPARE(a.rechnung.lage.datei, std::string("/a/alt.pennaventa"));
        QVERIFY(a.befehle->oeffneDatei(QStringLiteral("/a/neu.pennaventa")));
        QCOMPARE(a.fenster.windowTitle(), QStringLiteral("neu.pennaventa \u2013 Pennaventa 2.0"));
        // From the command line, nothing on screen yet: no question at all.
        a.gefragt = 0;
        a.rechnung.lage.geaendert = true;
        // The second argument false skips the question even though the calculation is changed.
        QVERIFY(a.befehle->oeffneDatei(QStringLiteral("/a/b.pennaventa"), false));
        QCOMPARE(a.gefragt, 0);
    }

    void theLastEightAreKeptAcrossRunsNewestFirst()
    {
        Aufbau a;
        for (int i = 1; i <= 9; ++i)
            QVERIFY(a.befehle->oeffneDatei(QStringLiteral("/d/%1.pennaventa").arg(i), false));
        // Nine opens fill a list of eight, newest first: 9 down to 2, with 1 dropped; reopening 4
        // moves it to the front rather than adding a duplicate, giving 4, 9, 8, 7, 6, 5, 3, 2.
        QVERIFY(a.befehle->oeffneDatei(QStringLiteral("/d/4.pennaventa"), false));
        const QStringList erwartet{"&1 4.pennaventa (/d)", "&2 9.pennaventa (/d)", "&3 8.pennaventa (/d)",
                                   "&4 7.pennaventa (/d)", "&5 6.pennaventa (/d)", "&6 5.pennaventa (/d)",
                                   "&7 3.pennaventa (/d)", "&8 2.pennaventa (/d)"};
        QCOMPARE(a.zuletzt(), erwartet);
        // A new run reads the same list from the user's config folder.
        DateiBefehle zweite(a.fenster, a.rechnung.anschluss(), "Pennaventa 2.0");
        zweite.frage = a.befehle->frage;
        QMenu menu;
        zweite.fuelleMenue(menu);
        QStringList texte;
        for (QAction* x : menu.findChild<QMenu*>(QStringLiteral("ZuletztGeoeffnet"))->actions())
            texte << x->text();
        QCOMPARE(texte, erwartet);
        // An entry opens its file.
        menu.findChild<QMenu*>(QStringLiteral("ZuletztGeoeffnet"))->actions().at(2)->trigger();
        QCOMPARE(a.rechnung.geoeffnet.back(), std::string("/d/8.pennaventa"));
    }

    void theKeysReachTheCommandsInEveryWindowTheyAreIn()
    {
        Aufbau a;
        QWidget plan;
        // After this the keys below must work in plan as in fenster.
        a.befehle->auchIn(plan);
        a.rechnung.lage = {"/a/k.pennaventa", true, false};
        for (QWidget* w : {&a.fenster, &plan}) {
            w->show();
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            const std::size_t vorher = a.rechnung.gespeichert.size();
            // Ctrl+S saves to the current file, /a/k.pennaventa, without asking for a name.
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(a.rechnung.gespeichert.size(), vorher + 1);
            a.wahl = QStringLiteral("/b/unter.pennaventa");
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(a.rechnung.gespeichert.back(), std::string("/b/unter.pennaventa"));
            a.wahl = QStringLiteral("/b/offen.pennaventa");
            // The save above cleared geaendert, so the open asks nothing, even with the default
            // answer Abbrechen, and takes wahl.
            QTest::keyClick(w, Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(a.rechnung.geoeffnet.back(), std::string("/b/offen.pennaventa"));
            // Hidden so the next window can become the active one.
            w->hide();
        }
        QMenu menu;
        a.befehle->fuelleMenue(menu);
        QStringList texte;
        for (QAction* x : menu.actions())
            texte << x->text().remove(QLatin1Char('&'));
        // Ampersands are removed because they only mark the mnemonic letters.
        QCOMPARE(texte, (QStringList{"Öffnen…", "Zuletzt geöffnet", "Speichern", "Speichern unter…"}));
    }
};

QTEST_MAIN(DateiBefehleTest)
#include "datei_befehle_test.moc"
