#include "font_configuration.h"

#include <system_error>

#include <fontconfig/fontconfig.h>

namespace pv {

namespace {

bool namesCacheDirectory(FcConfig* config)
{
    FcStrList* dirs = FcConfigGetCacheDirs(config);
    if (!dirs)
        return false;
    const bool any = FcStrListNext(dirs) != nullptr;
    FcStrListDone(dirs);
    return any;
}

// The configuration with its fonts, or null. Touches no global state of
// fontconfig's but its thread-safe caches.
FcConfig* readConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    // The same files, in the same order, as fontconfig's own first load; a
    // null name means FONTCONFIG_FILE or the system's fonts.conf.
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && namesCacheDirectory(config) &&
        FcConfigBuildFonts(config))
        return config;
    FcConfigDestroy(config);
    return nullptr;
}

bool makeCurrent(FcConfig* config)
{
    if (!config)
        return false;
    const bool ok = FcConfigSetCurrent(config);
    FcConfigDestroy(config); // the current configuration holds its own reference
    return ok;
}

} // namespace

FontConfigurationLoad::FontConfigurationLoad()
{
    try {
        thread_ = std::thread([this] { config_ = readConfiguration(); });
    } catch (const std::system_error&) {
        config_ = readConfiguration(); // no thread to be had: read it here, only later than hoped
    }
}

FontConfigurationLoad::~FontConfigurationLoad()
{
    if (thread_.joinable())
        thread_.join();
    if (!finished_ && config_)
        FcConfigDestroy(config_);
}

bool FontConfigurationLoad::finish()
{
    if (finished_)
        return current_;
    if (thread_.joinable())
        thread_.join();
    finished_ = true;
    current_ = makeCurrent(config_);
    config_ = nullptr;
    return current_;
}

} // namespace pv
