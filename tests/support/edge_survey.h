#pragma once
// Test helper: a survey whose answer files reach every edge of what a tally shows, as readable UTF-8 (turn
// it into CP932 with Sjis). Question 1 one choice of three, whose files also give values for rows 4 and 5;
// 2 free text; 3 several choices of two, where a total of 1 - 1 shows nothing; 4 a choice question that no
// file has a section for; 5 free text that files answer with a choice section; 6 a choice question with no
// choices.
#include <string>
#include <vector>

namespace testing_support {

constexpr const char* kEdgeSurvey =
    "題名\n説明\n\n[R]味は？\nよい\nふつう\nわるい\n\n[T]ひとこと\n[C]好きなものは？\nカレー\nうどん\n\n"
    "[R]量は？\n多い\n少ない\n\n[T]ご意見\n[C]\n\n";
inline const std::vector<std::string> kEdgeFiles = {
    "PC1\n甲\n[Q1R]\n1\n0\n0\n0\n1\n[Q2T]\nおかわり\n[Q3C]\n1\n1\n[Q4R]\n[Q5C]\n1\n[END]\n",
    "PC2\n乙\n[Q1R]\n0\n2\n0\n0\n0\n[Q2T]\n\n[Q3C]\n-1\n1\n[Q4R]\n[Q5C]\n1\n[END]\n",
    "PC3\n丙\n[Q1R]\n0\n1\n0\n0\n0\n[Q2T]\nおかわり\n[Q3C]\n0\n0\n[END]\n",
};

}  // namespace testing_support
