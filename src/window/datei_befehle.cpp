/*
 * Binds save, save-as and open to window-wide shortcuts and runs them through the calculation's
 * callbacks in RechnungsAnschluss. Opening or discarding first goes through darfVerwerfen, which
 * asks only when something would be lost. Each successful open or save moves the absolute path to
 * the front of the recent-files list and refreshes the title. When the hooks frage, dateiWahl and
 * melden are set, they replace the question box, the file dialogs and the warning box.
 */
#include "datei_befehle.h"

#include <cstdlib>

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "qt_text.h"

namespace pv {

namespace {

std::string lokal(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

QString ausLokal(const std::string& pfad)
{
    return QFile::decodeName(QByteArray::fromStdString(pfad));
}

} // namespace

DateiBefehle::DateiBefehle(QWidget& fenster, RechnungsAnschluss anschluss, std::string programm)
    : QObject(&fenster), fenster_(fenster), anschluss_(std::move(anschluss)), programm_(std::move(programm))
{
    setObjectName(QStringLiteral("DateiBefehle"));
    // The actions are owned by the window, not this object, and use Qt::WindowShortcut, so the
    // keys work from any widget in it; auchIn adds the same actions to another window.
    auto make = [this](std::string_view text, const QKeySequence& key, auto slot) {
        auto* action = new QAction(qs(text), &fenster_);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        fenster_.addAction(action);
        return action;
    };
    speichern_ = make(rechnungstext::Speichern, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { sichern(); });
    speichernUnter_ = make(rechnungstext::SpeichernUnter, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                           [this] { sichernUnter(); });
    oeffnen_ = make(rechnungstext::Oeffnen, QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
        if (!darfVerwerfen())
            return;
        // An empty path means the choice was cancelled. erstFragen is false because darfVerwerfen
        // has just asked.
        if (const QString pfad = dateiWahl ? dateiWahl(false) : dateiMitDialog(false); !pfad.isEmpty())
            oeffneDatei(pfad, false);
    });
    // Only the list's location is fixed here; the list itself is read once, on first use by
    // fuelleMenue or zuletztVorne.
    zuletztDatei_ = zuletztDatei(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

void DateiBefehle::auchIn(QWidget& w) const
{
    w.addActions({speichern_, speichernUnter_, oeffnen_});
}

void DateiBefehle::fuelleMenue(QMenu& menu)
{
    if (!zuletztGelesen_) {
        zuletztGelesen_ = true;
        zuletzt_ = liesZuletzt(zuletztDatei_);
    }
    menu.addAction(oeffnen_);
    QMenu* liste = menu.addMenu(qs(rechnungstext::Zuletzt));
    liste->setObjectName(QStringLiteral("ZuletztGeoeffnet"));
    const char* home = std::getenv("HOME");
    // Entries are numbered from 1. Each one captures its decoded path, and opening from the list
    // asks first because erstFragen defaults to true.
    for (std::size_t i = 0; i < zuletzt_.size(); ++i) {
        const QString pfad = ausLokal(zuletzt_[i]);
        QAction* a = liste->addAction(qs(zuletztEintrag(static_cast<int>(i + 1), zuletzt_[i], home)), this,
                                      [this, pfad] { oeffneDatei(pfad); });
        a->setToolTip(pfad);
    }
    if (zuletzt_.empty())
        liste->addAction(qs(rechnungstext::ZuletztLeer))->setEnabled(false);
    menu.addAction(speichern_);
    menu.addAction(speichernUnter_);
}

bool DateiBefehle::oeffneDatei(const QString& pfad, bool erstFragen)
{
    if (erstFragen && !darfVerwerfen())
        return false;
    // The path is made absolute before it reaches the calculation and the list, so neither depends
    // on the working directory.
    const std::string absolut = lokal(QFileInfo(pfad).absoluteFilePath());
    if (const Ergebnis<void> offen = anschluss_.oeffnen(absolut); !offen) {
        melden ? melden(offen.grund()) : meldeMitDialog(offen.grund());
        // The title is refreshed on failure too, from whatever lage() reports after the refused
        // open.
        titelNachfuehren();
        return false;
    }
    zuletztVorne(absolut);
    titelNachfuehren();
    return true;
}

bool DateiBefehle::sichern()
{
    const RechnungsLage lage = anschluss_.lage();
    // With no file yet, Ctrl+S behaves like save-as.
    return lage.datei.empty() ? sichernUnter() : sichernNach(lage.datei);
}

bool DateiBefehle::sichernUnter()
{
    const QString pfad = dateiWahl ? dateiWahl(true) : dateiMitDialog(true);
    if (pfad.isEmpty())
        return false;
    // The chosen name passes through mitEndung before the save.
    return sichernNach(mitEndung(lokal(QFileInfo(pfad).absoluteFilePath())));
}

bool DateiBefehle::sichernNach(const std::string& pfad)
{
    if (const Ergebnis<void> gesichert = anschluss_.speichern(pfad); !gesichert) {
        melden ? melden(gesichert.grund()) : meldeMitDialog(gesichert.grund());
        return false;
    }
    zuletztVorne(pfad);
    titelNachfuehren();
    return true;
}

bool DateiBefehle::darfVerwerfen()
{
    const RechnungsLage lage = anschluss_.lage();
    if (!etwasZuVerlieren(lage))
        return true;
    // A Speichern answer counts only if the save succeeds: a cancelled file choice or a failed
    // save returns false, and the caller keeps the calculation.
    switch (frage ? frage(lage) : frageMitDialog(lage)) {
    case Antwort::Speichern:
        return sichern();
    case Antwort::Verwerfen:
        return true;
    case Antwort::Abbrechen:
        break;
    }
    return false;
}

void DateiBefehle::titelNachfuehren()
{
    fenster_.setWindowTitle(qs(fensterTitel(programm_, anschluss_.lage())));
}

void DateiBefehle::zuletztVorne(const std::string& pfad)
{
    if (!zuletztGelesen_) {
        zuletztGelesen_ = true;
        zuletzt_ = liesZuletzt(zuletztDatei_);
    }
    zuletzt_ = pv::zuletztVorne(std::move(zuletzt_), pfad);
    // A list that cannot be kept costs the user nothing of the calculation: no message.
    schreibeZuletzt(zuletztDatei_, zuletzt_);
}

DateiBefehle::Antwort DateiBefehle::frageMitDialog(const RechnungsLage& lage)
{
    QMessageBox box(QMessageBox::Question, qs(programm_), qs(rechnungstext::Frage), QMessageBox::NoButton,
                    &fenster_);
    box.setObjectName(QStringLiteral("AenderungenSpeichern"));
    box.setInformativeText(qs(frageText(lage)));
    QPushButton* speichern = box.addButton(qs(rechnungstext::KnopfSpeichern), QMessageBox::AcceptRole);
    QPushButton* verwerfen = box.addButton(qs(rechnungstext::KnopfVerwerfen), QMessageBox::DestructiveRole);
    QPushButton* abbrechen = box.addButton(qs(rechnungstext::KnopfAbbrechen), QMessageBox::RejectRole);
    // Enter saves and Escape cancels. Any result other than the first two buttons counts as
    // Abbrechen.
    box.setDefaultButton(speichern);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == speichern)
        return Antwort::Speichern;
    return box.clickedButton() == verwerfen ? Antwort::Verwerfen : Antwort::Abbrechen;
}

QString DateiBefehle::dateiMitDialog(bool speichernDialog)
{
    const std::string datei = anschluss_.lage().datei;
    const QString start = datei.empty() ? qs(rechnungstext::Vorschlag) : ausLokal(datei);
    if (speichernDialog)
        return QFileDialog::getSaveFileName(&fenster_, qs(rechnungstext::SpeichernTitel), start,
                                            qs(rechnungstext::Filter));
    // The open dialog starts in the current file's folder, or in the dialog's default place when
    // there is no file.
    return QFileDialog::getOpenFileName(&fenster_, qs(rechnungstext::OeffnenTitel),
                                        datei.empty() ? QString() : QFileInfo(start).absolutePath(),
                                        qs(rechnungstext::Filter));
}

void DateiBefehle::meldeMitDialog(const std::string& text)
{
    QMessageBox::warning(&fenster_, qs(programm_), qs(text));
}

} // namespace pv
