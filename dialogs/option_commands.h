// The option commands of the "その他(&O)" and "ファイル(&F)" menus that change a
// setting of vexowin.ini, and the check marks of their menu items.
#pragma once

#include <map>
#include <optional>

#include "dialogs/settings.h"

namespace vexo {

class GraphSet;
class Services;

// What the shell does after an option command, in this order: mark the
// cached pictures stale, recompute the scroll ranges, repaint the image window.
struct OptionEffect {
    bool invalidatePictures = false;
    bool updateScrollRanges = false;
    bool repaint = false;
    bool operator==(const OptionEffect&) const = default;
};

// Gives the graph set the settings it keeps a copy of: the with-data flag.
// The temporary directory of the settings is not one of them: it places the
// clipboard's data files, while data blocks go into the session's own folder.
// Called after LoadSettings and by the commands that change them.
void ApplySettingsToGraphSet(const Settings& settings, GraphSet& set);

// The command of "復元コピーの間隔(&R)..." in "その他(&O)" (not in the old menu).
inline constexpr int kRecoveryIntervalCommand = 145;

// Runs option command `command` on `settings`; nullopt when it is not one:
//   111 "一時ディレクトリ": ChooseDirectory, title "一時ファイル用ディレクトリ"; repaint
//   112 "ワイルドカード": InputText, title "ワイルドカードの設定", empty prompt, 80
//   113 "サブスクリプトの設定": OpenSubscriptDialog; pictures stale and repaint
//   118 "設定の保存": SaveSettings; a file that cannot be written is reported
//       with the file message (the old file stays)
//   108 "印刷時の拡大設定": OpenSizeDialog on the print size; in the preview,
//       scroll ranges and repaint
//   200 "表示の拡大/縮小(&Z)": OpenSizeDialog on the screen size; scroll
//       ranges and repaint
//   223 "データと共に保存(&W)", 248 "&Draw glid" (repaint), 657 "クリッピング(&C)"
//       (pictures stale and repaint): toggles
//   243 "エディタの登録(&E)": the file chooser on the editor, single selection
//   145 "復元コピーの間隔(&R)...": InputText, title "復元コピーの間隔", on the
//       recovery copies' interval in seconds; a value that is no whole number of
//       0 … kMaxRecoveryInterval is refused with "入力値が不正です"
//   244 "背景色(&C)": the colour chooser on the background; scroll ranges and repaint
//   770 … 773: the snap grid 1, 100, 200, 500
// Command 114 "ファイルの読込み方" is the data-entry dialog on
// settings.defaultEntry (EditDefaultDataEntry) and is not run here.
std::optional<OptionEffect> RunOptionCommand(int command, Settings& settings, GraphSet& set,
                                             Services& services);

// The check marks of the option items when the menu opens: 657, 248 and 223
// while their flags are set, and the one snap item of the grid (770 "なし" for 1,
// 771 for 100, 772 for 200, 773 for 500). A grid of any other value becomes 1
// here, so that "なし" is checked and snapping follows it from now on.
std::map<int, bool> OptionMenuChecks(Settings& settings);

}  // namespace vexo
