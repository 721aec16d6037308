// Profile (ini) files: the settings file vexowin.ini and the font mapping
// file. A missing file, section or key gives the default; writing creates
// them and keeps every other line in its order; section and key names are
// compared without case; values are raw code page 932 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// The lines of one profile file, read from any bytes (CR LF or LF lines).
// Lines that are neither "[section]" nor "key=value" are kept and ignored.
class ProfileFile {
  public:
    static ProfileFile Parse(std::string_view bytes);

    // The value of `key` in `section` with the blanks around it removed, or
    // nullopt when either is missing. The first section and key of the name count.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Sets `key` in `section`, adding the key at the end of the section or the
    // section at the end of the file. False, with nothing changed, for names
    // or a value that the file cannot hold (line breaks, NUL, "=" in a key,
    // "]" in a section, an empty name).
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    // The file's bytes: every line ended by CR LF.
    std::string Serialize() const;

  private:
    std::vector<std::string> lines_;
};

// The most a profile file may hold; a larger one reads as unreadable.
inline constexpr std::size_t kProfileSizeLimit = 1 << 20;

// The bytes of the profile file at the native `path`: an empty text when it
// is missing, nullopt (with the DOS code) when it exists but cannot be read,
// is not a regular file or is larger than kProfileSizeLimit.
std::optional<std::string> ReadProfileBytes(const std::string& path, int& code);

// The configuration folder "$XDG_CONFIG_HOME/vexowin" (default
// "~/.config/vexowin"), created when missing. A native path.
std::string ConfigDirectory();

// Where a profile file named `fileName` (a record path) lies: a name without
// a directory is the lower-case name in ConfigDirectory(), any other the
// native form of the path.
std::string ProfilePath(std::string_view fileName);

// `fileName` as for ProfilePath. The calls read the file afresh each time.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, std::string_view fileName);
// The value read as a decimal integer as far as it is one (0 when it is not
// at all, clamped to the int range); `defaultValue` when the key is missing.
int GetProfileInt(std::string_view section, std::string_view key, int defaultValue,
                  std::string_view fileName);
// Writes `key`=`value` into `section`, replacing the file atomically. False
// when the value cannot be held or the file cannot be read or written; the
// old file then stays as it was.
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view fileName);

}  // namespace vexo
