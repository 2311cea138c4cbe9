#include "font_notice.h"

#include <QFontInfo>

namespace pv {

QString missingFontNotice(const QFont& font)
{
    // With no font at all Qt falls back to an engine that draws every
    // character as a box; that engine has no family. (QRawFont cannot tell:
    // it reports the box engine as valid and able to draw every character.)
    if (!QFontInfo(font).family().isEmpty())
        return {};
    return QStringLiteral("pennaventa: Keine Schrift gefunden, alle Texte erscheinen als leere Kästchen "
                          "(Abhilfe: das Paket fonts-wine oder fonts-liberation2 installieren).");
}

bool warnIfNoFont(const QFont& font, std::FILE* out)
{
    static bool warned = false;
    if (warned)
        return false;
    const QString notice = missingFontNotice(font);
    if (notice.isEmpty())
        return false;
    warned = true;
    const QByteArray line = notice.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), out);
    std::fflush(out);
    return true;
}

} // namespace pv
