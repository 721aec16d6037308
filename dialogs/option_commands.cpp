// The option commands: each changes one setting at once; nothing is written
// to the settings file until "設定の保存".
#include "dialogs/option_commands.h"

#include <cstdlib>

#include "dialogs/directory_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/size_dialog.h"
#include "dialogs/subscript_dialog.h"
#include "graphset/graph_set.h"
#include "platform/common_dialogs.h"
#include "platform/encoding.h"
#include "platform/file_messages.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// Runs the menu commands that change a single setting and tells the caller what to refresh.
// RunOptionCommand picks the command by number, changes the Settings it was given, through a
// dialog where one is needed, and returns one of the four effects below instead of touching the
// window itself. Settings that the graph set keeps a copy of go on to it through
// ApplySettingsToGraphSet. OptionMenuChecks later reads the same settings for the check marks.
constexpr OptionEffect kNothing{};
constexpr OptionEffect kRepaint{false, false, true};
// The flags stand in the order of OptionEffect: pictures stale, scroll ranges, repaint.
constexpr OptionEffect kRedraw{true, false, true};
constexpr OptionEffect kRescroll{false, true, true};

// "一時ファイル用ディレクトリ"
constexpr const char* kTempDirectoryTitle =
    "\x88\xea\x8e\x9e\x83t\x83@\x83"
    "C\x83\x8b\x97p\x83"
    "f\x83"
    "B\x83\x8c\x83N\x83g\x83\x8a";
// "ワイルドカードの設定"
constexpr const char* kWildcardTitle =
    "\x83\x8f\x83"
    "C\x83\x8b\x83h\x83J\x81[\x83h\x82\xcc\x90\xdd\x92\xe8";

OptionEffect ChooseTempDirectory(Settings& settings, GraphSet& set, Services& services) {
    std::string path = EffectiveTempDirectory(settings);
    // ChooseDirectory edits a copy, so the setting changes on OK or when the path that comes back
    // differs from the directory in effect.
    if (ChooseDirectory(services, path, kTempDirectoryTitle) == 1 ||
        path != EffectiveTempDirectory(settings)) {
        settings.tempDir = path;  // the close box keeps the directory shown too
        ApplySettingsToGraphSet(settings, set);
    }
    return kRepaint;
}

OptionEffect ChooseEditor(Settings& settings, Services& services) {
    // Programs here carry no extension: every file is offered.
    std::string path = settings.editor;
    // The chooser works on a copy of the path, and the setting keeps its old editor unless a file
    // was chosen.
    if (ChooseOpenFile(services, path, {{"すべてのﾌｧｲﾙ (*)", "*"}}, true)) settings.editor = path;
    return kNothing;
}

OptionEffect SaveSettingsCommand(const Settings& settings, Services& services) {
    const int code = SaveSettings(settings);
    if (code != 0) ReportFileOpenError(services, code, kSettingsFileName);
    return kNothing;
}

// The recovery copies' interval in seconds, 0 … kMaxRecoveryInterval.
OptionEffect SetRecoveryInterval(Settings& settings, Services& services) {
    std::string text = std::to_string(settings.recoveryInterval);
    const std::string prompt = Arg(Tr("dialogs", "復元コピーを作る間隔 (0～%1 秒、0 で作らない)"),
                                   {std::to_string(kMaxRecoveryInterval)});
    // The size 8 includes the terminator, so at most 7 bytes can be typed. Any result but 1 leaves
    // the interval alone, and that covers Cancel, the close box and a dialog that cannot be shown.
    if (InputText(services, text, Utf8ToCp932(prompt).value_or(""),
                  Utf8ToCp932("復元コピーの間隔").value_or(""), 8) != 1)
        return kNothing;
    char* end = nullptr;
    const long seconds = std::strtol(text.c_str(), &end, 10);
    // The first test refuses text without a leading number, such as an empty field; the second
    // refuses anything left after it, so "30s" and "12.5" fail. 0 passes, and by the prompt it
    // means that no copies are made.
    if (end == text.c_str() || *end != '\0' || seconds < 0 || seconds > kMaxRecoveryInterval) {
        ShowError(services, "確認", "入力値が不正です");
        return kNothing;
    }
    settings.recoveryInterval = static_cast<int>(seconds);
    return kNothing;
}

OptionEffect SetSnapGrid(Settings& settings, int grid) {
    settings.snapGrid = grid;
    return kNothing;
}

}  // namespace

// Has to run again after each change of withData, since the graph set holds its own copy of the
// flag.
void ApplySettingsToGraphSet(const Settings& settings, GraphSet& set) {
    set.withData = settings.withData;
}

std::optional<OptionEffect> RunOptionCommand(int command, Settings& settings, GraphSet& set,
                                             Services& services) {
    DisplaySettings& display = settings.display;
    switch (command) {
        case 111:
            return ChooseTempDirectory(settings, set, services);
        case 112:
            // The dialog writes straight into userExt, and only on OK, so its result needs no
            // check. The added 1 is room for the terminator that InputText counts.
            InputText(services, settings.userExt, "", kWildcardTitle, kMaxWildcard + 1);
            return kNothing;
        case 113:
            OpenSubscriptDialog(services, settings.subscript);
            return kRedraw;
        case 118:
            return SaveSettingsCommand(settings, services);
        case 108:
            OpenSizeDialog(services, SizeKind::Print, display.printSize);
            // The print size affects the window only while the preview is on; otherwise there is
            // nothing to redraw.
            return display.preview ? kRescroll : kNothing;
        case 200:
            OpenSizeDialog(services, SizeKind::Screen, display.screenSize);
            return kRescroll;
        case 223:
            settings.withData = !settings.withData;
            ApplySettingsToGraphSet(settings, set);
            return kNothing;
        case 243:
            return ChooseEditor(settings, services);
        case kRecoveryIntervalCommand:
            return SetRecoveryInterval(settings, services);
        case 244:
            display.background = ChooseColour(services, display.background);
            return kRescroll;
        case 248:
            display.grid = !display.grid;
            return kRepaint;
        case 657:
            display.clipping = !display.clipping;
            return kRedraw;
        case 770:
            return SetSnapGrid(settings, 1);
        case 771:
            return SetSnapGrid(settings, 100);
        case 772:
            return SetSnapGrid(settings, 200);
        case 773:
            return SetSnapGrid(settings, 500);
        default:
            // An empty result means the number is no option command, which differs from kNothing,
            // a command that ran and needs no refresh.
            return std::nullopt;
    }
}

std::map<int, bool> OptionMenuChecks(Settings& settings) {
    // Settles the grid before the map is built, so that exactly one of the four snap items is
    // checked: a stored 150 becomes 1 and checks 770. This is why the settings are not const here.
    if (settings.snapGrid != 100 && settings.snapGrid != 200 && settings.snapGrid != 500)
        settings.snapGrid = 1;
    return {{657, settings.display.clipping}, {248, settings.display.grid},
            {223, settings.withData},         {770, settings.snapGrid == 1},
            {771, settings.snapGrid == 100},  {772, settings.snapGrid == 200},
            {773, settings.snapGrid == 500}};
}

}  // namespace vexo
