// The main window's commands: their numbers, and the menu "VexoMenu" as a tree
// of popups, items and separators with the texts the user sees (UTF-8).
#pragma once

#include <string_view>
#include <vector>

namespace vexo {

// Command numbers of the menu and the tool bar.
enum CommandId : int {
    kCmdOpenDataFiles = 101,
    kCmdCloseDataFiles = 102,
    kCmdUpdateDataFiles = 103,
    kCmdMoveDataFiles = 104,
    kCmdPrint = 106,
    kCmdPrinterSetup = 107,
    kCmdPrintSize = 108,
    kCmdAbout = 109,
    kCmdExit = 110,
    kCmdTempDirectory = 111,
    kCmdWildcard = 112,
    kCmdSubscript = 113,
    kCmdReadSettings = 114,
    kCmdPasteData = 115,
    kCmdGraFile = 116,
    kCmdPreview = 117,
    kCmdSaveSettings = 118,
    kCmdGraFontMapping = 124,
    kCmdOleUpdate = 125,
    kCmdExport = 126,          // not in the old menu: export to PNG, SVG or PDF
    kCmdWatchDataFiles = 127,  // not in the old menu: graphs follow their data files
    kCmdUndo = 130,            // not in the old menu: the undo history
    kCmdRedo = 131,
    kCmdRecoveryInterval = 145,   // not in the old menu: the recovery copies' interval
    kCmdLanguageAutomatic = 140,  // not in the old menu: the interface's language
    kCmdLanguageJapanese = 141,
    kCmdLanguageEnglish = 142,
    kCmdZoomIn = 150,   // not in the old menu: the screen size a step up,
    kCmdZoomOut = 151,  // a step down,
    kCmdZoomFit = 152,  // and the page fitted to the window
    kCmdScreenSize = 200,
    kCmdXAxis = 201,
    kCmdYAxis = 202,
    kCmdUAxis = 203,
    kCmdRAxis = 204,
    kCmdMagnification = 205,
    kCmdFrame = 207,
    kCmdXTitle = 209,
    kCmdYTitle = 210,
    kCmdOtherTexts = 211,
    kCmdLegend = 212,
    kCmdPasteText = 213,
    kCmdArrow = 214,
    kCmdDot = 215,
    kCmdRectangle = 216,
    kCmdSaveGraphs = 217,
    kCmdSaveGraphInPlace = 218,  // not in the old menu: the current graph to its own file
    kCmdAddGraph = 220,
    kCmdDeleteGraph = 221,
    kCmdSaveCurrentGraph = 222,
    kCmdWithData = 223,
    kCmdReadGraph = 224,
    kCmdSaveAsDefault = 225,
    kCmdSaveAllAs = 226,
    kCmdGraphList = 227,  // 227 … 236: the graph list
    kCmdGraphListLast = 236,
    kCmdSetTemplate = 237,
    kCmdDeleteAllGraphs = 238,
    kCmdEditor = 243,
    kCmdBackground = 244,
    kCmdAlignLeft = 245,
    kCmdAlignCentre = 246,
    kCmdAlignRight = 247,
    kCmdShowAll = 241,
    kCmdShowSingle = 242,
    kCmdDrawGrid = 248,
    kCmdTextTool = 51,
    kCmdArrowTool = 52,
    kCmdRectangleTool = 53,
    kCmdRedraw = 54,
    kCmdTrimming = 651,
    kCmdClearScale = 652,
    kCmdHelp = 653,
    kCmdDrawFunction = 656,
    kCmdClipping = 657,
    kCmdClearAnalyses = 659,
    kCmdCopyCurves = 660,
    kCmdPolynomial = 661,
    kCmdExponential = 662,
    kCmdLogarithmic = 663,
    kCmdPower = 664,
    kCmdGeneralFit = 665,
    kCmdEvaluateFit = 666,
    kCmdConstants = 667,
    kCmdReadValue = 668,
    kCmdSaveData = 669,
    kCmdEditDataFiles = 670,
    kCmdShowHideEntries = 678,
    kCmdAboutDll = 680,
    kCmdExternalAnalysis = 681,  // 681 … 690: the extension library's analyses
    kCmdExternalAnalysisLast = 690,
    kCmdCopyPicture = 621,
    kCmdPasteGraphs = 629,  // the program's own: graphs pasted from the clipboard
    kCmdCopyData = 622,
    kCmdDataMask = 623,
    kCmdCubicSpline = 625,
    kCmdParametricSpline = 626,
    kCmdClosedSpline = 627,
    kCmdSnapNone = 770,
    kCmdSnap1mm = 771,
    kCmdSnap2mm = 772,
    kCmdSnap5mm = 773,
    kCmdCalculator = 774,
};

// One node of the menu tree: a popup with children, an item, or a separator.
struct MenuNode {
    enum class Kind { Popup, Item, Separator };
    Kind kind = Kind::Item;
    int id = 0;                      // items only
    const char* text = "";           // UTF-8, with "&" before the mnemonic
    const char* shortcutLabel = "";  // shown at the right ("F1"); the key is the window's
    std::vector<MenuNode> children;  // popups only
};

// The whole main menu, popups in order. The graph list (227 …) follows the last
// separator of the fourth popup "ｸﾞﾗﾌ(&G)", and the external analyses (681 …)
// are appended to the popup "特殊処理(&E)" of "解析(&A)"; both are filled at run time.
const std::vector<MenuNode>& MainMenuTree();

// The text of a command in the tree, or nullptr when the tree has no such item.
const char* CommandText(int id);

// The command whose item shows the shortcut `label` ("Ctrl+O"), or 0;
// "Ctrl+Shift+Z" is redo's second key. The
// Ctrl keys are the desktop's usual ones for opening (224), saving the
// current graph in place (218) and under a chosen name (222, Ctrl+Shift+S),
// printing (106), exporting (126) and quitting (110); the old menu set none,
// so they take no key of the window's own.
int CommandOfShortcut(std::string_view label);

}  // namespace vexo
