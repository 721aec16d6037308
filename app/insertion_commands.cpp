// The commands of the "挿入(&I)" menu and its tool-bar buttons, the trimming
// command, the dialogs that Enter and double clicks open, and the clipboard
// commands of the picture copy and the paste of graphs.
#include "app/command_table.h"
#include "app/embedding.h"
#include "app/image_window.h"
#include "app/insertion_window.h"
#include "app/main_window.h"
#include "app/picture_copy.h"
#include "dialogs/annotation_insertion.h"
#include "dialogs/trimming_dialog.h"
#include "edit/image_editor.h"

namespace vexo {

void MainWindow::AddInsertionCommands() {
    // Each runs on the current graph once the image window exists.
    auto add = [this](int id, std::vector<const char*> forms, std::function<void(Insertion&)> run) {
        // The graph is looked up when the command runs, not when it is registered, so it acts on
        // whichever graph is current then. Without a graph, or before ConnectAnnotationDialogs has
        // created insertion_, the command does nothing. The Insertion holds references and lives
        // only for this one call.
        commands_[id] = [this, run = std::move(run)] {
            Graph* graph = graphs_->Current();
            if (!graph || !insertion_) return;
            Insertion at{*graph, services_, *insertion_};
            run(at);
        };
        commandForms_[id] = std::move(forms);
    };
    // The two axis title commands differ only in the index into the titles, 0 or 1. It is captured
    // by value, because the command runs long after this loop has ended.
    for (const auto& [id, title] : {std::pair{kCmdXTitle, 0}, {kCmdYTitle, 1}})
        add(id, {"SetLegend"},
            [title = title](Insertion& at) { EditTextItem(at, title, std::nullopt, true, true); });
    // Passes -1 where the axis title commands pass a fixed index; it names no existing title, as
    // LayOutText also rejects negative indexes.
    add(kCmdTextTool, {"SetLegend"},
        [](Insertion& at) { EditTextItem(at, -1, std::nullopt, true, true); });
    add(kCmdOtherTexts, {"LISTDIALOG", "SetLegend"}, ChooseAndEditTexts);
    add(kCmdLegend, {"LISTDIALOG", "SetLegend"}, InsertLegend);
    add(kCmdPasteText, {"SetLegend"}, PasteTextFromClipboard);
    add(kCmdDot, {"LISTDIALOG", "SET_DOT"}, ChooseAndEditDots);
    const std::tuple<int, ShapeKind, const char*> shapes[] = {
        {kCmdArrow, ShapeKind::Arrows, "SET_ARROW"},
        {kCmdRectangle, ShapeKind::Rectangles, "SET_RECTANGLE"},
        {kCmdGraFile, ShapeKind::Figures, "SET_GRAFILE"}};
    for (const auto& [id, kind, form] : shapes)
        add(id, {"LISTDIALOG", form},
            [kind = kind](Insertion& at) { ChooseAndEditShapes(at, kind); });
    add(kCmdArrowTool, {"SET_ARROW"},
        [](Insertion& at) { EditShapeItem(at, -1, true, ShapeKind::Arrows); });
    add(kCmdRectangleTool, {"SET_RECTANGLE"},
        [](Insertion& at) { EditShapeItem(at, -1, true, ShapeKind::Rectangles); });
    // Works in two stages: the command only starts the area pick and returns, and the dialog opens
    // from the callback with the picked page rectangle. editor_->documentModified is read inside
    // the callback, so a handler connected after the pick began is still used.
    commands_[kCmdTrimming] = [this] {
        if (!editor_) return;
        editor_->StartAreaPick(AreaPurpose::Trimming, [this](const PageRect& rect) {
            OpenTrimmingDialog(*graphs_, services_, *this, {rect.x1, rect.y1, rect.x2, rect.y2},
                               editor_->documentModified);
        });
    };
    commandForms_[kCmdTrimming] = {"SET_TRIMING"};
}

void MainWindow::AddClipboardCommands() {
    // The copy works without an image window: the source then keeps its default render settings
    // and resolution. With one, it points to the window's own settings and so uses the same
    // analyses and subscripts as the screen.
    commands_[kCmdCopyPicture] = [this] {
        PictureCopySource source;
        source.links = EmbeddingLinks(*graphs_);
        if (image_) {
            source.render = &image_->render;
            source.screenDpi = image_->ScreenDpi();
        }
        CopyPicture(*graphs_, services_, *this, source);
    };
    commands_[kCmdPasteGraphs] = [this] { PasteGraphsFromClipboard(*graphs_, services_); };
}

void MainWindow::ConnectAnnotationDialogs() {
    // Needs image_ and editor_ to exist, as both are dereferenced here and kept by reference in
    // the InsertionWindow. Creating insertion_ is also what enables the commands registered by
    // AddInsertionCommands.
    insertion_ = std::make_unique<InsertionWindow>(
        *graphs_, *image_, *editor_, [this] { Repaint(); },
        // Read at each change: the embedding document may connect it later.
        [this] {
            if (editor_->documentModified) editor_->documentModified();
        });
    // Builds one handler per selection kind. Each looks up the current graph when it is called, so
    // switching graphs needs no reconnection, and an index that arrives without a current graph is
    // ignored.
    auto open = [this](int kind) {
        return [this, kind](int index) {
            Graph* graph = graphs_->Current();
            if (!graph) return;
            Insertion at{*graph, services_, *insertion_};
            OpenAnnotationDialog(at, kind, index);
        };
    };
    // The handlers are assigned by position, so text, arrow and dot must stay in this order.
    editor_->annotationDialogs = {open(kSelectText), open(kSelectArrow), open(kSelectDot)};
}

}  // namespace vexo
