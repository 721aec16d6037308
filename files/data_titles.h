// The names data and GRA files are written under in a file saved with its
// data: each file's title, made distinct where files of different
// directories share one, so that no block overwrites another when read.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

// A code page 932 name with its single-byte letters in lower case (trail
// bytes of double-byte characters are left alone): names compared without
// regard to case compare equal in this form.
std::string FoldCase(std::string_view name);

// Whether the entry names a data file that is read (and so saved with data).
bool HasDataFile(const DataEntry& entry);

// The files of one graph in the order of its data blocks: the data file of
// every entry that reads one, in entry order, then the GRA file of every
// arrow in use that places a drawing, in slot order.
std::vector<std::string> DataFilesOf(const Graph& graph);

class DataTitles {
  public:
    // Plans the titles of the files of `graphs`, in order: the same file
    // (compared without regard to case) always gets the same title.
    explicit DataTitles(std::span<const Graph* const> graphs);
    explicit DataTitles(const Graph& graph);

    // The title `path` is written under; its own file title when not planned.
    std::string TitleOf(std::string_view path) const;

  private:
    void Plan(const Graph& graph);
    std::map<std::string, std::string> titleByPath_;  // folded path -> title
    std::map<std::string, std::string> pathByTitle_;  // folded title -> folded path
};

}  // namespace vexo
