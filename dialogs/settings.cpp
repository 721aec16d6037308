// Reading and writing the two option sections of the settings file, with the
// value formats the file has always used; numbers never depend on the locale.
#include "dialogs/settings.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <optional>

#include "files/field_scanner.h"
#include "files/file_probe.h"
#include "platform/common_dialogs.h"
#include "platform/file_io.h"
#include "platform/file_paths.h"

namespace vexo {
namespace {

constexpr std::string_view kUserInfo = "UserInfo";
constexpr std::string_view kLiveData = "LiveData";
constexpr std::string_view kDataIni = "DataIni";
constexpr std::string_view kRecovery = "Recovery";

// The defaults of the list keys, as the file would hold them.
constexpr std::string_view kRead1Default = "0 0 0 1 0 0 -1";
// Four values for the seven fields that ReadDataIni scans from this key: width 40, colour 0, pitch
// 300 and tabAsSpace 0. The last three fields keep what InitDataEntry gave them.
constexpr std::string_view kRead2Default = "40 0 300 0";
constexpr std::string_view kRead3Default = "0 2 300 0";
constexpr std::string_view kRead4Default = "0 0 1 0 0 0 16777215 5 0.0";
constexpr std::string_view kIsTransDefault = "0 0";

// A number key read as far as it is a decimal integer, held within the int range.
int ReadInteger(const ProfileFile& profile, std::string_view key, int defaultValue) {
    // A missing key gives the default, but a present key without digits gives 0: "12ab" reads as
    // 12 and "abc" as 0.
    std::optional<std::string> value = profile.Get(kUserInfo, key);
    if (!value) return defaultValue;
    std::string_view text = *value;
    const bool negative = !text.empty() && text.front() == '-';
    // Only one sign is taken, so "--5" stops at the second sign and gives 0.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    long long number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // Capping at each digit keeps the product far inside long long, however many digits
        // follow. The cap is one above INT_MAX so that −2147483648 can still be reached; a
        // positive 2147483648 is brought down to INT_MAX by the clamp below.
        number = std::min(number * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative) number = -number;
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

// A text key: the default when it is missing, holds a NUL or exceeds `limit` bytes.
std::string ReadText(const ProfileFile& profile, std::string_view section, std::string_view key,
                     std::string_view defaultValue, std::size_t limit) {
    std::optional<std::string> value = profile.Get(section, key);
    // An overlong text is replaced whole, not cut, since a shortened path would name something
    // else. A value of exactly `limit` bytes is accepted.
    if (!value || value->size() > limit || value->find('\0') != std::string::npos)
        return std::string(defaultValue);
    return *value;
}

// An expression read as it reads back once written: cut at a character
// boundary, then without the blanks at its end, since the file never keeps a
// value's outer blanks; again while that changes it, for a blank that went
// may have been the second byte of a character whose lead is then left alone.
void AssignExpression(ExpressionText& field, std::string_view value) {
    std::string kept(value);
    for (;;) {
        field.assign(kept);
        std::string_view cut = field.view();
        while (!cut.empty() && (cut.back() == ' ' || cut.back() == '\t' || cut.back() == '\r'))
            cut.remove_suffix(1);
        if (cut.size() == field.size()) return;
        kept.assign(cut);
    }
}

// The text a list key is scanned from: its value, or the default text.
std::string ListText(const ProfileFile& profile, std::string_view key,
                     std::string_view defaultValue) {
    // The default replaces only a missing key. A list that is present but short or malformed is
    // scanned as it stands.
    return profile.Get(kDataIni, key).value_or(std::string(defaultValue));
}

void ReadUserInfo(const ProfileFile& profile, Settings& settings) {
    settings.tempDir = ReadText(profile, kUserInfo, "TempDir", "", kMaxRecordPath);
    settings.userExt = ReadText(profile, kUserInfo, "UserExt", "*.*", kMaxWildcard);
    settings.display.clipping = ReadInteger(profile, "Clipping", 0) != 0;
    // A grid of 0 or less cannot snap anything; it means "なし".
    settings.snapGrid = std::max(1, ReadInteger(profile, "Glid", 100));
    settings.marker = ReadInteger(profile, "Marker", 0);
    settings.display.grid = ReadInteger(profile, "DrawGlid", 0) != 0;
    settings.withData = ReadInteger(profile, "WithData", 0) != 0;
    settings.japanese = ReadInteger(profile, "Japanese", 0);

    // The fields are scanned into locals that already hold the defaults, so a list that stops
    // early leaves valid values, and clamping comes last. For example, "5 50 120" becomes size 10,
    // superscript 50 and subscript 100.
    SubscriptSetting subscript;
    std::int32_t size = subscript.sizePercent, super = subscript.superPercent,
                 sub = subscript.subPercent;
    ScanValues(profile.Get(kUserInfo, "Subscript").value_or("70 50 20"), size, super, sub);
    settings.subscript = {std::clamp(size, 10, 100), std::clamp(super, 1, 100),
                          std::clamp(sub, 1, 100)};

    // A missing key gives 100, but a value without digits reads as 0 and is raised to 50.
    settings.display.screenSize = std::clamp(ReadInteger(profile, "ScreenSize", 100), 50, 300);
    settings.editor = ReadText(profile, kUserInfo, "Editor", DefaultEditor(), kMaxRecordPath);
    // "%ld": a signed 32-bit number holding 0x00BBGGRR.
    settings.display.background =
        static_cast<Colour>(ReadInteger(profile, "BkColor", static_cast<int>(kWhite)));
}

// The lists carry no names, only positions, so the order of fields here must match StoreDataIni
// exactly; swapping two would misread every saved file. The entry must be initialised beforehand,
// because a short list leaves its remaining fields untouched.
void ReadDataIni(const ProfileFile& profile, DataEntry& e) {
    ScanValues(ListText(profile, "Read1", kRead1Default), e.xErrorBar, e.yErrorBar, e.xColumn,
               e.yColumn, e.pointCount, e.skipLines, e.maxLines);
    ScanValues(ListText(profile, "Read2", kRead2Default), e.line.width, e.line.color, e.line.pitch,
               e.tabAsSpace, e.countAbsolute, e.countValidOnly, e.outsideRange);
    ScanValues(ListText(profile, "Read3", kRead3Default), e.lineType, e.plotType, e.markerSize,
               e.markerColor);
    ScanValues(ListText(profile, "Read4", kRead4Default), e.xOnU, e.yOnR, e.readStep, e.xAverage,
               e.yAverage, e.markerBrush.style, e.markerBrush.color, e.markerBrush.hatch,
               e.barBase);
    ScanValues(ListText(profile, "isTrans", kIsTransDefault), e.xTransformOn, e.yTransformOn);
    // An expression longer than this falls back to "x" or "y", which leave the data unchanged,
    // where a cut formula would compute something else.
    const std::size_t limit = kExpressionSize - 1;
    AssignExpression(e.xTransform, ReadText(profile, kDataIni, "Xtrans", "x", limit));
    AssignExpression(e.yTransform, ReadText(profile, kDataIni, "Ytrans", "y", limit));
}

// "%g" as the C library writes it in the "C" locale.
std::string FormatG(double value) {
    // Six significant digits with sign, point and exponent, as in -1.23457e-308, fit easily into
    // 64 characters, so the conversion cannot run out of room and its error code is not checked.
    // 1234567 comes out as 1.23457e+06.
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6);
    return std::string(text, result.ptr);
}

// Values joined by single spaces; colours go out as signed 32-bit numbers.
template <typename... T>
std::string Join(const T&... values) {
    std::string text;
    // Called for the arguments from left to right, so their order is the order in the file. The
    // exact type picks the format, which means that a field whose type changes may also change how
    // it is written.
    auto add = [&text](const auto& value) {
        if (!text.empty()) text.push_back(' ');
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, double>) {
            text += FormatG(value);
        } else if constexpr (std::is_same_v<V, std::uint32_t>) {
            // A colour of 2147483648 or more goes out negative, 4294967295 as -1. ReadInteger then
            // gets the same bits back for `BkColor`, where the unsigned text would be held at
            // INT_MAX.
            text += std::to_string(static_cast<std::int32_t>(value));
        } else {
            text += std::to_string(value);
        }
    };
    (add(values), ...);
    return text;
}

bool StoreUserInfo(const Settings& s, ProfileFile& profile) {
    auto set = [&profile](std::string_view key, const std::string& value) {
        return profile.Set(kUserInfo, key, value);
    };
    const SubscriptSetting& sub = s.subscript;
    // The chain stops at the first key that is refused, leaving later keys as they were. A new key
    // belongs inside it, so that its failure reaches the caller.
    return set("TempDir", s.tempDir) && set("UserExt", s.userExt) &&
           set("Clipping", Join(s.display.clipping ? 1 : 0)) && set("Glid", Join(s.snapGrid)) &&
           set("Marker", Join(s.marker)) && set("DrawGlid", Join(s.display.grid ? 1 : 0)) &&
           set("WithData", Join(s.withData ? 1 : 0)) && set("Japanese", Join(s.japanese)) &&
           set("Subscript", Join(sub.sizePercent, sub.superPercent, sub.subPercent)) &&
           set("ScreenSize", Join(s.display.screenSize)) && set("Editor", s.editor) &&
           set("BkColor", Join(s.display.background));
}

// The counterpart of ReadDataIni, value for value. `Read2` is written with all seven values
// although its default text has four, so a saved file also fixes the last three.
bool StoreDataIni(const DataEntry& e, ProfileFile& profile) {
    auto set = [&profile](std::string_view key, std::string_view value) {
        return profile.Set(kDataIni, key, value);
    };
    return set("Read1", Join(e.xErrorBar, e.yErrorBar, e.xColumn, e.yColumn, e.pointCount,
                             e.skipLines, e.maxLines)) &&
           set("Read2", Join(e.line.width, e.line.color, e.line.pitch, e.tabAsSpace,
                             e.countAbsolute, e.countValidOnly, e.outsideRange)) &&
           set("Read3", Join(e.lineType, e.plotType, e.markerSize, e.markerColor)) &&
           set("Read4",
               Join(e.xOnU, e.yOnR, e.readStep, e.xAverage, e.yAverage, e.markerBrush.style,
                    e.markerBrush.color, e.markerBrush.hatch, e.barBase)) &&
           set("isTrans", Join(e.xTransformOn, e.yTransformOn)) &&
           set("Xtrans", e.xTransform.view()) && set("Ytrans", e.yTransform.view());
}

// `Interval` of "Recovery": a number of seconds, kept within 0 … the longest;
// anything that is no number at all gives the default.
int ReadRecoveryInterval(const ProfileFile& profile) {
    const std::optional<std::string> value = profile.Get(kRecovery, "Interval");
    if (!value) return kDefaultRecoveryInterval;
    char* end = nullptr;
    const long seconds = std::strtol(value->c_str(), &end, 10);
    if (end == value->c_str()) return kDefaultRecoveryInterval;
    return static_cast<int>(std::clamp<long>(seconds, 0, kMaxRecoveryInterval));
}

}  // namespace

std::string DefaultEditor() {
    for (const char* name : {"VISUAL", "EDITOR"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, and the search goes on.
        if (!value || !*value) continue;
        std::optional<std::string> record = RecordPath(value);
        // A path that is too long is passed over like one that does not convert, so a bad VISUAL
        // still lets EDITOR be tried.
        if (record && record->size() <= kMaxRecordPath) return *record;
    }
    return "xdg-open";
}

Settings DefaultSettings() {
    // Parsing an empty file takes the same path as a real one, so the defaults have a single
    // source.
    return SettingsFromProfile(ProfileFile::Parse(""));
}

Settings SettingsFromProfile(const ProfileFile& profile) {
    Settings settings;
    InitDataEntry(settings.defaultEntry, 0, "", 0, 0);
    ReadUserInfo(profile, settings);
    ReadDataIni(profile, settings.defaultEntry);
    settings.watchDataFiles = profile.Get(kLiveData, "WatchDataFiles").value_or("0") == "1";
    settings.recoveryInterval = ReadRecoveryInterval(profile);
    return settings;
}

bool StoreSettings(const Settings& settings, ProfileFile& profile) {
    return StoreUserInfo(settings, profile) && StoreDataIni(settings.defaultEntry, profile) &&
           profile.Set(kLiveData, "WatchDataFiles", settings.watchDataFiles ? "1" : "0") &&
           profile.Set(kRecovery, "Interval", std::to_string(settings.recoveryInterval));
}

Settings LoadSettings(std::string_view fileName) {
    int code = 0;
    // The failure code is dropped: start-up goes on with defaults whatever the reason, while
    // SaveSettings looks at the same code before it writes.
    std::optional<std::string> bytes = ReadProfileBytes(ProfilePath(fileName), code);
    return SettingsFromProfile(ProfileFile::Parse(bytes.value_or("")));
}

int SaveSettings(const Settings& settings, std::string_view fileName) {
    const std::string path = ProfilePath(fileName);
    int code = 0;
    // A file that exists but cannot be read is never replaced: its other
    // sections would be lost.
    std::optional<std::string> bytes = ReadProfileBytes(path, code);
    if (!bytes) return code;
    // The file is read again at each save instead of being kept from start-up, so lines written to
    // it in the meantime, such as the window placement, survive.
    ProfileFile profile = ProfileFile::Parse(*bytes);
    // Nothing has reached the disk yet, so a refused value leaves the old file as it was, even
    // though `profile` is partly updated.
    if (!StoreSettings(settings, profile)) return dos_error::kWriteFault;
    const std::string updated = profile.Serialize();
    const int result =
        SaveFileAtomically(path, [&updated](File& file) { return file.Write(updated); });
    // A negative result is not a DOS code, so it is reported as a write fault; callers see 0 or a
    // code they can show.
    return result < 0 ? dos_error::kWriteFault : result;
}

std::string EffectiveTempDirectory(const Settings& settings) {
    if (!settings.tempDir.empty()) return WithSeparator(settings.tempDir);
    char buffer[PATH_MAX];
    // Without a usable current directory, or with one that cannot be held as a record path, the
    // result is empty and has no separator; callers have to expect that.
    if (!::getcwd(buffer, sizeof buffer)) return {};
    std::optional<std::string> record = RecordPath(buffer);
    return record ? WithSeparator(*record) : std::string();
}

// Covers the fields that ReadDataIni fills and StoreDataIni writes, including the nine of
// CopyReadingDetails. A setting added to those lists must be added here too, or new entries would
// not take it over.
void CopyReadingSettings(const DataEntry& from, DataEntry& to) {
    to.xErrorBar = from.xErrorBar;
    to.yErrorBar = from.yErrorBar;
    to.xColumn = from.xColumn;
    to.yColumn = from.yColumn;
    to.pointCount = from.pointCount;
    to.skipLines = from.skipLines;
    to.maxLines = from.maxLines;
    // The line, like the marker brush below, is copied as a whole, so every part of it follows,
    // not only the values in the lists.
    to.line = from.line;
    to.tabAsSpace = from.tabAsSpace;
    to.countAbsolute = from.countAbsolute;
    to.countValidOnly = from.countValidOnly;
    to.outsideRange = from.outsideRange;
    to.lineType = from.lineType;
    to.plotType = from.plotType;
    to.markerSize = from.markerSize;
    to.markerColor = from.markerColor;
    to.xOnU = from.xOnU;
    to.yOnR = from.yOnR;
    to.readStep = from.readStep;
    to.xAverage = from.xAverage;
    to.yAverage = from.yAverage;
    to.markerBrush = from.markerBrush;
    to.barBase = from.barBase;
    to.xTransformOn = from.xTransformOn;
    to.yTransformOn = from.yTransformOn;
    to.xTransform = from.xTransform;
    to.yTransform = from.yTransform;
}

}  // namespace vexo
