// The chooser helpers: requests with fixed options, the failure warning, and
// the check that a chosen name fits the records.
#include "platform/common_dialogs.h"

#include <cstdio>

#include "platform/encoding.h"
#include "platform/file_paths.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// Each chooser helper builds a request from record values, shows the chooser through the services
// and changes the caller's variables only once the result has been accepted. Paths go out through
// NativePath and come back through ChosenRecordPath, which turns a name the records cannot hold
// into a message and an empty result. A chooser that ends without a choice goes through
// WarnChooserFailure, which stays silent for code 0.
void WarnChooserFailure(Services& services, std::uint32_t extendedError) {
    if (extendedError == 0) return;  // a plain cancel says nothing
    // A 32-bit value takes at most eight hexadecimal digits and a terminator, so 16 bytes hold any
    // code; 0x3003 shows as "3003".
    char code[16];
    std::snprintf(code, sizeof code, "%x", extendedError);
    ShowError(services, "Warning",
              Arg(Tr("platform", "GetOpenFileName でエラー #%1 が発生しました"), {code}));
}

// `text` holds %1 where the name goes.
void ShowNameError(Services& services, std::string_view text, std::string_view name) {
    ShowError(services, "エラー", Arg(Tr("platform", text), {name}));
}

// The record form of a chosen native path; reports a name that cannot be held.
std::optional<std::string> ChosenRecordPath(Services& services, const std::string& native) {
    std::optional<std::string> record = RecordPath(native);
    if (!record) {
        ShowNameError(services, "ファイル名に使えない文字が含まれています。(%1)", native);
    } else if (record->size() > kMaxRecordPath) {
        ShowNameError(services, "ファイル名が長すぎます。(%1)", native);
        // Emptied so that callers see one kind of failure. The limit counts record bytes: 1023
        // pass, 1024 are refused.
        record.reset();
    }
    return record;
}

std::string InitialDirectory(std::string_view recordPath) {
    std::string dir = DirectoryOf(recordPath);
    return dir.empty() ? dir : NativePath(dir);
}

}  // namespace

// Splits first and pairs afterwards. With '\\', "a\*.x\b" gives the parts a, *.x and b, and so one
// filter. A separator at the very end adds no part, but two in a row add an empty one, which takes
// its place in the pairing.
std::vector<FileFilter> FiltersFromList(std::string_view list, char separator) {
    std::vector<FileFilter> filters;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find(separator, start);
        if (end == std::string_view::npos) end = list.size();
        parts.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

bool ChooseOpenFile(Services& services, std::string& path, const std::vector<FileFilter>& filters,
                    bool single, std::vector<std::string>* paths) {
    OpenFileRequest request;
    request.initialDirectory = InitialDirectory(path);
    request.filters = filters;
    request.defaultExtension.assign(1, '*');  // no extension added
    request.multiple = !single;
    OpenFileResult result = services.ChooseOpenFileName(request);
    if (!result.chosen || result.paths.empty()) {
        WarnChooserFailure(services, result.extendedError);
        return false;
    }
    // Gathered apart from the caller's variables: if the third of five names is refused, `path`
    // and `paths` both stay as they were.
    std::vector<std::string> chosen;
    for (const std::string& native : result.paths) {
        std::optional<std::string> record = ChosenRecordPath(services, native);
        if (!record) return false;
        chosen.push_back(std::move(*record));
        if (single) break;
    }
    // Copied before the move below, which leaves `chosen` without its elements.
    path = chosen.front();
    if (paths) *paths = std::move(chosen);
    return true;
}

std::vector<FileFilter> SaveFileFilters(SaveFilters kind) {
    if (kind == SaveFilters::DataFiles)
        return {{"*.dat *.da$ *.txt", "*.dat;*.da$;*.txt"}, {"*.*", "*.*"}};
    return {{"*.vxp", "*.vxp"}, {"*.*", "*.*"}};
}

bool ChooseSaveFile(Services& services, std::string& path, std::string_view defaultExtension,
                    SaveFilters kind) {
    SaveFileRequest request;
    request.initialDirectory = InitialDirectory(path);
    request.initialPath = NativePath(path);
    request.filters = SaveFileFilters(kind);
    request.defaultExtension = std::string(defaultExtension);
    SaveFileResult result = services.ChooseSaveFileName(request);
    if (!result.chosen) {
        WarnChooserFailure(services, result.extendedError);
        return false;
    }
    std::optional<std::string> record = ChosenRecordPath(services, result.path);
    if (!record) return false;
    path = std::move(*record);
    return true;
}

std::uint32_t ChooseColour(Services& services, std::uint32_t colour) {
    ColourRequest request;
    request.initialColour = colour;
    // Fills the custom colours with a ramp of greys, each step adding 0x10 to all three
    // components: entry 2 is 0x202020. Entry 0 would be black and is then overwritten with the
    // current colour, so that assignment must follow the loop.
    for (std::uint32_t i = 0; i < request.customColours.size(); ++i)
        request.customColours[i] = i * 0x101010u;
    request.customColours[0] = colour;
    ColourResult result = services.ChooseColourValue(request);
    if (!result.chosen) {
        WarnChooserFailure(services, result.extendedError);
        return colour;
    }
    return result.colour;
}

std::uint32_t ChooseFontRecord(Services& services, FontChoice& font, std::uint32_t colour) {
    FontRequest request;
    request.font = font;
    request.colour = colour;
    FontResult result = services.ChooseFont(request);
    if (!result.chosen) {
        WarnChooserFailure(services, result.extendedError);
        return colour;
    }
    // The conversion only tests the name; `font` keeps the UTF-8 form. The limit counts converted
    // bytes: 15 double-byte characters take 30 and fit, 16 take 32 and do not. A refused font also
    // drops the colour chosen with it.
    std::optional<std::string> face = Utf8ToCp932(result.font.lfFaceName);
    if (!face || face->size() > kMaxFaceName) {
        ShowNameError(services, "このフォントは使えません。(%1)", result.font.lfFaceName);
        return colour;
    }
    font = result.font;
    return result.colour;
}

}  // namespace vexo
