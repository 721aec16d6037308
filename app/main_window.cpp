// The main window: creation, layout, the graph set's view, keys, closing and
// the window placement.
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include "analysis/external_analysis.h"
#include "app/command_table.h"
#include "app/embedding.h"
#include "app/image_window.h"
#include "app/insertion_window.h"
#include "app/live_data_watcher.h"
#include "app/main_menu.h"
#include "app/menu_state.h"
#include "app/printing.h"
#include "app/qt_services.h"
#include "app/recovery_watch.h"
#include "app/session_folder.h"
#include "app/status_bar.h"
#include "app/tool_bar.h"
#include "dialogs/data_file_commands.h"
#include "dialogs/data_operations.h"
#include "dialogs/option_commands.h"
#include "dialogs/qt/dialog_forms.h"
#include "edit/image_editor.h"
#include "graphset/native_graphs.h"
#include "ole/embedding_server.h"
#include "platform/encoding.h"
#include "platform/file_paths.h"
#include "platform/translation.h"
#include "recovery/recovery_folder.h"

namespace vexo {
namespace {

// How long closing waits for an embedding client to release the document.
constexpr int kReleaseWaitMs = 10000;

// The client area: lays its children out on every resize.
class ClientArea final : public QWidget {
  public:
    ClientArea(QWidget* parent, std::function<void()> layout)
        : QWidget(parent), layout_(std::move(layout)) {}

  protected:
    // The event's sizes are not needed: the callback reads the client rectangle itself.
    void resizeEvent(QResizeEvent*) override { layout_(); }

  private:
    std::function<void()> layout_;
};

}  // namespace

// Builds the graph set first, since the data commands, the live watcher and later the image window
// work on it. The menu and the two bars follow. No graph and no image window exist yet when this
// ends; Populate creates both.
MainWindow::MainWindow(Services& services, ProgramState state)
    : services_(services),
      qtServices_(dynamic_cast<QtServices*>(&services)),
      state_(std::move(state)) {
    setObjectName(QStringLiteral("Vexo for Windows"));
    setWindowTitle(QStringLiteral("Vexo for Windows"));
    if (qtServices_) qtServices_->SetOwner(this);

    graphs_ = std::make_unique<GraphSet>(services_, *this, state_.programBase);
    graphs_->templatePath = state_.templatePath;
    graphs_->documentName = state_.documentName;
    graphs_->embeddingClient = state_.embeddingMode != 0;
    ApplySettingsToGraphSet(state_.settings, *graphs_);
    // Data blocks go only into the session's own folder, never into the
    // temporary directory of the settings (the current folder by default);
    // without one none are extracted (the reader says so for each block).
    if (const std::string folder = MakeSessionFolder(); !folder.empty())
        graphs_->tempDirectory = RecordPath(folder + "/").value_or("");
    dataFiles_ = std::make_unique<DataFileCommands>(*graphs_, services_, *this, state_.settings);
    dataOps_ = std::make_unique<DataOperations>(*graphs_, services_, *this, state_.settings);
    liveData_ = new LiveDataWatcher(
        *graphs_, services_, [this](const LiveRefresh& refresh) { FollowDataFiles(refresh); },
        this);
    hooks_.repaint = [this](Graph&) {
        // Pictures are invalidated before the repaint so that it does not draw from outdated ones.
        // The `vexo::` prefix picks the free function over the member of the same name.
        vexo::InvalidatePictures();
        Repaint();
    };
    // Zero means modified: CloseQuery looks for this value to decide whether to ask about saving.
    hooks_.markModified = [](Graph& graph) { graph.unchanged = 0; };
    printing_ = std::make_unique<Printing>();

    menu_ = std::make_unique<MainMenu>(*menuBar(), [this](int id) { Dispatch(id); });
    // Recomputing the state as a popup opens means a command need not refresh the enabled flags
    // itself; Dispatch refreshes just the check marks.
    menu_->SetAboutToShow([this] { UpdateMenuState(); });
    AddCommands();

    client_ = new ClientArea(this, [this] { LayoutClientArea(); });
    setCentralWidget(client_);
    status_ = CreateStatusBar(client_);
    // The tool bar's buttons run through the same Dispatch as the menu, so they get the same undo
    // step and follow-up work.
    toolBar_ = CreateToolBar(
        client_, [this](int id) { Dispatch(id); },
        [this](int field, const std::string& text) { services_.SetStatusText(field, text); });
    setAcceptDrops(true);
    if (qtServices_) {
        qtServices_->SetStatusSink([this](int field, const std::string& text) {
            status_->SetStatusText(field, QString::fromStdString(text));
        });
    }
}

MainWindow::~MainWindow() {
    // The editor is a member and dies before the base class deletes the child widgets. Unhooking
    // it here keeps the image window from holding a dangling pointer in between.
    if (image_) image_->SetEditor(nullptr);
    if (qtServices_) {
        // These callbacks capture this window, while the services are held by reference and may
        // live on, so they are taken back before the members go.
        qtServices_->SetQuietWhen({});
        qtServices_->SetStatusSink({});
        qtServices_->SetOwner(nullptr);
    }
    // What the session's graphs extracted goes with them.
    RemoveSessionFolder();
}

// Order matters: the graph and the image window come first, so that a document opened below
// already has a window to be drawn in.
void MainWindow::Populate() {
    graphs_->AddGraph();
    CreateImageWindow();
    if (std::optional<PaperSize> paper = printing_->DefaultPaperSize()) {
        Display().paperWidth = paper->width;
        Display().paperHeight = paper->height;
    }
    // A name of a single byte counts as no document, just like an empty one.
    if (state_.documentName.size() > 1) OpenDocumentFile(state_.documentName);
    liveData_->SetEnabled(state_.settings.watchDataFiles);
    UpdateCheckMarks();
    // Server() is null here unless StartEmbedding ran before, because that is where embedding_ is
    // created.
    if (EmbeddingServer* server = Server()) server->MarkGraphsSeen();
}

int MainWindow::OpenDocumentFile(const std::string& path) {
    PrepareEntryDialog();
    // A file read for an embedding client has nobody to answer for it: a data
    // file's entry takes the entry dialog's defaults.
    if (qtServices_) qtServices_->SetQuietDialogsAccepted(true);
    const int read = dataFiles_->OpenFileByName(path);
    // Switched off right after the read, so that later dialogs are not accepted unseen. A return
    // added between the two calls would leave it on.
    if (qtServices_) qtServices_->SetQuietDialogsAccepted(false);
    // Redraws whatever `read` says, so a file that was read in part shows as it now stands.
    vexo::InvalidatePictures();
    Repaint();
    return read;
}

// Creates the embedding and starts it with the document's name; false means that the start failed.
// The quiet rule is installed before Start so that it already holds for boxes raised during the
// start.
bool MainWindow::StartEmbedding() {
    embedding_ = std::make_unique<Embedding>(*this, state_.embeddingMode);
    // No box may keep a client's call, or a hidden instance, waiting.
    if (qtServices_)
        qtServices_->SetQuietWhen([this] { return embedding_ && embedding_->KeepsQuiet(); });
    if (!embedding_->Start(NativePath(state_.documentName))) return false;
    if (Server() && state_.embeddingMode != 0) EnableOleUpdate(true);
    return true;
}

EmbeddingServer* MainWindow::Server() {
    // Null both without an embedding and when the embedding has no server, so callers test the
    // result before using it.
    return embedding_ ? embedding_->Server() : nullptr;
}

void MainWindow::GraphsMayHaveChanged() {
    if (EmbeddingServer* server = Server()) server->CheckForChanges();
}

// Closes without questions. Setting closing_ first makes closeEvent skip CloseQuery, and
// destroyedForServer_ makes it skip RevokeAndWait. A second call, or one made while a close is
// under way, returns at once.
void MainWindow::DestroyForServer() {
    if (closing_) return;  // already on its way
    closing_ = true;
    destroyedForServer_ = true;
    close();
    QCoreApplication::quit();
}

void MainWindow::EnableOleUpdate(bool enabled) {
    if (!enabled) {
        // Without its entry the command is ignored by Dispatch, and HasCommand reports it missing,
        // which greys its menu item when a popup next opens.
        commands_.erase(kCmdOleUpdate);
        return;
    }
    commands_[kCmdOleUpdate] = [this] {
        // Asks for the server when the command runs instead of capturing it, so a server that has
        // gone meanwhile is simply passed over.
        EmbeddingServer* server = Server();
        if (server && server->SavedServerDoc() != OleStatus::Ok) {
            services_.ShowMessage(
                {"Message", "Could not update doc.", MessageIcon::Warning, MessageButtons::Ok});
        }
    };
}

// Returns false when registration yields nothing at all; an empty list still counts as success and
// adds no items.
bool MainWindow::AttachExtensionLibrary() {
    std::optional<std::vector<ExternalAnalysis>> analyses = RegisterExternalAnalyses(services_);
    if (!analyses) return false;
    for (const ExternalAnalysis& analysis : *analyses) {
        // Turns the command number into an index, which AppendExternalAnalysis adds back to the
        // same base: base + 2 gives index 2 and then base + 2 again.
        menu_->AppendExternalAnalysis(analysis.command - kCmdExternalAnalysis, analysis.menuText);
        AddExternalAnalysisCommand(analysis);
    }
    return true;
}

// The image window and the editor refer to each other: the window is made first, the editor gets
// it by reference, and SetEditor then closes the circle. The destructor undoes that last link.
void MainWindow::CreateImageWindow() {
    image_ = new ImageWindow(*graphs_, services_, Display(), client_);
    image_->render.curves = &curves_;
    image_->render.subscript = state_.settings.subscript;
    editor_ = std::make_unique<ImageEditor>(*graphs_, services_, *this, *image_, state_.settings);
    editor_->updateDataFiles = [this] {
        // The entry dialog is prepared before data files are read, as in OpenDocumentFile and
        // DropFiles.
        PrepareEntryDialog();
        dataFiles_->UpdateDataFiles();
    };
    image_->SetEditor(editor_.get());
    image_->screenSizeChanged = [this](int percent) { status_->SetScreenSize(percent); };
    // The callback above reports later changes, so the present value is put into the status bar by
    // hand.
    status_->SetScreenSize(Display().screenSize);
    ConnectAnnotationDialogs();
    image_->show();
    // Earlier layouts skipped the image window because image_ was null; this one gives it its
    // place.
    LayoutClientArea();
    image_->setFocus();
}

void MainWindow::LayoutClientArea() {
    // The client area may call back before its pointer has been stored in client_.
    if (!client_) return;
    const QRect client = client_->rect();
    const int statusHeight = status_->PlaceStatusBar(client);
    const int toolHeight = toolBar_->PlaceToolBar(client);
    if (image_) {
        // The image gets what the bars leave: a client height of 600 with bars of 30 and 20 gives
        // 550. At a height of 40 the difference is -10, and the height becomes 0.
        image_->setGeometry(0, toolHeight, client.width(),
                            std::max(0, client.height() - toolHeight - statusHeight));
    }
}

// --- The graph set's view ---------------------------------------------------

void MainWindow::SetGraphList(const std::vector<std::string>& items, int checked) {
    menu_->SetGraphList(items, checked);
}

void MainWindow::SetWindowTitle(const std::string& title) {
    setWindowTitle(QString::fromStdString(title));
}

std::string MainWindow::CommentText() const {
    // The graph set receives this window as its view before the tool bar and the editor are made,
    // so calls from it must cope with either being null.
    return toolBar_ ? toolBar_->CommentText() : std::string();
}

void MainWindow::SetCommentText(const std::string& text) {
    if (toolBar_) toolBar_->SetCommentText(text);
}

bool MainWindow::HasSelection() const {
    return editor_ && editor_->State().HasSelection();
}

void MainWindow::ClearSelection() {
    if (editor_) editor_->ClearSelection();
}

void MainWindow::InvalidatePictures() {
    // Without `vexo::` this would name the member itself and recurse without end.
    vexo::InvalidatePictures();
}

void MainWindow::Repaint() {
    if (image_) image_->Repaint();
}

// --- Menu state -----------------------------------------------------------------

bool MainWindow::CanShowDialog(const char* templateName) const {
    // Without QtServices there are no forms to look up, and the dialog counts as available.
    return !qtServices_ || FindDialogForm(templateName) != nullptr;
}

bool MainWindow::HasCommand(int id) const {
    // A command is available when it has a handler and each dialog listed for it can be shown; one
    // with no listed dialogs needs just the handler. MainMenu::Apply uses the answer to enable
    // items.
    if (commands_.count(id) == 0) return false;
    auto forms = commandForms_.find(id);
    if (forms == commandForms_.end()) return true;
    for (const char* name : forms->second)
        if (!CanShowDialog(name)) return false;
    return true;
}

// The name of the step a command makes: its menu text without the mnemonic,
// the dots and the key ("グラフの削除(&D)" → "グラフの削除"), or the help
// text of its tool-bar button ("文字の挿入").
std::string MainWindow::StepNameOf(int id) const {
    // The help text is taken just for a button whose command has no menu item; otherwise the menu
    // text wins.
    for (const ToolButtonCommand& button : ToolButtonTable())
        if (button.command == id && !(menu_ && menu_->Action(id))) return button.help;
    const QAction* action = menu_ ? menu_->Action(id) : nullptr;
    if (!action) return {};
    // Drops the key: "A(&B)...\tCtrl+B" becomes "A(&B)...", and the expression below then leaves
    // "A".
    QString text = action->text().section(u'\t', 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|\\.\\.\\.|…")));
    // Removes a mnemonic that sits inside a word, so "&Copy" becomes "Copy".
    text.remove(u'&');
    return text.trimmed().toStdString();
}

// Runs a command from the menu, the tool bar or a key. An unknown number still cancels a pending
// edit mode but does nothing more.
void MainWindow::Dispatch(int id) {
    // Comes before the handler, so that an edit mode started by the command itself survives.
    if (editor_) editor_->CancelEditMode();
    auto it = commands_.find(id);
    if (it == commands_.end()) return;
    // Undo and redo move through the history, so they must not be recorded in it as steps of their
    // own.
    if (id == kCmdUndo || id == kCmdRedo) {
        it->second();
    } else {
        // The scope ends with this block, so the step is closed before the watcher is rearmed and
        // the server looks for changes.
        ChangeScope change(graphs_->History(), StepNameOf(id));
        it->second();
    }
    // A chosen on/off item toggled its own mark: the marks show the settings again.
    UpdateCheckMarks();
    // Whatever the command did to the entries, the watched files follow.
    if (liveData_ && liveData_->Enabled()) liveData_->Rearm();
    GraphsMayHaveChanged();
}

void MainWindow::UpdateMenuState() {
    MenuStateInput input = MenuInput();
    // The clipboard can return no data object, hence the null tests below. It is read here and not
    // in MenuInput because check marks do not depend on it.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    input.clipboardHasText = clipboard && clipboard->hasText();
    input.clipboardHasGraphs = clipboard && clipboard->hasFormat(kNativeGraphsFormat);
    // Passes the setting itself, so a snap step outside the menu can be corrected here;
    // UpdateCheckMarks hands over a copy.
    menu_->Apply(ComputeMenuState(input, state_.settings.snapGrid),
                 [this](int id) { return HasCommand(id); });
    // The two items name the step they would take back or make again.
    const UndoHistory& history = graphs_->History();
    auto named = [](const char* plain, const char* withStep, const std::string& step) {
        // In Japanese, a last step "グラフの削除" gives "元に戻す: グラフの削除(&U)"; with no step the plain text
        // comes back.
        return step.empty() ? Tr("app", plain) : Arg(Tr("app", withStep), {Tr("edit", step)});
    };
    menu_->SetItemText(kCmdUndo, named("元に戻す(&U)", "元に戻す: %1(&U)", history.UndoName()));
    menu_->SetItemText(kCmdRedo, named("やり直し(&R)", "やり直し: %1(&R)", history.RedoName()));
}

void MainWindow::UpdateCheckMarks() {
    // A snap step outside the menu is corrected only when the menu opens.
    int snapStep = state_.settings.snapGrid;
    menu_->ApplyChecks(ComputeMenuState(MenuInput(), snapStep));
}

MenuStateInput MainWindow::MenuInput() const {
    const DisplaySettings& display = state_.settings.display;
    // The clipboard fields keep their defaults here and are filled in by UpdateMenuState.
    MenuStateInput input;
    input.graphCount = graphs_->Count();
    input.currentGraph = graphs_->CurrentIndex();
    input.showAll = display.showAll;
    input.preview = display.preview;
    input.paperKnown = display.PaperKnown();
    input.clipping = display.clipping;
    input.drawGrid = display.grid;
    input.withData = state_.settings.withData;
    input.watchDataFiles = state_.settings.watchDataFiles;
    input.snapStep = state_.settings.snapGrid;
    input.canUndo = graphs_->History().CanUndo();
    input.canRedo = graphs_->History().CanRedo();
    input.language = language_;
    // With no current graph the entry count and the two axis flags stay at their defaults.
    if (const Graph* graph = graphs_->Current()) {
        input.entryCount = graph->entryCount();
        input.xSameAs = graph->axes[kAxisX].sameAs != 0;
        input.ySameAs = graph->axes[kAxisY].sameAs != 0;
    }
    return input;
}

// --- Keys -----------------------------------------------------------------------

void MainWindow::ScrollKey(int key) {
    // Needs image_ to be set; HandleKey tests it before calling.
    switch (key) {
        case Qt::Key_End:
            image_->Scroll(ScrollBar::Vertical, ScrollRequest::Bottom);
            break;
        case Qt::Key_PageUp:
            image_->Scroll(ScrollBar::Vertical, ScrollRequest::PageUp);
            break;
        case Qt::Key_PageDown:
            image_->Scroll(ScrollBar::Vertical, ScrollRequest::PageDown);
            break;
        case Qt::Key_Up:
            image_->Scroll(ScrollBar::Vertical, ScrollRequest::LineUp);
            break;
        case Qt::Key_Down:
            image_->Scroll(ScrollBar::Vertical, ScrollRequest::LineDown);
            break;
        case Qt::Key_Left:
            // Sideways the arrow keys move by a page, whereas Up and Down move by a line.
            image_->Scroll(ScrollBar::Horizontal, ScrollRequest::PageUp);
            break;
        case Qt::Key_Right:
            image_->Scroll(ScrollBar::Horizontal, ScrollRequest::PageDown);
            break;
        default:
            break;
    }
}

// A Ctrl key that a menu item shows runs that item's command when the item
// can be chosen at the moment.
bool MainWindow::RunShortcut(int key, Qt::KeyboardModifiers modifiers) {
    // Ctrl with Alt is refused, which also leaves alone the AltGr characters that Windows reports
    // that way.
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)) ||
        key < Qt::Key_A || key > Qt::Key_Z)
        return false;
    const bool shift = modifiers & Qt::ShiftModifier;
    // Qt's codes for A to Z equal the ASCII capitals, so the cast gives the letter: Key_Z with
    // Shift makes "Ctrl+Shift+Z".
    const std::string label = std::string(shift ? "Ctrl+Shift+" : "Ctrl+") + static_cast<char>(key);
    const int id = CommandOfShortcut(label);
    if (id == 0) return false;
    // No popup need have opened since the last change, so the enabled flags may be old; they are
    // refreshed before being tested.
    UpdateMenuState();
    if (QAction* action = menu_->Action(id); action && action->isEnabled()) Dispatch(id);
    // A greyed item still uses up the key, so it does not go on to the edit keys.
    return true;
}

bool MainWindow::HandleEditKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!editor_) return false;
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Qt usually reports Shift+Tab as Key_Backtab; Tab with the Shift flag is treated the
            // same.
            if (key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier)) {
                editor_->SelectPreviousItem();
            } else {
                editor_->SelectNextItem();
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            editor_->OpenItemDialog(editor_->State().kind, editor_->State().index);
            return true;
        case Qt::Key_Delete:
            editor_->DeleteSelection();
            return true;
        case Qt::Key_Escape:
            // Escape ends one thing at a time: first a drag, then a pending edit mode. With
            // neither, false lets HandleKey use the key to leave the preview.
            if (editor_->CancelDrag()) return true;
            if (!editor_->EditModePending()) return false;
            editor_->CancelEditMode();
            return true;
        default:
            return false;
    }
}

// Ctrl++ (also Ctrl+= and the keypad's +, with or without Shift), Ctrl+- and
// Ctrl+0: the zoom of the image window.
bool MainWindow::RunZoomKey(int key, Qt::KeyboardModifiers modifiers) {
    // Whatever remains after removing Shift, Ctrl and the keypad flag, such as Alt, makes the key
    // no zoom key.
    const Qt::KeyboardModifiers others =
        modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::ControlModifier);
    if (!(modifiers & Qt::ControlModifier) || others) return false;
    switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            Dispatch(kCmdZoomIn);
            return true;
        case Qt::Key_Minus:
        // On layouts where Shift+- types an underscore, Qt reports this code.
        case Qt::Key_Underscore:
            Dispatch(kCmdZoomOut);
            return true;
        case Qt::Key_0:
            Dispatch(kCmdZoomFit);
            return true;
        default:
            return false;
    }
}

// Offers the key to the zoom, the menu shortcuts and the editor in turn, then handles the rest
// itself. True means used up; false lets keyPressEvent pass it to the base class. Zoom keys and
// shortcuts cannot collide, as shortcuts take just letters.
bool MainWindow::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
    if (RunZoomKey(key, modifiers)) return true;
    if (RunShortcut(key, modifiers)) return true;
    if (HandleEditKey(key, modifiers)) return true;
    switch (key) {
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Before the image window exists the key is swallowed without effect.
            if (image_) ScrollKey(key);
            return true;
        case Qt::Key_Escape:
            if (Display().preview) LeavePreview();
            return true;
        case Qt::Key_F1:
            services_.ShowHelp({HelpCommand::Keyword, "コマンド"});
            return true;
        case Qt::Key_F2:
            vexo::InvalidatePictures();
            Repaint();
            return true;
        case Qt::Key_F3:
            Dispatch(kCmdCalculator);
            return true;
        case Qt::Key_F6:
        case Qt::Key_F7:
        case Qt::Key_F8:
        case Qt::Key_F9:
            // Qt numbers the function keys in sequence, so F6 to F9 give 0 to 3; F8 gives 2, the
            // third graph.
            SelectGraphIfOther(key - Qt::Key_F6);
            return true;
        default:
            return false;
    }
}

void MainWindow::SelectGraphIfOther(int index) {
    // An index past the last graph is ignored: with two graphs, F8 does nothing. The current graph
    // is not selected again.
    if (index < graphs_->Count() && index != graphs_->CurrentIndex()) graphs_->SelectGraph(index);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(event->key(), event->modifiers())) QMainWindow::keyPressEvent(event);
}

// Tab selects the next item of the image window, not the next control.
bool MainWindow::focusNextPrevChild(bool) {
    // On false, Qt hands Tab on to keyPressEvent, from where it reaches HandleEditKey.
    return false;
}

// --- Closing --------------------------------------------------------------------

int MainWindow::UpdateQuery() {
    // Needs a server; CloseQuery checks for one before calling. The result is 1 to let the window
    // close and 0 to keep it open.
    EmbeddingServer& server = *Server();
    if (server.State().documentSaved) return 1;
    const QString name = windowTitle().mid(9);
    MessageResult answer = services_.ShowMessage(
        {"VexoWin", Arg(Tr("app", "%1 は変更されています\n更新しますか?"), {name.toStdString()}),
         MessageIcon::Question, MessageButtons::YesNoCancel, MessageResult::Yes, false});
    if (answer == MessageResult::Cancel) return 0;
    // A failed update is reported but does not hold up the close: the result is still 1.
    if (answer == MessageResult::Yes && server.SavedServerDoc() != OleStatus::Ok) {
        services_.ShowMessage(
            {"Message", "Could not update doc.", MessageIcon::Warning, MessageButtons::Ok});
    }
    return 1;
}

int MainWindow::CloseQuery() {
    // When a client's document is concerned, the question is about updating it, and the graphs'
    // own marks are not looked at.
    if (Server() && WaitsForClientDocument(state_.embeddingMode)) return UpdateQuery();
    bool modified = false;
    for (const auto& graph : graphs_->Graphs()) modified = modified || graph->unchanged == 0;
    if (!modified) return 1;
    // The title without its first nine characters ("VexoWin -").
    QString name = windowTitle().mid(9);
    MessageResult answer = services_.ShowMessage(
        {"VexoWin", Arg(Tr("app", "%1 は変更されています\n保存しますか?"), {name.toStdString()}),
         MessageIcon::Question, MessageButtons::YesNoCancel, MessageResult::Yes, false});
    if (answer == MessageResult::Cancel) return 0;
    if (answer == MessageResult::No) return 1;
    // Passes -1 with several graphs and 0 otherwise. The result becomes the answer, so a 0 from
    // saving keeps the window open.
    return graphs_->SaveGraphs(graphs_->Count() > 1 ? -1 : 0, true);
}

void MainWindow::StartRecovery() {
    // A second call keeps the watch already running.
    if (recovery_) return;
    const std::optional<std::string> folder = RecoveryFolderPath();
    if (!folder) return;
    recovery_ =
        new RecoveryWatch(*graphs_, services_, *folder, state_.settings.recoveryInterval, this);
    // Waits for the event loop, so the offer does not interrupt the caller. With recovery_ as
    // context, the call is dropped if the watch is deleted first.
    QTimer::singleShot(0, recovery_, [this] { recovery_->OfferLeftCopies(); });
}

void MainWindow::EndRecovery() {
    if (recovery_) recovery_->RemoveAllCopies();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // closing_ is tested first, so a close ordered by DestroyForServer asks nothing.
    if (!closing_ && CloseQuery() == 0) {
        event->ignore();
        return;
    }
    // Set before the wait below, so that a DestroyForServer call arriving meanwhile returns at
    // once.
    closing_ = true;
    if (embedding_ && !destroyedForServer_) embedding_->RevokeAndWait(kReleaseWaitMs);
    // Taken while the window still has its geometry.
    StoreWindowPlacement(CurrentPlacement());
    // The help goes with the window: the program ends with it.
    services_.ShowHelp({HelpCommand::Quit, {}});
    event->accept();
}

// --- Dropped files ----------------------------------------------------------------

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (!mime->hasUrls()) return;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile()) {
            // One local file among the items is enough; dropEvent sorts out the others.
            event->acceptProposedAction();
            return;
        }
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    if (paths.empty()) return;
    event->acceptProposedAction();
    DropFiles(paths);
}

void MainWindow::DropFiles(const std::vector<std::string>& nativePaths) {
    PrepareEntryDialog();
    {
        // A drop does not pass through Dispatch, so it opens its own undo step and repeats the
        // rearming and the change check. The braces close the step before those two run.
        ChangeScope change(graphs_->History(), "ファイルのドロップ");
        dataFiles_->DropFiles(nativePaths);
    }
    if (liveData_->Enabled()) liveData_->Rearm();
    GraphsMayHaveChanged();
}

// --- Placement --------------------------------------------------------------------

WindowPlacement MainWindow::CurrentPlacement() const {
    WindowPlacement p;
    // Stores the outer rectangle, frame included; ApplyPlacement takes the frame off again.
    const QRect outer = frameGeometry();
    p.x = outer.x();
    p.y = outer.y();
    p.width = outer.width();
    p.height = outer.height();
    p.state = isMaximized()   ? WindowState::Maximised
              : isMinimized() ? WindowState::Minimised
                              : WindowState::Normal;
    return p;
}

void MainWindow::ApplyPlacement(const WindowPlacement& p) {
    // Position and size are each applied as a pair: if the platform is to choose x or y, neither
    // is used.
    if (!PlatformChooses(p.x) && !PlatformChooses(p.y)) move(p.x, p.y);
    if (!PlatformChooses(p.width) && !PlatformChooses(p.height) && p.width > 0 && p.height > 0) {
        // The keys hold the outer size; the frame is known once the window exists.
        const QSize frame = frameGeometry().size() - geometry().size();
        // An outer size of 816 by 639 with a frame of 16 by 39 gives 800 by 600. The lower bound
        // of 1 covers a stored size smaller than the frame.
        resize(std::max(1, p.width - frame.width()), std::max(1, p.height - frame.height()));
    } else {
        resize(800, 600);
    }
}

}  // namespace vexo
