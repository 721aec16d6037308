// Reading and storing the choice of the interface's language.
#include "app/language_choice.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/profile.h"

namespace vexo {
namespace {

// Locates the settings file, turns its language value into a LanguageSetting and back, and settles
// the language of a run. A stored ja or en decides; everything else leaves it to the locale.
constexpr const char* kSettingsFile = "vexowin.ini";

std::string ExistingSettingsPath() {
    // An empty XDG_CONFIG_HOME counts as unset. With /a in it the path is /a/vexowin/vexowin.ini;
    // without it and with HOME at /b it is /b/.config/vexowin/vexowin.ini.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return std::string(config) + "/vexowin/" + kSettingsFile;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config/vexowin/" + kSettingsFile;
}

std::string_view SettingValue(LanguageSetting setting) {
    switch (setting) {
        case LanguageSetting::Japanese:
            return "ja";
        case LanguageSetting::English:
            return "en";
        // Leaves the switch instead of returning, so a value outside the enum is stored as auto
        // too.
        case LanguageSetting::Automatic:
            break;
    }
    return "auto";
}

}  // namespace

LanguageSetting ReadLanguageSetting() {
    int code = 0;
    const std::optional<std::string> bytes = ReadProfileBytes(ExistingSettingsPath(), code);
    // `code` is not looked at: whatever kept the file from being read, the locale decides.
    if (!bytes) return LanguageSetting::Automatic;
    const std::optional<std::string> value =
        ProfileFile::Parse(*bytes).Get(kLanguageSection, kLanguageKey);
    if (value == "ja") return LanguageSetting::Japanese;
    if (value == "en") return LanguageSetting::English;
    return LanguageSetting::Automatic;
}

bool WriteLanguageSetting(LanguageSetting setting) {
    return WriteProfileString(kLanguageSection, kLanguageKey, SettingValue(setting), kSettingsFile);
}

TextLanguage ChosenLanguage(LanguageSetting setting, TextLanguage localeLanguage) {
    switch (setting) {
        case LanguageSetting::Japanese:
            return TextLanguage::Japanese;
        case LanguageSetting::English:
            return TextLanguage::English;
        case LanguageSetting::Automatic:
            break;
    }
    return localeLanguage;
}

TextLanguage InterfaceLanguage() {
    return ChosenLanguage(ReadLanguageSetting(), MessageLanguage());
}

}  // namespace vexo
