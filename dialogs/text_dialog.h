// The text dialog "SetLegend" (caption "Title") as a model: the text with its
// markup, its anchor, direction, background, both fonts and the colour, the
// list of the graph's other texts to take settings from, and the help button.
#pragma once

#include <string>
#include <vector>

#include "dialogs/annotation_dialog.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// Controls of "SetLegend".
enum TextControl : int {
    kTextString = 741,        // edit "文字列": up to 511 bytes with markup
    kTextLatinFont = 742,     // button "&Font(欧文)": the Latin font and the colour
    kTextJapaneseFont = 743,  // button "Fo&nt(和文)": the Japanese font
    kTextDirection = 744,     // combo "描画方向": "０度" … "２７０度"
    kTextX = 745,             // millimetre text "位置" x
    kTextY = 746,             // millimetre text "位置" y
    kTextHelp = 747,          // button "&Help": the help at "文字列の書き方"
    kTextReference = 732,     // list "参照(&B)": the graph's other texts in use
    kTextOpaque = 787,        // check "背景の非透過(&T)"
};

constexpr std::size_t kTextLimit = kTitleTextSize - 1;  // 511 bytes

// The model on title `index` of `graph`; both must outlive it. The fonts and
// the colour are held by the model until it is stored.
class TextDialog final : public AnnotationDialog {
  public:
    TextDialog(Services& services, Graph& graph, int index);
    const char* TemplateName() const override { return "SetLegend"; }

    std::string text;      // 741
    std::string x, y;      // 745, 746
    int direction = 0;     // 744: escapement / 900
    bool opaque = false;   // 787
    FontRecord latinFont;  // 742, with
    Colour colour = kBlack;
    FontRecord japaneseFont;                  // 743
    std::vector<std::string> referenceLines;  // 732
    std::vector<int> referenceIndexes;        // the title of each line
    int referenceChoice = -1;                 // the line selected, -1 none

    // Whether OK takes the selected reference instead of ending the dialog.
    bool OkPicksReference() const { return referenceChoice >= 0; }
    // Loads the selected reference's string, position, background and colour
    // into the fields and both of its fonts into the model's fonts, then
    // rebuilds the list without a selection.
    void PickReference();
    // The text, position, background, colour, and both fonts with the
    // direction × 900 as their escapement and orientation.
    void Store() override;

    std::string* Text(int control) override;
    std::size_t TextLimit(int control) const override;
    bool* Check(int control) override;
    int* Choice(int control) override;
    std::vector<std::string> ChoiceItems(int control) const override;
    const std::vector<std::string>* Lines(int control) const override;
    bool Press(int control) override;
    std::optional<NumberField> Number(int control) const override;

  private:
    void Load(const Title& title);
    void FillReferences();

    Services& services_;
    Graph& graph_;
    int index_;
};

// The list line of title `index`: "X:", "Y:" or the index − 1 and ":",
// followed by its text cut at 40 bytes on a character boundary.
std::string TitleReferenceLine(const Graph& graph, int index);

}  // namespace vexo
