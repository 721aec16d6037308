// The menu tree "VexoMenu" with the command texts.
#include "app/command_table.h"

namespace vexo {
namespace {

// Describes the main menu as a tree of items, separators and popups, and answers questions about
// commands from that same tree. MainMenuTree builds it on first use and keeps it, so the menu's
// texts and shortcut labels have one source. CommandText goes from a command's id to its text, and
// CommandOfShortcut from a label to an id. Both search depth first in menu order and take the
// first match, so the order of the entries matters if an id or label occurs twice.
MenuNode Item(int id, const char* text, const char* shortcut = "") {
    return {MenuNode::Kind::Item, id, text, shortcut, {}};
}
// Carries id 0 and empty texts, which is why the searches look at the kind before they compare.
MenuNode Separator() {
    return {MenuNode::Kind::Separator, 0, "", "", {}};
}
// A popup has a title but no command: its id is 0, and the searches pass through it to its
// children without matching the title.
MenuNode Popup(const char* text, std::vector<MenuNode> children) {
    return {MenuNode::Kind::Popup, 0, text, "", std::move(children)};
}

// The texts are string literals, so the pointers the nodes pass on stay valid for the whole run. A
// new command put in here is found by both searches without further registration. Its id must not
// be 0, which FindShortcut returns for "nothing found", and its shortcut label should not repeat
// an earlier one, which would be found first.
std::vector<MenuNode> BuildTree() {
    // Popups may sit inside popups, as the least-squares fits do under the analysis menu; the
    // searches recurse, so the depth is free.
    return {
        Popup(
            "ﾌｧｲﾙ(&F)",
            {Item(kCmdPrint, "印刷(&P)", "Ctrl+P"), Item(kCmdPrinterSetup, "プリンタの設定(&R)..."),
             Item(kCmdPrintSize, "印刷時の拡大設定"), Separator(),
             Item(kCmdExport, "エクスポート(&X)...", "Ctrl+E"), Separator(),
             Item(kCmdPreview, "Preview(&V)"), Separator(), Item(kCmdOleUpdate, "OLE Update"),
             Separator(), Item(kCmdExit, "終了(&X)", "Ctrl+Q")}),
        Popup("ﾃﾞｰﾀ(&D)", {Item(kCmdOpenDataFiles, "ﾃﾞｰﾀﾌｧｲﾙを開く(&O)"),
                           Item(kCmdCloseDataFiles, "ﾃﾞｰﾀﾌｧｲﾙを閉じる(&C)"),
                           Item(kCmdUpdateDataFiles, "&Update"), Item(kCmdMoveDataFiles, "&Move"),
                           Item(kCmdShowHideEntries, "表示/非表示切り替え(&D)"),
                           Item(kCmdEditDataFiles, "ﾃﾞｰﾀﾌｧｲﾙの編集(&E)"), Separator(),
                           Item(kCmdSaveData, "&Save Data"), Item(kCmdReadValue, "&Read Value"),
                           Item(kCmdDataMask, "Data Mas&k")}),
        Popup("編集(&E)",
              {Item(kCmdUndo, "元に戻す(&U)", "Ctrl+Z"), Item(kCmdRedo, "やり直し(&R)", "Ctrl+Y"),
               Separator(), Item(kCmdCopyPicture, "図面コピー(&C)"),
               Item(kCmdCopyData, "データコピー(&D)"), Item(kCmdPasteData, "データ貼付け(&P)"),
               Separator(), Item(kCmdPasteGraphs, "グラフの貼付け(&G)")}),
        Popup(
            "ｸﾞﾗﾌ(&G)",
            {Item(kCmdAddGraph, "新規グラフの追加(&I)"), Item(kCmdDeleteGraph, "グラフの削除(&D)"),
             Item(kCmdDeleteAllGraphs, "グラフの全削除"), Separator(),
             Item(kCmdReadGraph, "グラフの読み込み(&O)", "Ctrl+O"),
             Item(kCmdSaveGraphInPlace, "現在のグラフを保存", "Ctrl+S"),
             Item(kCmdSaveGraphs, "グラフの上書き保存(&S)"),
             Item(kCmdSaveCurrentGraph, "グラフの個別保存", "Ctrl+Shift+S"),
             Item(kCmdSaveAllAs, "名前を付けて全保存(&A)"),
             Item(kCmdWithData, "データと共に保存(&W)"), Separator(),
             Item(kCmdSaveAsDefault, "Save as default"), Item(kCmdSetTemplate, "ﾃﾝﾌﾟﾚｰﾄの設定(&T)"),
             Separator(), Item(kCmdMagnification, "グラフの拡大/縮小(&Z)"),
             Item(kCmdShowAll, "グラフの全表示"), Item(kCmdShowSingle, "グラフの個別表示"),
             Separator()}),
        Popup("軸(&S)",
              {Item(kCmdXAxis, "&X-Axis"), Item(kCmdYAxis, "&Y-Axis"), Item(kCmdUAxis, "&U-Axis"),
               Item(kCmdRAxis, "&R-Axis"), Separator(), Item(kCmdClearScale, "&Clear Scale"),
               Item(kCmdFrame, "&Frame"), Item(kCmdTrimming, "トリミング(&T)")}),
        Popup("挿入(&I)",
              {Item(kCmdXTitle, "X軸タイトル(&X)"), Item(kCmdYTitle, "Y軸タイトル(&Y)"),
               Item(kCmdOtherTexts, "その他の文字(&O)"),
               Item(kCmdPasteText, "クリップボードからの貼付け"), Item(kCmdLegend, "凡例(&E)"),
               Separator(), Item(kCmdAlignLeft, "左端そろえ(&L)"),
               Item(kCmdAlignCentre, "両端ぞろえ(&C)"), Item(kCmdAlignRight, "右端そろえ(&R)"),
               Separator(), Item(kCmdArrow, "矢印(&A)"), Item(kCmdRectangle, "枠(&R)"),
               Item(kCmdGraFile, "&Gra-file"), Item(kCmdDot, "&Dot")}),
        Popup("解析(&A)",
              {Popup("最小二乗(&L)",
                     {Item(kCmdPolynomial, "多項式(&P)"), Item(kCmdExponential, "指数(&E)"),
                      Item(kCmdLogarithmic, "対数(&L)"), Item(kCmdPower, "べき"),
                      Item(kCmdGeneralFit, "一般関数(&F)"), Separator(),
                      Item(kCmdEvaluateFit, "値評価")}),
               Item(kCmdCubicSpline, "３次スプライン(&S)"),
               Item(kCmdParametricSpline, "ﾊﾟﾗﾒﾄﾘｯｸｽﾌﾟﾗｲﾝ"),
               Item(kCmdClosedSpline, "ﾊﾟﾗﾒﾄﾘｯｸｽﾌﾟﾗｲﾝ(閉曲線)"),
               Popup("特殊処理(&E)", {Item(kCmdAboutDll, "&About DLL"), Separator()}), Separator(),
               Item(kCmdClearAnalyses, "&Clear"), Item(kCmdDrawFunction, "任意関数描画(&A)"),
               Item(kCmdConstants, "定数設定(&P)"), Item(kCmdCopyCurves, "Copy &to Clipboard"),
               Separator(), Item(kCmdCalculator, "四則計算機", "F3")}),
        Popup("その他(&O)", {Item(kCmdTempDirectory, "一時ディレクトリ"),
                             Item(kCmdWildcard, "ワイルドカード"),
                             Item(kCmdReadSettings, "ファイルの読込み方"),
                             Item(kCmdSubscript, "サブスクリプトの設定"),
                             Separator(),
                             Item(kCmdScreenSize, "表示の拡大/縮小(&Z)"),
                             Item(kCmdZoomIn, "拡大表示", "Ctrl++"),
                             Item(kCmdZoomOut, "縮小表示", "Ctrl+-"),
                             Item(kCmdZoomFit, "ページ全体を表示", "Ctrl+0"),
                             Item(kCmdBackground, "背景色(&C)"),
                             Item(kCmdClipping, "クリッピング(&C)"),
                             Item(kCmdDrawGrid, "&Draw glid"),
                             Item(kCmdWatchDataFiles, "データファイルを監視(&W)"),
                             Item(kCmdRecoveryInterval, "復元コピーの間隔(&R)..."),
                             Popup("スナップ(&G)",
                                   {Item(kCmdSnapNone, "なし"), Item(kCmdSnap1mm, "&1mm単位"),
                                    Item(kCmdSnap2mm, "&2mm単位"), Item(kCmdSnap5mm, "&5mm単位")}),
                             Separator(),
                             Item(kCmdEditor, "エディタの登録(&E)"),
                             Item(kCmdGraFontMapping, "&Gra-file Font Mapping"),
                             Popup("表示言語", {Item(kCmdLanguageAutomatic, "自動"),
                                                Item(kCmdLanguageJapanese, "日本語"),
                                                Item(kCmdLanguageEnglish, "English")}),
                             Separator(),
                             Item(kCmdSaveSettings, "設定の保存")}),
        Popup("ﾍﾙﾌﾟ(&H)", {Item(kCmdHelp, "ヘルプ(&H)", "F1"), Separator(),
                           Item(kCmdAbout, "VexoWinについて(&A)")}),
    };
}

// Returns the text of the first item with this id, or null when neither these nodes nor the popups
// below them hold it. For kCmdPolynomial the popups before the analysis menu each give null, then
// the search goes down two levels to "多項式(&P)".
const char* FindText(const std::vector<MenuNode>& nodes, int id) {
    for (const MenuNode& node : nodes) {
        // Without the test of the kind, id 0 would return a popup's title or a separator's empty
        // text.
        if (node.kind == MenuNode::Kind::Item && node.id == id) return node.text;
        if (node.kind == MenuNode::Kind::Popup) {
            // A null result only rules out this popup, so the loop goes on with its next sibling.
            if (const char* text = FindText(node.children, id)) return text;
        }
    }
    return nullptr;
}

// Works as FindText does, with 0 in place of null. Labels are compared as plain text, so "Ctrl+E"
// finds the export command, while "ctrl+e" or "Ctrl + E" finds nothing.
int FindShortcut(const std::vector<MenuNode>& nodes, std::string_view label) {
    for (const MenuNode& node : nodes) {
        if (node.kind == MenuNode::Kind::Item && node.shortcutLabel == label) return node.id;
        if (node.kind == MenuNode::Kind::Popup) {
            // Relies on command ids being nonzero: an item with id 0 inside a popup would count as
            // not found.
            if (int id = FindShortcut(node.children, label)) return id;
        }
    }
    return 0;
}

}  // namespace

const std::vector<MenuNode>& MainMenuTree() {
    // Built once, on the first call; the language makes this safe even if threads call it
    // together. The reference stays good until the program exits, so callers may keep pointers to
    // nodes.
    static const std::vector<MenuNode> tree = BuildTree();
    return tree;
}

// The text comes as it stands in the tree, with its "&" marks and not translated. An id that no
// item has gives null, so a caller with an uncertain id must check.
const char* CommandText(int id) {
    return FindText(MainMenuTree(), id);
}

int CommandOfShortcut(std::string_view label) {
    // A second shortcut for redo. A node holds a single label, and the redo item shows "Ctrl+Y",
    // so the search alone would return 0 for this one.
    if (label == "Ctrl+Shift+Z") return kCmdRedo;
    // Items without a shortcut have an empty label. An empty argument would match the first of
    // them, kCmdPrinterSetup, so it is answered with 0 before the search.
    return label.empty() ? 0 : FindShortcut(MainMenuTree(), label);
}

}  // namespace vexo
