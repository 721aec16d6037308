// The column reader's side of the read memo: the arrays of one read, keyed by
// the file, its identity on disk and every setting that shapes the read.
#pragma once

#include <optional>
#include <vector>

#include "platform/file_identity.h"

namespace vexo {

// What identifies one read: the path, the file's state on disk and the read's
// settings flattened into numbers.
struct ReadMemoKey {
    FileIdentity file;
    std::vector<long long> settings;

    bool operator==(const ReadMemoKey&) const = default;
};

// The two arrays of a read (the second empty for READ_COLUMN).
struct ReadMemoValue {
    std::vector<double> first;
    std::vector<double> second;
};

// True while a DataReadScope is open on this thread.
bool ReadMemoActive();
// The memoised read of `key`, or nothing (always nothing outside a scope).
const ReadMemoValue* FindMemoisedRead(const ReadMemoKey& key);
// Keeps a read for the rest of the scope (ignored outside a scope).
void MemoiseRead(ReadMemoKey key, ReadMemoValue value);

}  // namespace vexo
