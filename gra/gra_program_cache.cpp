// The library's parsed GRA files: a short list in order of use.
#include "gra/gra_program_cache.h"

#include <utility>

namespace vexo {

// Shares parsed programs between plays: Find moves the program it returns to the front of the
// list, and Keep adds one there after dropping others from the back until it fits. One mutex
// guards the list and its byte total, which must change together. Programs are held by shared
// pointers, so a dropped one lives on while a caller still holds it.
bool GraFileSettled(const GraFileKey& key, long long nowNs) {
    return nowNs - key.modifiedNs >= kGraSettleNs;
}

std::shared_ptr<const GraProgram> GraProgramCache::Find(const GraFileKey& key) {
    const std::lock_guard lock(mutex_);
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->key.path != key.path) continue;
        if (!(it->key == key)) {
            // The file changed: its old parse is of no further use.
            bytes_ -= it->program->Bytes();
            items_.erase(it);
            return nullptr;
        }
        items_.splice(items_.begin(), items_, it);
        return items_.front().program;
    }
    return nullptr;
}

void GraProgramCache::Keep(const GraFileKey& key, std::shared_ptr<const GraProgram> program) {
    const std::size_t size = program->Bytes();
    if (size > capacity_) return;
    const std::lock_guard lock(mutex_);
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->key.path == key.path) {
            bytes_ -= it->program->Bytes();
            items_.erase(it);
            break;
        }
    }
    // With a capacity of 64, 50 held and 20 new, programs go until at most 44 remain; the size
    // check above ensures an empty list has room.
    while (!items_.empty() && bytes_ + size > capacity_) {
        bytes_ -= items_.back().program->Bytes();
        items_.pop_back();
    }
    items_.push_front({key, std::move(program)});
    bytes_ += size;
}

std::size_t GraProgramCache::Bytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

std::size_t GraProgramCache::Count() const {
    const std::lock_guard lock(mutex_);
    return items_.size();
}

GraProgramCache& LibraryGraProgramCache() {
    static GraProgramCache cache(64 << 20);
    return cache;
}

}  // namespace vexo
