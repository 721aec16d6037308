// The main window's command table: what each menu and tool-bar command does.
// Commands whose operations are not part of the program yet have no entry, so
// that their menu items stay disabled.
#include <QApplication>
#include <algorithm>
#include <filesystem>

#include "analysis/analysis_commands.h"
#include "analysis/external_analysis.h"
#include "analysis/least_squares_commands.h"
#include "analysis/spline_command.h"
#include "analysis/user_constant_dialog.h"
#include "app/command_table.h"
#include "app/export_command.h"
#include "app/image_window.h"
#include "app/live_data_watcher.h"
#include "app/main_window.h"
#include "app/printing.h"
#include "app/qt_services.h"
#include "app/recovery_watch.h"
#include "app/status_bar.h"
#include "dialogs/about_dialog.h"
#include "dialogs/axis_dialog.h"
#include "dialogs/data_file_commands.h"
#include "dialogs/data_operations.h"
#include "dialogs/entry_dialog.h"
#include "dialogs/frame_dialog.h"
#include "dialogs/option_commands.h"
#include "edit/image_editor.h"
#include "gra/pictor.h"
#include "ole/embedding_server.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "platform/translation.h"

namespace vexo {

// Fills two tables keyed by command id: commands_ with the action and commandForms_ with the
// dialog templates it uses. AddCommands runs the group functions in turn; the actions capture
// `this` and look up the current graph and the settings when they run, not when they are entered.
// Where the cached pictures no longer fit, InvalidatePictures comes before Repaint, which would
// otherwise replay them. After a read, a save or a data refresh, further methods carry the result
// on to the embedding server or the status bar.
void MainWindow::AddCommands() {
    AddGraphCommands();
    AddViewCommands();
    AddOptionCommands();
    AddDataFileCommands();
    AddDataOperationCommands();
    AddAnalysisCommands();
    AddSettingsDialogCommands();
    AddInsertionCommands();
    AddClipboardCommands();
    const std::pair<int, TextAlignment> alignments[] = {{kCmdAlignLeft, TextAlignment::Left},
                                                        {kCmdAlignCentre, TextAlignment::Centre},
                                                        {kCmdAlignRight, TextAlignment::Right}};
    // Each action keeps its own copy of `how`, since the array is gone by the time the command
    // runs.
    for (const auto& [id, how] : alignments)
        commands_[id] = [this, how = how] {
            // Without an editor the command does nothing.
            if (editor_) editor_->AlignGroupTexts(how);
        };
    // close() goes through the close event, so a refusal there also stops this command.
    commands_[kCmdExit] = [this] { close(); };
    // The history puts the graphs back, makes the graph of the step current
    // and repaints; the embedding client hears of it as of any change.
    commands_[kCmdUndo] = [this] { graphs_->History().Undo(); };
    commands_[kCmdRedo] = [this] { graphs_->History().Redo(); };
    commands_[kCmdExport] = [this] { RunExportCommand(*graphs_, services_, &curves_); };
    commandForms_[kCmdExport] = {"EXPORT"};
    commands_[kCmdHelp] = [this] { services_.ShowHelp({HelpCommand::Index, {}}); };
    commands_[kCmdAboutDll] = [this] { ShowExtensionAbout(services_); };
}

void MainWindow::AddGraphCommands() {
    commands_[kCmdAddGraph] = [this] { graphs_->AddGraph(); };
    commands_[kCmdDeleteGraph] = [this] { graphs_->DeleteGraph(); };
    commands_[kCmdDeleteAllGraphs] = [this] {
        // A refusal (0) ends the command before anything is touched, so the document name and the
        // graphs stay together.
        if (CloseQuery() == 0) return;
        graphs_->documentName.clear();
        graphs_->DeleteAllGraphs();
    };
    commands_[kCmdReadGraph] = [this] {
        // The callback below opens data files through dataFiles_, so its entry dialog must be set
        // before the read starts.
        PrepareEntryDialog();
        graphs_->ReadGraphCommand(
            [this](const std::string& path) { dataFiles_->OpenFileByName(path); });
        AfterGraphRead();
    };
    commands_[kCmdSaveGraphs] = [this] { graphs_->SaveGraphs(-1, false); };
    commands_[kCmdSaveGraphInPlace] = [this] {
        if (graphs_->SaveCurrentGraphInPlace()) AfterGraphSaved(false);
    };
    commands_[kCmdSaveCurrentGraph] = [this] {
        // With a single graph nothing is left out, so the question comes only from two graphs up.
        // Any answer but Yes ends the command before SaveGraphs is called.
        if (graphs_->Count() >= 2) {
            MessageResult answer = services_.ShowMessage(
                {"VexoWin", "現在選択中のグラフしかセーブしません", MessageIcon::Question,
                 MessageButtons::YesNo, MessageResult::Yes, false});
            if (answer != MessageResult::Yes) return;
        }
        if (graphs_->SaveGraphs(graphs_->CurrentIndex(), true)) AfterGraphSaved(false);
    };
    // Here -1 stands in place of a graph's index and means the whole set. This is the one save
    // that reports a renaming, so that the embedding server learns the new document name.
    commands_[kCmdSaveAllAs] = [this] {
        if (graphs_->SaveGraphs(-1, true)) AfterGraphSaved(true);
    };
    commands_[kCmdSaveAsDefault] = [this] { graphs_->SaveAsDefault(); };
    commands_[kCmdSetTemplate] = [this] { graphs_->SetTemplate(); };
    commands_[kCmdMagnification] = [this] { graphs_->SetGraphMagnification(); };
    // The list ids run on from kCmdGraphList, and the offset is the graph's index: kCmdGraphList +
    // 2 selects index 2. The kMaxGraphs ids from there on must therefore stay free of other
    // commands.
    for (int i = 0; i < kMaxGraphs; ++i)
        commands_[kCmdGraphList + i] = [this, i] { SelectGraphIfOther(i); };
    commands_[kCmdClearScale] = [this] {
        Graph* graph = graphs_->Current();
        if (!graph) return;
        // Zero gives up the present scale, so the repaint has to find a new one. The cached
        // pictures still show the old range and must be dropped before it.
        graph->scaleSet = 0;
        vexo::InvalidatePictures();
        Repaint();
        graph->unchanged = 0;
    };
}

// Brings the embedding server in line with a read. A document that is already registered is only
// reverted; otherwise it is registered under the file name of graph 0. A failed registration is
// shown to the user but does not undo the read. Without a server nothing happens.
void MainWindow::AfterGraphRead() {
    EmbeddingServer* server = Server();
    if (!server) return;
    if (server->State().documentRegistered) {
        server->RevertServerDoc();
        return;
    }
    if (server->RegisterServerDoc(NativePath(graphs_->At(0).fileName.view())) != OleStatus::Ok) {
        services_.ShowMessage({"Check Registration Editor", "Could not intialize OLE document.",
                               MessageIcon::Error, MessageButtons::Ok});
    }
}

// Tells the embedding server of a save, and does nothing unless a document is registered. On a
// renaming the new name goes first, so that the saved notice already applies to the document under
// that name.
void MainWindow::AfterGraphSaved(bool renamed) {
    EmbeddingServer* server = Server();
    if (!server || !server->State().documentRegistered) return;
    if (renamed) server->RenameServerDoc(NativePath(graphs_->documentName));
    server->SavedServerDoc();
}

void MainWindow::AddViewCommands() {
    commands_[kCmdPrint] = [this] {
        printing_->PrintAllGraphs(this, *graphs_, services_, Display(), image_->render);
        if (Display().preview) {
            image_->UpdateScrollRanges();
            Repaint();
        }
    };
    commands_[kCmdPrinterSetup] = [this] {
        // PrinterSetup stands first in the condition, so its dialog opens in either view. Only
        // when it returns true and the preview is showing are the scroll ranges and the screen
        // redone.
        if (printing_->PrinterSetup(this, Display()) && Display().preview) {
            image_->UpdateScrollRanges();
            Repaint();
        }
    };
    commands_[kCmdPreview] = [this] { TogglePreview(); };
    commands_[kCmdShowAll] = [this] {
        // Choosing the view that is already on returns early, which spares rendering all pictures
        // again.
        if (Display().showAll) return;
        Display().showAll = true;
        vexo::InvalidatePictures();
        Repaint();
    };
    commands_[kCmdShowSingle] = [this] {
        if (!Display().showAll) return;
        Display().showAll = false;
        vexo::InvalidatePictures();
        // During the preview the screen is left as it is; the repaint on leaving the preview shows
        // the change, with the pictures rendered anew.
        if (!Display().preview) Repaint();
    };
    commands_[kCmdZoomIn] = [this] {
        if (image_) image_->ZoomSteps(1);
    };
    commands_[kCmdZoomOut] = [this] {
        if (image_) image_->ZoomSteps(-1);
    };
    commands_[kCmdZoomFit] = [this] {
        if (image_) image_->FitPage();
    };
    commands_[kCmdRedraw] = [this] {
        // Repaint alone would replay the cached pictures; dropping them first makes this a real
        // redraw.
        vexo::InvalidatePictures();
        Repaint();
        // Brings the keyboard back to the main window, which is where the image window passes its
        // keys.
        activateWindow();
        setFocus();
    };
}

// RunOption hands the menu's id on unchanged, so the two constants for this command must be equal;
// if they drift apart, the build stops here.
static_assert(kCmdRecoveryInterval == kRecoveryIntervalCommand);

// Enters most option commands from one table, each calling RunOption with its own id; a null form
// means that no entry is made in commandForms_. The reading defaults, the font mapping and the
// language do not go through RunOption and have actions of their own.
void MainWindow::AddOptionCommands() {
    const std::pair<int, const char*> options[] = {{kCmdTempDirectory, "DIRDIALOG"},
                                                   {kCmdWildcard, "MY_INPUTDIALOG"},
                                                   {kCmdSubscript, "SET_SUBSCRIPT"},
                                                   {kCmdPrintSize, "SET_PRINTSIZE"},
                                                   {kCmdScreenSize, "SET_PRINTSIZE"},
                                                   {kCmdSaveSettings, nullptr},
                                                   {kCmdWithData, nullptr},
                                                   {kCmdEditor, nullptr},
                                                   {kCmdBackground, nullptr},
                                                   {kCmdDrawGrid, nullptr},
                                                   {kCmdClipping, nullptr},
                                                   {kCmdSnapNone, nullptr},
                                                   {kCmdSnap1mm, nullptr},
                                                   {kCmdSnap2mm, nullptr},
                                                   {kCmdSnap5mm, nullptr},
                                                   {kCmdRecoveryInterval, "MY_INPUTDIALOG"}};
    for (const auto& [id, form] : options) {
        commands_[id] = [this, id = id] { RunOption(id); };
        if (form) commandForms_[id] = {form};
    }
    commands_[kCmdReadSettings] = [this] {
        // Without a current graph the chooser stays empty, and the default entry can be edited all
        // the same.
        EntryReferenceChooser chooser;
        if (Graph* graph = graphs_->Current()) chooser = ReferenceChooserFor(services_, *graph);
        EditDefaultDataEntry(services_, state_.settings.defaultEntry, chooser);
    };
    commandForms_[kCmdReadSettings] = {"UPDATEDIALOG", "LISTDIALOG2"};
    // The GRA library's own dialog; the figures it draws take the new fonts at
    // the next paint.
    commands_[kCmdGraFontMapping] = [this] {
        // Only a result of 1 drops the pictures. After any other result the repaint still runs,
        // but replays the cached ones.
        if (SETGRAFILEFONT(&services_) == 1) vexo::InvalidatePictures();
        Repaint();
    };
    commandForms_[kCmdGraFontMapping] = {"FONT_MAPPING"};
    for (const auto& choice : {std::pair{kCmdLanguageAutomatic, LanguageSetting::Automatic},
                               std::pair{kCmdLanguageJapanese, LanguageSetting::Japanese},
                               std::pair{kCmdLanguageEnglish, LanguageSetting::English}}) {
        // A plain copy: clang before 16 captures no structured binding.
        const LanguageSetting setting = choice.second;
        commands_[choice.first] = [this, setting] { ChooseLanguage(setting); };
    }
}

// Stores the choice for the next start and leaves the running interface alone. language_ follows
// only after the file is written: if it were set earlier, a second try after a failed write would
// be taken for the current choice and return at once.
void MainWindow::ChooseLanguage(LanguageSetting setting) {
    if (setting == language_) return;
    if (!WriteLanguageSetting(setting)) {
        ShowError(services_, "エラー", FileOpenErrorText(dos_error::kWriteFault, "vexowin.ini"));
        return;
    }
    language_ = setting;
    services_.ShowMessage({"VexoWin", "表示言語は次回の起動から切り替わります。",
                           MessageIcon::Information, MessageButtons::Ok});
}

void MainWindow::AddSettingsDialogCommands() {
    for (int axis = 0; axis < 4; ++axis) {
        // The four axis ids must be consecutive, as the offset is the axis number given to the
        // dialog: kCmdXAxis + 2 opens axis 2.
        commands_[kCmdXAxis + axis] = [this, axis] {
            OpenAxisDialog(*graphs_, services_, *this, axis);
        };
        commandForms_[kCmdXAxis + axis] = {"SET_SCALE", "SetScaleSub1", "SetScaleSub2"};
    }
    AddCurrentGraphCommand(kCmdFrame, {"SET_POSITION"},
                           [this](Graph& graph) { OpenFrameDialog(services_, *this, graph); });
    commands_[kCmdAbout] = [this] { ShowAbout(services_); };
    commandForms_[kCmdAbout] = {"AboutDialog"};
}

// Runs one option command and carries out what its OptionEffect asks for; without an effect it
// ends at once. The order matters: the subscript setting, the dropped pictures and the new scroll
// ranges must all be in place before Repaint draws with them.
void MainWindow::RunOption(int id) {
    std::optional<OptionEffect> effect = RunOptionCommand(id, state_.settings, *graphs_, services_);
    if (!effect) return;
    if (image_) image_->render.subscript = state_.settings.subscript;
    if (effect->invalidatePictures) vexo::InvalidatePictures();
    if (effect->updateScrollRanges && image_) image_->UpdateScrollRanges();
    if (effect->repaint) Repaint();
    if (id == kCmdScreenSize && status_) status_->SetScreenSize(Display().screenSize);
    // Compares the interval instead of the id, so the recovery watch is set again only when the
    // value differs from the one it is using.
    if (recovery_ && recovery_->Keeper().Interval() != state_.settings.recoveryInterval)
        recovery_->SetInterval(state_.settings.recoveryInterval);
}

// Sets or clears the dialog for new data entries. It is called right before an operation that may
// add some, so whether the template can be shown is checked afresh each time. The dialog function
// looks up the current graph when it is called and returns 0 if there is none.
void MainWindow::PrepareEntryDialog() {
    if (!CanShowDialog("UPDATEDIALOG")) {
        // Without the dialog a new entry takes the default reading settings.
        dataFiles_->entryDialog = {};
        return;
    }
    dataFiles_->entryDialog = [this](const DataEntry& source, DataEntry& target, int index) {
        Graph* graph = graphs_->Current();
        return graph ? OpenDataEntryDialogOn(services_, *graph, source, target, index) : 0;
    };
}

void MainWindow::AddDataFileCommands() {
    // Pointers to members let one loop enter all five commands, each with the same preparation
    // before the call.
    const std::pair<int, void (DataFileCommands::*)()> commands[] = {
        {kCmdOpenDataFiles, &DataFileCommands::OpenDataFiles},
        {kCmdCloseDataFiles, &DataFileCommands::CloseDataFiles},
        {kCmdUpdateDataFiles, &DataFileCommands::UpdateDataFiles},
        {kCmdMoveDataFiles, &DataFileCommands::MoveDataFilesToFront},
        {kCmdEditDataFiles, &DataFileCommands::EditDataFiles}};
    for (const auto& [id, run] : commands) {
        commands_[id] = [this, run = run] {
            PrepareEntryDialog();
            (dataFiles_.get()->*run)();
        };
        // Choosing among several entries needs the list; opening lists nothing.
        if (id != kCmdOpenDataFiles) commandForms_[id] = {"LISTDIALOG"};
    }
}

// Gives the data operations their ways back into the window, then enters their commands. Without
// an image window or an editor, the drawing and the mask pick do nothing. Adding an entry prepares
// the entry dialog first, just as the data file commands do.
void MainWindow::AddDataOperationCommands() {
    dataOps_->drawImmediately = [this](const std::function<void(Surface&)>& draw) {
        if (image_) image_->DrawImmediately(draw);
    };
    dataOps_->startMaskPick = [this] {
        if (!editor_) return;
        // The mask is added in the callback, from the corners the editor passes to it;
        // startMaskPick itself hands nothing back.
        editor_->StartAreaPick(AreaPurpose::DataMask, [this](const PageRect& rect) {
            dataOps_->AddDataMask(rect.x1, rect.y1, rect.x2, rect.y2);
        });
    };
    dataOps_->addDataEntry = [this](Graph& graph, std::string_view path) {
        PrepareEntryDialog();
        return dataFiles_->AddDataEntry(graph, path);
    };
    const struct {
        int id;
        void (DataOperations::*run)();
        std::vector<const char*> forms;
    } commands[] = {
        {kCmdShowHideEntries, &DataOperations::ShowHideEntries, {"LISTDIALOG"}},
        {kCmdReadValue, &DataOperations::ReadValues, {"LISTDIALOG2", "READ_DATA"}},
        {kCmdDataMask, &DataOperations::DataMasks, {"MASKDIALOG", "LISTDIALOG2"}},
        {kCmdCopyData, &DataOperations::CopyData, {"LISTDIALOG"}},
        {kCmdCopyCurves, &DataOperations::CopyCurves, {"LISTDIALOG"}},
        {kCmdPasteData, &DataOperations::PasteData, {"UPDATEDIALOG"}},
    };
    for (const auto& command : commands) {
        // Copies the member pointer out of `command`, because the local table no longer exists
        // when the action runs.
        commands_[command.id] = [this, run = command.run] { (dataOps_.get()->*run)(); };
        commandForms_[command.id] = command.forms;
    }
    commands_[kCmdSaveData] = [this] { dataOps_->SaveData(); };
    commandForms_[kCmdSaveData] = {"LISTDIALOG"};
    commands_[kCmdWatchDataFiles] = [this] {
        // The setting is flipped first and then handed on, so that the watcher and the stored
        // settings agree. Switching on watches the current files at once; switching off also stops
        // a pending refresh.
        state_.settings.watchDataFiles = !state_.settings.watchDataFiles;
        liveData_->SetEnabled(state_.settings.watchDataFiles);
    };
}

// Takes up the result of a data refresh. It repaints only if entries were read again or axes
// rescaled, then brings missingFiles_ and the status line up to date. That list outlives the
// single refresh, because a refresh need not name files that went missing earlier.
void MainWindow::FollowDataFiles(const LiveRefresh& refresh) {
    if (refresh.entries > 0 || !refresh.rescaled.empty()) {
        vexo::InvalidatePictures();
        Repaint();
    }
    // One line in the status bar, never a box per change; it names a file
    // that is still gone, and goes when every gone file is back.
    const std::size_t noted = missingFiles_.size();
    // Each gone file is held once, however many refreshes name it; a duplicate would blur the
    // order in which the files are shown.
    for (const std::string& path : refresh.missing)
        if (std::find(missingFiles_.begin(), missingFiles_.end(), path) == missingFiles_.end())
            missingFiles_.push_back(path);
    // With an error code, exists() does not throw on a file-system error but returns false, so a
    // file that cannot be checked stays in the list.
    std::error_code error;
    const std::size_t back = std::erase_if(missingFiles_, [&](const std::string& path) {
        return std::filesystem::exists(path, error);
    });
    // Shows the file name without its folder: /data/run1.dat appears as run1.dat.
    auto note = [this](const std::string& path) {
        services_.SetStatusText(1, Arg(Tr("app", "%1 が見つかりません"),
                                       {std::filesystem::path(path).filename().string()}));
    };
    // A newly missing file takes the line at once. Say a.dat and b.dat go together: the line names
    // a.dat. If a later refresh with nothing missing finds a.dat back, the line changes to b.dat,
    // and once b.dat is back too it is emptied. If nothing came back, the line stays untouched.
    if (!refresh.missing.empty()) {
        note(refresh.missing.front());
    } else if (noted > 0 && back > 0) {
        if (missingFiles_.empty())
            services_.SetStatusText(1, "");
        else
            note(missingFiles_.front());
    }
}

// Enters a command that works on the current graph. The graph is looked up when the command runs,
// and without one nothing happens, so `run` can rely on a valid reference. `run` is moved into the
// action and lives as long as the table entry. An empty template list leaves commandForms_ alone.
void MainWindow::AddCurrentGraphCommand(int id, std::vector<const char*> templates,
                                        std::function<void(Graph&)> run) {
    commands_[id] = [this, run = std::move(run)] {
        if (Graph* graph = graphs_->Current()) run(*graph);
    };
    if (!templates.empty()) commandForms_[id] = std::move(templates);
}

// Enters the fits, splines and calculations, all of which need a current graph and so go through
// AddCurrentGraphCommand. The four model fits share one function and differ only in Kind.
// Evaluating a fit and the calculator work with analysis_, the others with hooks_.
void MainWindow::AddAnalysisCommands() {
    const std::pair<int, Kind> models[] = {{kCmdPolynomial, Kind::Polynomial},
                                           {kCmdExponential, Kind::Exponential},
                                           {kCmdLogarithmic, Kind::Logarithmic},
                                           {kCmdPower, Kind::Power}};
    for (const auto& [id, kind] : models) {
        AddCurrentGraphCommand(id, {"LISTDIALOG", "LSQ_DIALOG", "SET_RENZOKU", "InformationDialog"},
                               [this, kind = kind](Graph& graph) {
                                   LeastSquaresByModel(graph, services_, kind, hooks_);
                               });
    }
    AddCurrentGraphCommand(
        kCmdGeneralFit, {"LISTDIALOG", "SET_USERFUNCTION", "SET_RENZOKU", "InformationDialog"},
        [this](Graph& graph) { LeastSquaresByFunction(graph, services_, hooks_); });
    AddCurrentGraphCommand(kCmdEvaluateFit, {"LISTDIALOG"}, [this](Graph& graph) {
        EvaluateFitCommand(graph, services_, analysis_);
    });
    // The ids from kCmdCubicSpline must stay consecutive and in the order of the spline types 0, 1
    // and 2: kCmdCubicSpline + 1 runs type 1.
    for (int type = 0; type < 3; ++type) {
        AddCurrentGraphCommand(
            kCmdCubicSpline + type, {"LISTDIALOG", "SET_RENZOKU"},
            [this, type](Graph& graph) { SplineInterpolation(graph, services_, type, hooks_); });
    }
    AddCurrentGraphCommand(kCmdClearAnalyses, {"LISTDIALOG"},
                           [this](Graph& graph) { ClearAnalyses(graph, services_, hooks_); });
    AddCurrentGraphCommand(kCmdDrawFunction, {"LISTDIALOG2", "SET_RENZOKU"},
                           [this](Graph& graph) { DrawFunction(graph, services_, hooks_); });
    AddCurrentGraphCommand(kCmdConstants, {"SET_USERCONSTANT"},
                           [this](Graph& graph) { EditUserConstants(graph, services_, hooks_); });
    // With the empty list no form is recorded, so this command names no template it depends on.
    AddCurrentGraphCommand(kCmdCalculator, {},
                           [this](Graph& graph) { Calculator(graph, services_, analysis_); });
}

// Enters one external analysis under the id it carries, with the same handling of the current
// graph as the built-in ones. The action holds its own copy of `analysis`, because the caller's
// object may be gone when the command runs.
void MainWindow::AddExternalAnalysisCommand(const ExternalAnalysis& analysis) {
    AddCurrentGraphCommand(analysis.command,
                           {"LISTDIALOG", "SET_GAUSS", "SET_RENZOKU", "InformationDialog"},
                           [this, analysis](Graph& graph) {
                               RunExternalAnalysisCommand(graph, services_, analysis, hooks_);
                           });
}

void MainWindow::TogglePreview() {
    if (Display().preview) {
        Display().preview = false;
    } else {
        // With showAll off the cached pictures belong to the single view and do not serve the
        // preview, so they are dropped. With showAll on they are kept and replayed, which makes
        // the switch cheaper.
        if (!Display().showAll) vexo::InvalidatePictures();
        Display().preview = true;
    }
    // Comes after the flag is changed, so that the ranges are worked out for the new view, and
    // before the repaint, which draws at the scroll position.
    image_->UpdateScrollRanges();
    Repaint();
}

// Ends the preview and, unlike TogglePreview, can never start it. Called in the normal view, it
// just recomputes the scroll ranges and repaints.
void MainWindow::LeavePreview() {
    Display().preview = false;
    image_->UpdateScrollRanges();
    Repaint();
}

}  // namespace vexo
