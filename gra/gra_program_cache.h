// The parsed GRA files the library keeps between plays, so that a figure placed
// many times, or drawn by every pass of a render, is parsed once. Each is keyed
// by the file's path, identity, size and modification time; the whole is bounded.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>

#include "gra/gra_program.h"
#include "platform/file_identity.h"

namespace vexo {

// What says that a file is still the one that was parsed.
using GraFileKey = FileIdentity;

// A file modified this recently may change again without a new modification
// time (file times advance by the kernel's coarse clock), so its parse is not kept.
constexpr long long kGraSettleNs = 100'000'000;

// True when a parse of the file `key` made at `nowNs` (the real-time clock) may
// be kept: its modification time lies kGraSettleNs or more in the past.
bool GraFileSettled(const GraFileKey& key, long long nowNs);

// Programs by key, the least recently used dropped first when the capacity is
// exceeded; a program larger than the whole capacity is not kept. Thread-safe.
class GraProgramCache {
  public:
    explicit GraProgramCache(std::size_t capacityBytes) : capacity_(capacityBytes) {}

    std::shared_ptr<const GraProgram> Find(const GraFileKey& key);
    void Keep(const GraFileKey& key, std::shared_ptr<const GraProgram> program);
    std::size_t Bytes() const;
    std::size_t Count() const;

  private:
    struct Item {
        GraFileKey key;
        std::shared_ptr<const GraProgram> program;
    };
    mutable std::mutex mutex_;
    std::size_t capacity_;
    std::size_t bytes_ = 0;
    std::list<Item> items_;  // most recently used first
};

// The library's cache: 64 MB of parsed files.
GraProgramCache& LibraryGraProgramCache();

// Files larger than this are read as they are played, never held in memory.
constexpr off_t kGraProgramFileLimit = 16 << 20;

}  // namespace vexo
