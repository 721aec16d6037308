// Points the configuration folder ($XDG_CONFIG_HOME) at a test's own folder
// while the object lives, and puts the old value back after it.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vexo::test {

class ConfigHomeOverride {
  public:
    explicit ConfigHomeOverride(const std::string& folder) {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    }
    ~ConfigHomeOverride() {
        if (saved_) {
            ::setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
    }
    ConfigHomeOverride(const ConfigHomeOverride&) = delete;
    ConfigHomeOverride& operator=(const ConfigHomeOverride&) = delete;

  private:
    std::optional<std::string> saved_;
};

}  // namespace vexo::test
