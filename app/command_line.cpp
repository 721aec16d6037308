// Reading the command line: the embedding switches, and the display-less
// commands --export, --report and --convert.
#include "app/command_line.h"

#include <QGuiApplication>
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <vector>

#include "analysis/curve_sampler.h"
#include "app/command_session.h"
#include "app/export.h"
#include "app/process_signals.h"
#include "app/report.h"
#include "expr/value_transformer.h"
#include "files/combined_file.h"
#include "files/data_blocks.h"
#include "files/data_titles.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "render/qt/qt_fonts.h"

namespace vexo {
namespace {

constexpr const char* kUsage =
    "usage: vexowin [FILE]\n"
    "       vexowin --export OUT|- [--format png|svg|pdf] [--graph N] [--dpi D | --thumbnail SIZE] "
    "FILE\n"
    "       vexowin --report [--json] FILE\n"
    "       vexowin --convert OUT.vxp FILE\n";

// The arguments after the command: options with their values, and the rest.
struct Arguments {
    std::vector<std::string> positional;
    std::optional<int> graph;
    std::optional<int> dpi;
    std::optional<int> thumbnail;
    std::optional<ExportFormat> format;
    bool json = false;
    bool valid = true;
};

std::optional<int> ReadCount(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100000) return std::nullopt;
    return static_cast<int>(value);
}

// The option of `name` that takes a count, or null.
std::optional<int>* CountOption(Arguments& args, std::string_view name) {
    if (name == "--graph") return &args.graph;
    if (name == "--dpi") return &args.dpi;
    if (name == "--thumbnail") return &args.thumbnail;
    return nullptr;
}

Arguments ReadArguments(int argc, char** argv) {
    Arguments args;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json") {
            args.json = true;
        } else if (arg == "--format" && i + 1 < argc) {
            args.format = ExportFormatNamed(argv[++i]);
            if (!args.format) args.valid = false;
        } else if (std::optional<int>* option = CountOption(args, arg); option && i + 1 < argc) {
            *option = ReadCount(argv[++i]);
            if (!*option) args.valid = false;
        } else if (arg.starts_with("--")) {
            args.valid = false;
        } else {
            args.positional.emplace_back(arg);
        }
    }
    return args;
}

int Status(bool ok, const CommandSession& session) {
    return ok && session.services.errors == 0 ? 0 : 1;
}

int RunExport(const Arguments& args) {
    if (args.positional.size() != 2 || args.json || (args.dpi && args.thumbnail)) return 2;
    CommandSession session;
    if (!session.Open(args.positional[1])) return 1;
    ExportOptions options;
    options.graph = args.graph.value_or(0);
    options.dpi = args.dpi.value_or(options.dpi);
    options.thumbnail = args.thumbnail;
    options.format = args.format;
    const bool ok =
        ExportGraphs(session.set, session.services, &session.curves, args.positional[0], options);
    return Status(ok, session);
}

int RunReport(const Arguments& args) {
    if (args.positional.size() != 1 || args.graph || args.dpi || args.thumbnail || args.format)
        return 2;
    CommandSession session;
    if (!session.Open(args.positional[0])) return 1;
    WriteReport(session.set, session.services, session.curves, std::cout, args.json);
    std::cout.flush();
    return Status(static_cast<bool>(std::cout), session);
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

int RunConvert(const Arguments& args) {
    if (args.positional.size() != 2 || args.json || args.graph || args.dpi || args.thumbnail ||
        args.format)
        return 2;
    CommandSession session;
    if (!session.Open(args.positional[1])) return 1;
    GraphSet& set = session.set;
    // A file that came with its data is written with it again, so that the
    // converted file does not point into a folder that is about to vanish.
    const bool withData = ReadsExtractedData(set);
    const int code = SaveFileAtomically(args.positional[0], [&](File& file) {
        if (set.Count() == 1) {
            if (withData) return WriteGraphFileWithData(set.At(0), file) == 1;
            return WriteGraphFile(set.At(0), file, false) == 1;
        }
        return WriteCombinedFile(file, set.GraphList(), set.axisLinks, withData) == 1;
    });
    if (code != 0) {
        ShowError(session.services, "エラー",
                  FileOpenErrorText(code < 0 ? dos_error::kWriteFault : code, args.positional[0]));
    }
    return Status(code == 0, session);
}

// The application object of the display-less commands; none is made when
// the caller (a test) already has one.
std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv) {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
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

std::string JoinArguments(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

void InstallCoreHooks() {
    InstallExpressionTransformer();
    InstallCurveSampler();
}

int RunCommandLine(int argc, char** argv, bool& handled) {
    handled = false;
    if (argc < 2) return 0;
    const std::string_view command = argv[1];
    if (command != "--export" && command != "--report" && command != "--convert") return 0;
    handled = true;
    RemoveFolderOnTermination();  // before Qt starts its threads
    std::unique_ptr<QGuiApplication> app = MakeApplication(argc, argv);
    InstallCoreHooks();
    const Arguments args = ReadArguments(argc, argv);
    int status = 2;
    if (args.valid) {
        if (command == "--export") status = RunExport(args);
        if (command == "--report") status = RunReport(args);
        if (command == "--convert") status = RunConvert(args);
    }
    if (status == 2) std::cerr << kUsage;
    return status;
}

}  // namespace vexo
