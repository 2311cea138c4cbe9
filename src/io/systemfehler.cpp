#include "systemfehler.h"

#include <cerrno>

namespace pv {

std::string systemfehler(int errnum)
{
    switch (errnum) {
    case ENOSPC:
        return "Kein Platz mehr auf dem Gerät";
    case EDQUOT:
        return "Speicherkontingent erschöpft";
    case EACCES:
    case EPERM:
        return "Zugriff verweigert";
    case ENOENT:
        return "Datei oder Ordner nicht vorhanden";
    case ENOTDIR:
        return "Ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "Ist ein Ordner";
    case EROFS:
        return "Dateisystem nur lesbar";
    case ENAMETOOLONG:
        return "Name zu lang";
    case ELOOP:
        return "Zu viele symbolische Verknüpfungen";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EFBIG:
        return "Datei zu groß";
    case EPIPE:
        return "Der Empfänger liest nicht mehr";
    case ENXIO:
        return "Kein Empfänger vorhanden";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien";
    case ETXTBSY:
    case EBUSY:
        return "Datei oder Gerät belegt";
    case EINVAL:
        return "Ungültiges Ziel";
    case ENOMEM:
        return "Nicht genug Speicher";
    case EAGAIN:
        return "Vorübergehend nicht möglich";
    case EXDEV:
        return "Ziel auf einem anderen Dateisystem";
    case EEXIST:
        return "Datei existiert bereits";
    case 0:
        return "Schreibfehler";
    default:
        return "Systemfehler " + std::to_string(errnum);
    }
}

} // namespace pv
