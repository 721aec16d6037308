// The data operations on the current graph: showing and hiding entries (678),
// reading values with a cross-hair (668), data masks (623), saving (669) and
// copying (622) an entry's points, copying analysis curves (660), and pasting
// clipboard text as a new data file (115). Points come from LoadDataPoints, so
// transformations and masks are applied.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

class GraphSet;
class GraphSetView;
class Services;
class Surface;
struct Settings;

// The text form of points: one line per point, X with "%+9e" and Y with
// ",%+9e", an invalid value as " ERROR_VALUE " (X) or ", ERROR_VALUE " (Y),
// every line ended by CR LF.
std::string PointLine(double x, double y);
std::string PointsText(const std::vector<double>& x, const std::vector<double>& y);

// The commands keep the count of pasted files. The set, services, view and
// settings must outlive them.
class DataOperations {
  public:
    DataOperations(GraphSet& set, Services& services, GraphSetView& view, Settings& settings);

    // Draws at once on the image window (in page units on a surface with the
    // screen mapping); without it the cross-hair is not drawn.
    std::function<void(const std::function<void(Surface&)>&)> drawImmediately;
    // Puts the image window into its area picking for a mask; the picked
    // rectangle comes back through AddDataMask. Without it no mask can be made.
    std::function<void()> startMaskPick;
    // Adds a data entry for a record path as the data-file commands do (the
    // data-entry dialog with the default settings): the index or −1.
    std::function<int(Graph&, std::string_view)> addDataEntry;
    // Called whenever a command marks a graph modified; may be empty.
    std::function<void()> documentModified;

    // 678: "表示するファイルの選択" lists every entry, preselected by its
    // visible flag, always shown; OK makes each flag its selection.
    void ShowHideEntries();
    // 668: one entry ("値を読むファイルの選択"), its points inside the axes
    // sorted by X, walked in "READ_DATA" with the XOR cross-hair. An entry
    // with no point inside the axes opens nothing.
    void ReadValues();
    // 623: "MASKDIALOG" on the graph's masks (skipped when there are none);
    // "新規(&N)" starts the area picking.
    void DataMasks();
    // The picked rectangle (page units) as a mask of one entry or of all
    // ("Select files for data masking", "&All"); Cancel adds nothing.
    void AddDataMask(int x1, int y1, int x2, int y2);
    // 669: each chosen entry ("セーブするデータの選択") to the file the user
    // names (its own name ending in "$" offered); Cancel ends the command. A
    // file that cannot be written is reported and nothing of it counts.
    // Returns the number of points written.
    int SaveData();
    // 622: each chosen entry ("クリップボードへコピーするデータの選択") as text
    // on the clipboard, the last one staying there.
    void CopyData();
    // 660: the analysis curve of each chosen entry that carries one, as text.
    void CopyCurves();
    // 115: clipboard text written to "$VXClP%02d.DAT" in the temporary
    // directory (the name offered in the save chooser) and added as an entry.
    void PasteData();

    // The count of pasted files so far.
    int PasteCounter() const { return pasteCounter_; }

  private:
    Graph* CurrentGraph();
    // The entry's points as saving and copying write them, or nothing.
    std::optional<std::pair<std::vector<double>, std::vector<double>>> PointsToWrite(Graph& graph,
                                                                                     int index);
    std::optional<std::pair<std::vector<double>, std::vector<double>>> CurveToWrite(Graph& graph,
                                                                                    int index);
    bool WriteTextFile(const std::string& recordPath, const std::string& text);
    void ToggleCrossHair(const Graph& graph, int pageX, int pageY);
    void StartNewMask();
    void MarkModified(Graph& graph);
    void Redraw();

    GraphSet& set_;
    Services& services_;
    GraphSetView& view_;
    Settings& settings_;
    int pasteCounter_ = 0;
};

}  // namespace vexo
