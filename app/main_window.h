// The main window "Vexo for Windows": the menu, the tool-bar strip, the image
// window and the status bar; the command dispatch, the keys, the close question
// and the window placement. It is the graph set's view.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "analysis/analysis_commands.h"
#include "analysis/analysis_curves.h"
#include "analysis/external_analysis.h"
#include "app/menu_state.h"
#include "app/window_placement.h"
#include "dialogs/settings.h"
#include "document/graph_model.h"
#include "graphset/graph_set.h"
#include "render/painting.h"

namespace vexo {

class DataFileCommands;
class DataOperations;
class ImageEditor;
class InsertionWindow;
class LiveDataWatcher;
struct LiveRefresh;
class Embedding;
class EmbeddingServer;
class ImageWindow;
class MainMenu;
class Printing;
class RecoveryWatch;
class QtServices;
class StatusBar;
class ToolBar;

// What the program holds besides the graph set: paths, the start-up mode and
// the options of the settings file with the default data entry.
struct ProgramState {
    std::string programBase;                // record path
    std::string templatePath;               // record path
    std::string documentName;               // record path: the file named at start
    int embeddingMode = 0;                  // 0 … 4
    Settings settings = DefaultSettings();  // as LoadSettings read them
};

class MainWindow final : public QMainWindow, public GraphSetView {
    Q_OBJECT
  public:
    // `services` must outlive the window. Qt services get the window as the
    // owner of their boxes and its status bar as their status fields.
    MainWindow(Services& services, ProgramState state);
    ~MainWindow() override;

    GraphSet& Graphs() { return *graphs_; }
    ImageWindow& Image() { return *image_; }
    ImageEditor& Editor() { return *editor_; }
    StatusBar& Status() { return *status_; }
    ToolBar& Tools() { return *toolBar_; }
    MainMenu& Menu() { return *menu_; }
    DisplaySettings& Display() { return state_.settings.display; }
    ProgramState& State() { return state_; }
    Settings& Options() { return state_.settings; }
    DataFileCommands& DataFiles() { return *dataFiles_; }
    DataOperations& DataOps() { return *dataOps_; }
    LiveDataWatcher& LiveData() { return *liveData_; }
    Printing& Printer() { return *printing_; }
    Services& Messages() { return services_; }
    AnalysisCurveProvider& Curves() { return curves_; }

    // Starts the embedding server (at window creation, before the first
    // graph). False when it failed: the message has been shown, the program ends.
    bool StartEmbedding();
    // The embedding server, or null when none runs.
    EmbeddingServer* Server();
    // Opens the file named at start, or one a client opens (record path), as
    // a graph file or a data file of the current graph, and repaints: 1 when read.
    int OpenDocumentFile(const std::string& path);
    // After anything that may have changed the graphs outside the menu
    // commands and dropped files (which call it themselves), an undo or redo
    // for one: an embedding client is told (Changed) when the graphs differ
    // from what it last saw, and the document no longer counts as saved.
    void GraphsMayHaveChanged();
    // The server's posted destruction: the window closes without the question.
    void DestroyForServer();
    // Whether the window is being closed (the close question was answered).
    bool Closing() const { return closing_; }
    // The menu command 125 "OLE Update" available or grayed.
    void EnableOleUpdate(bool enabled);

    // Runs command `id` as the menu or the tool bar would, as one step of
    // the undo history (unless it is undo or redo); a command this program
    // does not have yet does nothing.
    void Dispatch(int id);
    // Whether command `id` is built and every dialog it shows has a form
    // (its menu item can be enabled).
    bool HasCommand(int id) const;
    // Opens files dropped on the window (native paths), in drop order.
    void DropFiles(const std::vector<std::string>& nativePaths);
    // Enables, disables and checks the menu items for the state of the moment.
    void UpdateMenuState();
    // Sets only the check marks of the on/off items to the settings (at start
    // and after every command).
    void UpdateCheckMarks();
    // The keys of the main window; false when the key is not one of them.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
    // Asks about unsaved changes: 1 to go on closing, 0 to stay.
    int CloseQuery();
    // The placement as the settings file stores it.
    WindowPlacement CurrentPlacement() const;
    // Places the window as read (before it is shown) and returns how to show it.
    void ApplyPlacement(const WindowPlacement& placement);
    // Checks the extension library's version and appends its analyses to
    // "特殊処理(&E)". False when the version is wrong (the message has been
    // shown): the program ends.
    bool AttachExtensionLibrary();
    // Creates the image window (after the first graph exists) and lays it out.
    void CreateImageWindow();
    // The start-up steps after the window's creation: the first graph, the
    // image window, the default printer's paper size, and the file named at
    // start (longer than one character) opened.
    void Populate();
    // Starts the recovery copies of the graphs (the program's own windows
    // only) and asks, once the window is shown, about the copies an ended run
    // left. Nothing when no state folder can be named.
    void StartRecovery();
    // The recovery copies' watch, or null when none runs.
    RecoveryWatch* Recovery() { return recovery_; }
    // At a normal end: the copies of this run go.
    void EndRecovery();
    // Lays out the tool-bar strip, the image window and the status bar in the client area.
    void LayoutClientArea();

    // --- GraphSetView --------------------------------------------------------
    void SetGraphList(const std::vector<std::string>& items, int checked) override;
    void SetWindowTitle(const std::string& title) override;
    std::string CommentText() const override;
    void SetCommentText(const std::string& text) override;
    bool ShowsSeveralGraphs() const override {
        return state_.settings.display.preview || state_.settings.display.showAll;
    }
    bool HasSelection() const override;
    void ClearSelection() override;
    void InvalidatePictures() override;
    void Repaint() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // What the menu rules look at, but for the clipboard.
    MenuStateInput MenuInput() const;
    void AddCommands();
    void AddGraphCommands();
    void AddViewCommands();
    void AddOptionCommands();
    // Stores the interface's language for the next start and says so.
    void ChooseLanguage(LanguageSetting setting);
    void AddDataFileCommands();
    // Showing and hiding, reading values, masks, saving, copying and pasting points.
    void AddDataOperationCommands();
    // After the watched data files changed: repaints, and says in the status
    // bar which files are gone (their entries keep their last points).
    void FollowDataFiles(const LiveRefresh& refresh);
    void AddAnalysisCommands();
    // The axis, frame and About dialogs.
    void AddSettingsDialogCommands();
    void AddExternalAnalysisCommand(const ExternalAnalysis& analysis);
    // The "挿入(&I)" menu, its tool-bar buttons and the trimming command.
    void AddInsertionCommands();
    // The picture copy and the paste of graphs.
    void AddClipboardCommands();
    // The insertion's view of the image window, and the dialogs that Enter and
    // double clicks open on texts, shapes and dots (after the image window exists).
    void ConnectAnnotationDialogs();
    // Adds command `id` running `run` on the current graph, which needs the
    // forms of `templates` ("LISTDIALOG", …) to be shown.
    void AddCurrentGraphCommand(int id, std::vector<const char*> templates,
                                std::function<void(Graph&)> run);
    void RunOption(int id);
    // Whether the dialog `templateName` can be shown (always, unless the
    // services are Qt's and no form is registered for it).
    bool CanShowDialog(const char* templateName) const;
    // The data-entry dialog of adding and updating when it can be shown.
    void PrepareEntryDialog();
    void TogglePreview();
    void LeavePreview();
    void SelectGraphIfOther(int index);
    void ScrollKey(int key);
    // The embedding server's part of the graph commands 224, 222 and 226.
    void AfterGraphRead();
    void AfterGraphSaved(bool renamed);
    // The closing question in embedding modes 1 and 3.
    int UpdateQuery();
    bool RunShortcut(int key, Qt::KeyboardModifiers modifiers);
    bool RunZoomKey(int key, Qt::KeyboardModifiers modifiers);
    std::string StepNameOf(int id) const;
    // Tab, Enter, Esc and Delete: the image window's selection keys.
    bool HandleEditKey(int key, Qt::KeyboardModifiers modifiers);

    Services& services_;
    QtServices* qtServices_;  // the same services when they are Qt's, else null
    ProgramState state_;
    LanguageSetting language_ = ReadLanguageSetting();
    AnalysisCurveProvider curves_;  // the fits and splines the bodies draw
    AnalysisSession analysis_;      // what the analysis commands remember
    AnalysisCommandHooks hooks_;
    std::unique_ptr<GraphSet> graphs_;
    std::unique_ptr<DataFileCommands> dataFiles_;
    std::unique_ptr<DataOperations> dataOps_;
    LiveDataWatcher* liveData_ = nullptr;  // owned by the window
    RecoveryWatch* recovery_ = nullptr;    // owned by the window
    std::unique_ptr<Printing> printing_;
    std::unique_ptr<MainMenu> menu_;
    QWidget* client_ = nullptr;
    ToolBar* toolBar_ = nullptr;
    ImageWindow* image_ = nullptr;
    std::unique_ptr<ImageEditor> editor_;  // the image window's interaction
    std::unique_ptr<InsertionWindow> insertion_;
    StatusBar* status_ = nullptr;
    std::map<int, std::function<void()>> commands_;
    std::map<int, std::vector<const char*>> commandForms_;  // the dialogs each command shows
    std::vector<std::string> missingFiles_;  // watched files gone, as field 1 said (native)
    bool closing_ = false;                   // the close question has been answered
    bool destroyedForServer_ = false;        // closing on the server's request: no waiting
    std::unique_ptr<Embedding> embedding_;
};

}  // namespace vexo
