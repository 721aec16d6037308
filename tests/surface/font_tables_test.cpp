// The Symbol-font table, the face substitutions, the code page 932 conversion and
// the reference measurer.
#include <gtest/gtest.h>

#include <set>

#include "surface/cp932_text.h"
#include "surface/font_substitution.h"
#include "surface/symbol_charset.h"
#include "surface/text_measurer.h"

namespace vexo {
namespace {

// Checks font lookups and text conversion against fixed expectations: Symbol codes to Unicode,
// requested faces to installed families, code page 932 bytes to UTF-8, and text extents from a
// font and its bytes. The larger tests hold their cases in a table and pass each row through the
// function under test, naming the row in the failure message. Inputs that are not ASCII are
// written as byte escapes, while expected texts are UTF-8 literals. The tests share no state, so
// their order does not matter.
struct SymbolCase {
    unsigned char code;
    char32_t unicode;
};

TEST(SymbolCharset, MapsCodesToTheirCharacters) {
    const SymbolCase cases[] = {
        {'a', U'α'},  {'b', U'β'},  {'g', U'γ'},  {'d', U'δ'},  {'m', U'μ'},  {'p', U'π'},
        {'w', U'ω'},  {'l', U'λ'},  {'s', U'σ'},  {'V', U'ς'},  {'q', U'θ'},  {'f', U'φ'},
        {'j', U'ϕ'},  {'A', U'Α'},  {'D', U'Δ'},  {'W', U'Ω'},  {'G', U'Γ'},  {'S', U'Σ'},
        {'F', U'Φ'},  {'Y', U'Ψ'},  {'0', U'0'},  {'+', U'+'},  {'-', U'−'},  {'"', U'∀'},
        {'$', U'∃'},  {'*', U'∗'},  {'@', U'≅'},  {'\\', U'∴'}, {'~', U'∼'},  {0xA5, U'∞'},
        {0xB0, U'°'}, {0xB1, U'±'}, {0xB4, U'×'}, {0xB8, U'÷'}, {0xB9, U'≠'}, {0xA3, U'≤'},
        {0xB3, U'≥'}, {0xBB, U'≈'}, {0xB6, U'∂'}, {0xD1, U'∇'}, {0xD6, U'√'}, {0xE5, U'∑'},
        {0xF2, U'∫'}, {0xAE, U'→'}, {0xC6, U'∅'}, {0xCE, U'∈'}, {0xC0, U'ℵ'}, {0xD5, U'∏'},
        {0xD7, U'⋅'}, {0xBC, U'…'}, {0xA2, U'′'}, {0xB2, U'″'}, {0xE1, U'⟨'}, {0xF1, U'⟩'},
    };
    for (const SymbolCase& c : cases) {
        // The code is widened to int because an unsigned char would be streamed as a character,
        // not as a hex number.
        EXPECT_EQ(SymbolToUnicode(c.code), c.unicode) << "code 0x" << std::hex << int{c.code};
    }
}

TEST(SymbolCharset, EveryPrintableCodeHasOneCharacter) {
    std::set<char32_t> greek;
    for (int code = 0x20; code <= 0xFE; ++code) {
        char32_t c = SymbolToUnicode(static_cast<unsigned char>(code));
        bool unused = (code >= 0x7F && code <= 0x9F) || code == 0xF0;
        // The equality works both ways: a code in the unused ranges must give 0, and one outside
        // them must not.
        EXPECT_EQ(c == 0, unused) << "code 0x" << std::hex << code;
        // The range takes in the Greek letters but not the operators ∑ (U+2211) and ∏ (U+220F), so
        // these do not count as second copies of Σ and Π. Characters outside it are not checked
        // for repeats.
        if (c >= 0x391 && c <= 0x3D6) EXPECT_TRUE(greek.insert(c).second) << "twice: " << code;
    }
    EXPECT_EQ(greek.size(), 24u + 24u + 5u);  // both alphabets, ς, ϑ, ϒ, ϕ and ϖ
    EXPECT_EQ(SymbolToUnicode(0x1F), 0u);
    EXPECT_EQ(SymbolToUnicode(0xFF), 0u);
}

TEST(SymbolCharset, TextToUtf8LeavesOutCodesWithoutCharacter) {
    EXPECT_EQ(SymbolTextToUtf8("abg"), "αβγ");
    // The digits 1 and 0 are written as \x31\x30 because a hex escape takes in every hex digit
    // after it: "\xB410" would be one escape too large for a char.
    EXPECT_EQ(SymbolTextToUtf8("2\xB4\x31\x30"), "2×10");
    EXPECT_EQ(SymbolTextToUtf8("a\x80z"), "αζ");
}

struct FaceCase {
    const char* faceCp932;
    std::uint8_t charSet;
    std::uint8_t pitchAndFamily;
    const char* family;
};

// With an empty face the other two fields decide: under charset 0, 0x31 gives the mono family,
// 0x22 the sans and 0 the serif, while charset 128 turns 0x22 and 0x12 into the CJK sans and
// serif.
TEST(FontSubstitution, MapsPlatformFacesToInstalledOnes) {
    const FaceCase cases[] = {
        {"Times New Roman", 0, 0x12, "Liberation Serif"},
        {"times new roman", 0, 0x12, "Liberation Serif"},  // names compare without case
        {"Arial", 0, 0x22, "Liberation Sans"},
        {"Courier New", 0, 0x31, "Liberation Mono"},
        {"\x82\x6c\x82\x72 \x96\xbe\x92\xa9", 128, 0x12, "Noto Serif CJK JP"},  // ＭＳ 明朝
        {"\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e", 128, 0, "Noto Sans CJK JP"},
        {"Symbol", 2, 0x12, "Liberation Serif"},
        {"Symbol", 0, 0, "Liberation Serif"},
        {"Arial", 2, 0, "Liberation Serif"},   // the symbol set always draws with Greek
        {"DejaVu Sans", 0, 0, "DejaVu Sans"},  // an installed face keeps its name
        {"", 128, 0x22, "Noto Sans CJK JP"},
        {"", 128, 0x12, "Noto Serif CJK JP"},
        {"", 0, 0x31, "Liberation Mono"},
        {"", 0, 0x22, "Liberation Sans"},
        {"", 0, 0, "Liberation Serif"},
    };
    for (const FaceCase& c : cases) {
        EXPECT_EQ(SubstituteFace(c.faceCp932, c.charSet, c.pitchAndFamily), c.family)
            << SurfaceCp932ToUtf8(c.faceCp932);
    }
}

TEST(FontSubstitution, TableNamesTheFacesOfTheGraphFonts) {
    std::set<std::string> faces;
    // The table spells its faces in UTF-8, whereas SubstituteFace takes code page 932 bytes, so
    // the names below are plain literals.
    for (const FaceSubstitution& s : FaceSubstitutions()) faces.insert(s.face);
    for (const char* face :
         {"Times New Roman", "Arial", "Courier New", "Symbol", "ＭＳ 明朝", "ＭＳ ゴシック"}) {
        EXPECT_TRUE(faces.count(face)) << face;
    }
}

TEST(Cp932Text, ConvertsDoubleByteCharactersWhoseTrailIsABackslash) {
    // 表 and ソ end in 0x5C; the trail byte must not be taken as a backslash.
    EXPECT_EQ(SurfaceCp932ToUtf8("\x95\x5c\x83\x5c\x93\xfa\x96\x7b\x8c\xea"), "表ソ日本語");
    // Escaping doubles a lone backslash, so this also shows that the 0x5C inside 表 is consumed
    // with its lead byte first.
    EXPECT_EQ(SurfaceCp932ToUtf8("\x95\x5c", InvalidBytes::Escape), "表");
    EXPECT_EQ(SurfaceCp932ToUtf8("\xb1\xb2"), "ｱｲ");  // half-width katakana
    EXPECT_EQ(SurfaceCp932ToUtf8("\x81\x60"), "～");  // CP932, not Shift-JIS's wave dash
}

TEST(Cp932Text, InvalidBytesAreReplacedOrEscaped) {
    // The literal is split after \xFF so that the "b" is not read as another hex digit of the
    // escape.
    EXPECT_EQ(SurfaceCp932ToUtf8("a\xFF"
                                 "b"),
              "a\xEF\xBF\xBD"
              "b");
    // In this mode the bad byte becomes \xFF, the backslash is doubled and the tab becomes \x09,
    // so the result stays unambiguous.
    EXPECT_EQ(SurfaceCp932ToUtf8("a\xFF"
                                 "b\\\t",
                                 InvalidBytes::Escape),
              "a\\xFFb\\\\\\x09");
    EXPECT_EQ(SurfaceCp932ToUtf8("\x95", InvalidBytes::Escape), "\\x95");  // cut lead byte
}

TEST(ReferenceMeasurer, DerivesMetricsFromHeightAndAdvanceTable) {
    ReferenceTextMeasurer m;
    SurfaceFont font;
    font.lfHeight = -800;
    TextExtent e = m.Measure(font, "20");
    EXPECT_EQ(e.width, 800);  // two digits of half an em
    EXPECT_EQ(e.ascent, 713);
    EXPECT_EQ(e.descent, 173);
    EXPECT_EQ(e.height, 886);
    EXPECT_EQ(m.Measure(font, "\x93\xfa\x96\x7b").width, 1600);  // 日本: one em each
    EXPECT_EQ(m.Measure(font, "\xb1").width, 400);               // half-width katakana
    EXPECT_EQ(m.Measure(font, "").width, 0);
    font.lfCharSet = kSymbolCharSet;  // symbol codes are single bytes even above 0x80
    // As code page 932 these two bytes would be the single character 表, 800 wide; here they are
    // measured one by one.
    EXPECT_EQ(m.Measure(font, "\x95\x5c").width, 400 + 222);
    font.lfCharSet = kAnsiCharSet;
    font.lfWidth = 200;  // half the usual average width
    EXPECT_EQ(m.Measure(font, "20").width, 400);
    // At −800 the cell is 713 + 173 = 886 high, about 1.107 times the em. A positive height of
    // 1107 therefore means an em of 1000, and a digit of half an em is 500 wide. The width must go
    // back to 0, or the forced width would still apply.
    font.lfHeight = 1107;  // a cell height
    font.lfWidth = 0;
    EXPECT_EQ(m.Measure(font, "0").width, 500);
}

}  // namespace
}  // namespace vexo
