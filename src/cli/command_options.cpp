/*
 * Holds the table of options and the two ways into it: CommandOptions gives the whole table for
 * listing and checking, FindCommandOption the entry an argument names. Both hand out the table's
 * own entries, which live as long as the program, so the parser can keep pointers to them. An
 * entry's `action` decides what it may be combined with: Mismatch refuses Tally entries without
 * --tally and Window entries with it. The order counts beyond --help, since Mismatch names the
 * first offender in it. A new key also needs its case in ParseCommandLine's switch; without one
 * the option is accepted but sets no field.
 */
#include "cli/command_options.h"

namespace cli {

namespace {

// In the order --help lists them. A new option is one more entry, its description in both languages; the
// descriptions' column in --help moves right when its names are longer than those here.
constexpr CommandOption kOptions[] = {
    {OptionKey::Desktop,
     "--desktop",
     "",
     "",
     OptionAction::Window,
     {"started from the desktop menu or a file manager: without FOLDER, ask for the\n"
      "survey folder first; report a FOLDER that cannot be opened in a message box\n"
      "instead of on standard error",
      "デスクトップのメニューやファイルマネージャーから起動されたとき:\n"
      "FOLDER がなければ、まずアンケートのフォルダーを尋ねる。開けない FOLDER は\n"
      "標準エラー出力ではなくメッセージボックスで知らせる"}},
    {OptionKey::Answer,
     "--answer",
     "",
     "",
     OptionAction::Window,
     {"open the answering window instead of the tally: pupils answer the survey of\n"
      "FOLDER one after another at this computer, each answer written into its\n"
      "data folder as a new answer file",
      "集計ではなく回答のウィンドウを開く: FOLDER のアンケートにこの\n"
      "コンピューターで一人ずつ答え、回答は新しい回答ファイルとして\n"
      "データフォルダーに書き込まれる"}},
    {OptionKey::Edit,
     "--edit",
     "",
     "",
     OptionAction::Window,
     {"open the survey editor on FOLDER (or the current folder) instead of the\n"
      "tally window: make a survey, or change the one in data/data0.txt; a FOLDER\n"
      "that does not exist yet is made on saving",
      "集計のウィンドウではなく、アンケートの編集画面を FOLDER (省略すると\n"
      "現在のフォルダー) で開く: アンケートを作る、または data/data0.txt の\n"
      "アンケートを変える。まだない FOLDER は保存のときに作る"}},
    {OptionKey::Serve,
     kServeOption,
     "",
     "",
     OptionAction::Window,
     {"serve the survey of FOLDER on the school network instead of opening a\n"
      "window: print the address to open on the pupils' devices (with its access\n"
      "key), write each answer received into the data folder and name its file on\n"
      "standard error, until interrupted (SIGINT or SIGTERM); needs no display",
      "ウィンドウを開かず、FOLDER のアンケートを校内のネットワークで受け付ける:\n"
      "児童生徒の端末で開くアドレス (アクセスキー付き) を表示し、届いた回答を\n"
      "データフォルダーに書き込んでそのファイル名を標準エラー出力に表示する。\n"
      "中断 (SIGINT か SIGTERM) まで続ける。ディスプレイは不要"}},
    {OptionKey::Listen,
     "--listen",
     "",
     "ADDRESS:PORT",
     OptionAction::Window,
     {"with --serve: listen on this address and port only (IPv4, or IPv6 in\n"
      "brackets); the default is every address of the computer, port 8080",
      "--serve と共に: このアドレスとポートだけで待ち受ける (IPv4、または\n"
      "角かっこで囲んだ IPv6)。既定はこのコンピューターのすべてのアドレスの\n"
      "ポート 8080"}},
    {OptionKey::Tally,
     "--tally",
     "",
     "",
     OptionAction::Tally,
     {"tally without a window: print each question's counts and shares, and the\n"
      "free-text answers; a FOLDER that fails is told of on standard error, and\n"
      "the other FOLDERs are still tallied",
      "ウィンドウなしで集計する: 質問ごとの人数と割合、自由記述の回答を表示する。\n"
      "集計できない FOLDER は標準エラー出力で知らせ、ほかの FOLDER の集計は続ける"}},
    {OptionKey::Json,
     "--json",
     "",
     "",
     OptionAction::Tally,
     {"with --tally: print one JSON object per FOLDER, one per line (see below)",
      "--tally と共に: FOLDER ごとに JSON オブジェクトを一行に一つ表示する (下記)"}},
    {OptionKey::Report,
     kReportOption,
     "",
     "FILE",
     OptionAction::Tally,
     {"with --tally and one FOLDER: also write the tally's printable report to\n"
      "FILE as a PDF; needs no display",
      "--tally と一つの FOLDER と共に: 集計の印刷用レポートも PDF で FILE に\n"
      "書き出す。ディスプレイは不要"}},
    {OptionKey::Xlsx,
     kXlsxOption,
     "",
     "FILE",
     OptionAction::Tally,
     {"with --tally and one FOLDER (or --combine): also write the tally to FILE as\n"
      "an Excel workbook: the counts and shares with a chart per choice question,\n"
      "one row per respondent, the free-text answers counted",
      "--tally と一つの FOLDER (または --combine) と共に: 集計を Excel の\n"
      "ワークブックで FILE にも書き出す。選択式の質問ごとの人数・割合と\n"
      "グラフ、回答者ごとの行、自由記述の回答とその人数"}},
    {OptionKey::Combine,
     "--combine",
     "",
     "",
     OptionAction::Tally,
     {"with --tally: after the FOLDERs' own, print their total as one survey, each\n"
      "row with its count and share in every FOLDER (JSON: \"folder\": null,\n"
      "\"folders\", and \"by_folder\" on each row); a FOLDER of another survey than\n"
      "the first is told of and no total is written. With --report FILE: the\n"
      "total's report, comparing the FOLDERs question by question, then its cross\n"
      "tables; with --xlsx FILE: the total's workbook, a summary sheet per FOLDER\n"
      "after it",
      "--tally と共に: 各 FOLDER の表示のあとに、一つのアンケートとしての合計を\n"
      "表示する。各行には FOLDER ごとの人数と割合を付ける (JSON では\n"
      "\"folder\": null、\"folders\"、各行の \"by_folder\")。最初の FOLDER と違う\n"
      "アンケートの FOLDER があれば知らせ、合計は出さない。--report FILE と共に:\n"
      "合計のレポートを書き出し、質問ごとに FOLDER を比べ、クロス集計が続く。\n"
      "また --xlsx FILE と共に: 合計のワークブックに FOLDER ごとのシートを加える"}},
    {OptionKey::Cross,
     kCrossOption,
     "",
     "A:B",
     OptionAction::Tally,
     {"with --tally: after each FOLDER's tally, the cross table of choice questions\n"
      "A and B: per choice of A (and its unanswered row) its respondents, and how\n"
      "many of them picked each choice of B (or none) with their share; in the JSON\n"
      "as \"cross\", in the report as a page of its own; may be given again",
      "--tally と共に: 各 FOLDER の集計のあとに選択式の質問 A と B のクロス集計を\n"
      "表示する: A の選択肢ごと (と無回答) の人数と、そのうち B の各選択肢 (と\n"
      "無回答) を選んだ人数と割合。JSON では \"cross\"、レポートでは別のページ。\n"
      "繰り返し指定できる"}},
    {OptionKey::Help,
     "--help",
     "-h",
     "",
     OptionAction::Help,
     {"show this help and exit", "このヘルプを表示して終了する"}},
    {OptionKey::Version,
     "--version",
     "",
     "",
     OptionAction::Version,
     {"show the version and exit", "バージョンを表示して終了する"}},
};

}  // namespace

// Joins the short name, the long name and the argument's placeholder, leaving out the empty parts.
// The --listen entry has no short name and gives "--listen ADDRESS:PORT".
std::string CommandOption::Names() const {
  std::string names;
  // The comma belongs to the short name, so an entry without one starts directly with its long
  // name.
  if (!shortName.empty()) names.append(shortName).append(", ");
  names.append(name);
  // Shown with a space, although the parser takes "--report=FILE" as well as "--report FILE".
  if (!argument.empty()) names.append(" ").append(argument);
  return names;
}

// A view of the static array, not a copy: iterators from separate calls belong to the same range,
// which Mismatch relies on when it pairs begin() and end() of two calls.
std::span<const CommandOption> CommandOptions() { return kOptions; }

// Compares whole names, case included, so an abbreviation such as "--rep" finds nothing. The value
// after "=" is neither checked nor returned; the parser cuts it out itself by the length of the
// name.
const CommandOption* FindCommandOption(std::string_view argument) {
  // The first match wins, so names must stay distinct across the table.
  for (const CommandOption& option : kOptions) {
    // The test for an empty short name is essential: without it an empty argument would equal the
    // empty short name of the first entry and be read as --desktop.
    if (argument == option.name || (!option.shortName.empty() && argument == option.shortName)) return &option;
    // The size test comes first so that the character after the name exists when it is read.
    // Requiring "=" there keeps "--reports" from passing as --report. An option without an
    // argument never matches this way, so "--json=1" is unknown, while "--report=" does match and
    // leaves the empty value to the parser. Short names have no such form.
    if (!option.argument.empty() && argument.size() > option.name.size() && argument.starts_with(option.name) &&
        argument[option.name.size()] == '=')
      return &option;
  }
  // Null covers folders as well as unknown options; the parser tells them apart by the leading
  // "-".
  return nullptr;
}

}  // namespace cli
