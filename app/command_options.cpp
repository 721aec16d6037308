// Reading the command line into a command and its options, before anything
// of Qt or the display exists.
#include "app/command_options.h"

#include <array>
#include <cstdlib>

#include "app/command_line.h"
#include "dialogs/export_dialog.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// Turns the argument list into one CommandOptions. A Reader walks argv from left to right, setting
// Qt's own options aside and collecting values, file names and the requested mode. Options may
// come in any order, so the rules about which of them go together wait in CheckCombination until
// the walk is over. The first mistake makes the command UsageError with one line of text, and the
// walk stops there. An embedding switch instead takes all the rest of the line and leaves its
// reading to ParseCommandLine.
constexpr std::array<std::string_view, 4> kEmbeddingSwitches = {"-Embedded", "/Embedded",
                                                                "-Embedding", "/Embedding"};

// Qt's options (QGuiApplication's, QApplication's and the X11 platform's),
// which it also accepts with two dashes.
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "geometry",
                                                                  "qwindowtitle",
                                                                  "title",
                                                                  "qwindowicon",
                                                                  "icon",
                                                                  "session",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "display",
                                                                  "name",
                                                                  "visual"};
// These stand alone, while an option of the list above swallows the argument after it. A name in
// the wrong list would turn an option's value into a file name, or a file name into a value.
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "nograb", "dograb", "widgetcount",
                                                      "testability"};

// The whole argument must match, case included. A file called "my-Embedded.gra" therefore stays a
// file name here, although ParseCommandLine would find the switch inside it.
bool IsEmbeddingSwitch(std::string_view argument) {
    for (std::string_view name : kEmbeddingSwitches)
        if (argument == name) return true;
    return false;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The reading of one command line: the arguments in turn, and what they gave.
class Reader {
  public:
    Reader(int argc, const char* const* argv) : argc_(argc), argv_(argv) {}

    CommandOptions Read();

  private:
    // The error state is the command itself, so there is no separate flag to keep in step.
    bool Failed() const { return options_.command == Command::UsageError; }
    // `line` in the interface's language, %1 … taking `args`.
    void Fail(std::string_view line, std::initializer_list<std::string_view> args = {}) {
        // This ends the loop in Read after the current argument. Callers return right after
        // failing, so the first message is the one that stays.
        options_.command = Command::UsageError;
        options_.error = "vexowin: " + Arg(Tr("app", line), args);
    }
    void ReadArgument();
    void ReadOption(std::string_view name, std::optional<std::string_view> attached);
    std::optional<std::string> Value(std::string_view name,
                                     std::optional<std::string_view> attached);
    void SetMode(Command mode, std::string_view name);
    void ReadCount(std::string_view name, std::optional<std::string_view> attached,
                   std::optional<int>& target, int low, int high);
    void ReadFormat(std::string_view name, std::optional<std::string_view> attached);
    void ReadEmbeddingForm(int at);
    void CheckCombination();

    int argc_;
    const char* const* argv_;
    // Index of the next unread argument; argv[0] is the program's name. Whoever takes a value from
    // argv advances it too.
    int next_ = 1;
    bool filesOnly_ = false;      // after "--"
    bool embeddingForm_ = false;  // the old form: the file was read with the switch
    // Views into argv or into literals, so argv must outlive the Reader. What goes out in options_
    // is held in strings of its own.
    std::vector<std::string_view> optionsSeen_;
    std::vector<std::string> files_;
    // Kept apart from options_.command, which stays Window during the walk unless help, version or
    // an error has settled the outcome. Read copies it over once the combination has passed.
    Command mode_ = Command::Window;
    std::string_view modeName_;
    CommandOptions options_;
};

CommandOptions Reader::Read() {
    while (next_ < argc_ && !Failed()) {
        // Help and version win over whatever follows them, but not over an earlier mistake:
        // "--help --bogus" shows the help, "--bogus --help" is a usage error.
        if (options_.command == Command::Help || options_.command == Command::Version)
            return options_;
        ReadArgument();
    }
    // Needed again after the loop, for a "--help" or a mistake in the last argument. Help and
    // version skip the combination rules, so "--json --help" is accepted.
    if (Failed() || options_.command != Command::Window) return options_;
    CheckCombination();
    if (Failed()) return options_;
    options_.command = mode_;
    // After the embedding form files_ is empty, and the name ParseCommandLine stored in
    // options_.file stays.
    if (!files_.empty()) options_.file = files_.front();
    return options_;
}

void Reader::ReadArgument() {
    const std::string_view argument = argv_[next_++];
    // Tested before file names, because "/Embedded" has no dash and would pass for one. The index
    // is one back since next_ has already moved on. After "--" even a switch is a file name.
    if (!filesOnly_ && IsEmbeddingSwitch(argument)) return ReadEmbeddingForm(next_ - 1);
    // A lone "-" and an empty argument also count as file names.
    if (filesOnly_ || argument == "-" || !argument.starts_with('-')) {
        files_.emplace_back(argument);
        return;
    }
    if (argument == "--") {
        filesOnly_ = true;
        return;
    }
    // Must precede the checks for unknown options, which would refuse "-platform". The value is
    // taken unseen: in "-platform --report" the second word belongs to Qt and selects no mode.
    if (const QtOption qt = QtOptionOf(argument); qt != QtOption::NotQt) {
        options_.qtArguments.emplace_back(argument);
        if (qt == QtOption::NoValue) return;
        if (next_ >= argc_) return Fail("オプション %1 には値が要ります", {Quoted(argument)});
        options_.qtArguments.emplace_back(argv_[next_++]);
        return;
    }
    if (argument == "-h") return ReadOption("--help", std::nullopt);
    if (argument == "-V") return ReadOption("--version", std::nullopt);
    if (!argument.starts_with("--")) return Fail("不明なオプションです: %1", {Quoted(argument)});
    // Splits at the first "=", so "--export=a=b.png" writes to "a=b.png". With "--format=" the
    // value is attached but empty, and the next argument is left alone.
    const std::size_t equals = argument.find('=');
    if (equals == std::string_view::npos) return ReadOption(argument, std::nullopt);
    ReadOption(argument.substr(0, equals), argument.substr(equals + 1));
}

void Reader::ReadOption(std::string_view name, std::optional<std::string_view> attached) {
    const bool flag =
        name == "--help" || name == "--version" || name == "--report" || name == "--json";
    if (flag && attached) return Fail("オプション %1 は値をとりません", {Quoted(name)});
    // Noted under the long name, also for -h and -V, so that CheckCombination compares one
    // spelling.
    optionsSeen_.push_back(name);
    if (name == "--help") {
        options_.command = Command::Help;
    } else if (name == "--version") {
        options_.command = Command::Version;
    } else if (name == "--report") {
        SetMode(Command::Report, name);
    } else if (name == "--json") {
        options_.json = true;
    } else if (name == "--export" || name == "--convert") {
        // The value is fetched before the mode is set, so "--report --convert" at the end of the
        // line complains of the missing value, not of the two modes.
        std::optional<std::string> value = Value(name, attached);
        if (!value) return;
        SetMode(name == "--export" ? Command::Export : Command::Convert, name);
        options_.output = std::move(*value);
    } else if (name == "--graph") {
        // Starts at 1 because RunExport passes 0 when no graph was named.
        ReadCount(name, attached, options_.graph, 1, 100000);
    } else if (name == "--dpi") {
        ReadCount(name, attached, options_.dpi, kMinExportDpi, kMaxExportDpi);
    } else if (name == "--thumbnail") {
        ReadCount(name, attached, options_.thumbnail, kMinThumbnailSize, kMaxThumbnailSize);
    } else if (name == "--format") {
        ReadFormat(name, attached);
    } else {
        optionsSeen_.pop_back();
        Fail("不明なオプションです: %1", {Quoted(name)});
    }
}

// An option's value: attached with "=", else the next argument, whatever it
// looks like.
std::optional<std::string> Reader::Value(std::string_view name,
                                         std::optional<std::string_view> attached) {
    if (attached) return std::string(*attached);
    // Taking even a dashed word is what lets "--export -" name standard output. It also means that
    // "--export --report" writes to a file called "--report".
    if (next_ < argc_) return std::string(argv_[next_++]);
    Fail("オプション %1 には値が要ります", {Quoted(name)});
    return std::nullopt;
}

void Reader::SetMode(Command mode, std::string_view name) {
    // Repeating the same mode is allowed and the last output counts; two different modes are
    // refused.
    if (mode_ != Command::Window && modeName_ != name)
        return Fail("%1 と %2 は一緒に使えません", {Quoted(modeName_), Quoted(name)});
    mode_ = mode;
    modeName_ = name;
}

void Reader::ReadCount(std::string_view name, std::optional<std::string_view> attached,
                       std::optional<int>& target, int low, int high) {
    const std::optional<std::string> value = Value(name, attached);
    if (!value) return;
    char* end = nullptr;
    const long number = std::strtol(value->c_str(), &end, 10);
    // An empty text leaves end on its terminator, so it needs its own test. "300x" stops at the
    // "x" and is refused. A number too large for long comes back as the largest long and fails the
    // upper limit, so the cast below loses nothing.
    if (value->empty() || *end != '\0' || number < low || number > high) {
        return Fail("%1 の値 %2 が正しくありません (%3 … %4)",
                    {Quoted(name), Quoted(*value), std::to_string(low), std::to_string(high)});
    }
    target = static_cast<int>(number);
}

void Reader::ReadFormat(std::string_view name, std::optional<std::string_view> attached) {
    const std::optional<std::string> value = Value(name, attached);
    if (!value) return;
    options_.format = ExportFormatNamed(*value);
    if (!options_.format)
        Fail("%1 の値 %2 が正しくありません (png, svg, pdf)", {Quoted(name), Quoted(*value)});
}

// The old form for embedding clients: the switch and what follows are read
// as ParseCommandLine reads the whole command line (the rest is the file
// name). Only Qt's options may come before it.
void Reader::ReadEmbeddingForm(int at) {
    // Qt's options leave no trace in these three, which is how they may precede the switch.
    if (!optionsSeen_.empty() || !files_.empty() || filesOnly_) {
        return Fail("%1 は他のオプションやファイルと一緒に使えません", {Quoted(argv_[at])});
    }
    // The words are joined again with single blanks: "-Embedding my file.gra" gives mode 4 and the
    // file "my file.gra", while the switch alone gives mode 3 and no file.
    std::string line;
    for (int i = at; i < argc_; ++i) {
        const std::string_view argument = argv_[i];
        if (const QtOption qt = QtOptionOf(argument); qt != QtOption::NotQt && i > at) {
            options_.qtArguments.emplace_back(argument);
            // Stepping over the value keeps it out of the file name: "-Embedding -platform
            // offscreen a.gra" leaves the line "-Embedding a.gra".
            if (qt == QtOption::TakesValue && i + 1 < argc_)
                options_.qtArguments.emplace_back(argv_[++i]);
            continue;
        }
        if (!line.empty()) line += ' ';
        line += argument;
    }
    // Everything has been consumed, so the loop in Read ends here.
    next_ = argc_;
    options_.embeddingMode = ParseCommandLine(line, options_.file);
    embeddingForm_ = true;
}

// Each option belongs to some modes; each mode takes its files.
void Reader::CheckCombination() {
    // In the order typed, so the message names the first option that does not fit.
    for (std::string_view name : optionsSeen_) {
        const bool exportOnly =
            name == "--graph" || name == "--dpi" || name == "--thumbnail" || name == "--format";
        if (exportOnly && mode_ != Command::Export)
            return Fail("%1 は --export とだけ使えます", {Quoted(name)});
        if (name == "--json" && mode_ != Command::Report)
            return Fail("'--json' は --report とだけ使えます");
    }
    if (options_.dpi && options_.thumbnail)
        return Fail("'--dpi' と '--thumbnail' は一緒に使えません");
    if (options_.thumbnail && options_.format && *options_.format != ExportFormat::Png)
        return Fail("'--thumbnail' は PNG です: '--format' は png だけです");
    // Standard output has no extension to tell the format from. Converting to "-" needs no format.
    if (mode_ == Command::Export && options_.output == "-" && !options_.format)
        return Fail("'-' に書くには --format が要ります");
    if (embeddingForm_) return;
    if (files_.size() > 1) return Fail("ファイルは一つだけです: %1", {Quoted(files_[1])});
    // A window may start without a file, whereas the other modes have nothing to work on.
    if (files_.empty() && mode_ != Command::Window)
        return Fail("%1 には読むファイルが要ります", {Quoted(modeName_)});
}

}  // namespace

QtOption QtOptionOf(std::string_view argument) {
    if (!argument.starts_with('-')) return QtOption::NotQt;
    // Both dash forms reduce to the bare name, which must then match in full. "-" and "--" reduce
    // to nothing and match no name.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    for (std::string_view name : kQtOptionsWithValue)
        if (argument == name) return QtOption::TakesValue;
    for (std::string_view name : kQtFlags)
        if (argument == name) return QtOption::NoValue;
    return QtOption::NotQt;
}

CommandOptions ReadCommandOptions(int argc, const char* const* argv) {
    return Reader(argc, argv).Read();
}

}  // namespace vexo
