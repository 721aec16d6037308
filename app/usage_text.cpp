// The usage in Japanese and English, and the version lines.
#include "app/usage_text.h"

#include <QtGlobal>
#include <cstdlib>
#include <string_view>

#include "app/vexo_version.h"

namespace vexo {
namespace {

// A raw string: line breaks and quotes are printed as typed, and the text starts right after the
// opening parenthesis, so no blank line comes first. A closing parenthesis directly followed by a
// double quote would end it early. The ranges and defaults, such as 10 … 2400 and 150 for --dpi,
// are typed in by hand, so a change to the accepted values has to be repeated here.
constexpr const char* kJapaneseUsage = R"(使い方: vexowin [オプション]... [ファイル]
        vexowin --export 出力|- [--format 形式] [--graph N] [--dpi D | --thumbnail 大きさ]
                [--] ファイル
        vexowin --report [--json] [--] ファイル
        vexowin --convert 出力.vxp [--] ファイル
        vexowin -Embedding [ファイル]
数値データをグラフにして解析します。モードを付けなければ、ファイル (グラフファイル
.vxp、グラフとデータの結合ファイル .vxa、Plotek のファイル) をウィンドウで開きます。

モード (画面は要りません):
  --export 出力          ファイルのグラフを 出力 に描きます。形式は 出力 の拡張子
                         (.png, .svg, .pdf) で決まります。出力 が "-" なら標準出力
                         へ書きます (--format と)
  --report               ファイルのすべての解析の結果を標準出力に書きます
  --convert 出力.vxp     ファイルを今の形式のグラフファイル (グラフが複数なら
                         結合ファイル) として書きます
  -Embedding [ファイル]  他のプログラムに埋め込まれるサービスとしてセッション
                         バスで起動します (/Embedding, -Embedded, /Embedded も同じ)

オプション:
  --format 形式          png, svg, pdf のどれか: 出力 の拡張子によらずこの形式で
                         書きます
  --graph N              グラフ N だけを書き出します (1 から。省略するとすべての
                         グラフのページ)
  --dpi D                書き出しの解像度 (10 … 2400、省略時 150)
  --thumbnail 大きさ     長い辺が 大きさ ピクセル以下の PNG (16 … 4096)。出力 の
                         拡張子によらず PNG を書きます
  --json                 解析の結果を一つの JSON 文書として書きます
  --                     オプションの終わり: 後ろは "-" で始まってもファイル名です
  -h, --help             この説明を表示して終了します
  -V, --version          プログラムと Qt のバージョンを表示して終了します
Qt の標準オプション (-platform 名前、-style 名前、-display ディスプレイ など) は
Qt に渡されます。

終了ステータス (--export, --report, --convert, --thumbnail):
  0  出力を書きました (データファイルが見つからないなどの警告は標準エラー出力へ)
  1  出力を書けませんでした (理由は標準エラー出力へ)
  2  コマンドラインの誤りです
)";

// Carries the same modes, options and exit statuses as the Japanese text. Nothing ties the two
// together, so an option added to one must be added to the other by hand, with its columns aligned
// using spaces.
constexpr const char* kEnglishUsage = R"(Usage: vexowin [OPTION]... [FILE]
       vexowin --export OUT|- [--format FORMAT] [--graph N] [--dpi D | --thumbnail SIZE]
               [--] FILE
       vexowin --report [--json] [--] FILE
       vexowin --convert OUT.vxp [--] FILE
       vexowin -Embedding [FILE]
Plots and analyses numeric data. Without a mode, opens FILE (a graph file
.vxp, a combined graph-and-data file .vxa or a Plotek file) in a window.

Modes (no display needed):
  --export OUT           draw the graphs of FILE into OUT, in the format its
                         extension names (.png, .svg, .pdf); OUT "-" is standard
                         output (with --format)
  --report               write the results of every analysis of FILE to
                         standard output
  --convert OUT.vxp      write FILE as a graph file of the current version (a
                         combined file when it holds several graphs)
  -Embedding [FILE]      start on the session bus as the service that other
                         programs embed (/Embedding, -Embedded, /Embedded too)

Options:
  --format FORMAT        png, svg or pdf, whatever the extension of OUT
  --graph N              export graph N alone (from 1; without it, the page
                         with all graphs)
  --dpi D                resolution of the export (10 ... 2400, default 150)
  --thumbnail SIZE       a PNG whose longer side is at most SIZE pixels
                         (16 ... 4096), whatever the extension of OUT
  --json                 write the results as one JSON document
  --                     end of options: what follows is a file name, even if
                         it begins with "-"
  -h, --help             show this help and exit
  -V, --version          show the versions of the program and of Qt and exit
Qt's own options (-platform NAME, -style NAME, -display DISPLAY, ...) are
passed to Qt.

Exit status (--export, --report, --convert, --thumbnail):
  0  the output was written (warnings, such as a data file not found, go to
     standard error)
  1  the output was not written (the reason is on standard error)
  2  the command line is wrong
)";

}  // namespace

// The first variable with a value decides alone, whatever its language. With LC_ALL=C and
// LANG=ja_JP.UTF-8 the loop stops at LC_ALL and the answer is English.
TextLanguage MessageLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset and passes the choice to the next one. The null test
        // has to come first, because getenv returns null for a missing variable.
        if (value == nullptr || *value == '\0') continue;
        // Only the start of the value is compared, so ja, ja_JP.UTF-8 and ja_JP.eucJP all select
        // Japanese; the encoding part plays no role.
        return std::string_view(value).starts_with("ja") ? TextLanguage::Japanese
                                                         : TextLanguage::English;
    }
    // Reached only when all three variables are missing or empty.
    return TextLanguage::English;
}

std::string UsageText(TextLanguage language) {
    // The returned string is a copy of the constant, which the caller may alter freely.
    return language == TextLanguage::Japanese ? kJapaneseUsage : kEnglishUsage;
}

std::string VersionText() {
    // The leading std::string makes each + a concatenation, since two plain character pointers
    // cannot be added. qVersion() reports the Qt library loaded at run time, which can differ from
    // the one the program was built with.
    return std::string("vexowin ") + kVexoVersion + "\nQt " + qVersion() + "\n";
}

}  // namespace vexo
