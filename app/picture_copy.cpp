// The picture copy and the paste of graphs through the clipboard.
#include "app/picture_copy.h"

#include "app/export.h"
#include "graphset/graph_set.h"
#include "graphset/native_graphs.h"
#include "render/painting.h"

namespace vexo {
namespace {

// Turns every graph of the set into clipboard formats and, in the other direction, native
// clipboard data into graphs. CopyPicture may ask first, then repaints the view, has
// PictureClipboardItems build the ordered list and hands it to the services.
// PasteGraphsFromClipboard reads the native format alone, so the pictures and links play no part
// in a paste.
void AddLink(std::vector<ClipboardItem>& items,
             const std::function<std::optional<ClipboardItem>()>& link) {
    if (!link) return;
    if (std::optional<ClipboardItem> item = link()) items.push_back(std::move(*item));
}

}  // namespace

std::vector<ClipboardItem> PictureClipboardItems(GraphSet& set, Services& services,
                                                 const PictureCopySource& source) {
    std::vector<ClipboardItem> items;
    if (std::optional<std::string> native = NativeGraphData(set))
        items.push_back({kNativeGraphsFormat, std::move(*native)});
    AddLink(items, source.links.ownerLink);
    CurveProvider* curves = source.render ? source.render->curves : nullptr;
    // The floor of 1 keeps a zero or negative screen resolution from the renderer. At 96 dpi the
    // SVG is made for 96 and the PNG for 192.
    const int dpi = std::max(source.screenDpi.cx, 1);
    const std::pair<const char*, QByteArray> pictures[] = {
        {kSvgFormat, RenderPicture(set, services, curves, ExportFormat::Svg, dpi)},
        {kPngFormat, RenderPicture(set, services, curves, ExportFormat::Png, 2 * dpi)}};
    // A picture that came back empty is skipped on its own; the other one is still offered.
    for (const auto& [format, bytes] : pictures)
        if (!bytes.isEmpty())
            items.push_back({format, std::string(bytes.constData(), bytes.size())});
    AddLink(items, source.links.objectLink);
    return items;
}

bool CopyPicture(GraphSet& set, Services& services, GraphSetView& view,
                 const PictureCopySource& source) {
    if (!view.ShowsSeveralGraphs() && set.Count() >= 2) {
        const MessageResult answer = services.ShowMessage(
            {"確認", "CRT上に表示されていない\nグラフもコピーされます", MessageIcon::Question,
             MessageButtons::YesNo, MessageResult::Yes, false});
        if (answer != MessageResult::Yes) return false;
    }
    view.Repaint();
    // False here means the clipboard refused the items; a declined question above gives the same
    // false.
    return services.SetClipboard(PictureClipboardItems(set, services, source));
}

bool PasteGraphsFromClipboard(GraphSet& set, Services& services) {
    const std::optional<std::string> native = services.GetClipboard(kNativeGraphsFormat);
    if (!native) return false;
    // Native data that yields no graph also counts as a failed paste.
    return PasteNativeGraphs(set, services, *native) > 0;
}

}  // namespace vexo
