// The graph set's commands: the list of graphs, selecting, adding and
// deleting them, opening graph and combined files into the set, saving, the
// default file, the template and the magnification.
#include "graphset/graph_set.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "data/line_reader.h"
#include "files/combined_file.h"
#include "files/data_blocks.h"
#include "files/file_probe.h"
#include "files/graph_file.h"
#include "files/plotek_import.h"
#include "graphset/data_keeping.h"
#include "platform/common_dialogs.h"
#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "render/axis_scaling.h"

namespace vexo {
namespace {

constexpr std::size_t kFirstLineLimit = 500;

std::string Format(const char* format, int number, std::string_view text) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return std::string(buffer) + std::string(text);
}

// The file title of a record path in UTF-8, "(Untitled)" when there is none.
std::string TitleUtf8(std::string_view recordPath) {
    return Cp932ToUtf8(FileTitleOf(recordPath));
}

bool IsGraphExtension(std::string_view extension) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    std::string folded(extension);
    for (char& c : folded) c = lower(c);
    return folded == ".vxp" || folded == ".vxa";
}

// The name a graph is saved under: a graph or combined file keeps its own
// extension in its own case, so that the file opened is the file replaced;
// any other extension is replaced by ".vxp", and a name without one gets it.
std::string WithGraphExtension(std::string_view path) {
    PathParts parts = SplitPath(path);
    std::string name = parts.title;
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && IsGraphExtension(std::string_view(name).substr(dot)))
        return parts.directory + name;
    if (dot != std::string::npos) name.resize(dot);
    return parts.directory + name + ".vxp";
}

}  // namespace

GraphSet::GraphSet(Services& services, GraphSetView& view, std::string_view programBase)
    : templatePath(std::string(programBase) + ".VXP"),
      services_(services),
      view_(view),
      defaultPath_(templatePath),
      history_(std::make_unique<UndoHistory>(*this)) {}

GraphSet::~GraphSet() {
    for (auto& graph : graphs_) FreeGraph(graph);
}

std::vector<std::unique_ptr<Graph>> GraphSet::TakeGraphs() {
    current_ = -1;
    return std::exchange(graphs_, {});
}

void GraphSet::PutGraphs(std::vector<std::unique_ptr<Graph>> graphs, int current) {
    graphs_ = std::move(graphs);
    current_ = -1;  // the comment field is the restored graph's, not to be stored
    SelectGraph(std::clamp(current, 0, Count() - 1));
    // SelectGraph repaints only when the graph alone is shown.
    if (view_.ShowsSeveralGraphs()) view_.Repaint();
}

bool GraphSet::IsEmptyGraph(const Graph& graph) {
    // A graph changed in any way (a text, the frame) holds work, entries or not.
    return graph.scaleSet == 0 && graph.entries.empty() && graph.unchanged;
}

void GraphSet::UpdateGraphList() {
    std::vector<std::string> items;
    for (int i = 0; i < Count(); ++i)
        items.push_back(Format("&%d:", i + 1, TitleUtf8(At(i).fileName.view())));
    view_.SetGraphList(items, current_);
}

void GraphSet::UpdateWindowTitle() {
    if (embeddingClient || current_ < 0) return;
    std::string_view name = Count() == 1 ? At(0).fileName.view() : std::string_view(documentName);
    view_.SetWindowTitle("VexoWin - " + TitleUtf8(name));
}

void GraphSet::ShowComment() {
    if (Graph* graph = Current()) view_.SetCommentText(Cp932ToUtf8(graph->comment.view()));
}

void GraphSet::StoreComment() {
    Graph* graph = Current();
    if (!graph) return;
    // A text the records cannot hold (a character outside code page 932)
    // leaves the graph's comment as it was.
    if (std::optional<std::string> text = Utf8ToCp932(view_.CommentText()))
        graph->comment.assign(*text);
}

void GraphSet::SelectGraph(int index) {
    if (index < 0 || index >= Count()) return;
    if (index != current_) StoreComment();
    current_ = index;
    UpdateGraphList();
    services_.SetStatusText(0, Format("%d:", index + 1, TitleUtf8(At(index).fileName.view())));
    ShowComment();
    if (!view_.ShowsSeveralGraphs() || view_.HasSelection()) {
        view_.ClearSelection();
        view_.Repaint();
    }
    UpdateWindowTitle();
}

bool GraphSet::ReadTemplateInto(Graph& graph) {
    std::string probe = templatePath;
    if (ProbeFile(probe) != 0) return false;
    return ReadTemplateFile(graph, services_, probe) == 1;
}

bool GraphSet::TitleInUse(std::string_view title, const Graph* except) const {
    return std::ranges::any_of(graphs_, [&](const std::unique_ptr<Graph>& graph) {
        return graph.get() != except && EqualNoCase(FileTitleOf(graph->fileName.view()), title);
    });
}

void GraphSet::GiveNewGraphName(Graph& graph) {
    // A recovered graph or one read from a combined file may already hold a
    // counter's name; saving the new graph under it would overwrite the other.
    char name[32];
    do {
        std::snprintf(name, sizeof name, "vexow%02d.vxp", newGraphCounter_++);
    } while (TitleInUse(name, &graph));
    graph.fileName.assign(name);
}

void GraphSet::AddGraph() {
    if (Count() >= kMaxGraphs) return;
    StoreComment();
    std::unique_ptr<Graph> graph = CreateGraph(templatePath);
    if (!graph) return;
    if (templateFlag) templateFlag = ReadTemplateInto(*graph);
    GiveNewGraphName(*graph);
    graphs_.push_back(std::move(graph));
    SelectGraph(Count() - 1);
    view_.InvalidatePictures();
    view_.Repaint();
}

void GraphSet::DeleteGraph() {
    Graph* graph = Current();
    if (!graph) return;
    if (!graph->unchanged) {
        MessageRequest question{"データが変更されています", "保存せずに削除しますか？",
                                MessageIcon::Question, MessageButtons::YesNo, MessageResult::No};
        if (services_.ShowMessage(question) != MessageResult::Yes) return;
    }
    if (Count() == 1) {
        documentName.clear();
        FreeGraph(graphs_.front());
        graphs_.clear();
        current_ = -1;
        AddGraph();
        return;
    }
    std::unique_ptr<Graph> removed = std::move(graphs_[Index(current_)]);
    graphs_.erase(graphs_.begin() + current_);
    FreeGraph(removed);
    current_ = -1;  // nothing to store the comment field into
    SelectGraph(Count() - 1);
    view_.InvalidatePictures();
    view_.Repaint();
}

void GraphSet::DeleteAllGraphs() {
    while (!graphs_.empty()) {
        FreeGraph(graphs_.back());
        graphs_.pop_back();
    }
    current_ = -1;
    AddGraph();
}

int GraphSet::AppendGraphs(std::vector<std::unique_ptr<Graph>> graphs) {
    int added = 0;
    for (std::unique_ptr<Graph>& graph : graphs) {
        if (Count() >= kMaxGraphs) {
            FreeGraph(graph);
            continue;
        }
        // A pasted graph is new: it must not be saved over the file it came from.
        GiveNewGraphName(*graph);
        graph->unchanged = 0;
        graphs_.push_back(std::move(graph));
        ++added;
    }
    if (added == 0) return 0;
    StoreComment();
    current_ = -1;
    SelectGraph(Count() - 1);
    view_.InvalidatePictures();
    view_.Repaint();
    return added;
}

std::vector<const Graph*> GraphSet::AddRecoveredGraphs(std::vector<std::unique_ptr<Graph>> graphs) {
    std::vector<const Graph*> taken;
    StoreComment();
    Graph* current = Current();
    bool replaceCurrent = current && IsEmptyGraph(*current) && current->unchanged;
    for (std::unique_ptr<Graph>& graph : graphs) {
        graph->unchanged = 0;
        Graph* placed = nullptr;
        if (replaceCurrent) {
            FreeGraph(graphs_[Index(current_)]);
            graphs_[Index(current_)] = std::move(graph);
            placed = graphs_[Index(current_)].get();
            replaceCurrent = false;
        } else if (Count() < kMaxGraphs) {
            graphs_.push_back(std::move(graph));
            placed = graphs_.back().get();
        } else {
            FreeGraph(graph);
            continue;
        }
        // Untitled graphs of two ended runs, or of this one, share counter names.
        const std::string_view name = placed->fileName.view();
        if (IsUntitledName(name) && TitleInUse(FileTitleOf(name), placed))
            GiveNewGraphName(*placed);
        taken.push_back(placed);
    }
    if (taken.empty()) return taken;
    current_ = -1;  // the comment field is not stored into a replaced graph
    int last = 0;
    for (int i = 0; i < Count(); ++i)
        if (graphs_[Index(i)].get() == taken.back()) last = i;
    SelectGraph(last);
    view_.InvalidatePictures();
    view_.Repaint();
    return taken;
}

int GraphSet::LoadGraphFile(std::string_view path, bool quiet) {
    const bool reuseCurrent = Current() && IsEmptyGraph(*Current());
    if (!reuseCurrent && Count() >= kMaxGraphs) return 0;
    int code = 0;
    std::unique_ptr<LineReader> reader = OpenLineReader(path, code);
    if (!reader) {
        ReportFileOpenError(services_, code, path);
        return 0;
    }
    std::string first;
    reader->readLine(first, kFirstLineLimit);
    const int type = IdentifyGraphFile(first);
    int result = 0;
    if (type == kUnknownFile) {
        ShowError(services_, "エラー", "不正なファイルです");
    } else if (type == kCombinedFile) {
        result = LoadCombinedFile(*reader, path, quiet, reuseCurrent && current_ == 0);
    } else {
        result = LoadSingleGraph(*reader, path, quiet, type, reuseCurrent);
    }
    reader->close();
    if (result) view_.InvalidatePictures();
    return result;
}

bool GraphSet::ReplacesUnsavedWork(int count) const {
    for (int i = 0; i < std::min(count, Count()); ++i)
        if (!At(i).unchanged) return true;
    return false;
}

int GraphSet::LoadCombinedFile(LineReader& reader, std::string_view path, bool quiet,
                               bool targetIsFirstEmpty) {
    // The combined file replaces graphs from the first one on, so the question
    // is asked whenever anything but the empty first graph could be replaced,
    // and always before a modified graph is; Cancel keeps the set too.
    auto mayReplace = [&](int count) {
        if (targetIsFirstEmpty && !ReplacesUnsavedWork(count)) return true;
        MessageRequest question{"VexoWin", "Delete All graphs", MessageIcon::Question,
                                MessageButtons::YesNoCancel};
        return services_.ShowMessage(question) == MessageResult::Yes;
    };
    CombinedFile combined =
        ReadCombinedFile(reader, services_, path, quiet, tempDirectory, mayReplace);
    if (combined.declined) return 0;
    if (combined.graphs.empty()) {
        // A combined file without a readable graph is not taken for a success.
        ShowError(services_, "エラー", "不正なファイルです");
        return 0;
    }
    StoreComment();
    documentName.assign(path);
    const int n = static_cast<int>(combined.graphs.size());
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<Graph>& incoming = combined.graphs[Index(i)];
        if (i < Count()) {
            FreeGraph(graphs_[Index(i)]);
            graphs_[Index(i)] = std::move(incoming);
        } else {
            graphs_.push_back(std::move(incoming));
        }
    }
    current_ = -1;
    SelectGraph(n - 1);
    return 1;
}

int GraphSet::LoadSingleGraph(LineReader& reader, std::string_view path, bool quiet, int type,
                              bool reuseCurrent) {
    // The graph is read into a fresh record that then takes the target's place,
    // so that an empty current graph holds nothing left over from before.
    std::unique_ptr<Graph> graph = CreateGraph(path);
    if (!graph) return 0;
    const bool plotek = type == kPlotekPrm || type == kPlotekDpm;
    int embedded = 0;
    if (plotek) {
        ImportPlotekFile(*graph, reader, services_);
        embedded = type == kPlotekDpm;
    } else {
        embedded = ReadGraphFile(*graph, reader, services_, type);
    }
    SetGraphFileName(*graph, path, {}, false);
    graph->scaleSet = 1;
    graph->unchanged = 1;
    if (reuseCurrent) {
        FreeGraph(graphs_[Index(current_)]);
        graphs_[Index(current_)] = std::move(graph);
    } else {
        StoreComment();
        graphs_.push_back(std::move(graph));
        current_ = Count() - 1;
    }
    Graph& target = At(current_);
    SelectGraph(current_);
    ExtractedBlocks extracted;
    if (embedded) {
        const Graph* read[] = {&target};
        const std::set<std::string> referenced = ReferencedBlockNames(read);
        int failures = 0;
        ReadDataBlocks(services_, reader, plotek, quiet, tempDirectory, &referenced, &extracted,
                       &failures);
        target.dataIncomplete = failures > 0;
    }
    ResolveDataPaths(target, services_, extracted, tempDirectory);
    return 1;
}

void GraphSet::ReadGraphCommand(const std::function<void(const std::string&)>& openFileByName) {
    if (Count() >= kMaxGraphs) return;
    std::string path;
    const std::vector<FileFilter> filters = {{"VXP,PRMﾌｧｲﾙ", "*.vxp;*.prm"},
                                             {"VXPﾌｧｲﾙ (*.vxp)", "*.vxp"},
                                             {"PRMﾌｧｲﾙ (*.prm)", "*.prm"},
                                             {"すべてのﾌｧｲﾙ (*.*)", "*.*"}};
    if (!ChooseOpenFile(services_, path, filters, true)) return;
    openFileByName(path);
    view_.InvalidatePictures();
    view_.Repaint();
}

int GraphSet::WriteSet(const std::string& path, int index, bool includeData) {
    const int code = SaveFileAtomically(NativePath(path), [&](File& file) {
        if (index < 0) {
            return WriteCombinedFile(file, GraphList(), axisLinks, includeData) == 1;
        }
        const Graph& graph = At(index);
        if (includeData) return WriteGraphFileWithData(graph, file) == 1;
        return WriteGraphFile(graph, file, false) == 1;
    });
    if (code == 0) return 1;
    ReportFileOpenError(services_, code < 0 ? dos_error::kWriteFault : code, FileTitleOf(path));
    return 0;
}

int GraphSet::SaveGraphs(int index, bool ask) {
    if (current_ < 0) return 0;
    if (Count() == 1) index = 0;
    if (index >= Count()) return 0;
    StoreComment();
    std::string name = index < 0 ? documentName : At(index).fileName.str();
    if (name.empty()) {
        name = "Untitled.vxp";
        ask = true;
    }
    std::string path = WithGraphExtension(name);
    if (ask && !ChooseSaveFile(services_, path, "vxp")) return 0;
    std::vector<Graph*> written;
    for (int i = 0; i < Count(); ++i)
        if (index < 0 || i == index) written.push_back(&At(i));
    bool saveWithData = withData;
    if (!KeepDataOnSave(written, path, tempDirectory, saveWithData, services_)) return 0;
    // A failed write leaves the old file and every graph's modified mark as they were.
    if (!WriteSet(path, index, saveWithData)) return 0;
    if (index < 0) {
        documentName = path;
        for (auto& graph : graphs_) {
            graph->unchanged = 1;
            history_->MarkSaved(*graph);
        }
        SelectGraph(Count() - 1);
    } else {
        Graph& graph = At(index);
        graph.unchanged = 1;
        graph.fileName.assign(path);
        history_->MarkSaved(graph);
        SelectGraph(index);
    }
    return 1;
}

bool GraphSet::IsUntitled(int index) const {
    return IsUntitledName(At(index).fileName.view());
}

bool GraphSet::IsUntitledName(std::string_view name) {
    // A graph read from a file carries a full path (a combined file's graphs
    // the file's folder with their names). A bare name is the one
    // GiveNewGraphName gave, or that of a pasted graph or of native data set
    // by a client (a combined file's text without a folder): no file of its
    // own, and saved as it stands it would land in (and replace a file of that
    // name in) whatever folder is current.
    return SplitPath(name).directory.empty();
}

int GraphSet::SaveCurrentGraphInPlace() {
    if (current_ < 0) return 0;
    return SaveGraphs(current_, IsUntitled(current_));
}

void GraphSet::SaveAsDefault() {
    Graph* graph = Current();
    if (!graph) return;
    StoreComment();
    MessageRequest question{"確認", "現在の設定をディフォルトとして保存します",
                            MessageIcon::Question, MessageButtons::YesNo};
    if (services_.ShowMessage(question) != MessageResult::Yes) return;
    const int code = SaveFileAtomically(NativePath(defaultPath_), [&](File& file) {
        return WriteGraphFile(*graph, file, false) == 1;
    });
    if (code != 0) {
        ShowError(services_, "エラー", "ディフォルトファイルが開けません");
        return;
    }
    // Until the user picks a template, new graphs start from the default file,
    // which now exists even when the program started from the shipped copy.
    if (!templateChosen_) templatePath = defaultPath_;
    templateFlag = true;
}

void GraphSet::SetTemplate() {
    std::string path = templatePath;
    const std::vector<FileFilter> filters = {{"VXPﾌｧｲﾙ (*.vxp)", "*.vxp"},
                                             {"すべてのﾌｧｲﾙ (*.*)", "*.*"}};
    if (!ChooseOpenFile(services_, path, filters, true)) return;
    templatePath = path;
    templateChosen_ = true;
    // A template missing at start-up cleared the flag; the chosen one is tried
    // by every new graph again (AddGraph clears the flag when it cannot be read).
    templateFlag = true;
    Graph* graph = Current();
    if (!graph || !IsEmptyGraph(*graph)) return;
    if (LoadGraphFile(path, false)) Current()->scaleSet = 0;
    view_.InvalidatePictures();
    view_.Repaint();
}

int GraphSet::MaximumMagnification() {
    Graph* graph = Current();
    if (!graph) return 0;
    const Box extent = GetGraphExtent(*graph);
    const double m = MagnificationDivisor(graph->magnification);
    const double edge = std::max(extent.x2 / m, extent.y2 / m);
    // An extent that never reached past the page corner limits nothing.
    if (edge < 1) return 32000;
    return static_cast<int>(std::min(32000.0, 32000.0 / edge));
}

void GraphSet::SetGraphMagnification() {
    Graph* graph = Current();
    if (!graph) return;
    const int limit = MaximumMagnification();
    const std::string prompt = Arg(Tr("graphset", "拡大率(5％～%1％)"), {std::to_string(limit)});
    TextInputResult answer =
        services_.InputText({"ZOOM", prompt, std::to_string(graph->magnification)});
    if (!answer.accepted) return;
    const long value = std::strtol(answer.text.c_str(), nullptr, 10);
    if (value < 5 || value > limit) {
        ShowError(services_, "確認", "入力値が不正です");
        return;
    }
    graph->magnification = static_cast<std::int16_t>(value);
    graph->unchanged = 0;
    view_.InvalidatePictures();
    view_.Repaint();
}

}  // namespace vexo
