// The data operations: choosing entries, the value reader, masks, and points
// and curves written as text to files and the clipboard.
#include "dialogs/data_operations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/analysis_curves.h"
#include "analysis/axis_space.h"
#include "analysis/entry_choice.h"
#include "analysis/external_analysis.h"
#include "data/data_points.h"
#include "dialogs/mask_dialog.h"
#include "dialogs/read_data_dialog.h"
#include "dialogs/settings.h"
#include "graphset/graph_set.h"
#include "platform/common_dialogs.h"
#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "platform/services.h"
#include "render/axis_scaling.h"
#include "surface/surface.h"

namespace vexo {
namespace {

constexpr int kAllKinds = 0x7FF;
// Compared with 0x7FF this mask lacks 0x408, that is the bits 8 and 1024.
constexpr int kDataKinds = 0x3F7;      // every kind but the drawn function and "no file"
// This is kDataKinds without bit 1.
constexpr int kAnalysedKinds = 0x3F6;  // the kinds whose curve a computation gives
constexpr SurfaceColour kRed = 0x0000FF;

using Points = std::pair<std::vector<double>, std::vector<double>>;

// A value of an axis's space back in data units.
double FromAxisSpace(double u, int scaleType) {
    // Invalid values pass through unchanged, so that they still come out as ERROR_VALUE in
    // PointLine instead of being turned into some number.
    if (!IsValidValue(u)) return u;
    // On a logarithmic axis 2 becomes 100.
    if (IsLogarithmicScale(scaleType)) return std::pow(10.0, u);
    // On a reciprocal axis 0.25 becomes 4 and -0.5 becomes -2. The bound keeps zero and values
    // next to it from being divided by; they become MISSING_VALUE.
    if (IsReciprocalScale(scaleType)) return std::fabs(u) > 1e-100 ? 1 / u : MISSING_VALUE;
    return u;
}

// A curve block (P abscissae, then P ordinates) as two arrays.
Points SplitCurve(const std::vector<double>& block) {
    // A block {1, 2, 3, 10, 20, 30} gives p = 3, hence x = {1, 2, 3} and y = {10, 20, 30}. With an
    // odd length the last value is left out.
    const std::size_t p = block.size() / 2;
    return {std::vector<double>(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(p)),
            std::vector<double>(block.begin() + static_cast<std::ptrdiff_t>(p),
                                block.begin() + static_cast<std::ptrdiff_t>(2 * p))};
}

// The last curve of an external analysis (the sum of its peaks).
std::optional<std::vector<double>> ExternalSumCurve(Services& services, DataEntry& entry,
                                                    const std::vector<double>& x,
                                                    const std::vector<double>& y) {
    // The first call gives the number of curves and has to come before the second, which takes a
    // zero-based index: with 4 curves, number 3 is fetched. A count below 1 means there is no
    // curve.
    const int count = RunExternalFirst(services, entry, x, y);
    if (count < 1) return std::nullopt;
    return RunExternalSecond(entry, count - 1, x, y);
}

// The entry's path with its last character replaced by "$" (the save chooser's offer).
std::string SaveNameOf(const DataEntry& entry) {
    std::string name = entry.fileName.str();
    // "RUN.DAT" becomes "RUN.DA$", so the offered name differs from the data file's own. back()
    // must not be called on an empty string, hence the test.
    if (!name.empty()) name.back() = '$';
    return name;
}

}  // namespace

std::string PointLine(double x, double y) {
    char line[96];
    int n = 0;
    // 1.5 is written as "+1.500000e+00". That is 13 characters, already more than the width of 9,
    // and " ERROR_VALUE " is 13 long too, so the columns line up while exponents have two digits.
    if (IsValidValue(x))
        n = std::snprintf(line, sizeof line, "%+9e", x);
    else
        n = std::snprintf(line, sizeof line, " ERROR_VALUE ");
    // n is the length of the X part without its terminator, so the Y part starts exactly on that
    // terminator and overwrites it. Both parts together need about 30 of the 96 bytes.
    if (IsValidValue(y))
        std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), ",%+9e", y);
    else
        std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), ", ERROR_VALUE ");
    return std::string(line) + "\r\n";
}

std::string PointsText(const std::vector<double>& x, const std::vector<double>& y) {
    std::string text;
    // Arrays of unequal length are cut to the shorter one, so no index runs past either.
    const std::size_t n = std::min(x.size(), y.size());
    // A usual line takes 13 + 14 + 2 = 29 characters. The figure only saves reallocations; longer
    // lines still fit, as the string grows.
    text.reserve(n * 30);
    for (std::size_t i = 0; i < n; ++i) text += PointLine(x[i], y[i]);
    return text;
}

DataOperations::DataOperations(GraphSet& set, Services& services, GraphSetView& view,
                               Settings& settings)
    : set_(set), services_(services), view_(view), settings_(settings) {}

Graph* DataOperations::CurrentGraph() {
    return set_.Current();
}

void DataOperations::MarkModified(Graph& graph) {
    // 0 means modified here, the reverse of what a "modified" flag would hold.
    graph.unchanged = 0;
    if (documentModified) documentModified();
}

void DataOperations::Redraw() {
    view_.InvalidatePictures();
    view_.Repaint();
}

// --- Showing and hiding ------------------------------------------------------------

void DataOperations::ShowHideEntries() {
    Graph* graph = CurrentGraph();
    if (!graph) return;
    EntryChoice choice;
    choice.title = "表示するファイルの選択";
    choice.kindMask = kAllKinds;
    // A graph with a single entry must still show the dialog, otherwise that entry would be taken
    // unasked and could not be hidden.
    choice.takeSingleCandidate = false;
    // The flags set below are the present visibility and have to survive until the dialog shows
    // them.
    choice.clearSelection = false;
    EntrySelection selection{};
    for (int i = 0; i < graph->entryCount() && i < kMaxEntries; ++i)
        selection[static_cast<std::size_t>(i)] = graph->entry(i).visible != 0;
    // Starting from Cancel means that a path which does not set the ending changes nothing.
    DialogEnding ending = DialogEnding::Cancel;
    // Only a negative result ends the command here. Zero chosen entries is a valid answer, as the
    // user may hide them all; whether it was confirmed is read from the ending.
    if (ChooseDataEntries(*graph, services_, choice, selection, &ending) < 0) return;
    if (!DialogStores(ending)) return;
    for (int i = 0; i < graph->entryCount() && i < kMaxEntries; ++i)
        graph->entry(i).visible = selection[static_cast<std::size_t>(i)] ? 1 : 0;
    Redraw();
    MarkModified(*graph);
}

// --- Reading values ------------------------------------------------------------------

void DataOperations::ToggleCrossHair(const Graph& graph, int pageX, int pageY) {
    if (!drawImmediately) return;
    const FrameBox frame = GetFrameBox(graph);
    drawImmediately([&](Surface& surface) {
        surface.SaveState();
        surface.SelectPen({PenStyle::Solid, 1, kRed});
        // With an XOR pen, drawing the same lines a second time brings back what was there. Each
        // call therefore switches the cross-hair on or off, and calls for one position have to
        // come in pairs.
        surface.SetRasterOp(RasterOp::XorPen);
        surface.MoveTo(pageX, frame.y1);
        surface.LineTo(pageX, frame.y2);
        surface.MoveTo(frame.x1, pageY);
        surface.LineTo(frame.x2, pageY);
        // Restoring brings back the pen and raster operation, so that later drawing on the surface
        // is not XORed.
        surface.RestoreState();
    });
}

void DataOperations::ReadValues() {
    Graph* graph = CurrentGraph();
    if (!graph) return;
    EntryChoice choice;
    choice.title = "値を読むファイルの選択";
    choice.kindMask = kDataKinds;
    choice.single = true;
    EntrySelection selection{};
    const int index = ChooseDataEntries(*graph, services_, choice, selection);
    if (index < 0 || index >= graph->entryCount()) return;
    std::optional<DataPoints> points = LoadDataPoints(*graph, index, READ_XY, services_);
    // LimitToAxisRanges works on the loaded arrays in place. A result of 0 ends the command before
    // a dialog is built, so Current() is not asked of an empty list.
    if (!points || LimitToAxisRanges(*graph, index, points->x, points->y) == 0) return;

    const DataEntry& entry = graph->entry(index);
    const int xAxis = entry.xOnU ? kAxisU : kAxisX;
    const int yAxis = entry.yOnR ? kAxisR : kAxisY;
    const AxisTransform t = GetAxisTransform(*graph, xAxis, yAxis);
    std::vector<ReadPoint> list;
    for (std::size_t i = 0; i < points->x.size() && i < points->y.size(); ++i) {
        // Values go into the axis's space first and are then scaled linearly to the page. On a
        // logarithmic axis x = 100 gives u = 2; with t.sx = 500 and t.ox = 100 the page position
        // is 1100.
        const double u = ToAxisSpace(points->x[i], graph->axes[std::size_t(xAxis)].scaleType);
        const double w = ToAxisSpace(points->y[i], graph->axes[std::size_t(yAxis)].scaleType);
        // The index is stored before sorting, so each point keeps its position in the loaded
        // arrays.
        list.push_back({points->x[i], points->y[i], static_cast<int>(i),
                        TruncatePage(u * t.sx + t.ox), TruncatePage(w * t.sy + t.oy)});
    }
    // The sort is stable, so points with equal X stay in their data order.
    std::stable_sort(list.begin(), list.end(),
                     [](const ReadPoint& a, const ReadPoint& b) { return a.x < b.x; });

    ReadDataDialog dialog(std::move(list),
                          [this, graph](int x, int y) { ToggleCrossHair(*graph, x, y); });
    // The first cross-hair is drawn before the dialog runs; the callback given above serves the
    // moves made inside it.
    ToggleCrossHair(*graph, dialog.Current().pageX, dialog.Current().pageY);
    const DialogEnding ending = services_.RunDialog(dialog);
    // This erases the last cross-hair, so Current() is read again, as the user may have moved on.
    // It relies on the dialog's own toggles leaving exactly one cross-hair, at the current point.
    // It comes before the failure message so that the lines are gone in that case too.
    ToggleCrossHair(*graph, dialog.Current().pageX, dialog.Current().pageY);
    if (ending == DialogEnding::Failed) ShowDialogFailure(services_);
}

// --- Masks ---------------------------------------------------------------------------

void DataOperations::DataMasks() {
    Graph* graph = CurrentGraph();
    if (!graph) return;
    if (graph->masks.empty()) {
        StartNewMask();
        return;
    }
    // The callback holds the graph by pointer and runs while the dialog is open, so the graph has
    // to stay in place until RunDialog returns.
    MaskDialog dialog(*graph, [this, graph] {
        // The points come back: every analysis is worked out again.
        for (auto& entry : graph->entries) entry->recomputePending = 1;
        MarkModified(*graph);
        Redraw();
    });
    const DialogEnding ending = services_.RunDialog(dialog);
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services_);
        return;
    }
    // The request is only noted in the dialog and acted on after it has closed, since the picking
    // takes place in the image window.
    if (dialog.newPressed) StartNewMask();
}

void DataOperations::StartNewMask() {
    if (startMaskPick) startMaskPick();
}

void DataOperations::AddDataMask(int x1, int y1, int x2, int y2) {
    Graph* graph = CurrentGraph();
    // A full mask list ends the command before the user is asked anything.
    if (!graph || graph->maskCount() >= kMaxMasks) return;
    // The corners are turned into data ranges at once, so the mask is stored in data units and not
    // in page positions.
    const MaskRange range = MaskRangeFromCorners(*graph, x1, y1, x2, y2);
    EntryChoice choice;
    choice.title = "Select files for data masking";
    choice.kindMask = kDataKinds;
    choice.single = true;
    choice.newAllowed = true;
    choice.excluded = kExcludeForAll;
    EntrySelection selection{};
    const int chosen = ChooseDataEntries(*graph, services_, choice, selection);
    if (chosen < 0) return;
    // Targets count from 1 because 0 means every entry: choosing the entry with index 2 stores 3,
    // and choosing all stores 0. The loop below compares with i + 1 for the same reason.
    const auto target = static_cast<std::int16_t>(chosen == kChoiceNew ? 0 : chosen + 1);
    graph->masks.push_back({target, range.xMin, range.xMax, range.yMin, range.yMax});
    // The analyses of the masked entries are fitted again without those points.
    for (int i = 0; i < graph->entryCount(); ++i)
        if (target == 0 || target == i + 1) graph->entry(i).recomputePending = 1;
    MarkModified(*graph);
    Redraw();
}

// --- Saving and copying ----------------------------------------------------------------

std::optional<Points> DataOperations::PointsToWrite(Graph& graph, int index) {
    std::optional<DataPoints> points = LoadDataPoints(graph, index, READ_XY, services_);
    if (!points) return std::nullopt;
    const DataEntry& entry = graph.entry(index);
    // Points outside the axes are left out unless the entry asks for them or is of the hidden
    // external kind. The count is not looked at, so an entry with no point left gives two empty
    // arrays, which is not the same as the "nothing" returned when loading fails.
    if (entry.kind != Kind::ExternalHidden && !entry.outsideRange)
        LimitToAxisRanges(graph, index, points->x, points->y);
    return Points{std::move(points->x), std::move(points->y)};
}

std::optional<Points> DataOperations::CurveToWrite(Graph& graph, int index) {
    // The curve is computed from the same points that saving and copying write, so the range limit
    // applies to it as well.
    std::optional<Points> points = PointsToWrite(graph, index);
    if (!points) return std::nullopt;
    // x and y are references into `points`, which has to live until the curve has been computed.
    auto& [x, y] = *points;
    DataEntry& entry = graph.entry(index);
    // Both external kinds get their curve from the external program's sum; the other kinds go
    // through ComputeFittedCurve. Either way the result is one block that SplitCurve can divide.
    const bool external = entry.kind == Kind::ExternalDrawn || entry.kind == Kind::ExternalHidden;
    std::optional<std::vector<double>> curve =
        external ? ExternalSumCurve(services_, entry, x, y)
                 : ComputeFittedCurve(graph, index, x, y, services_);
    if (!curve) return std::nullopt;
    Points split = SplitCurve(*curve);
    if (entry.kind == Kind::Spline) {
        // The spline is computed in the axes' spaces; it is written in data units.
        const Axis& xAxis = graph.axes[entry.xOnU ? kAxisU : kAxisX];
        const Axis& yAxis = graph.axes[entry.yOnR ? kAxisR : kAxisY];
        // Each array is converted with the scale type of its own axis, as X and Y may be scaled
        // differently.
        for (double& v : split.first) v = FromAxisSpace(v, xAxis.scaleType);
        for (double& v : split.second) v = FromAxisSpace(v, yAxis.scaleType);
    }
    return split;
}

bool DataOperations::WriteTextFile(const std::string& recordPath, const std::string& text) {
    // The writer reports success only if the write succeeded and the file holds no error
    // afterwards; a result of 0 from the save means that all went well.
    const int code = SaveFileAtomically(NativePath(recordPath), [&](File& file) {
        return file.Write(text) && file.ErrorCode() == 0;
    });
    if (code == 0) return true;
    // A negative code is not an error number the message can show, so it is reported as a write
    // fault; other codes are passed on as they are.
    ReportFileOpenError(services_, code < 0 ? dos_error::kWriteFault : code,
                        FileTitleOf(recordPath));
    return false;
}

int DataOperations::SaveData() {
    Graph* graph = CurrentGraph();
    if (!graph) return 0;
    int written = 0;
    for (int index : ChooseEntryIndices(*graph, services_, "セーブするデータの選択", kAllKinds)) {
        std::string path = SaveNameOf(graph->entry(index));
        // Cancel leaves the loop, but files already written stay and remain in the returned count.
        if (!ChooseSaveFile(services_, path, "DA$", SaveFilters::DataFiles)) break;
        std::optional<Points> points = PointsToWrite(*graph, index);
        if (!points) {
            // Nothing is written in place of a data file that is gone; a
            // transformation that failed has shown its own message.
            const std::string_view data = graph->entry(index).fileName.view();
            if (!FileExists(NativePath(data)))
                ReportFileOpenError(services_, dos_error::kFileNotFound, FileTitleOf(data));
            continue;
        }
        // Points are counted only after a successful write. Saving 10 points, failing on the next
        // file and then saving 5 returns 15, because a failed write does not end the loop.
        if (WriteTextFile(path, PointsText(points->first, points->second)))
            written += static_cast<int>(points->first.size());
    }
    return written;
}

void DataOperations::CopyData() {
    Graph* graph = CurrentGraph();
    if (!graph) return;
    for (int index : ChooseEntryIndices(*graph, services_, "クリップボードへコピーするデータの選択",
                                        kAllKinds)) {
        std::optional<Points> points = PointsToWrite(*graph, index);
        // An entry without points is skipped, so the text of the one before it stays on the
        // clipboard.
        if (points) SetClipboardText(services_, PointsText(points->first, points->second));
    }
}

void DataOperations::CopyCurves() {
    Graph* graph = CurrentGraph();
    if (!graph) return;
    // Only kinds with a computed curve are listed, as CurveToWrite has nothing to compute for the
    // others.
    for (int index : ChooseEntryIndices(*graph, services_, "クリップボードへコピーするデータの選択",
                                        kAnalysedKinds)) {
        std::optional<Points> curve = CurveToWrite(*graph, index);
        if (curve) SetClipboardText(services_, PointsText(curve->first, curve->second));
    }
}

// --- Pasting ---------------------------------------------------------------------------

void DataOperations::PasteData() {
    Graph* graph = CurrentGraph();
    if (!graph) return;
    std::optional<std::string> text = GetClipboardText(services_);
    if (!text) return;
    char name[32];
    // The counter goes up even if the chooser is cancelled, so the next paste offers a new name.
    // The first is "$VXClP00.DAT"; number 100 simply takes three digits, which the buffer has room
    // for.
    std::snprintf(name, sizeof name, "$VXClP%02d.DAT", pasteCounter_++);
    // The name is appended directly, so the directory has to end with its separator.
    std::string path = EffectiveTempDirectory(settings_) + name;
    if (!ChooseSaveFile(services_, path, "DAT", SaveFilters::DataFiles)) return;
    // Data files are code page 932; a character it cannot hold is kept as it came.
    const std::optional<std::string> bytes = Utf8ToCp932(*text);
    if (!WriteTextFile(path, bytes ? *bytes : *text)) return;
    // The entry is added only after the file is on disk, since it refers to the file by path. If
    // the entry is refused, the file stays but the graph is not changed.
    if (!addDataEntry || addDataEntry(*graph, path) < 0) return;
    // The same two steps as after opening data files: the flag is cleared, then the axes are
    // scaled with the new entry included, before the redraw.
    graph->scaleSet = 0;
    AutoScaleGraph(*graph, &services_);
    Redraw();
    MarkModified(*graph);
}

}  // namespace vexo
