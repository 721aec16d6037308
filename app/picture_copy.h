// The picture copy "図面コピー(&C)": every graph on the clipboard as the
// system's own data, as a vector picture and as a bitmap; and the paste of
// that data into new graphs. The order and the set of formats live here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "surface/surface_types.h"

namespace vexo {

class GraphSet;
class GraphSetView;
struct RenderSettings;

inline constexpr const char* kSvgFormat = "image/svg+xml";
inline constexpr const char* kPngFormat = "image/png";

// Formats that other parts of the program add to a picture copy, in their
// places: the owner link after the native data, the object link after the
// pictures. An empty function, or one giving nullopt, adds nothing.
struct PictureCopyLinks {
    std::function<std::optional<ClipboardItem>()> ownerLink;
    std::function<std::optional<ClipboardItem>()> objectLink;
};

// What the picture copy needs besides the graphs.
struct PictureCopySource {
    const RenderSettings* render = nullptr;  // analyses and subscripts
    SurfaceSize screenDpi{96, 96};           // the PNG is drawn at twice this
    PictureCopyLinks links;
};

// The clipboard items of a copy of every graph of `set`, in order: the native
// data (kNativeGraphsFormat), the owner link, the SVG and PNG pictures of all
// graphs (RenderAllToMetafile; left out when they cannot be made), the object link.
std::vector<ClipboardItem> PictureClipboardItems(GraphSet& set, Services& services,
                                                 const PictureCopySource& source);

// Command 621. With two or more graphs while only the current one is shown,
// first asks "CRT上に表示されていない\nグラフもコピーされます" (caption "確認",
// Yes/No); anything but Yes ends here. Then repaints through `view` and puts
// the items on the clipboard. True when the clipboard took them.
bool CopyPicture(GraphSet& set, Services& services, GraphSetView& view,
                 const PictureCopySource& source);

// The paste of graphs: the clipboard's native data read into new graphs
// after the set's own. False when the clipboard holds none.
bool PasteGraphsFromClipboard(GraphSet& set, Services& services);

}  // namespace vexo
