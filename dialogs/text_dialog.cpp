// The text dialog: filling from a title, the reference list, the fonts and
// storing the title back.
#include "dialogs/text_dialog.h"

#include <algorithm>
#include <charconv>

#include "dialogs/record_font.h"
#include "platform/dialog_numbers.h"
#include "platform/fixed_text.h"
#include "platform/millimetre_text.h"
#include "platform/services.h"

namespace vexo {
namespace {

// Edits one title of a graph on a copy of its fields, so the graph stays untouched until Store
// writes everything back. Load fills the text, position, background and colour, both when the
// dialog is built and when a reference is picked; the fonts are copied beside it. The direction is
// held apart from the fonts and put into both of them only in Store. The reference list offers the
// graph's other titles in use and is rebuilt after each pick.
constexpr int kDirections = 4;

const Title& TitleAt(const Graph& graph, int index) {
    return graph.titles[static_cast<std::size_t>(index)];
}

// The title a reference line names: "X" text 0, "Y" text 1, else the number + 1.
int TitleOfLine(std::string_view line) {
    // Reverses the prefix written by TitleReferenceLine, so the two must change together.
    if (line.starts_with("X")) return 0;
    if (line.starts_with("Y")) return 1;
    // Parsing stops at the colon: "12:abc" gives 12, so title 13. On failure from_chars leaves the
    // number at -1 and the result is 0.
    int number = -1;
    std::from_chars(line.data(), line.data() + line.size(), number);
    return number + 1;
}

}  // namespace

std::string TitleReferenceLine(const Graph& graph, int index) {
    // Titles from index 2 on are numbered from 1, so index 5 shows as "4:".
    const std::string prefix = index == 0   ? "X:"
                               : index == 1 ? "Y:"
                                            : std::to_string(index - 1) + ":";
    const std::string_view text = TitleAt(graph, index).text.view();
    return prefix + std::string(text.substr(0, CharBoundaryPrefix(text, 40)));
}

TextDialog::TextDialog(Services& services, Graph& graph, int index)
    : services_(services), graph_(graph), index_(index) {
    caption = "Title";
    Load(TitleAt(graph, index));
    latinFont = TitleAt(graph, index).latinFont;
    japaneseFont = TitleAt(graph, index).japaneseFont;
    // The escapement is in tenths of a degree and is taken from the Latin font alone: 1800 gives
    // 2. The clamp keeps the index inside the four combo items, so -900 gives 0 and 3600 gives 3.
    direction = std::clamp(latinFont.lfEscapement / 900, 0, kDirections - 1);
    FillReferences();
}

void TextDialog::Load(const Title& title) {
    text = title.text.str();
    x = MillimetreText(title.x);
    y = MillimetreText(title.y);
    opaque = title.background == 2;
    colour = title.color;
}

void TextDialog::FillReferences() {
    referenceLines.clear();
    referenceIndexes.clear();
    for (int i = 0; i < kTitleCount; ++i) {
        // Skipped titles make list positions differ from title indexes, which is why a line has to
        // be mapped back to its title.
        if (i == index_ || !TitleAt(graph_, i).inUse) continue;
        referenceLines.push_back(TitleReferenceLine(graph_, i));
        referenceIndexes.push_back(i);
    }
    // An old selection could point at another title once the lines are rebuilt.
    referenceChoice = -1;
}

void TextDialog::PickReference() {
    if (referenceChoice < 0 || referenceChoice >= static_cast<int>(referenceLines.size())) return;
    // The title comes from the line's own prefix: a line starting "3:" leads to title 4.
    const int source = TitleOfLine(referenceLines[static_cast<std::size_t>(referenceChoice)]);
    if (source < 0 || source >= kTitleCount) return;
    const Title& title = TitleAt(graph_, source);
    // Load does not touch the direction, so the dialog's own direction survives the pick and Store
    // later overrides the angle in the fonts taken over here.
    Load(title);
    latinFont = title.latinFont;
    japaneseFont = title.japaneseFont;
    // Rebuilding clears the selection, which makes OkPicksReference false, so the next OK can end
    // the dialog.
    FillReferences();
}

void TextDialog::Store() {
    Title& title = graph_.titles[static_cast<std::size_t>(index_)];
    title.text.assign(text);
    title.x = ReadMillimetreText(x);
    title.y = ReadMillimetreText(y);
    title.background = opaque ? 2 : 1;
    title.color = colour;
    // The clamp bounds the product at 3 × 900 = 2700, which fits 16 bits.
    const auto angle = static_cast<std::int16_t>(std::clamp(direction, 0, kDirections - 1) * 900);
    title.latinFont = latinFont;
    title.japaneseFont = japaneseFont;
    // Must follow the font copies above, which would otherwise bring back the angles the fonts
    // were loaded with.
    for (FontRecord* font : {&title.latinFont, &title.japaneseFont}) {
        font->lfEscapement = angle;
        font->lfOrientation = angle;
    }
}

std::string* TextDialog::Text(int control) {
    switch (control) {
        case kTextString:
            return &text;
        case kTextX:
            return &x;
        case kTextY:
            return &y;
        default:
            return nullptr;
    }
}

std::size_t TextDialog::TextLimit(int control) const {
    return control == kTextString ? kTextLimit : 0;
}

bool* TextDialog::Check(int control) {
    return control == kTextOpaque ? &opaque : nullptr;
}

int* TextDialog::Choice(int control) {
    if (control == kTextDirection) return &direction;
    if (control == kTextReference) return &referenceChoice;
    return nullptr;
}

std::vector<std::string> TextDialog::ChoiceItems(int control) const {
    if (control != kTextDirection) return {};
    return {Cp932Literal("０度"), Cp932Literal("９０度"), Cp932Literal("１８０度"),
            Cp932Literal("２７０度")};
}

const std::vector<std::string>* TextDialog::Lines(int control) const {
    return control == kTextReference ? &referenceLines : nullptr;
}

bool TextDialog::Press(int control) {
    switch (control) {
        case kTextReference:
            PickReference();
            return true;
        case kTextLatinFont:
            // The current colour goes in and the result replaces it, so this button is the one
            // that changes the title's colour.
            colour = ChooseRecordFont(services_, latinFont, colour);
            return true;
        case kTextJapaneseFont:
            // The colour chosen with the Japanese font is not kept.
            ChooseRecordFont(services_, japaneseFont, colour);
            return true;
        case kTextHelp:
            services_.ShowHelp({HelpCommand::Keyword, "文字列の書き方"});
            return true;
        default:
            return false;
    }
}

// The place is page units relative to the frame corner, in 16 bits.
std::optional<NumberField> TextDialog::Number(int control) const {
    // The lower bound is the 16-bit minimum, -32768, in hundredths of a millimetre.
    switch (control) {
        case kTextX:
            return NumberField{"位置 X", MillimetreRange(-327.68, kMaxPageMm)};
        case kTextY:
            return NumberField{"位置 Y", MillimetreRange(-327.68, kMaxPageMm)};
        default:
            return std::nullopt;
    }
}

}  // namespace vexo
