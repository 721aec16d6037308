// The column reader's side of the read memo: the arrays of one read, keyed by
// the file, its identity on disk and every setting that shapes the read.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

namespace vexo {

// What identifies one read: the path, the file's state on disk and the read's
// settings flattened into numbers.
struct ReadMemoKey {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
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
