// The user options of vexowin.ini: section "UserInfo" (directories, wildcard,
// display and editing options) and section "DataIni" (the default data entry,
// the reading settings every new data file starts from).
#pragma once

#include <string>
#include <string_view>

#include "document/graph_model.h"
#include "platform/profile.h"
#include "render/painting.h"
#include "render/text_layout.h"

namespace vexo {

// The settings file: a name without a directory lies in the configuration
// folder (ProfilePath); the window placement shares it.
inline constexpr std::string_view kSettingsFileName = "vexowin.ini";

// The longest wildcard in bytes (`UserExt`: up to 80 characters with the NUL).
inline constexpr std::size_t kMaxWildcard = 79;

// The recovery copies' interval when the file names none, and the longest.
inline constexpr int kDefaultRecoveryInterval = 30;
inline constexpr int kMaxRecoveryInterval = 3600;

// The options, global to the program; they live from LoadSettings to the end
// and are written back only by SaveSettings (command 118).
struct Settings {
    // Section "UserInfo".
    std::string tempDir;          // `TempDir`, record path; empty: the current directory
    std::string userExt = "*.*";  // `UserExt`, the data-file chooser's own wildcard
    // `Clipping` (display.clipping), `DrawGlid` (display.grid), `ScreenSize`
    // (display.screenSize) and `BkColor` (display.background); the other fields
    // of the display settings are the running program's and are not saved.
    DisplaySettings display;
    int snapGrid = 100;          // `Glid`, page units: 1 "なし", 100, 200, 500
    int marker = 0;              // `Marker`: kept and written back
    bool withData = false;       // `WithData`: graphs are saved with their data
    int japanese = 0;            // `Japanese`: kept and written back
    SubscriptSetting subscript;  // `Subscript`: "70 50 20"
    std::string editor;          // `Editor`, record path of the program that edits data files
    // Section "LiveData", the program's own (older files lack it): key
    // `WatchDataFiles`, "データファイルを監視(&W)": graphs follow their data files.
    bool watchDataFiles = false;
    // Section "Recovery", the program's own: key `Interval`, the seconds after
    // a change within which a recovery copy of an unsaved graph is written
    // (0: none are written), 0 … kMaxRecoveryInterval.
    int recoveryInterval = kDefaultRecoveryInterval;
    // Section "DataIni": columns, styles, reading details and transformations
    // (its file name and per-read state are unused).
    DataEntry defaultEntry;
};

// The editor offered when the file names none: $VISUAL, else $EDITOR, else
// "xdg-open" (a record path; an environment value code page 932 cannot hold
// is passed over).
std::string DefaultEditor();

// Every default: an empty file gives exactly these.
Settings DefaultSettings();

// The settings held by `profile`. A missing key gives its default. A number
// key converts as far as it is a number (0 when not at all); a list key that
// stops early leaves the remaining fields at their defaults; a text longer
// than its field, or holding a NUL, gives the default. Values are kept within
// what the program can use: `Glid` of 0 or less is 1, `ScreenSize` 50 … 300,
// the `Subscript` size 10 … 100 and both positions 1 … 100 (the ranges of
// their dialogs).
Settings SettingsFromProfile(const ProfileFile& profile);

// Sets every key of both sections in `profile`, in the order of the file,
// keeping its other lines (the window placement). False when a value cannot be
// held by the file (a line break in a text); the keys set so far stay set.
bool StoreSettings(const Settings& settings, ProfileFile& profile);

// Reads the settings file `fileName` once, at start-up. A missing or unreadable
// file gives every default.
Settings LoadSettings(std::string_view fileName = kSettingsFileName);

// Writes every key of both sections into `fileName`, keeping its other
// sections; the old file is replaced only by a completely written new one.
// Returns 0, or the DOS code of the failure (the old file then stays).
int SaveSettings(const Settings& settings, std::string_view fileName = kSettingsFileName);

// The directory temporary files go to (record path, ending in a separator):
// `TempDir`, or the current directory when it is empty.
std::string EffectiveTempDirectory(const Settings& settings);

// Copies the reading and drawing settings that section "DataIni" holds from
// `from` into `to` (columns, error bars, point count, header lines, lines to
// read, styles, colours, sizes, brush, reference axes, step, averages, flags,
// bar base, transformations); the file name and analysis stay.
void CopyReadingSettings(const DataEntry& from, DataEntry& to);

}  // namespace vexo
