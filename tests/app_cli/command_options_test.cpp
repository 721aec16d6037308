// Reading the command line as GNU programs do: options in any order, values
// after a blank or "=", "--" before file names, Qt's options passed through,
// the old embedding form, and one clear line for each usage error.
#include "app/command_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexo {
namespace {

// Calls ReadCommandOptions with an argument vector shaped like the one main receives, so that each
// table row below needs to list only what a user would type. The parameter is taken by value
// because the program name is put into it, and because the pointers handed on point into these
// strings, which live only until Read returns.
CommandOptions Read(std::vector<std::string> args) {
    // This must come before the pointers are collected: inserting at the front moves the strings
    // and may reallocate, which would leave earlier c_str() results dangling.
    args.insert(args.begin(), "vexowin");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    // main's argv ends with a null pointer that argc does not count. The count below therefore
    // comes from args, not argv: for {"-V"} it is 2, while argv holds three pointers.
    argv.push_back(nullptr);
    return ReadCommandOptions(static_cast<int>(args.size()), argv.data());
}

// Every row is checked on all seven results, so a member left out of a row is itself an
// expectation: {"a.vxp"} also demands no graph, dpi or thumbnail, and json false. Two rows show
// help winning: "-h" before an unknown option is still Help, and "--export o.png --help" needs no
// input file although the output name stays recorded.
TEST(CommandOptions, ModesAndTheirOptions) {
    struct Case {
        std::vector<std::string> args;
        Command command;
        std::string output;
        std::string file;
        // Rows fill these by position, so the order of the three matters: swapping two would still
        // compile but silently move a row's number to another option.
        std::optional<int> graph, dpi, thumbnail;
        bool json = false;
    };
    // Fills the places before the one a row wants to set: the thumbnail row passes it twice, for
    // graph and dpi, before its 64.
    const std::optional<int> none;
    // Each row spells out Case because the loop deduces its list type from the elements, and bare
    // braces have no type to deduce from.
    for (const Case& c : {
             Case{{"--export", "o.png", "in.vxp"}, Command::Export, "o.png", "in.vxp"},
             Case{{"--export=o.png", "--dpi=300", "in.vxp"},
                  Command::Export,
                  "o.png",
                  "in.vxp",
                  none,
                  300},
             Case{{"in.vxp", "--graph", "2", "--export", "o.svg"},
                  Command::Export,
                  "o.svg",
                  "in.vxp",
                  2},
             // An option's value is the next argument whatever it looks like.
             Case{{"--export", "-o.png", "--thumbnail", "64", "--", "-in.vxp"},
                  Command::Export,
                  "-o.png",
                  "-in.vxp",
                  none,
                  none,
                  64},
             Case{{"--export", "-", "--format", "svg", "in.vxp"}, Command::Export, "-", "in.vxp"},
             Case{{"--report", "--json", "in.vxp"},
                  Command::Report,
                  "",
                  "in.vxp",
                  none,
                  none,
                  none,
                  true},
             Case{{"--convert", "o.vxp", "in.vxa"}, Command::Convert, "o.vxp", "in.vxa"},
             Case{{"--export", "o.png", "--help"}, Command::Help, "o.png", ""},
             Case{{"-h", "--bogus"}, Command::Help, "", ""},
             Case{{"-V"}, Command::Version, "", ""},
             Case{{"--version", "in.vxp"}, Command::Version, "", ""},
             Case{{"a.vxp"}, Command::Window, "", "a.vxp"},
             Case{{"--", "--help"}, Command::Window, "", "--help"},
             Case{{"-"}, Command::Window, "", "-"},
         }) {
        const CommandOptions options = Read(c.args);
        // The rows have no labels, so the printed arguments are what tells which one failed.
        const std::string name = ::testing::PrintToString(c.args);
        // The error text is added because a row wrongly refused would otherwise show only a
        // differing command, not the reason.
        EXPECT_EQ(options.command, c.command) << name << " " << options.error;
        EXPECT_EQ(options.output, c.output) << name;
        EXPECT_EQ(options.file, c.file) << name;
        // An empty optional equals only another empty one, so an option that was not given must
        // stay unset; a default such as 0 would fail here.
        EXPECT_EQ(options.graph, c.graph) << name;
        EXPECT_EQ(options.dpi, c.dpi) << name;
        EXPECT_EQ(options.thumbnail, c.thumbnail) << name;
        EXPECT_EQ(options.json, c.json) << name;
    }
}

// All these rows are ordinary window starts; the embedding switch shows only in embeddingMode,
// which is 0 without one. "-Embedding" alone gives 3 and with a file 4. After "--" the same word
// is just a file name.
TEST(CommandOptions, TheEmbeddingFormAndQtsOptions) {
    struct Case {
        std::vector<std::string> args;
        int mode;
        // Words after the switch are joined with a blank, so "a" and "b" become "a b"; without the
        // switch, two names are a usage error.
        std::string file;
        // Expected in the order given and with the dashes as typed. "-platform" and "--style"
        // bring their value along, while "-reverse" takes none, so the "g.vxp" after it is the
        // file.
        std::vector<std::string> qt;
    };
    for (const Case& c : {
             Case{{"-Embedding"}, 3, "", {}},
             Case{{"/Embedding", "C:\\A.VXP"}, 4, "C:\\A.VXP", {}},
             Case{{"-Embedded", "x"}, 1, "x", {}},
             Case{{"/Embedded", "/tmp/b.vxp"}, 2, "/tmp/b.vxp", {}},
             Case{{"-Embedding", "a", "b"}, 4, "a b", {}},
             Case{{"-platform", "offscreen", "-Embedding", "f.vxp"},
                  4,
                  "f.vxp",
                  {"-platform", "offscreen"}},
             Case{{"--style", "fusion", "-reverse", "g.vxp"},
                  0,
                  "g.vxp",
                  {"--style", "fusion", "-reverse"}},
             // A name that merely holds a switch is a file.
             Case{{"/tmp/x-Embedding.vxp"}, 0, "/tmp/x-Embedding.vxp", {}},
             Case{{"--", "-Embedding"}, 0, "-Embedding", {}},
         }) {
        const CommandOptions options = Read(c.args);
        const std::string name = ::testing::PrintToString(c.args);
        EXPECT_EQ(options.command, Command::Window) << name << " " << options.error;
        EXPECT_EQ(options.embeddingMode, c.mode) << name;
        EXPECT_EQ(options.file, c.file) << name;
        EXPECT_EQ(options.qtArguments, c.qt) << name;
    }
}

// The whole message is compared, so any change of wording, quoting or limits has to be made in
// these rows too.
TEST(CommandOptions, UsageErrorsSayWhatIsWrong) {
    struct Case {
        // Some rows also fix which complaint comes first: "--report --dpi" lacks both a value and
        // a file, and the missing value is the one reported.
        std::vector<std::string> args;
        // Names the option without its attached value: "--dpi=5" is reported as '--dpi' with the
        // value '5', followed by the accepted range.
        std::string error;
    };
    for (const Case& c : {
             Case{{"--bogus"}, "vexowin: 不明なオプションです: '--bogus'"},
             Case{{"-x", "a.vxp"}, "vexowin: 不明なオプションです: '-x'"},
             Case{{"--export"}, "vexowin: オプション '--export' には値が要ります"},
             Case{{"--report", "--dpi"}, "vexowin: オプション '--dpi' には値が要ります"},
             Case{{"-platform"}, "vexowin: オプション '-platform' には値が要ります"},
             Case{{"--export", "o.png"}, "vexowin: '--export' には読むファイルが要ります"},
             Case{{"--report"}, "vexowin: '--report' には読むファイルが要ります"},
             Case{{"--export", "o.png", "--dpi", "x", "in"},
                  "vexowin: '--dpi' の値 'x' が正しくありません (10 … 2400)"},
             Case{{"--export", "o.png", "--dpi=5", "in"},
                  "vexowin: '--dpi' の値 '5' が正しくありません (10 … 2400)"},
             Case{{"--export", "o.png", "--thumbnail", "8", "in"},
                  "vexowin: '--thumbnail' の値 '8' が正しくありません (16 … 4096)"},
             Case{{"--export", "o.png", "--graph", "0", "in"},
                  "vexowin: '--graph' の値 '0' が正しくありません (1 … 100000)"},
             Case{{"--export", "o.png", "--graph", "", "in"},
                  "vexowin: '--graph' の値 '' が正しくありません (1 … 100000)"},
             Case{{"--export", "o.png", "--dpi", "100", "--thumbnail", "64", "in"},
                  "vexowin: '--dpi' と '--thumbnail' は一緒に使えません"},
             Case{{"--export", "o.png", "--report", "in"},
                  "vexowin: '--export' と '--report' は一緒に使えません"},
             Case{{"--report", "--graph", "2", "in"},
                  "vexowin: '--graph' は --export とだけ使えます"},
             Case{{"--thumbnail", "64", "in"}, "vexowin: '--thumbnail' は --export とだけ使えます"},
             Case{{"--json", "a.vxp"}, "vexowin: '--json' は --report とだけ使えます"},
             Case{{"--export", "-", "--format", "bmp", "in"},
                  "vexowin: '--format' の値 'bmp' が正しくありません (png, svg, pdf)"},
             Case{{"--convert", "o.vxp", "--format=png", "in"},
                  "vexowin: '--format' は --export とだけ使えます"},
             Case{{"--export", "t", "--thumbnail", "64", "--format", "pdf", "in"},
                  "vexowin: '--thumbnail' は PNG です: '--format' は png だけです"},
             // Standard output has no extension to tell the format by.
             Case{{"--export", "-", "in.vxp"}, "vexowin: '-' に書くには --format が要ります"},
             Case{{"--report", "a", "b"}, "vexowin: ファイルは一つだけです: 'b'"},
             Case{{"a.vxp", "b.vxp"}, "vexowin: ファイルは一つだけです: 'b.vxp'"},
             Case{{"--help=x"}, "vexowin: オプション '--help' は値をとりません"},
             Case{{"a.vxp", "-Embedding"},
                  "vexowin: '-Embedding' は他のオプションやファイルと一緒に使えません"},
             Case{{"--report", "/Embedded", "x"},
                  "vexowin: '/Embedded' は他のオプションやファイルと一緒に使えません"},
         }) {
        const CommandOptions options = Read(c.args);
        // Only the command and the message are compared, so these rows promise nothing about the
        // other members after an error.
        EXPECT_EQ(options.command, Command::UsageError) << ::testing::PrintToString(c.args);
        EXPECT_EQ(options.error, c.error) << ::testing::PrintToString(c.args);
    }
}

}  // namespace
}  // namespace vexo
