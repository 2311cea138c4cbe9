#pragma once
// The system's font configuration, loaded for the window before Qt asks for
// it. Qt lets fontconfig load itself on first use, and fontconfig then also
// reads every template in its conf.avail directory, only to describe them to
// tools that list configurations (fc-conflist). On Debian 12 that is about
// half of fontconfig's start-up, a third of a millisecond per file, paid
// before the window can show anything.

namespace pv {

// Loads the configuration fontconfig itself would load (FONTCONFIG_FILE, or
// fonts.conf with everything it includes, the user's files among them) and
// the font lists of its directories, without the templates' descriptions,
// and makes it the current one. Call it before anything uses fontconfig (in
// main, before the application object): it replaces whatever configuration
// is current, and with it fonts added to that one. It leaves fontconfig to
// load itself as usual, with its fallbacks and warnings, when the
// configuration cannot be read or names no cache directory. True when it
// loaded it; later calls do nothing and give the first call's answer.
bool loadFontConfiguration();

} // namespace pv
