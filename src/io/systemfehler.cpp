/*
 * Turns an errno value into a fixed German sentence by scanning one constant table of number and
 * text pairs, so the message does not depend on the C library's locale. The lookup is a linear
 * search from the front, so if a number appeared twice the first row would win. A number not in
 * the table still gets a sentence, one that names the number. Nothing is shared or changed between
 * calls. The table uses Linux error names, so it compiles only where the system headers define
 * every one of them.
 */
#include "systemfehler.h"

#include <cerrno>

namespace pv {

namespace {

// One row of the table. The text points to a string literal, which lives as long as the program,
// so the table can be constexpr and owns no strings.
struct Text {
    // The errno value. 0 stands for a stream that failed without setting errno, as when
    // beendeAusgabe finds no errno to report.
    int nummer;
    // The sentence returned as it stands: no program name, no file name, no closing period.
    const char* text;
};

// Every error number the system knows, said as a user would understand it.
// The first are the ones a write or a read meets most.
constexpr Text Texte[] = {
    {0, "Schreibfehler"}, // a stream that failed without saying why
    {ENOSPC, "Kein Platz mehr auf dem Gerät"},
    {EDQUOT, "Speicherkontingent erschöpft"},
    {EACCES, "Zugriff verweigert"},
    {EPERM, "Zugriff verweigert"},
    {ENOENT, "Datei oder Ordner nicht vorhanden"},
    {ENOTDIR, "Ein Teil des Pfads ist kein Ordner"},
    {EISDIR, "Ist ein Ordner"},
    {EROFS, "Dateisystem nur lesbar"},
    {ENAMETOOLONG, "Name zu lang"},
    {ELOOP, "Zu viele symbolische Verknüpfungen"},
    {EIO, "Ein-/Ausgabefehler"},
    {EFBIG, "Datei zu groß"},
    {EPIPE, "Der Empfänger liest nicht mehr"},
    {ENXIO, "Kein Empfänger vorhanden"},
    {EMFILE, "Zu viele offene Dateien"},
    {ENFILE, "Zu viele offene Dateien"},
    {ETXTBSY, "Datei oder Gerät belegt"},
    {EBUSY, "Datei oder Gerät belegt"},
    {EINVAL, "Ungültiges Ziel"},
    {ENOMEM, "Nicht genug Speicher"},
    {EAGAIN, "Vorübergehend nicht möglich"},
    {EXDEV, "Ziel auf einem anderen Dateisystem"},
    {EEXIST, "Datei existiert bereits"},
    {EBADF, "Nicht geöffnet oder schon geschlossen"},
    {EINTR, "Unterbrochen"},
    {ESPIPE, "Lässt sich nur der Reihe nach lesen oder schreiben"},
    {EMLINK, "Zu viele Verknüpfungen"},
    {ENOTEMPTY, "Ordner ist nicht leer"},
    {ENODEV, "Kein solches Gerät"},
    {ENOTTY, "Kein Terminal"},
    {ENOSYS, "Vom System nicht unterstützt"},
    {ENOTSUP, "Nicht unterstützt"},
#if EOPNOTSUPP != ENOTSUP
    {EOPNOTSUPP, "Nicht unterstützt"},
#endif
    {ENOLCK, "Keine Sperre verfügbar"},
    {EDEADLK, "Gegenseitige Blockade vermieden"},
    {ESTALE, "Datei auf dem Netzlaufwerk nicht mehr gültig"},
    {ETIMEDOUT, "Zeitüberschreitung"},
    {EOVERFLOW, "Wert zu groß"},
    {ERANGE, "Ergebnis außerhalb des Wertebereichs"},
    {EDOM, "Argument außerhalb des Definitionsbereichs"},
    {EFAULT, "Ungültige Adresse"},
    {E2BIG, "Argumentliste zu lang"},
    {ENOEXEC, "Kein ausführbares Format"},
    {ECHILD, "Keine Kindprozesse"},
    {ESRCH, "Kein solcher Prozess"},
    {EILSEQ, "Ungültige Zeichenfolge"},
    {ECANCELED, "Abgebrochen"},
    {ENOBUFS, "Kein Pufferspeicher verfügbar"},
    {ENOLINK, "Verbindung getrennt"},
    {ENOMSG, "Keine Nachricht der gewünschten Art"},
    {EIDRM, "Kennung entfernt"},
    {ENODATA, "Keine Daten verfügbar"},
    {ENOSR, "Keine Datenstrom-Ressourcen mehr"},
    {ENOSTR, "Gerät ist kein Datenstrom"},
    {ETIME, "Zeitgeber abgelaufen"},
    {EPROTO, "Protokollfehler"},
    {EMULTIHOP, "Verbindung über mehrere Stationen versucht"},
    {EBADMSG, "Ungültige Nachricht"},
    {EOWNERDEAD, "Besitzer beendet"},
    {ENOTRECOVERABLE, "Zustand nicht wiederherstellbar"},
    {ENOTSOCK, "Keine Netzwerkverbindung"},
    {EDESTADDRREQ, "Zieladresse fehlt"},
    {EMSGSIZE, "Nachricht zu lang"},
    {EPROTOTYPE, "Falscher Protokolltyp"},
    {ENOPROTOOPT, "Protokoll nicht verfügbar"},
    {EPROTONOSUPPORT, "Protokoll nicht unterstützt"},
    {EAFNOSUPPORT, "Adressfamilie nicht unterstützt"},
    {EADDRINUSE, "Adresse wird schon verwendet"},
    {EADDRNOTAVAIL, "Adresse nicht verfügbar"},
    {ENETDOWN, "Netzwerk ist nicht verfügbar"},
    {ENETUNREACH, "Netzwerk nicht erreichbar"},
    {ENETRESET, "Netzwerkverbindung zurückgesetzt"},
    {ECONNABORTED, "Verbindung abgebrochen"},
    {ECONNRESET, "Verbindung von der Gegenseite zurückgesetzt"},
    {EISCONN, "Schon verbunden"},
    {ENOTCONN, "Nicht verbunden"},
    {ECONNREFUSED, "Verbindung abgelehnt"},
    {EHOSTUNREACH, "Rechner nicht erreichbar"},
    {EALREADY, "Vorgang läuft bereits"},
    {EINPROGRESS, "Vorgang läuft noch"},
    // The rest Linux knows, rare for a file or a stream.
    {ENOTBLK, "Kein Blockgerät"},
    {ECHRNG, "Kanalnummer außerhalb des Bereichs"},
    {EL2NSYNC, "Ebene 2 nicht synchron"},
    {EL3HLT, "Ebene 3 angehalten"},
    {EL3RST, "Ebene 3 zurückgesetzt"},
    {ELNRNG, "Verknüpfungsnummer außerhalb des Bereichs"},
    {EUNATCH, "Protokolltreiber nicht angebunden"},
    {ENOCSI, "Keine CSI-Struktur verfügbar"},
    {EL2HLT, "Ebene 2 angehalten"},
    {EBADE, "Ungültiger Austausch"},
    {EBADR, "Ungültige Anforderung"},
    {EXFULL, "Austausch voll"},
    {ENOANO, "Keine Anode"},
    {EBADRQC, "Ungültiger Anforderungscode"},
    {EBADSLT, "Ungültiger Platz"},
    {EBFONT, "Ungültiges Schriftformat"},
    {ENONET, "Rechner ist nicht im Netzwerk"},
    {ENOPKG, "Paket nicht installiert"},
    {EREMOTE, "Objekt liegt auf einem anderen Rechner"},
    {EADV, "Fehler beim Anbieten"},
    {ESRMNT, "Fehler beim Einhängen"},
    {ECOMM, "Fehler beim Senden"},
    {EDOTDOT, "Fehler des entfernten Dateisystems"},
    {ENOTUNIQ, "Name im Netzwerk nicht eindeutig"},
    {EBADFD, "Dateideskriptor in ungültigem Zustand"},
    {EREMCHG, "Entfernte Adresse geändert"},
    {ELIBACC, "Eine nötige Bibliothek ist nicht zugänglich"},
    {ELIBBAD, "Eine Bibliothek ist beschädigt"},
    {ELIBSCN, "Bibliotheksabschnitt beschädigt"},
    {ELIBMAX, "Zu viele Bibliotheken"},
    {ELIBEXEC, "Eine Bibliothek lässt sich nicht ausführen"},
    {ERESTART, "Unterbrochen, neu zu starten"},
    {ESTRPIPE, "Fehler im Datenstrom"},
    {EUSERS, "Zu viele Benutzer"},
    {ESOCKTNOSUPPORT, "Verbindungsart nicht unterstützt"},
    {EPFNOSUPPORT, "Protokollfamilie nicht unterstützt"},
    {ESHUTDOWN, "Verbindung schon beendet"},
    {ETOOMANYREFS, "Zu viele Verweise"},
    {EHOSTDOWN, "Rechner ist nicht in Betrieb"},
    {EUCLEAN, "Dateisystem muss geprüft werden"},
    {ENOTNAM, "Kein benannter Dateityp"},
    {ENAVAIL, "Keine Semaphoren verfügbar"},
    {EISNAM, "Ist ein benannter Dateityp"},
    {EREMOTEIO, "Ein-/Ausgabefehler auf dem entfernten Gerät"},
    {ENOMEDIUM, "Kein Datenträger eingelegt"},
    {EMEDIUMTYPE, "Falscher Datenträger"},
    {ENOKEY, "Benötigter Schlüssel nicht verfügbar"},
    {EKEYEXPIRED, "Schlüssel abgelaufen"},
    {EKEYREVOKED, "Schlüssel widerrufen"},
    {EKEYREJECTED, "Schlüssel abgelehnt"},
    {ERFKILL, "Funk abgeschaltet"},
    {EHWPOISON, "Speicherseite defekt"},
};

} // namespace

// Each call scans at most every row, which happens only when an error is reported. For example,
// systemfehler(ENOSPC) stops at the second row, and systemfehler(0) returns "Schreibfehler" from
// the first. Rows that share a text, such as EACCES and EPERM, give the user the same message.
std::string systemfehler(int errnum)
{
    // The first match returns. The #if around EOPNOTSUPP keeps it out where it equals ENOTSUP, so
    // that number is not listed twice, and the order of rows affects only how soon a match is
    // found.
    for (const Text& t : Texte)
        if (t.nummer == errnum)
            return t.text;
    // Any number not in the table, including negative ones, lands here. For example,
    // systemfehler(9999) gives "Unbekannter Fehler des Systems (Nummer 9999)". The result is never
    // empty, so a caller always has a reason to show.
    return "Unbekannter Fehler des Systems (Nummer " + std::to_string(errnum) + ")";
}

} // namespace pv
