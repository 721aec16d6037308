// The data the embedding server hands out and takes in: the native data
// (every graph with its data in the combined form), the link data (class,
// document, item) and the loading of native data a client sets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

class GraphSet;
class Services;

// Native data larger than this is neither made nor taken.
inline constexpr std::size_t kMaxNativeData = 64u * 1024u * 1024u;

// The whole set in the combined form: " VexoWin ver. 1.1  VXA file", " n",
// each graph as "[title]" and its graph file with file names as titles
// (each graph made current in turn, so the last one is current after), then
// "[DATA]" and every graph's data blocks. Made through a temporary file
// "Vexo…" in `temporaryDirectory` (native path), which is deleted. nullopt
// when it could not be made; a file error has been reported.
std::optional<std::string> NativeData(GraphSet& set, Services& services,
                                      const std::string& temporaryDirectory);

// Three NUL-ended strings and a final NUL: "VexoWin", the document, the item
// "VexoObject". The document is the only graph's file name, else the set's
// document name; an empty one becomes "VexoObj.VXP" there first.
std::string LinkData(GraphSet& set);

// The same link data without naming anything in the set: what a picture copy
// offers, so that copying never gives an untitled graph a name that a later
// overwrite-save would write to unasked.
std::string LinkDataOf(const GraphSet& set);

// Whether the document has a file of its own, which saving writes: the only
// graph's file name, else the set's document name, is an absolute path. A
// new graph's "vexow00.vxp", the link's "VexoObj.VXP" and the titles that
// native data names its graphs by are not.
bool DocumentHasFile(const GraphSet& set);

// The MIME types of the owner and object links on the clipboard.
inline constexpr const char* kOwnerLinkFormat = "application/x-vexowin-ownerlink";
inline constexpr const char* kObjectLinkFormat = "application/x-vexowin-objectlink";

enum class NativeLoad {
    Loaded,      // read into the set
    NotWritten,  // the temporary file could not be made (nothing read)
    NotLoaded,   // written, but the set could not read it (reported)
    TooLarge,    // more than kMaxNativeData bytes (nothing read)
};

// Writes `data` to a temporary file in `temporaryDirectory`, opens it into
// the set quietly (LoadGraphFile) and deletes it. Data that was read names
// no file: the set's document name is cleared (never the temporary file,
// gone after the call), so the graphs have no file of their own to save to;
// data that was not read leaves it as it was.
NativeLoad LoadNativeData(GraphSet& set, std::string_view data,
                          const std::string& temporaryDirectory);

// A hash of every graph as its graph file holds it (without data): equal
// between two checks exactly when no graph changed.
std::uint64_t GraphsFingerprint(const GraphSet& set);

}  // namespace vexo
