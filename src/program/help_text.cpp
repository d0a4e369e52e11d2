#include "program/help_text.h"

#include <algorithm>

#include "program/command_line.h"

namespace program {

namespace {

// Every text is broken into lines by hand. A Japanese line takes no more columns than the widest English
// one; a Japanese character takes two.

constexpr Bilingual kUsage = {"Usage: ", "使い方: "};
constexpr std::string_view kSynopsis = " [OPTION]... [FOLDER]\n";

constexpr Bilingual kAbout = {
    "Tally the survey in FOLDER and show it in a window. FOLDER is the survey folder, the one that\n"
    "holds data/, or that data folder itself. Without FOLDER the survey in the current folder.\n",
    "FOLDER のアンケートを集計し、結果をウィンドウに表示します。FOLDER はアンケートのフォルダー\n"
    "(data/ のあるフォルダー) か、その data フォルダーそのものです。FOLDER を省略すると、\n"
    "現在のフォルダーのアンケートを集計します。\n"};

// An option: its names as typed, and what it does in lines that fit beside the names' column.
struct Option {
  std::string_view names;
  Bilingual does;
};

// The options in the order the help lists them. A new option is one more entry, in both languages; the
// descriptions' column moves right when its names are longer than those here.
constexpr Option kOptions[] = {
    {"--desktop",
     {"started from the desktop menu or a file manager: without FOLDER, ask for the\n"
      "survey folder first; report a FOLDER that cannot be opened in a message box\n"
      "instead of on standard error",
      "デスクトップのメニューやファイルマネージャーから起動されたとき:\n"
      "FOLDER がなければ、まずアンケートのフォルダーを尋ねる。開けない FOLDER は\n"
      "標準エラー出力ではなくメッセージボックスで知らせる"}},
    {"-h, --help", {"show this help and exit", "このヘルプを表示して終了する"}},
    {"--version", {"show the version and exit", "バージョンを表示して終了する"}},
};

constexpr Bilingual kExitStatus = {
    "Exit status: 0 when the window is closed or the choice of folder is cancelled; 2 for a wrong\n"
    "command line or a FOLDER that cannot be opened.\n",
    "終了ステータス: ウィンドウを閉じたとき、またはフォルダーの選択を取り消したときは 0、\n"
    "コマンドラインが正しくないとき、または FOLDER を開けないときは 2。\n"};

// "  -h, --help" and "      --desktop": the long names line up whether or not a short one comes first.
std::string NamesColumn(std::string_view names) {
  return (names.starts_with("--") ? "      " : "  ") + std::string(names);
}

std::string OptionLines(Language language) {
  std::size_t width = 0;
  for (const Option& option : kOptions) width = std::max(width, NamesColumn(option.names).size());
  width += 2;
  std::string text;
  for (const Option& option : kOptions) {
    std::string lead = NamesColumn(option.names);
    const std::string_view does = option.does.in(language);
    for (std::size_t start = 0; start <= does.size();) {
      const std::size_t end = std::min(does.find('\n', start), does.size());
      lead.resize(width, ' ');
      text += lead;
      text += does.substr(start, end - start);
      text += '\n';
      lead.clear();
      start = end + 1;
    }
  }
  return text;
}

}  // namespace

std::string UsageText(Language language) {
  return std::string(kUsage.in(language)) + std::string(kProgramName) + std::string(kSynopsis) +
         std::string(kAbout.in(language)) + "\n" + OptionLines(language) + "\n" + std::string(kExitStatus.in(language));
}

}  // namespace program
