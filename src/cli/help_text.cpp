/*
 * Builds the whole --help text in one language as a single string. UsageText joins the fixed
 * passages with the option list, which OptionLines lays out from the table CommandOptions()
 * returns, so a new option appears here without a change to this code. The passages carry their
 * own line ends, and UsageText adds the empty lines between sections.
 */
#include "cli/help_text.h"

#include <algorithm>

#include "cli/command_line.h"
#include "cli/command_options.h"

namespace cli {

namespace {

// Every text is broken into lines by hand. A Japanese line takes no more columns than the widest English
// one; a Japanese character takes two.

constexpr Bilingual kUsage = {"Usage: ", "使い方: "};
// Starts with a space because the program's name is put right before it. It is the same in both
// languages.
constexpr std::string_view kSynopsis = " [OPTION]... [FOLDER]\n";

// Comes straight after the synopsis and straight before kScript, with nothing added between them,
// so it has to end with a line end.
constexpr Bilingual kAbout = {
    "Tally the survey in FOLDER and show it in a window. FOLDER is the survey folder, the one that\n"
    "holds data/, or that data folder itself. Without FOLDER the survey in the current folder.\n",
    "FOLDER のアンケートを集計し、結果をウィンドウに表示します。FOLDER はアンケートのフォルダー\n"
    "(data/ のあるフォルダー) か、その data フォルダーそのものです。FOLDER を省略すると、\n"
    "現在のフォルダーのアンケートを集計します。\n"};

constexpr Bilingual kScript = {
    "With --tally, tally each FOLDER without a window, as the window's tally would, writing its\n"
    "results file, and print its figures on standard output. Without FOLDER the current folder.\n",
    "--tally を付けると、各 FOLDER をウィンドウなしでウィンドウの集計と同じように集計して\n"
    "集計結果のファイルを書き出し、結果を標準出力に表示します。FOLDER を省略すると\n"
    "現在のフォルダーを集計します。\n"};

// The JSON object of --json, every key always there but a free-text question's base.
constexpr Bilingual kJson = {
    "JSON: {\"folder\": FOLDER as given, \"title\", \"description\", \"respondents\": the answer files\n"
    "tallied, \"questions\": [{\"number\": 1 to 10, \"kind\": \"R\", \"C\" or \"T\", \"wording\",\n"
    "\"rows\": [{\"row\": 1 to 5, \"text\", \"count\", \"share\": percent, e.g. 37.5}],\n"
    "\"answered\", \"unanswered\": the respondents who answered a choice question and who did not,\n"
    "\"answers\": [the free-text answers in file order], \"answer_counts\": [{\"text\", \"count\"}: the\n"
    "answers that read alike counted together, most frequent first]}]}. A choice question has no\n"
    "answers and no answer counts, a free-text question no rows and no \"answered\" or\n"
    "\"unanswered\". Texts are UTF-8; a byte that is no character becomes U+FFFD.\n"
    "With --cross: \"cross\": [{\"rows\": A, \"columns\": B, \"table\": [{\"row\": 1 to 5 or null,\n"
    "\"text\", \"respondents\", \"cells\": [{\"column\": 1 to 5 or null, \"text\", \"count\",\n"
    "\"share\": percent of the row's respondents}]}]}]; null is the unanswered row or column.\n",
    "JSON の形式: {\"folder\": 指定された FOLDER, \"title\": 題名, \"description\": 説明,\n"
    "\"respondents\": 集計した回答ファイルの数, \"questions\": [{\"number\": 1 から 10,\n"
    "\"kind\": \"R\"・\"C\"・\"T\", \"wording\": 質問文, \"rows\": [{\"row\": 1 から 5,\n"
    "\"text\": 選択肢, \"count\": 人数, \"share\": 割合 (%、例 37.5)}],\n"
    "\"answered\", \"unanswered\": 選択式の質問に回答した人数と無回答の人数,\n"
    "\"answers\": [自由記述の回答 (ファイルの順)], \"answer_counts\": [{\"text\", \"count\"}:\n"
    "同じ回答をまとめた人数 (多い順)]}]}。選択式の質問の answers と answer_counts、\n"
    "自由記述の質問の rows は空で、自由記述の質問に answered と unanswered はありません。\n"
    "テキストは UTF-8 で、文字にならないバイトは U+FFFD になります。\n"
    "--cross のとき: \"cross\": [{\"rows\": A, \"columns\": B, \"table\": [{\"row\": 1 から 5\n"
    "または null, \"text\", \"respondents\": 人数, \"cells\": [{\"column\": 1 から 5 または\n"
    "null, \"text\", \"count\": 人数, \"share\": 行の人数に対する割合}]}]}]。null は無回答。\n"};

// The numbers are plain text here, so a changed exit status must be changed in this passage by
// hand, in both languages.
constexpr Bilingual kExitStatus = {
    "Exit status: 0 when the window is closed or the choice of folder is cancelled; 1 when there\n"
    "is no display for the window; 2 for a wrong command line or a FOLDER that cannot be opened.\n"
    "With --tally: 0 when every FOLDER was tallied, 1 when one could not be, 2 for a wrong\n"
    "command line, a FILE that a FOLDER's tally reads or writes or that both options name\n"
    "(nothing is written), or a --cross number that is no choice question of a FOLDER's\n"
    "survey (that FOLDER prints nothing; the others are tallied).\n",
    "終了ステータス: ウィンドウを閉じたとき、またはフォルダーの選択を取り消したときは 0、\n"
    "ウィンドウを開くディスプレイがないときは 1、コマンドラインが正しくないとき、\n"
    "または FOLDER を開けないときは 2。--tally のときは、すべての FOLDER を集計できれば 0、\n"
    "集計できない FOLDER があれば 1、コマンドラインが正しくないとき、FILE が FOLDER の集計で\n"
    "読み書きするファイルか二つのオプションで同じとき (何も書き出しません)、または --cross の\n"
    "番号が FOLDER のアンケートの選択式の質問でないときは 2 (その FOLDER は何も表示しない)。\n"};

// "  -h, --help" and "      --desktop": the long names line up whether or not a short one comes first.
std::string NamesColumn(std::string_view names) {
  // Six spaces are the usual two and the four that "-h, " takes: "--desktop" and the "--help" of
  // "-h, --help" both start after six columns.
  return (names.starts_with("--") ? "      " : "  ") + std::string(names);
}

// Goes through the options twice: first for the widest names column, then to write the lines.
// Widths are counted in bytes, which match columns only while the names are ASCII.
std::string OptionLines(Language language) {
  std::size_t width = 0;
  for (const CommandOption& option : CommandOptions()) width = std::max(width, NamesColumn(option.Names()).size());
  // The gap between the longest names and their description. If "      --desktop" with its 15
  // characters were the widest, descriptions would start after 17.
  width += 2;
  std::string text;
  for (const CommandOption& option : CommandOptions()) {
    std::string lead = NamesColumn(option.Names());
    const std::string_view does = option.description.in(language);
    // The <= gives an option with an empty description its line too. "ab\ncd" gives the lines at 0
    // and 3, then start is 6, past the size of 5, and the loop ends. A description that ended in a
    // line end would add a line of spaces only.
    for (std::size_t start = 0; start <= does.size();) {
      // On the last line find returns npos, which min turns into the end of the text.
      const std::size_t end = std::min(does.find('\n', start), does.size());
      // Pads the names on the first line. Later lines find lead cleared, so this makes them start
      // with width spaces, under the description. As width is greater than every names column, it
      // never cuts a name.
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
  // The views are turned into strings because + does not join a std::string and a
  // std::string_view.
  return std::string(kUsage.in(language)) + std::string(kProgramName) + std::string(kSynopsis) +
         std::string(kAbout.in(language)) + std::string(kScript.in(language)) + "\n" + OptionLines(language) + "\n" +
         std::string(kJson.in(language)) + "\n" + std::string(kExitStatus.in(language));
}

}  // namespace cli
