// The read memo of the current thread: a short list of reads, looked up by key.
#include "data/read_memo.h"

#include <memory>
#include <utility>
#include <vector>

#include "data/read_memo_store.h"

namespace vexo {

namespace {

// Keeps one thread's reads in a list that exists only while a scope is open. The outermost scope
// creates and destroys it and inner scopes share it; with no scope open, lookups find nothing and
// stores are dropped.
struct ReadMemo {
    std::vector<std::pair<ReadMemoKey, ReadMemoValue>> reads;
};

thread_local std::unique_ptr<ReadMemo> activeMemo;

}  // namespace

DataReadScope::DataReadScope() : owner_(activeMemo == nullptr) {
    if (owner_) activeMemo = std::make_unique<ReadMemo>();
}

DataReadScope::~DataReadScope() {
    if (owner_) activeMemo.reset();
}

bool ReadMemoActive() {
    return activeMemo != nullptr;
}

const ReadMemoValue* FindMemoisedRead(const ReadMemoKey& key) {
    if (!activeMemo) return nullptr;
    for (const auto& [k, value] : activeMemo->reads) {
        // Points into the list, so a later MemoiseRead can overwrite the value or move it as the
        // vector grows.
        if (k == key) return &value;
    }
    return nullptr;
}

void MemoiseRead(ReadMemoKey key, ReadMemoValue value) {
    if (!activeMemo) return;
    for (auto& [k, v] : activeMemo->reads) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    activeMemo->reads.emplace_back(std::move(key), std::move(value));
}

}  // namespace vexo
