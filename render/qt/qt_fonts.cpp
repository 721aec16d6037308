// QFont construction from the LOGFONT-like record, text conversion and the
// start-up substitutions.
#include "render/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "surface/cp932_text.h"
#include "surface/font_substitution.h"
#include "surface/symbol_charset.h"

namespace vexo {

namespace {

// Turns font records and their bytes into what Qt draws with. MakeQFont and DrawnFamily both take
// their candidates from DrawingFamilies, so the family reported and the families requested come
// from one ordered list. Sizes are set in pixels, and a cell height or a character width is
// converted by measuring the partly built font, which makes the order of the setters matter.
constexpr int kDefaultEm = 423;  // the platform's 12 points, in page units

QFont::Weight WeightOf(int lfWeight) {
    if (lfWeight <= 0) return QFont::Normal;
    return static_cast<QFont::Weight>(std::clamp(lfWeight, 1, 1000));
}

// The em size for a positive (cell) height: cell · em / (ascent + descent).
int EmForCellHeight(const QFont& font, int cellHeight) {
    // Measuring at 1000 pixels keeps rounding small: if ascent plus descent come to 1250 there, a
    // cell height of 500 gives an em of 400.
    QFont probe(font);
    probe.setPixelSize(1000);
    QFontMetricsF metrics(probe);
    double cell = metrics.ascent() + metrics.descent();
    if (cell <= 0) return cellHeight;
    return static_cast<int>(std::lround(cellHeight * 1000.0 / cell));
}

}  // namespace

QStringList DrawingFamilies(std::string_view faceCp932, std::uint8_t charSet,
                            std::uint8_t pitchAndFamily) {
    QStringList families;
    families << QString::fromStdString(SubstituteFace(faceCp932, charSet, pitchAndFamily));
    // The high four bits hold the family class, 0x20 being the sans-serif one; the mask drops the
    // pitch bits, so 0x22 counts as sans too.
    const bool sans = (pitchAndFamily & 0xF0) == 0x20;
    families << QStringLiteral("Liberation Serif")
             << (sans ? QStringLiteral("Noto Sans CJK JP") : QStringLiteral("Noto Serif CJK JP"))
             << QStringLiteral("Noto Sans CJK JP");
    // In the sans case the same fallback was added twice; the first occurrence stays, so the order
    // of preference holds.
    families.removeDuplicates();
    return families;
}

QString DrawnFamily(std::string_view faceCp932, std::uint8_t charSet, std::uint8_t pitchAndFamily) {
    const QStringList families = DrawingFamilies(faceCp932, charSet, pitchAndFamily);
    for (const QString& family : families)
        if (QFontDatabase::hasFamily(family)) return family;
    return families.front();
}

QFont MakeQFont(const SurfaceFont& f) {
    QFont font;
    font.setFamilies(DrawingFamilies(f.lfFaceName.view(), f.lfCharSet, f.lfPitchAndFamily));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(WeightOf(f.lfWeight));
    font.setItalic(f.lfItalic != 0);
    font.setUnderline(f.lfUnderline != 0);
    font.setStrikeOut(f.lfStrikeOut != 0);
    // A negative height is already an em size (-300 gives 300). A positive one is measured on
    // `font`, so family, weight and italic must be set before this.
    int em = f.lfHeight < 0    ? -f.lfHeight
             : f.lfHeight == 0 ? kDefaultEm
                               : EmForCellHeight(font, f.lfHeight);
    font.setPixelSize(std::max(1, em));
    if (f.lfWidth > 0) {
        // The average width depends on the pixel size set above. With an average of 200, a
        // requested width of 150 gives a stretch of 75 percent.
        double average = QFontMetricsF(font).averageCharWidth();
        if (average > 0) {
            font.setStretch(
                std::clamp(static_cast<int>(std::lround(f.lfWidth * 100.0 / average)), 1, 4000));
        }
    }
    return font;
}

QString SurfaceTextToQString(const SurfaceFont& font, std::string_view text) {
    if (!font.IsSymbol()) return QString::fromStdString(SurfaceCp932ToUtf8(text));
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char byte : text) {
        // Without the cast, bytes from 0x80 up would turn negative where char is signed.
        char32_t c = SymbolToUnicode(static_cast<unsigned char>(byte));
        if (c != 0) out += QChar(static_cast<char16_t>(c));  // the table stays in the BMP
    }
    return out;
}

void RegisterFontSubstitutions() {
    for (const FaceSubstitution& s : FaceSubstitutions()) {
        QFont::insertSubstitution(QString::fromUtf8(s.face), QString::fromUtf8(s.family));
    }
}

}  // namespace vexo
