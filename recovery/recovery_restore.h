// Bringing recovery copies back at start: the line the question lists for a
// copy, reading a copy into a graph, and the question with what follows it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "recovery/recovery_folder.h"

namespace vexo {

class GraphSet;
class RecoveryKeeper;
class Services;
struct Graph;

// "path  comment  2027-01-02 23:50:12" (UTF-8, local time), followed by
// "（元のファイルは変更されています）" when the graph's file on disk is no
// longer as it was when the graph was last read or saved.
std::string RecoveryListLine(const OrphanCopy& copy);

// Reads `copy` into a new graph named after its original file. A data or
// GRA file that still lies where the graph had it is read from there; one
// that is gone comes from the copy's data blocks, extracted into
// `tempDirectory` (a record path) as when a file saved with its data is
// opened. None when the copy is not a combined file of one graph.
std::unique_ptr<Graph> ReadRecoveryCopy(const OrphanCopy& copy, Services& services,
                                        std::string_view tempDirectory);

// At start: the copies that ended runs left in the keeper's folder, offered
// in one question. "復元" opens them into `set` (modified, under their own
// names; the copies stay until this run has copies of its own), "破棄"
// deletes them, "後で" leaves them for the next start. Returns a one-line
// note (UTF-8) when a copy or an index could not be read.
std::optional<std::string> OfferRecoveryCopies(RecoveryKeeper& keeper, GraphSet& set,
                                               Services& services);

}  // namespace vexo
