// Running the command line: the embedding switches, --help and --version,
// and the display-less commands --export, --report and --convert.
#include "app/command_line.h"

#include <signal.h>

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <vector>

#include "analysis/curve_sampler.h"
#include "app/command_options.h"
#include "app/command_session.h"
#include "app/export.h"
#include "app/interface_language.h"
#include "app/language_choice.h"
#include "app/process_signals.h"
#include "app/report.h"
#include "app/session_folder.h"
#include "app/usage_text.h"
#include "expr/value_transformer.h"
#include "files/combined_file.h"
#include "files/data_blocks.h"
#include "files/data_titles.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "platform/translation.h"
#include "render/qt/font_set_up.h"
#include "render/qt/qt_fonts.h"

namespace vexo {
namespace {

// The status of a command: whether its output was written. What it warned
// about on the way (a data file not found) does not change it.
int Status(bool written) {
    return written ? 0 : 1;
}

int RunExport(const CommandOptions& args) {
    CommandSession session;
    if (!session.Open(args.file)) return 1;
    AwaitFontSetUp();  // the graph is read: texts are measured from here on
    ExportOptions options;
    options.graph = args.graph.value_or(0);
    options.dpi = args.dpi.value_or(options.dpi);
    options.thumbnail = args.thumbnail;
    options.format = args.format;
    return Status(ExportGraphs(session.set, session.services, &session.curves,
                               OutputPathOfArgument(args.output), options));
}

int RunReport(const CommandOptions& args) {
    CommandSession session;
    if (!session.Open(args.file)) return 1;
    AwaitFontSetUp();
    WriteReport(session.set, session.services, session.curves, std::cout, args.json);
    std::cout.flush();
    return Status(static_cast<bool>(std::cout));
}

// Whether a graph of the set reads a file out of the session's temporary
// folder: the file was saved with its data, which goes when the session ends.
bool ReadsExtractedData(const GraphSet& set) {
    if (set.tempDirectory.empty()) return false;
    for (const auto& graph : set.Graphs()) {
        for (const std::string& file : DataFilesOf(*graph))
            if (file.starts_with(set.tempDirectory)) return true;
    }
    return false;
}

// Whether every file `graph` reads out of the session's temporary folder can
// be read now, none having been lost as the file was read. A file the graph
// only names elsewhere (the drawing of a Plotek file, a path of the machine
// that wrote it) was never carried: the converted file names it as the
// original did and goes without it as the original did.
bool ExtractedDataAtHand(const Graph& graph, const std::string& tempDirectory) {
    if (graph.dataIncomplete) return false;
    for (const std::string& path : DataFilesOf(graph)) {
        if (!path.starts_with(tempDirectory)) continue;
        File in;
        if (OpenFile(NativePath(path), FileMode::Read, in) != 0) return false;
    }
    return true;
}

int RunConvert(const CommandOptions& args) {
    CommandSession session;
    if (!session.Open(args.file)) return 1;
    GraphSet& set = session.set;
    // A file that came with its data is written with it again, so that the
    // converted file does not point into a folder that is about to vanish.
    const bool withData = ReadsExtractedData(set);
    // Data that could not be read never turn into a file without them.
    for (const auto& graph : set.Graphs()) {
        if (graph->dataIncomplete ||
            (withData && !ExtractedDataAtHand(*graph, set.tempDirectory))) {
            ShowError(session.services, "エラー",
                      Arg(Tr("app", "データの一部を読み込めなかったので、変換しません: %1"),
                          {args.file}));
            return 1;
        }
    }
    const std::string output = OutputPathOfArgument(args.output);
    const int code = SaveFileAtomically(output, [&](File& file) {
        if (set.Count() == 1) {
            if (withData) return WriteGraphFileWithData(set.At(0), file) == 1;
            return WriteGraphFile(set.At(0), file, false) == 1;
        }
        return WriteCombinedFile(file, set.GraphList(), set.axisLinks, withData) == 1;
    });
    if (code != 0) {
        ShowError(session.services, "エラー",
                  FileOpenErrorText(code < 0 ? dos_error::kWriteFault : code, output));
    }
    return Status(code == 0);
}

constexpr const char* kNoDisplay =
    "vexowin: 画面がないのでウィンドウを開けません ($DISPLAY も $WAYLAND_DISPLAY も空です)。"
    "画面なしで使えるのは --export, --report, --convert です";

// Whether the window can reach a display, as far as can be told before Qt
// starts (which, failing that, aborts the process): a platform chosen by
// QT_QPA_PLATFORM or -platform is Qt's to try, else an X or Wayland display
// must be named.
bool DisplayReachable(const CommandOptions& options) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    for (const std::string& argument : options.qtArguments)
        if (argument == "-platform" || argument == "--platform") return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The application object of the display-less commands; none is made when
// the caller (a test) already has one.
std::unique_ptr<QGuiApplication> MakeApplication(QtArguments& arguments) {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(arguments.Count(), arguments.Values());
    std::setlocale(LC_NUMERIC, "C");  // Qt took the locale from the environment
    RegisterFontSubstitutions();
    return app;
}

}  // namespace

int ParseCommandLine(std::string_view commandLine, std::string& documentName) {
    documentName.clear();
    int mode = 0;
    std::size_t start = 0;
    for (const auto& [name, switchMode] : {std::pair<std::string_view, int>{"-Embedded", 1},
                                           {"/Embedded", 1},
                                           {"-Embedding", 3},
                                           {"/Embedding", 3}}) {
        const std::size_t at = commandLine.find(name);
        if (at == std::string_view::npos) continue;
        mode = switchMode;
        start = commandLine.find(' ', at + name.size());
        if (start == std::string_view::npos) return mode;  // no blank: no file name
        break;
    }
    const std::size_t first = commandLine.find_first_not_of(' ', start);
    if (first != std::string_view::npos) documentName = commandLine.substr(first);
    if (mode != 0 && documentName.size() > 1) ++mode;
    return mode;
}

void InstallCoreHooks() {
    InstallExpressionTransformer();
    InstallCurveSampler();
}

QtArguments::QtArguments(const char* program, const std::vector<std::string>& arguments)
    : texts_{program} {
    texts_.insert(texts_.end(), arguments.begin(), arguments.end());
    for (std::string& text : texts_) values_.push_back(text.data());
    values_.push_back(nullptr);
    count_ = static_cast<int>(texts_.size());
}

std::optional<int> RunCommandLine(int argc, char** argv, WindowStart& start) {
    const CommandOptions options = ReadCommandOptions(argc, argv);
    switch (options.command) {
        case Command::Window:
            if (!DisplayReachable(options)) {
                std::cerr << Tr("app", kNoDisplay) << '\n';
                return 1;
            }
            start = {options.embeddingMode, options.file, options.qtArguments};
            return std::nullopt;
        case Command::Help:
            std::cout << UsageText(InterfaceLanguage()) << std::flush;
            return 0;
        case Command::Version:
            std::cout << VersionText() << std::flush;
            return 0;
        case Command::UsageError:
            std::cerr << options.error << '\n' << Tr("app", kSeeHelp) << '\n';
            return 2;
        case Command::Export:
        case Command::Report:
        case Command::Convert:
            break;
    }
    RemoveFolderOnTermination();  // before Qt starts its threads
    QtArguments qtArguments(argv[0], options.qtArguments);
    std::unique_ptr<QGuiApplication> app = MakeApplication(qtArguments);
    InstallCoreHooks();
    // A reader that closes standard output early makes writes fail, not the program die.
    ::signal(SIGPIPE, SIG_IGN);
    try {
        if (options.command == Command::Export) return RunExport(options);
        if (options.command == Command::Report) return RunReport(options);
        return RunConvert(options);
    } catch (const std::exception& error) {
        // Whatever the library throws ends the command with its message; the
        // session (and its folder) has gone with the unwinding.
        std::cerr << Tr("app", "エラー") << ": " << error.what() << '\n';
        return 1;
    }
}

std::optional<int> StartProgram(int argc, char** argv, WindowStart& start) {
    IgnoreFileSizeSignal();
    RemoveLeftoversAndNoteSaves();
    InstallProgramTexts(InterfaceLanguage());
    return RunCommandLine(argc, argv, start);
}

}  // namespace vexo
