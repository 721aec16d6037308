// The names data and GRA files are written under in a file saved with its
// data: each file's title, made distinct where files of different
// directories share one, so that no block overwrites another when read.
#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

// Whether the entry names a data file that is read (and so saved with data).
bool HasDataFile(const DataEntry& entry);

// The files of one graph in the order of its data blocks: the data file of
// every entry that reads one, in entry order, then the GRA file of every
// arrow in use that places a drawing, in slot order.
std::vector<std::string> DataFilesOf(const Graph& graph);

class DataTitles {
  public:
    // Plans the titles of the files of `graphs`, in order: the same file
    // always gets the same title. Names are compared exactly, as the file
    // system does: "A.DAT" and "a.dat" are two files with two titles.
    explicit DataTitles(std::span<const Graph* const> graphs);
    explicit DataTitles(const Graph& graph);

    // The title `path` is written under; its own file title when not planned.
    std::string TitleOf(std::string_view path) const;

  private:
    void Plan(const Graph& graph);
    std::map<std::string, std::string> titleByPath_;
    std::set<std::string> usedTitles_;
};

}  // namespace vexo
