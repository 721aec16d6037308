// The four choosers every command uses (open, save, colour, font), with the
// options the program always sets. Paths here are record paths (code page
// 932); the helpers convert to and from the native form at the chooser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace vexo {

// The longest record path in bytes (the records' path fields hold 1024).
inline constexpr std::size_t kMaxRecordPath = 1023;
// The longest face name in bytes (the font record's field holds 32).
inline constexpr std::size_t kMaxFaceName = 31;

// Reads a filter list of UTF-8 description/pattern pairs separated by
// `separator` ("ﾕｰｻﾞｰ指定\*.dat\すべてのﾌｧｲﾙ (*.*)\*.*\" with '\\').
// A trailing description without a pattern is dropped.
std::vector<FileFilter> FiltersFromList(std::string_view list, char separator = '\0');

// The file-open chooser, starting in the directory of `path`. On OK `path`
// holds the (first) chosen file; with `single` false several files may be
// chosen and `paths`, when given, receives all of them. A chooser failure
// shows the "GetOpenFileName" warning; a chosen name that cannot be held as a
// record path is reported and counts as not chosen.
bool ChooseOpenFile(Services& services, std::string& path, const std::vector<FileFilter>& filters,
                    bool single, std::vector<std::string>* paths = nullptr);

// The filters of the save chooser: graph files ("*.vxp", then "*.*"), or
// the data files that "&Save Data" and the data paste write ("*.dat *.da$
// *.txt", then "*.*").
enum class SaveFilters { GraphFiles, DataFiles };
std::vector<FileFilter> SaveFileFilters(SaveFilters kind);

// The file-save chooser offering `path`, the filters of `kind`, the caller's
// default extension ("VXP", "DAT"), asking before overwriting.
bool ChooseSaveFile(Services& services, std::string& path, std::string_view defaultExtension,
                    SaveFilters kind = SaveFilters::GraphFiles);

// The colour chooser on `colour` (0x00BBGGRR): the chosen colour on OK, else `colour`.
std::uint32_t ChooseColour(Services& services, std::uint32_t colour);

// The font chooser on `font` with `colour`. On OK `font` holds the chosen font
// (its face name converts to code page 932 in at most kMaxFaceName bytes) and
// the chosen colour is returned; otherwise both stay as they were.
std::uint32_t ChooseFontRecord(Services& services, FontChoice& font, std::uint32_t colour);

}  // namespace vexo
