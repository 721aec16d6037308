// The graph parameter file (VXP) of versions 1.0 to 1.5: identifying a file by
// its first line, writing a graph as version 1.5, reading any version into a
// new graph, reading the template, and finding the data files after reading.
// Paths passed here are record paths (code page 932, "\" or "/" separators).
#pragma once

#include <string>
#include <string_view>

#include "data/line_reader.h"
#include "document/graph_model.h"
#include "files/data_blocks.h"
#include "platform/file_io.h"
#include "platform/services.h"

namespace vexo {

class DataTitles;

// File types by the first line of a file.
enum GraphFileType : int {
    kUnknownFile = -1,
    kPlotekPrm = 0,
    kPlotekDpm = 1,
    kVersion10 = 2,
    kVersion11 = 3,
    kVersion12 = 4,
    kVersion13 = 5,
    kVersion14 = 6,
    kVersion15 = 7,
    kCombinedFile = 100,
};

// The identification lines, exactly as files hold them.
inline constexpr std::string_view kVersion15Line = " VexoWin ver. 1.5  VXP file";
inline constexpr std::string_view kCombinedLine = " VexoWin ver. 1.1  VXA file";

// The type of a file whose first line (without its line end) is `firstLine`:
// 0, 1, 2 … 7, 100, or -1 when it matches none of the identification lines.
int IdentifyGraphFile(std::string_view firstLine);

// Writes `graph` as a version 1.5 file, from its identification line to its
// trailer, every line ended by CR LF. With `withData` the data file and GRA
// file names are written as file titles for the data blocks that follow
// (files of the same title in different directories get distinct titles).
// The graph is not changed. Returns 1, or 0 when a write to `file` failed
// (file.ErrorCode() tells why). The caller creates and closes the file.
int WriteGraphFile(const Graph& graph, File& file, bool withData);
// The same with titles planned for several graphs (the combined file).
int WriteGraphFile(const Graph& graph, File& file, const DataTitles* titles);

// Reads a file of type 2 … 7 from `reader`, positioned after its first line,
// into `graph`, which CreateGraph has just made. Returns 1 when the entries'
// data files were written with the file (data blocks follow), else 0.
// Messages (the 51st entry) go through `services`. Other types read nothing.
int ReadGraphFile(Graph& graph, LineReader& reader, Services& services, int type);

// Reads the graph file at `path` into a new graph: 1 when read, 0 when the
// file cannot be opened (reported with the file message) or is a Plotek or
// combined file. Clears scaleSet and sets unchanged.
int ReadTemplateFile(Graph& graph, Services& services, std::string_view path);

// After reading, points every data file name and GRA file name of `graph` at
// an existing file. A name counts as saved with its data only when this read
// extracted its block, into `tempDirectory` (a record path). Every other name is
// looked for as it stands when it is full, else in the graph's own directory
// (a relative path with its subfolders), then by its title in that directory
// or one the user chooses; a name that differs only in case is taken. Data
// files not found are reported; they are looked for where the first place
// says and keep their stored names for saving (UnfoundName).
void ResolveDataPaths(Graph& graph, Services& services, const ExtractedBlocks& extracted,
                      std::string_view tempDirectory);

}  // namespace vexo
