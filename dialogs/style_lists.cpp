// The line-type names and the plot-type labels.
#include "dialogs/style_lists.h"

namespace vexo {

std::vector<std::string> LineTypeNames(bool withArea) {
    std::vector<std::string> names = {
        "\x90\xfc\x82\xc8\x82\xb5",       // "線なし"
        "\x8e\xc0\x90\xfc",               // "実線"
        "\x94j\x90\xfc",                  // "破線"
        "\x93_\x90\xfc",                  // "点線"
        "\x88\xea\x93_\x8d\xbd\x90\xfc",  // "一点鎖線"
        "\x93\xf1\x93_\x8d\xbd\x90\xfc",  // "二点鎖線"
    };
    if (withArea) names.emplace_back("\x96\xca");  // "面"
    return names;
}

std::string PlotTypeLabel(int plotType) {
    switch (plotType) {
        case 0:
            return "\x82\xc8\x82\xb5";  // "なし"
        case 13:
            return "\x8f"
                   "c\x96_";  // "縦棒"
        case 26:
            return "\x89\xa1\x96_";  // "横棒"
        case 27:
            return "\x8b\xe9\x8c`";  // "矩形"
        case 28:
            return "\x91\xce\x8ap\x90\xfc";  // "対角線"
        default:
            return {};
    }
}

}  // namespace vexo
