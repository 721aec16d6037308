// The graph set: up to ten open graphs, the current one, and the commands that
// add, delete, select, open and save them, the template and the magnification.
// Record paths and texts in the records are code page 932; everything handed
// to the view or to the services is UTF-8.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/graph_model.h"
#include "graphset/undo_history.h"

namespace vexo {

class LineReader;
class Services;

// What the graph set shows in the shell: the graph list of the "ｸﾞﾗﾌ(&G)"
// menu, the main window's title, the tool bar's comment field, the image
// window. Implemented by the Qt shell; HeadlessGraphSetView for the command line.
class GraphSetView {
  public:
    virtual ~GraphSetView() = default;
    // Replaces the graph list by `items` ("&1:vexow00.vxp", …, UTF-8, in list
    // order; command 227 + index each) with item `checked` checked (-1: none).
    virtual void SetGraphList(const std::vector<std::string>& items, int checked) = 0;
    // The main window's title, "VexoWin - name" (UTF-8).
    virtual void SetWindowTitle(const std::string& title) = 0;
    // The comment field's text (UTF-8, at most 62 characters) and setting it.
    virtual std::string CommentText() const = 0;
    virtual void SetCommentText(const std::string& text) = 0;
    // Whether the print preview or the show-all display is on, i.e. whether
    // graphs other than the current one are on screen.
    virtual bool ShowsSeveralGraphs() const = 0;
    // The image window's selection of an item (texts, arrows, …).
    virtual bool HasSelection() const = 0;
    virtual void ClearSelection() = 0;
    // Marks the cached pictures stale (InvalidatePictures) so that the next
    // paint renders the bodies again.
    virtual void InvalidatePictures() = 0;
    // Invalidates the image window with erasing and updates it at once.
    virtual void Repaint() = 0;
};

// A view without a window (export, report, convert): keeps the comment text,
// shows nothing else.
class HeadlessGraphSetView final : public GraphSetView {
  public:
    void SetGraphList(const std::vector<std::string>&, int) override {}
    void SetWindowTitle(const std::string&) override {}
    std::string CommentText() const override { return comment_; }
    void SetCommentText(const std::string& text) override { comment_ = text; }
    bool ShowsSeveralGraphs() const override { return true; }
    bool HasSelection() const override { return false; }
    void ClearSelection() override {}
    void InvalidatePictures() override {}
    void Repaint() override {}

  private:
    std::string comment_;
};

// The graph set. Owns its graphs; between commands it holds 1 … 10 of them.
// A new set is empty: the shell adds the first graph with AddGraph at start-up.
class GraphSet {
  public:
    // `programBase` is the record path of the program base without extension
    // (the template is programBase + ".VXP"); `services` and `view` must
    // outlive the set.
    GraphSet(Services& services, GraphSetView& view, std::string_view programBase);
    ~GraphSet();
    GraphSet(const GraphSet&) = delete;
    GraphSet& operator=(const GraphSet&) = delete;

    // --- Settings kept by the set (record paths) --------------------------------
    std::string documentName;         // the combined file last read or saved, or the start file
    std::string templatePath;         // programBase + ".VXP" at start; SetTemplate changes it
    bool templateFlag = true;         // cleared when the template cannot be opened
    std::array<Flag, 4> axisLinks{};  // "他のグラフとリンク" of each axis
    bool withData = false;            // "データと共に保存(&W)"
    std::string tempDirectory;        // where extracted data files go
    bool embeddingClient = false;     // started for an embedding client: the title stays

    // --- The graphs ------------------------------------------------------------
    int Count() const { return static_cast<int>(graphs_.size()); }
    int CurrentIndex() const { return current_; }
    // The current graph; nullptr only while the set is rebuilt.
    Graph* Current() { return current_ < 0 ? nullptr : graphs_[Index(current_)].get(); }
    Graph& At(int index) { return *graphs_[Index(index)]; }
    const Graph& At(int index) const { return *graphs_[Index(index)]; }
    std::span<const std::unique_ptr<Graph>> Graphs() const { return graphs_; }
    // The graphs in order, as the file writers take them.
    std::vector<const Graph*> GraphList() const {
        std::vector<const Graph*> list;
        for (const auto& graph : graphs_) list.push_back(graph.get());
        return list;
    }
    // The count of new graphs made so far ("vexow%02d.vxp").
    int NewGraphCounter() const { return newGraphCounter_; }
    // The default file that "Save as default" writes (programBase + ".VXP").
    const std::string& DefaultFilePath() const { return defaultPath_; }

    // --- Commands ----------------------------------------------------------------
    // Makes graph `index` current: the graph list with its item checked, status
    // field 0 "%d:%s", the comment field, the window title; clears the selection
    // and repaints when only the current graph is shown.
    void SelectGraph(int index);
    // Appends a graph from the template, named "vexow%02d.vxp" (a count whose
    // name is already in the set is skipped); nothing with 10.
    void AddGraph();
    // Deletes the current graph (asking first when it is modified); the last
    // graph of the list becomes current; deleting the only one leaves a new one.
    void DeleteGraph();
    // Frees every graph and adds a new one.
    void DeleteAllGraphs();
    // Opens a graph parameter file, a combined file or a Plotek file (record
    // path): 1 when read, 0 otherwise. `quiet`: no question before an
    // extracted data file is overwritten.
    int LoadGraphFile(std::string_view path, bool quiet);
    // Command 224: chooses a file and hands it to `openFileByName` (the
    // settings layer's OpenFileByName), then repaints.
    void ReadGraphCommand(const std::function<void(const std::string&)>& openFileByName);
    // Saves graph `index`, or every graph with -1, under its name with its own
    // ".vxp" or ".vxa" extension (in any case), else with ".vxp"; `ask` shows
    // the file chooser first. 1 when written. The old file is replaced only by
    // a completely written new one. Before it, KeepDataOnSave asks what is
    // kept of data that are incomplete or live only in `tempDirectory`.
    int SaveGraphs(int index, bool ask);
    // Saves the current graph in place: to its own file without a chooser,
    // unless it is untitled. 1 when written.
    int SaveCurrentGraphInPlace();
    // Whether graph `index` has no file of its own yet: a name without a
    // folder (a new graph's "vexow%02d.vxp", a pasted graph's, one of native
    // data a client set) or none.
    bool IsUntitled(int index) const;
    // Command 225: writes the current graph as the default file.
    void SaveAsDefault();
    // Command 237: chooses the template; an empty current graph reads it at once.
    void SetTemplate();
    // Command 205: asks for the current graph's magnification, 5 … M percent.
    void SetGraphMagnification();

    // Stores the comment field into the current graph, if there is one.
    void StoreComment();
    // The largest magnification the current graph allows (32000 over its
    // drawn extent's right or bottom edge at 100 %).
    int MaximumMagnification();
    // Appends `graphs` after the set's own while there is room (10 graphs),
    // each named and marked modified as a new graph ("vexow%02d.vxp"), makes
    // the last one added current and repaints.
    // Returns how many were added; the others are freed.
    int AppendGraphs(std::vector<std::unique_ptr<Graph>> graphs);
    // Opens recovered `graphs` under their own names (an untitled one whose
    // name the set already shows is named as a new graph), marked modified so that
    // the user decides when to save them: the first takes the place of the
    // current graph when that is new and untouched (empty and unchanged), the
    // others are appended while there is room. Makes the last one current and
    // repaints. Returns the graphs taken, in the set's order; the others are freed.
    std::vector<const Graph*> AddRecoveredGraphs(std::vector<std::unique_ptr<Graph>> graphs);

    // --- The undo history ------------------------------------------------------------
    // Every change to the set's graphs, open by ChangeScope around each command.
    UndoHistory& History() { return *history_; }
    // For the history: hands over every graph, leaving the set empty, and
    // takes `graphs` back with graph `current` made current (the graph list,
    // the title and the comment field follow) and the window repainted.
    std::vector<std::unique_ptr<Graph>> TakeGraphs();
    void PutGraphs(std::vector<std::unique_ptr<Graph>> graphs, int current);

  private:
    static std::size_t Index(int index) { return static_cast<std::size_t>(index); }
    static bool IsEmptyGraph(const Graph& graph);
    static bool IsUntitledName(std::string_view name);
    void UpdateGraphList();
    // The name of a new graph: "vexow%02d.vxp" with the next count whose name
    // no other graph of the set shows.
    void GiveNewGraphName(Graph& graph);
    // Whether a graph of the set other than `except` has the file title
    // `title` (ASCII letters in any case).
    bool TitleInUse(std::string_view title, const Graph* except) const;
    void UpdateWindowTitle();
    void ShowComment();
    bool ReadTemplateInto(Graph& graph);
    // Whether reading `count` graphs over the set, from the first on,
    // replaces a modified graph.
    bool ReplacesUnsavedWork(int count) const;
    int LoadCombinedFile(LineReader& reader, std::string_view path, bool quiet,
                         bool targetIsFirstEmpty);
    int LoadSingleGraph(LineReader& reader, std::string_view path, bool quiet, int type,
                        bool reuseCurrent);
    int WriteSet(const std::string& path, int index, bool includeData);

    Services& services_;
    GraphSetView& view_;
    std::string defaultPath_;
    bool templateChosen_ = false;  // SetTemplate picked the template path
    std::vector<std::unique_ptr<Graph>> graphs_;
    int current_ = -1;
    int newGraphCounter_ = 0;
    std::unique_ptr<UndoHistory> history_;
};

}  // namespace vexo
