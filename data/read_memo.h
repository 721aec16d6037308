// The read memo: while a DataReadScope lives, every data file read with the
// same settings is parsed once, so that one render (its autoscaling, its
// drawing and a caller's measuring pass) reads each file a single time.
#pragma once

#include <memory>

namespace vexo {

// Opens the memo for the current thread until destruction. Scopes nest: an
// inner scope shares the outer one's memo. A file is read again when its size,
// modification time or identity changed since it was memoised.
class DataReadScope {
  public:
    DataReadScope();
    ~DataReadScope();
    DataReadScope(const DataReadScope&) = delete;
    DataReadScope& operator=(const DataReadScope&) = delete;

  private:
    bool owner_;
};

}  // namespace vexo
