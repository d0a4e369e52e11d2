/*
 * Builds survey folders from fixed texts and a random generator seeded with the file count, so
 * that one count gives the same bytes on each run. A single question table drives both the
 * definition file and the answer files, which keeps their numbering and choices in step.
 * GenerateDataSet writes its folder unconditionally; CachedDataSet wraps it and skips the work
 * when the marker of a finished run is there.
 */
#include "bench_data.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string_view>

namespace bench {

namespace {

// CP932 bytes of a few Japanese words, so that names and answers hold double-byte characters.
constexpr std::array<std::string_view, 8> kSurnames = {
    "\x8eR\x93\x63 \x91\xbe\x98Y",     // 山田 太郎
    "\x97\xe9\x96\xd8 \x89\xd4\x8eq",  // 鈴木 花子
    "\x8d\xb2\x93\xa1 \x88\xea\x98Y",  // 佐藤 一郎
    "\x93\x63\x92\x86 \x8d\x4b",       // 田中 幸
    "\x88\xc9\x93\xa1 \x90\x5e",       // 伊藤 真
    "\x93\x6e\x95\xd3 \x97\x49",       // 渡辺 翔
    "\x8f\xac\x97\xd1 \x97\x44",       // 小林 優
    "\x89\xc1\x93\xa1 \x8c\x62",       // 加藤 恵
};
// The empty entry makes about one free-text answer in six a blank line.
constexpr std::array<std::string_view, 6> kAnswers = {
    "",
    "\x93\xc1\x82\xc9\x82\xc8\x82\xb5",                                          // 特になし
    "\x82\xc6\x82\xc4\x82\xe0\x97\xc7\x82\xa9\x82\xc1\x82\xbd\x82\xc5\x82\xb7",  // とても良かったです
    "\x8e\x9f\x89\xf1\x82\xe0\x8e\x51\x89\xc1\x82\xb5\x82\xbd\x82\xa2\x82\xc5\x82\xb7\x81\x42"
    "\x8e\x9e\x8a\xd4\x82\xaa\x82\xe0\x82\xa4\x8f\xad\x82\xb5\x92\xb7\x82\xa2\x82\xc6\x8f\x95\x82\xa9"
    "\x82\xe8\x82\xdc\x82\xb7\x81\x42",  // 次回も参加したいです。時間がもう少し長いと助かります。
    "OK",
    "\x8e\x91\x97\xbf\x82\xaa\x8c\xa9\x82\xe2\x82\xb7\x82\xa9\x82\xc1\x82\xbd",  // 資料が見やすかった
};

// Ten questions: kind and number of choices (0 for free text).
struct Question {
  char kind;
  int choices;
};
constexpr std::array<Question, 10> kQuestions = {
    {{'R', 4}, {'C', 5}, {'T', 0}, {'R', 3}, {'C', 4}, {'T', 0}, {'R', 5}, {'C', 3}, {'T', 0}, {'R', 2}}};

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode keeps the CP932 bytes and the \r\n endings exactly as the caller built them.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Definition() {
  std::string d = "\x8eu\x8d\xc0\x83\x41\x83\x93\x83\x50\x81\x5b\x83\x67\r\n";  // 講座アンケート
  d += "Please answer every question\r\n\r\n";
  for (std::size_t q = 0; q < kQuestions.size(); ++q) {
    d += std::string("[") + kQuestions[q].kind + "]Question " + std::to_string(q + 1) + "\r\n";
    for (int j = 1; j <= kQuestions[q].choices; ++j) d += "Choice " + std::to_string(j) + "\r\n";
    d += "\r\n";
  }
  return d;
}

// The generator is shared by all files of a set, so one draw more or less here shifts the values
// drawn for later files.
std::string AnswerFile(std::size_t index, std::mt19937& random) {
  std::string a = "PC-" + std::to_string(10000 + index) + "\r\n";
  a += std::string(kSurnames[random() % kSurnames.size()]) + "\r\n";
  for (std::size_t q = 0; q < kQuestions.size(); ++q) {
    const Question& question = kQuestions[q];
    a += "[Q" + std::to_string(q + 1) + question.kind + "]\r\n";
    if (question.kind == 'T') {
      a += std::string(kAnswers[random() % kAnswers.size()]) + "\r\n";
      // Free text has 0 choices, so it must leave before the modulo below, which would divide by
      // zero.
      continue;
    }
    const int picked = static_cast<int>(random() % static_cast<unsigned>(question.choices));
    for (int j = 0; j < question.choices; ++j) {
      // For 'R' exactly one line is 1: picked 2 of 4 choices gives 0, 0, 1, 0. For 'C' each choice
      // is drawn on its own, on about once in three, so none or several may be on.
      const bool on = question.kind == 'R' ? j == picked : (random() % 3 == 0);
      a += on ? "1\r\n" : "0\r\n";
    }
  }
  a += "[END]\r\n";
  return a;
}

}  // namespace

DataSet GenerateDataSet(const std::filesystem::path& root, std::size_t files) {
  DataSet set;
  set.files = files;
  set.startFolder = root / ("start-" + std::to_string(files));
  const std::filesystem::path data = set.startFolder / "data";
  std::filesystem::create_directories(data);
  WriteFile(data / "data0.txt", Definition());
  std::mt19937 random(static_cast<std::mt19937::result_type>(files));
  char name[32];
  for (std::size_t i = 0; i < files; ++i) {
    const std::string contents = AnswerFile(i, random);
    // Six padded digits make the names sort by index up to 999999; the longest 64-bit index still
    // fits the buffer.
    std::snprintf(name, sizeof name, "PC-%06zu.ans", i);
    WriteFile(data / name, contents);
    set.answerBytes += contents.size();
  }
  return set;
}

std::filesystem::path DefaultCacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0') {
    return std::filesystem::path(cache) / "torivo3-bench";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/tmp") / ".cache" / "torivo3-bench";
}

// A data set counts as generated once its marker, holding the answer files' total size, is written last:
// an interrupted generation is started over.
DataSet CachedDataSet(const std::filesystem::path& root, std::size_t files) {
  const std::filesystem::path start = root / ("start-" + std::to_string(files));
  const std::filesystem::path marker = start / "generated";
  DataSet set;
  std::ifstream markerIn(marker);
  // A missing, empty or non-numeric marker fails the extraction and leads to generating anew. A
  // changed question table goes unnoticed: a marked folder is reused until it is deleted.
  if (markerIn >> set.answerBytes) {
    set.startFolder = start;
    set.files = files;
    return set;
  }
  std::fprintf(stderr, "generating %zu answer files in %s\n", files, start.c_str());
  // Leftovers of an interrupted run must go first, as GenerateDataSet clears nothing itself.
  std::filesystem::remove_all(start);
  set = GenerateDataSet(root, files);
  std::ofstream(marker) << set.answerBytes << '\n';
  return set;
}

}  // namespace bench
