#include "font_configuration.h"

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

} // namespace

bool loadFontConfiguration()
{
    static const bool loaded = [] {
        FcConfig* config = FcConfigCreate();
        if (!config)
            return false;
        // The same files, in the same order, as fontconfig's own first load;
        // a null name means FONTCONFIG_FILE or the system's fonts.conf.
        const bool ok = FcConfigParseAndLoad(config, nullptr, FcTrue) && namesCacheDirectory(config) &&
                        FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
        FcConfigDestroy(config); // the current configuration holds its own reference
        return ok;
    }();
    return loaded;
}

} // namespace pv
