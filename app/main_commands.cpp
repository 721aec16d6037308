// The main window's command table: what each menu and tool-bar command does.
// Commands whose operations are not part of the program yet have no entry, so
// that their menu items stay disabled.
#include <QApplication>

#include "analysis/external_analysis.h"
#include "app/command_table.h"
#include "app/image_window.h"
#include "app/main_window.h"
#include "app/printing.h"
#include "app/qt_services.h"
#include "platform/common_dialogs.h"

namespace vexo {

void MainWindow::AddCommands() {
    AddGraphCommands();
    AddViewCommands();
    AddOptionCommands();
    commands_[kCmdExit] = [this] { close(); };
    commands_[kCmdHelp] = [this] { services_.ShowHelp({HelpCommand::Index, {}}); };
    commands_[kCmdAboutDll] = [this] { ShowExtensionAbout(services_); };
}

void MainWindow::AddGraphCommands() {
    commands_[kCmdAddGraph] = [this] { graphs_->AddGraph(); };
    commands_[kCmdDeleteGraph] = [this] { graphs_->DeleteGraph(); };
    commands_[kCmdDeleteAllGraphs] = [this] {
        if (CloseQuery() == 0) return;
        graphs_->documentName.clear();
        graphs_->DeleteAllGraphs();
    };
    commands_[kCmdReadGraph] = [this] {
        graphs_->ReadGraphCommand(
            [this](const std::string& path) { graphs_->LoadGraphFile(path, false); });
    };
    commands_[kCmdSaveGraphs] = [this] { graphs_->SaveGraphs(-1, false); };
    commands_[kCmdSaveCurrentGraph] = [this] {
        if (graphs_->Count() >= 2) {
            MessageResult answer = services_.ShowMessage(
                {"VexoWin", "現在選択中のグラフしかセーブしません", MessageIcon::Question,
                 MessageButtons::YesNo, MessageResult::Yes, false});
            if (answer != MessageResult::Yes) return;
        }
        graphs_->SaveGraphs(graphs_->CurrentIndex(), true);
    };
    commands_[kCmdSaveAllAs] = [this] { graphs_->SaveGraphs(-1, true); };
    commands_[kCmdWithData] = [this] { graphs_->withData = !graphs_->withData; };
    commands_[kCmdSaveAsDefault] = [this] { graphs_->SaveAsDefault(); };
    commands_[kCmdSetTemplate] = [this] { graphs_->SetTemplate(); };
    commands_[kCmdMagnification] = [this] { graphs_->SetGraphMagnification(); };
    for (int i = 0; i < kMaxGraphs; ++i)
        commands_[kCmdGraphList + i] = [this, i] { SelectGraphIfOther(i); };
    commands_[kCmdClearScale] = [this] {
        Graph* graph = graphs_->Current();
        if (!graph) return;
        graph->scaleSet = 0;
        vexo::InvalidatePictures();
        Repaint();
        graph->unchanged = 0;
    };
}

void MainWindow::AddViewCommands() {
    commands_[kCmdPrint] = [this] {
        printing_->PrintAllGraphs(this, *graphs_, services_, display_, image_->render);
        if (display_.preview) {
            image_->UpdateScrollRanges();
            Repaint();
        }
    };
    commands_[kCmdPrinterSetup] = [this] {
        if (printing_->PrinterSetup(this, display_) && display_.preview) {
            image_->UpdateScrollRanges();
            Repaint();
        }
    };
    commands_[kCmdPreview] = [this] { TogglePreview(); };
    commands_[kCmdShowAll] = [this] {
        if (display_.showAll) return;
        display_.showAll = true;
        vexo::InvalidatePictures();
        Repaint();
    };
    commands_[kCmdShowSingle] = [this] {
        if (!display_.showAll) return;
        display_.showAll = false;
        vexo::InvalidatePictures();
        if (!display_.preview) Repaint();
    };
    commands_[kCmdRedraw] = [this] {
        vexo::InvalidatePictures();
        Repaint();
        activateWindow();
        setFocus();
    };
}

void MainWindow::AddOptionCommands() {
    commands_[kCmdBackground] = [this] {
        display_.background = ChooseColour(services_, display_.background);
        image_->UpdateScrollRanges();
        Repaint();
    };
    commands_[kCmdClipping] = [this] { display_.clipping = !display_.clipping; };
    // The grid is drawn over the pictures, never into them: showing it needs
    // a repaint only.
    commands_[kCmdDrawGrid] = [this] {
        display_.grid = !display_.grid;
        Repaint();
    };
    const int steps[] = {1, 100, 200, 500};
    for (int i = 0; i < 4; ++i)
        commands_[kCmdSnapNone + i] = [this, step = steps[i]] { state_.snapStep = step; };
}

void MainWindow::TogglePreview() {
    if (display_.preview) {
        display_.preview = false;
    } else {
        if (!display_.showAll) vexo::InvalidatePictures();
        display_.preview = true;
    }
    image_->UpdateScrollRanges();
    Repaint();
}

void MainWindow::LeavePreview() {
    display_.preview = false;
    image_->UpdateScrollRanges();
    Repaint();
}

}  // namespace vexo
