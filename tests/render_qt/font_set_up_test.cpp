// The font set-up's configuration finds, for the faces the program asks for,
// the very files fontconfig's own set-up finds, among the same fonts.
#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

#include "render/qt/font_set_up.h"

namespace vexo {
namespace {

struct ConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigDeleter>;

// The file and face index fontconfig gives `pattern` (a name as fc-match
// takes it) under `config`.
std::string Match(FcConfig* config, const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return "(none)";
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetString(found, FC_FILE, 0, &file);
    FcPatternGetInteger(found, FC_INDEX, 0, &index);
    std::string text = std::string(file ? reinterpret_cast<const char*>(file) : "") + "#" +
                       std::to_string(index);
    FcPatternDestroy(found);
    return text;
}

TEST(FontSetUp, FindsWhatFontconfigsOwnSetUpFinds) {
    const Config own(LoadFontConfiguration());
    ASSERT_TRUE(own);
    const Config standard(FcInitLoadConfigAndFonts());
    ASSERT_TRUE(standard);
    EXPECT_EQ(FcConfigGetFonts(own.get(), FcSetSystem)->nfont,
              FcConfigGetFonts(standard.get(), FcSetSystem)->nfont);
    // The generic families, the stand-ins of the Windows faces (by the
    // metric aliases) and the Japanese faces (by the language).
    for (const char* name :
         {"sans-serif", "serif", "monospace", "Times New Roman", "Arial:bold", "Courier New:italic",
          "Century", "MS Mincho", "ＭＳ ゴシック", ":lang=ja", "serif:lang=ja", "Symbol"}) {
        EXPECT_EQ(Match(own.get(), name), Match(standard.get(), name)) << name;
    }
}

}  // namespace
}  // namespace vexo
