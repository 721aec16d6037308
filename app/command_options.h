// The program's command line as GNU programs read it: long options with their
// values ("--dpi 300" or "--dpi=300"), -h and -V, "--" before file names that
// begin with "-", Qt's own options passed through, and the embedding switches
// of the old form. Reading it touches neither a display nor Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/export.h"

namespace vexo {

enum class Command { Window, Help, Version, Export, Report, Convert, UsageError };

struct CommandOptions {
    Command command = Command::Window;
    std::string error;   // UsageError: the one line that says what is wrong
    std::string output;  // Export, Convert: the file to write ("-": standard output)
    std::string file;    // the file to read or open; empty for a window without one
    std::optional<int> graph;
    std::optional<int> dpi;
    std::optional<int> thumbnail;
    std::optional<ExportFormat> format;  // Export: overrules the output's extension
    bool json = false;
    int embeddingMode = 0;  // Window: 0 … 4, as ParseCommandLine gives it
    // The arguments meant for Qt (its -platform, -style, … with their values),
    // in their order, for the application object.
    std::vector<std::string> qtArguments;
};

// The limits the options are checked against.
inline constexpr int kMinThumbnailSize = 16;
inline constexpr int kMaxThumbnailSize = 4096;

// Reads argv[1] … argv[argc − 1].
CommandOptions ReadCommandOptions(int argc, const char* const* argv);

// Whether `argument` is one of Qt's own options, and whether it takes a value.
enum class QtOption { NotQt, NoValue, TakesValue };
QtOption QtOptionOf(std::string_view argument);

}  // namespace vexo
