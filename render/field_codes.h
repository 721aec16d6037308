// Field codes of the text markup (names, dates, times and values of data files
// and of the graph file), the date and time forms, and keeping the data-entry
// references inside texts and masks valid when entries are removed or moved.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

// The longest text a field-code expansion yields, in bytes (the 512-byte
// working copy less its terminating NUL).
constexpr std::size_t kExpandedTextLimit = kTitleTextSize - 1;

// Replaces the field codes of `text` (code page 932) left to right: %Qnnn by a
// backslash and that character; %NNN %NNn %NND %NNd %NNT %NNt %NNCllcc %NNcllcc
// of an existing data entry; %N %n %D %d %T %t of the graph file; %M %m %V %v of
// today. Inserted names are searched again. Codes that cannot be expanded stay
// as they are. The result never exceeds kExpandedTextLimit bytes: what would
// grow beyond is cut at a character boundary.
std::string ExpandFieldCodes(const Graph& graph, std::string_view text);

// The last-write date or time of the file at the record path `fileName`, or of
// now when none is given: the long forms "Mar 14 1995" and " 3:05 pm", the
// short forms "3-14-1995" and "15:05". A file that cannot be opened for
// reading gives an empty text.
std::string FormatDateTime(std::optional<std::string_view> fileName, bool longForm, bool time);

// The same forms for a given moment, in local time.
std::string FormatTimestamp(std::time_t moment, bool longForm, bool time);

// Keeps the field codes of every in-use text and the graph's masks pointing at
// the right entries, then changes the entry list. `selected[i]` tells whether
// entry i is selected (missing elements: not selected). With `remove` the
// selected entries are released; without it they move to the front, in their
// order, followed by the others.
void RenumberEntryReferences(Graph& graph, const std::vector<bool>& selected, bool remove);

}  // namespace vexo
