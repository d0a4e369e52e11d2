// The tally from a script: what it prints for each folder, what it tells on standard error, its exit
// status, and the report it asks for.
#include "cli/script_tally.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/error_texts.h"
#include "base/errors.h"
#include "cli/tally_json.h"
#include "support/file_bytes.h"
#include "support/lunch_survey.h"
#include "support/permissions.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "support/windows_cp932.h"
#include "tally/notice_texts.h"
#include "tally/results_file.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchFolder;
using testing_support::Sjis;
using testing_support::Utf8FromSjis;

// One choice question with three rows and one free-text question. Answer files below give a 0 or 1
// line per row under [Q1R], so "1" picks A1, and the text under [Q2T]. A file may leave out either
// section, and many tests here write just the one they need.
constexpr std::string_view kSurvey = "Title\nDescription\n\n[R]Q1\nA1\nA2\nA3\n\n[T]Q2\n";

// What one run left behind. exitCode starts at -1, so a run that never set it cannot pass for
// success (0) or for one of the failures the tests expect (1 and 2).
struct ScriptRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  std::vector<std::string> reports;  // the paths the report was written to
};

ScriptRun TallyScript(std::vector<const char*> arguments, const std::string& reportFailure = "",
                      cli::Language language = cli::Language::English) {
  // The vector is the function's own copy, so callers can pass a table's arguments and still find
  // them unchanged.
  arguments.insert(arguments.begin(), "--tally");
  ScriptRun run;
  std::ostringstream out, err;
  run.exitCode = cli::RunScriptTally(
      cli::ParseCommandLine(arguments), out, err,
      [&](const std::string& path, const tally::ResultDocument&) {
        // Thrown before the path is noted, so a failed report leaves `reports` empty.
        // reportFailure is CP932 text, as the program's own messages are.
        if (!reportFailure.empty()) throw base::AppError(reportFailure);
        run.reports.push_back(path);
      },
      language);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// "torivo3-syuukei: ABOUT: " and the program's message as the error box words it, in UTF-8.
std::string Told(const std::string& about, std::string_view cp932Message) {
  // Only the message is converted; `about` must be UTF-8 already. The full stop is added here, so
  // Told("missing: cannot open the folder", m) is "torivo3-syuukei: missing: cannot open the
  // folder: M." and a newline, M being m in UTF-8.
  return "torivo3-syuukei: " + about + ": " + Utf8FromSjis(std::string(cp932Message)) + ".\n";
}

TEST(ScriptTally, PrintsEachQuestionsCountsSharesAndAnswers) {
  ScratchFolder folder;
  folder.write("data/data0.txt", testing_support::LunchSurvey());
  testing_support::WriteEightLunchAnswers(folder);
  // Without a folder argument the current folder is tallied, here the scratch folder, and its
  // heading is ".".
  const ScriptRun run = TallyScript({});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // Shares are of all 8 respondents: 3 of 8 is 37.5%, 5 of 8 is 62.5%. In the multiple-choice
  // question 8 and 3 picks give 100.0% and 37.5%, 137.5% together, hence the note under it. The
  // free-text question has no shares, just how often an answer occurs.
  EXPECT_EQ(run.out,
            ".\n給食アンケート\n今月の給食について\n8人のデータを集計しました\n"
            "\n第1問目 給食はおいしいですか？\n"
            "  とてもおいしい 3人（37.5%）\n  おいしい 5人（62.5%）\n  ふつう 0人（0.0%）\n  おいしくない 0人（0.0%）\n"
            "  無回答 0人（0.0%）\n  回答 8人　無回答 0人\n"
            "\n第2問目 ひとことどうぞ\n"
            "  おかわりしたい 4人\n  回答 4人　無回答 4人\n"
            "\n第3問目 好きな献立は？（複数回答）\n  カレー 8人（100.0%）\n  うどん 3人（37.5%）\n"
            "  無回答 0人（0.0%）\n  回答 8人　無回答 0人\n"
            "  ※複数回答のため、割合の合計が100%を超えることがあります。\n\n");
  // Printing does not replace the results file: a tally from a script writes it too.
  EXPECT_TRUE(folder.exists(std::string(tally::kResultsFileName)));
}

TEST(ScriptTally, JsonKeepsEveryKeyAndEscapesWhatJsonMust) {
  ScratchFolder folder;
  folder.write("s/data/data0.txt", Sjis("題\"\\\n説明\x01\n\n[R]問\nはい\n\n[T]感想\n"));
  // After the tab come three bytes that must end as two replacement characters: 0x85 0x40 is taken
  // as one two-byte character. Were 0x40 read by itself, an "@" would stand in the output.
  folder.write("s/data/a.ans", "PC\nN\n[Q1R]\n1\n0\n[Q2T]\n" + Sjis("タブ\tと") + "\x85\x40" + "\x80\n");
  const ScriptRun run = TallyScript({"--json", "s"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // Compared whole, so a key that is renamed, moved or left out when empty fails here: the choice
  // question still carries empty "answers" and "answer_counts", the text question empty "rows".
  EXPECT_EQ(run.out,
            "{\"folder\":\"s\",\"title\":\"題\\\"\\\\\",\"description\":\"説明\\u0001\",\"respondents\":1,"
            "\"questions\":[{\"number\":1,\"kind\":\"R\",\"wording\":\"問\",\"rows\":[{\"row\":1,\"text\":\"はい\","
            "\"count\":1,\"share\":100.0}],\"answered\":1,\"unanswered\":0,\"answers\":[],\"answer_counts\":[]},"
            "{\"number\":2,\"kind\":\"T\",\"wording\":\"感想\",\"rows\":[],\"answered\":1,\"unanswered\":0,"
            "\"answers\":["
            "\"タブ\\tと\xEF\xBF\xBD\xEF\xBF\xBD\"],\"answer_counts\":[{\"text\":"
            "\"タブ\\tと\xEF\xBF\xBD\xEF\xBF\xBD\",\"count\":1}]}]}\n");
}

TEST(ScriptTally, AJsonLineLongerThanOnePieceStaysOneWholeLine) {
  ScratchFolder folder;
  folder.write("data/data0.txt", std::string(kSurvey));
  constexpr int kFiles = 3000;  // some 90 KB of answers: more than one piece of 64 KiB
  for (int i = 0; i < kFiles; ++i) {
    folder.write("data/" + std::to_string(i) + ".ans",
                 "PC\nN\n[Q1R]\n1\n[Q2T]\n" + Sjis("回答") + std::to_string(i) + " \"quoted\" answer\n");
  }
  const ScriptRun run = TallyScript({"--json"});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_GT(run.out.size(), 65536u);
  // find gives the first newline, so this proves that the one at the very end is the only one.
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
  // The files in name order, each answer once in the list and once, counted, after it.
  const std::size_t countsAt = run.out.rfind("\"answer_counts\":[");
  ASSERT_NE(countsAt, std::string::npos);
  // Names are ordered as text, not as numbers: "999.ans" comes after "2999.ans" because 9 sorts
  // after 2, which makes 999 the last answer of both lists.
  EXPECT_TRUE(run.out.substr(0, countsAt).ends_with("\"回答999 \\\"quoted\\\" answer\"],"));
  EXPECT_TRUE(run.out.ends_with("\"回答999 \\\"quoted\\\" answer\",\"count\":1}]}]}\n"));
  std::size_t answers = 0, counted = 0;
  // The pattern holds the opening quote, and the escaped quotes inside an answer are followed by
  // other text, so an answer matches once per list. Where the match lies relative to countsAt
  // tells which list it belongs to.
  for (std::size_t at = 0; (at = run.out.find("\"回答", at)) != std::string::npos; ++at)
    ++(at < countsAt ? answers : counted);
  EXPECT_EQ(answers, static_cast<std::size_t>(kFiles));
  EXPECT_EQ(counted, static_cast<std::size_t>(kFiles));
}

// An answer longer than several pieces of output goes out whole, in text and in JSON: every character,
// escapes and two-byte characters where pieces meet included.
TEST(ScriptTally, ALongAnswerIsWrittenWhole) {
  ScratchFolder folder;
  folder.write("data/data0.txt", std::string(kSurvey));
  std::string answer;
  // The control byte ends its own literal on purpose: written as "\x01a", the "a" would be read as
  // part of the hex escape. The pieces are 9, 7 and 7 bytes of UTF-8 in turn, and as 23 does not
  // divide 65536, successive 64 KiB boundaries fall at different places in the pattern.
  for (int i = 0; i < 40000; ++i) answer += (i % 3 == 0 ? "\"\x01" : "") + std::string("a回答");  // odd byte lengths
  folder.write("data/a.ans", "PC\nN\n[Q1R]\n1\n[Q2T]\n" + Sjis(answer) + "\n");
  // 40000 pieces of 7 bytes and 13334 times 2 more make 306668 bytes, over the 262144 asked for.
  ASSERT_GT(answer.size(), 4 * 65536u);

  const ScriptRun text = TallyScript({});
  EXPECT_EQ(text.exitCode, 0);
  // The text form prints the quote and the control byte as they are; only JSON escapes them.
  EXPECT_NE(text.out.find("\n  " + answer + " 1人\n"), std::string::npos);

  const ScriptRun json = TallyScript({"--json"});
  std::string escaped;
  // The same loop as above with the escapes written out, so the two must change together.
  for (int i = 0; i < 40000; ++i) escaped += (i % 3 == 0 ? "\\\"\\u0001" : "") + std::string("a回答");
  EXPECT_NE(json.out.find("\"answers\":[\"" + escaped + "\"],"), std::string::npos);
  EXPECT_NE(json.out.find("\"answer_counts\":[{\"text\":\"" + escaped + "\",\"count\":1}]}"), std::string::npos);
}

TEST(ScriptTally, JsonStringReplacesBytesThatAreNoUtf8) {
  // The cut-off sequence E3 81 becomes two replacement characters, one for each byte. The literals
  // are split before "b" because it is a hex digit and would otherwise join the escape.
  EXPECT_EQ(cli::JsonString("a\xFF"
                            "b\xE3\x81"),
            "\"a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD\xEF\xBF\xBD\"");
  EXPECT_EQ(cli::JsonString("\x7F\n\r\b"), "\"\\u007f\\n\\r\\u0008\"");
}

// Where Windows' code page 932 differs from other CP932 and Shift_JIS mappings, the JSON holds what Windows
// shows: from the answer files, and for the control bytes that a file cannot carry inside a line, from a
// summary made in memory.
TEST(ScriptTally, JsonDecodesTextsAsWindowsDoes) {
  ScratchFolder folder;
  folder.write("data/data0.txt", std::string(kSurvey));
  int file = 0;
  for (const testing_support::WindowsCp932Case& c : testing_support::kWindowsCp932Cases) {
    // One file per case, so that no case can disturb another's text. The same frame goes round the
    // bytes here and round the expected text below.
    folder.write("data/" + std::to_string(++file) + ".ans",
                 "PC\nN\n[Q1R]\n1\n[Q2T]\n" + testing_support::Framed(c.cp932) + "\n");
  }
  const ScriptRun run = TallyScript({"--json"});
  EXPECT_EQ(run.exitCode, 0);
  std::ostringstream fromSummary;
  cli::WriteTallyJson(fromSummary, ".", testing_support::WindowsCp932Summary());
  for (const testing_support::WindowsCp932Case& c : testing_support::kWindowsCp932Cases) {
    SCOPED_TRACE(c.what);
    const std::string expected = cli::JsonString(testing_support::Framed(c.utf8));
    // 0x1A is looked for in the in-memory summary alone. Its file is still written above, and must
    // not make the run fail.
    if (c.cp932 != "\x1A") {
      EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
    }
    EXPECT_NE(fromSummary.str().find(expected), std::string::npos) << fromSummary.str();
  }
}

TEST(ScriptTally, AFailingFolderIsToldAndTheOthersAreStillTallied) {
  ScratchFolder folder;
  for (const char* name : {"good1", "bad", "good2"}) {
    folder.write(std::string(name) + "/data/data0.txt", std::string(kSurvey));
    folder.write(std::string(name) + "/data/a.ans", "PC\nN\n[Q1R]\n1\n");
  }
  folder.write("bad/data/b.ans", "PC\nN\n[Q1R]\n1.0\n");
  // An earlier result in the failing folder, to show below that the failure leaves it as it was.
  folder.write("bad/" + std::string(tally::kResultsFileName), "previous\r\n");

  const ScriptRun run = TallyScript({"--json", "good1", "bad", "good2"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "torivo3-syuukei: bad: data/b.ans: '1.0' は整数ではありません.\n");
  // The first 20 characters reach just into the "title" key: good1's line opens the output, with
  // nothing about the run before it.
  EXPECT_EQ(run.out.substr(0, 20), "{\"folder\":\"good1\",\"t");
  EXPECT_NE(run.out.find("\n{\"folder\":\"good2\""), std::string::npos);
  EXPECT_EQ(run.out.find("\"bad\""), std::string::npos);
  EXPECT_TRUE(folder.exists("good1/" + std::string(tally::kResultsFileName)));
  EXPECT_TRUE(folder.exists("good2/" + std::string(tally::kResultsFileName)));
  EXPECT_EQ(folder.read("bad/" + std::string(tally::kResultsFileName)), "previous\r\n");
}

// Each failure names the folder and what failed in it, the file as the user knows it from the folder.
TEST(ScriptTally, FailuresNameTheFolderAndTheFileAsTheErrorBoxWordsThem) {
  ScratchFolder folder;
  folder.write("nodata/keep.txt", "");
  folder.write("nodefinition/data/a.ans", "PC\nN\n[Q1R]\n1\n");
  folder.write("locked/data/data0.txt", std::string(kSurvey));
  folder.write("locked/data/a.ans", "PC\nN\n[Q1R]\n1\n");
  fs::permissions(folder.path() / "locked/data/a.ans", fs::perms::none);
  folder.write("readonly/data/data0.txt", std::string(kSurvey));
  folder.write("readonly/data/a.ans", "PC\nN\n[Q1R]\n1\n");
  // Readable and searchable but not writable: the answers can be read, and it is the results file
  // that fails.
  fs::permissions(folder.path() / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
  folder.write(Sjis("回答①") + "/data/data0.txt", std::string(kSurvey));
  folder.write(Sjis("回答①") + "/data/" + Sjis("山田①") + ".ans", "PC\nN\n[Q1R]\nx\n");
  testing_support::ObeyPermissions obey;  // root too
  // If permissions were not obeyed, as for root, the locked and readonly folders would be tallied
  // and the messages below would not come.
  ASSERT_TRUE(obey.active());

  const std::string cp932Folder = Sjis("回答①");
  const ScriptRun run = TallyScript({"nodata", "nodefinition", "locked", "readonly", "missing", cp932Folder.c_str()});
  // Writing is allowed again before the checks, so that what is in the folder can be deleted
  // afterwards.
  fs::permissions(folder.path() / "readonly", fs::perms::owner_all);
  EXPECT_EQ(run.exitCode, 1);
  // The messages come in the order of the arguments. The last one is written out because it quotes
  // the offending value, and its folder and file names, CP932 on disk, must appear in UTF-8.
  EXPECT_EQ(run.err, Told("nodata: data", base::texts::kErrorFileNotFound) +
                         Told("nodefinition: data/data0.txt", base::texts::kErrorFileNotFound) +
                         Told("locked: data/a.ans", base::texts::kErrorAccessDenied) +
                         Told("readonly: 集計結果.csv", base::texts::kErrorAccessDenied) +
                         Told("missing: cannot open the folder", base::texts::kErrorFileNotFound) +
                         "torivo3-syuukei: 回答①: data/山田①.ans: 'x' は整数ではありません.\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(folder.exists("locked/" + std::string(tally::kResultsFileName)));

  const ScriptRun japanese = TallyScript({"missing"}, "", cli::Language::Japanese);
  EXPECT_EQ(japanese.err, Told("missing: フォルダーを開けません", base::texts::kErrorFileNotFound));
}

// A folder unzipped from Windows keeps its CP932 name: the output shows the name the window shows, in UTF-8.
TEST(ScriptTally, AFolderNamedInCp932IsShownAsTheWindowShowsIt) {
  ScratchFolder folder;
  const std::string name = Sjis("回答①");
  folder.write(name + "/data/data0.txt", std::string(kSurvey));
  folder.write(name + "/data/a.ans", "PC\nN\n[Q1R]\n1\n");
  // A path that leaves the scratch folder and comes back: the heading must keep it as given, not
  // shortened, with its CP932 part decoded.
  const std::string named = "../" + folder.path().filename().string() + "/" + name;
  const ScriptRun text = TallyScript({named.c_str()});
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_TRUE(text.out.starts_with("../" + folder.path().filename().string() + "/回答①\nTitle\n")) << text.out;
  const ScriptRun json = TallyScript({"--json", name.c_str()});
  EXPECT_EQ(json.exitCode, 0);
  EXPECT_TRUE(json.out.starts_with("{\"folder\":\"回答①\",\"title\":\"Title\"")) << json.out;
}

TEST(ScriptTally, NoticesGoToStandardErrorWithoutFailing) {
  ScratchFolder folder;
  folder.write("data/data0.txt", std::string(kSurvey));
  folder.write(std::string(tally::kResultsFileName), "previous\r\n");
  // With a definition but no answer files there is nothing to tally, so the earlier results file
  // is kept. That is a notice, and the exit status stays 0.
  const ScriptRun kept = TallyScript({});
  EXPECT_EQ(kept.exitCode, 0);
  EXPECT_EQ(kept.err, "torivo3-syuukei: .: " + Utf8FromSjis(std::string(tally::texts::kResultsKept)) + "\n");

  folder.write("data/a.ans", "PC\n名前\n[Q2T]\n給食\n");  // saved as UTF-8
  const ScriptRun utf8 = TallyScript({});
  EXPECT_EQ(utf8.exitCode, 0);
  // The three lines of one notice each get the program and folder prefix.
  EXPECT_EQ(utf8.err,
            "torivo3-syuukei: .: Shift_JISではないファイルがあります（UTF-8のようです）：a.ans\n"
            "torivo3-syuukei: .: このようなファイルは全部で1個あります。\n"
            "torivo3-syuukei: .: これらのファイルの内容は文字化けして表示されます。\n");
}

TEST(ScriptTally, TheReportIsWrittenAfterTheTallyAndItsFailureIsTold) {
  ScratchFolder folder;
  folder.write("s/data/data0.txt", std::string(kSurvey));
  folder.write("s/data/a.ans", "PC\nN\n[Q1R]\n1\n");
  const ScriptRun written = TallyScript({"--report", "r.pdf", "s"});
  EXPECT_EQ(written.exitCode, 0);
  EXPECT_EQ(written.reports, std::vector<std::string>{"r.pdf"});

  const ScriptRun failed = TallyScript({"--report", "r.pdf", "s"}, std::string(base::texts::kErrorAccessDenied));
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.err, Told("r.pdf: cannot write the report", base::texts::kErrorAccessDenied));
  const ScriptRun failedJapanese =
      TallyScript({"--report", "r.pdf", "s"}, std::string(base::texts::kErrorAccessDenied), cli::Language::Japanese);
  EXPECT_EQ(failedJapanese.err, Told("r.pdf: レポートを書き出せません", base::texts::kErrorAccessDenied));
  EXPECT_NE(failed.out, "");  // the tally itself went through

  // Without its data folder the tally fails, and the report writer must then not be called at all.
  fs::remove_all(folder.path() / "s/data");
  const ScriptRun noTally = TallyScript({"--report", "r.pdf", "s"});
  EXPECT_EQ(noTally.exitCode, 1);
  EXPECT_TRUE(noTally.reports.empty());
}

// Nothing is written, not even the results file, when an output would replace or become a file the tally
// reads or writes, or the other output: the command line is wrong.
TEST(ScriptTally, AnOutputOverWhatTheTallyReadsOrTheOtherOutputIsRefusedBeforeAnything) {
  ScratchFolder folder;
  folder.write("S/data/data0.txt", std::string(kSurvey));
  folder.write("S/data/PC-3A-01.ans", "PC\nN\n[Q1R]\n1\n");
  folder.write("S/集計結果.csv", "previous");
  folder.write("T/data/data0.txt", std::string(kSurvey));
  // The link's target is relative to the folder the link is in. It lets a case name an answer file
  // by a path that looks like a harmless PDF.
  fs::create_symlink("S/data/PC-3A-01.ans", folder.path() / "linked.pdf");
  const std::vector<std::string> untouched = {"S/data/data0.txt", "S/data/PC-3A-01.ans", "S/集計結果.csv",
                                              "T/data/data0.txt"};
  std::vector<std::string> before;
  for (const std::string& file : untouched) before.push_back(folder.read(file));

  struct Case {
    std::vector<const char*> arguments;
    cli::Language language;
    std::string told;
  };
  // The check goes by the file meant, not by the spelling: through a link, through "T/../T", and
  // with "./o.pdf" equal to "o.pdf". new.ans does not exist yet, but would count as an answer file
  // once written. Messages quote paths as given, and a folder may be named by its data folder.
  const Case cases[] = {
      {{"--xlsx", "S/data/PC-3A-01.ans", "S"},
       cli::Language::English,
       "option '--xlsx': 'S/data/PC-3A-01.ans' is an answer file of folder 'S'; nothing was written"},
      {{"--xlsx", "S/data/PC-3A-01.ans", "S"},
       cli::Language::Japanese,
       "オプション '--xlsx': 'S/data/PC-3A-01.ans' はフォルダー 'S' の回答ファイルです。何も書き出しませんでした"},
      {{"--report", "linked.pdf", "S/data"},
       cli::Language::English,
       "option '--report': 'linked.pdf' is an answer file of folder 'S/data'; nothing was written"},
      {{"--xlsx=S/data/data0.txt", "S"},
       cli::Language::English,
       "option '--xlsx': 'S/data/data0.txt' is the survey definition of folder 'S'; nothing was written"},
      {{"--report", "S/集計結果.csv", "S"},
       cli::Language::Japanese,
       "オプション '--report': 'S/集計結果.csv' はフォルダー 'S' の集計結果ファイルです。何も書き出しませんでした"},
      {{"--combine", "--report", "T/../T/data/new.ans", "S", "T"},
       cli::Language::English,
       "option '--report': 'T/../T/data/new.ans' is an answer file of folder 'T'; nothing was written"},
      {{"--report", "o.pdf", "--xlsx", "./o.pdf", "S"},
       cli::Language::English,
       "options '--report' and '--xlsx' both name the file './o.pdf'; nothing was written"},
      {{"--report", "o.pdf", "--xlsx", "o.pdf", "S"},
       cli::Language::Japanese,
       "オプション '--report' と '--xlsx' に同じファイル 'o.pdf' が指定されています。何も書き出しませんでした"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    const ScriptRun run = TallyScript(c.arguments, "", c.language);
    // 2 stands for a wrong command line, against 1 for a folder or report that failed.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "torivo3-syuukei: " + c.told + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.reports.empty());
    for (std::size_t f = 0; f < untouched.size(); ++f) EXPECT_EQ(folder.read(untouched[f]), before[f]) << untouched[f];
    EXPECT_FALSE(folder.exists("T/集計結果.csv"));
    EXPECT_FALSE(folder.exists("o.pdf"));
    EXPECT_FALSE(folder.exists("T/data/new.ans"));
  }

  // A device takes both outputs, and a file beside the inputs is no input.
  const ScriptRun devices = TallyScript({"--report", "/dev/null", "--xlsx", "/dev/null", "S"});
  EXPECT_EQ(devices.exitCode, 0) << devices.err;
  // Lying in the data folder does not make a file an input: report.pdf is neither the definition
  // nor an .ans file.
  const ScriptRun beside = TallyScript({"--report", "S/data/report.pdf", "--xlsx", "S/集計表.xlsx", "S"});
  EXPECT_EQ(beside.exitCode, 0) << beside.err;
  EXPECT_EQ(beside.reports, std::vector<std::string>{"S/data/report.pdf"});
  EXPECT_TRUE(folder.exists("S/集計表.xlsx"));
}

}  // namespace
