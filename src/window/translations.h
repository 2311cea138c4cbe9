#pragma once
// Qt's own texts (the edit's context menu, the message box's button) in
// German, whatever the system's language: the whole program speaks German.

class QCoreApplication;

namespace pv {

// False when the translation is not installed; Qt's English texts remain.
bool installGermanTranslations(QCoreApplication& app);

} // namespace pv
