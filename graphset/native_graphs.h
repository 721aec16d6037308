// The graphs as data of their own on the clipboard: the whole set as a
// combined file with its data, and such data read back into new graphs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

class GraphSet;
class Services;

// The MIME type of that data on the clipboard.
inline constexpr const char* kNativeGraphsFormat = "application/x-vexowin-graphs";

// Every graph of `set` with its data blocks, as a combined file (code page
// 932, CR LF); nullopt when it could not be written.
std::optional<std::string> NativeGraphData(const GraphSet& set);

// Reads `bytes` (a combined file) into new graphs after the set's own, as many
// as there is room for, with their data extracted into the set's temporary
// directory. Returns the number added; data that is no combined file, or
// holds no readable graph, is reported ("不正なファイルです") and adds nothing.
int PasteNativeGraphs(GraphSet& set, Services& services, std::string_view bytes);

}  // namespace vexo
