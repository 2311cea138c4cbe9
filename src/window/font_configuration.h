#pragma once
// The system's font configuration, loaded for the window before Qt asks for
// it. Qt lets fontconfig load itself on first use, and fontconfig then also
// reads every template in its conf.avail directory, only to describe them to
// tools that list configurations (fc-conflist). On Debian 12 that is about
// half of fontconfig's start-up. The rest, reading the configuration itself,
// needs nothing from Qt, so it runs on a thread of its own while the
// application object connects to the display.

#include <thread>

struct _FcConfig; // fontconfig's FcConfig

namespace pv {

class FontConfigurationLoad {
public:
    // Starts reading the configuration fontconfig itself would load
    // (FONTCONFIG_FILE, or fonts.conf with everything it includes, the
    // user's files among them) and the font lists of its directories,
    // without the templates' descriptions.
    FontConfigurationLoad();
    // Waits for the thread if finish() was not called.
    ~FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    // Waits for the configuration and makes it the current one. Call it
    // before the first font is registered or drawn: it replaces whatever
    // configuration is current, and with it fonts added to that one. When
    // the configuration cannot be read or names no cache directory it leaves
    // fontconfig to load itself as usual, with its fallbacks and warnings.
    // True when it made its configuration the current one; later calls give
    // the same answer and do nothing.
    bool finish();

private:
    ::_FcConfig* config_ = nullptr; // set by the thread, owned until finish()
    std::thread thread_;
    bool finished_ = false;
    bool current_ = false;
};

} // namespace pv
