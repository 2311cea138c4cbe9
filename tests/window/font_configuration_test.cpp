// The window loads the system's font configuration itself, skipping the
// template descriptions fontconfig would also read. It must be the very
// configuration fontconfig would have loaded: the same fonts, the same
// choices for every family the window or a fallback may ask for, the same
// rendering settings. No application object: the load must come first.
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <set>
#include <string>

#include "font_configuration.h"

namespace {

std::string text(FcPattern* p, const char* object)
{
    FcChar8* s = nullptr;
    return FcPatternGetString(p, object, 0, &s) == FcResultMatch ? reinterpret_cast<const char*>(s) : "-";
}

std::string number(FcPattern* p, const char* object)
{
    FcValue v;
    if (FcPatternGet(p, object, 0, &v) != FcResultMatch)
        return "-";
    switch (v.type) {
    case FcTypeInteger:
        return std::to_string(v.u.i);
    case FcTypeBool:
        return v.u.b ? "true" : "false";
    case FcTypeDouble:
        return std::to_string(v.u.d);
    default:
        return "?";
    }
}

// What `config` makes of a request as Qt puts it: the font file chosen and
// how it is to be drawn.
std::string choice(FcConfig* config, const char* request)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string s =
        match ? text(match, FC_FILE) + " " + text(match, FC_FAMILY) + " aa=" + number(match, FC_ANTIALIAS) +
                    " hint=" + number(match, FC_HINTING) + " style=" + number(match, FC_HINT_STYLE) +
                    " rgba=" + number(match, FC_RGBA) + " lcd=" + number(match, FC_LCD_FILTER) +
                    " bitmap=" + number(match, FC_EMBEDDED_BITMAP) + " size=" + number(match, FC_PIXEL_SIZE)
              : "none";
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return s;
}

std::set<std::string> files(FcConfig* config)
{
    std::set<std::string> out;
    if (FcFontSet* set = FcConfigGetFonts(config, FcSetSystem))
        for (int i = 0; i < set->nfont; ++i)
            out.insert(text(set->fonts[i], FC_FILE) + "#" + number(set->fonts[i], FC_INDEX));
    return out;
}

std::set<std::string> strings(FcStrList* list)
{
    std::set<std::string> out;
    while (FcChar8* s = FcStrListNext(list))
        out.insert(reinterpret_cast<const char*>(s));
    FcStrListDone(list);
    return out;
}

} // namespace

class FontConfigurationTest : public QObject {
    Q_OBJECT

    FcConfig* loaded_ = nullptr;
    bool expectOwnLoad_ = qEnvironmentVariableIsEmpty("PENNAVENTA_TEST_NO_CACHE_DIR");

private slots:
    void initTestCase()
    {
        pv::FontConfigurationLoad load;
        QCOMPARE(load.finish(), expectOwnLoad_);
        // Without a usable configuration of its own the window leaves it to
        // fontconfig, which still loads one (its fallback) on first use.
        loaded_ = FcConfigGetCurrent();
        QVERIFY(loaded_);
        QCOMPARE(load.finish(), expectOwnLoad_); // once only
        QCOMPARE(FcConfigGetCurrent(), loaded_);
    }

    void sameConfigurationAsFontconfigsOwn()
    {
        if (!expectOwnLoad_)
            QSKIP("fontconfig loaded itself");
        FcConfig* own = FcInitLoadConfigAndFonts();
        QVERIFY(own);
        QVERIFY(own != loaded_);
        QVERIFY(!files(own).empty());
        QCOMPARE(files(loaded_), files(own));
        QCOMPARE(strings(FcConfigGetConfigDirs(loaded_)), strings(FcConfigGetConfigDirs(own)));
        QCOMPARE(strings(FcConfigGetCacheDirs(loaded_)), strings(FcConfigGetCacheDirs(own)));
        QCOMPARE(strings(FcConfigGetFontDirs(loaded_)), strings(FcConfigGetFontDirs(own)));
        for (const char* request : {"sans-serif", "serif", "monospace", "Sans Serif:pixelsize=12", "Arial",
                                    "Liberation Sans:bold:pixelsize=14", "Helvetica:italic",
                                    "Times New Roman", "MS Sans Serif:pixelsize=13", "DejaVu Sans:weight=200",
                                    ":lang=ja", ":lang=ar", "Courier:pixelsize=9"}) {
            const std::string ours = choice(loaded_, request);
            QVERIFY2(ours == choice(own, request),
                     (std::string(request) + ": " + ours + " / " + choice(own, request)).c_str());
        }
        FcConfigDestroy(own);
    }
};

QTEST_APPLESS_MAIN(FontConfigurationTest)
#include "font_configuration_test.moc"
