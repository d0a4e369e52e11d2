// The working directory carries nothing between the commands' steps: a tally reads the answer files of the
// folder it listed and writes the results file into its own start folder, wherever the working directory
// is meanwhile. So two windows on two folders in one process may even tally inside each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "robustness/program_in_folder.h"
#include "support/change_hook.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using robustness::Count;
using robustness::ProgramInFolder;
using robustness::Summary;
using Names = std::vector<std::string>;

// Right after the listing (the summary is set then) the working directory moves to an unrelated folder
// that holds answer files of the same names: the tally still counts its own, writes into its start folder
// the results file a tally without the move writes, and leaves the unrelated folder as it was.
TEST(WorkingDirectory, MovedAfterTheListingTheTallyKeepsToItsOwnFolders) {
  testing_support::ScratchFolder scratch;
  const fs::path elsewhere = scratch.path() / "elsewhere";
  for (const char* name : {"a.ans", "b.ans"}) {
    robustness::WriteBytes(elsewhere / "data" / name, "PC-X\nN\n[Q1R]\n0\n0\n9\n");
  }
  ProgramInFolder program(scratch.path() / "start");
  program.answer("a.ans", "PC-A\nN\n[Q1R]\n1\n0\n0\n");
  program.answer("b.ans", "PC-B\nN\n[Q1R]\n0\n1\n0\n");
  {
    bool moved = false;
    testing_support::ChangeHook hook(*program.form().LblSum, [&](toolkit::Control&, toolkit::Aspect) {
      if (!std::exchange(moved, true)) fs::current_path(elsewhere / "data");
    });
    ASSERT_EQ(program.tally(), "");
    ASSERT_TRUE(moved);
  }
  EXPECT_EQ(program.shownCount(1, 1), Count(1));
  EXPECT_EQ(program.shownCount(1, 2), Count(1));
  EXPECT_EQ(program.shownCount(1, 3), "");
  EXPECT_EQ(program.cell(1, 0), "PC-B");
  EXPECT_TRUE(program.strays().empty());
  EXPECT_EQ(testing_support::SortedEntries(elsewhere), Names{"data"});
  EXPECT_EQ(testing_support::SortedEntries(elsewhere / "data"), (Names{"a.ans", "b.ans"}));
  EXPECT_EQ(fs::current_path(), fs::canonical(program.start()));  // the tally returns to the start folder

  const std::string moved = program.results();
  ASSERT_EQ(program.tally(), "");
  EXPECT_EQ(program.results(), moved);
}

// Two programs on two start folders whose answer files share their names. One tallies right inside the
// other's run, between its listing and its reading, either way round; then each tallies alone. Each gives
// the same results file and summary both times.
TEST(WorkingDirectory, TwoProgramsOnTwoFoldersTallyInsideEachOther) {
  for (const bool firstOutside : {true, false}) {
    SCOPED_TRACE(firstOutside ? "the second inside the first" : "the first inside the second");
    testing_support::ScratchFolder scratch;
    ProgramInFolder first(scratch.path() / "first");
    first.answer("1.ans", "PC-1\nN\n[Q1R]\n1\n0\n0\n[Q2T]\nfirst\n");
    first.answer("2.ans", "PC-2\nN\n[Q1R]\n0\n1\n0\n");
    ProgramInFolder second(scratch.path() / "second", "T\nD\n\n[C]Other\nX\nY\n");
    second.answer("1.ans", "PC-S1\nM\n[Q1C]\n1\n1\n");
    second.answer("2.ans", "PC-S2\nM\n[Q1C]\n0\n1\n");
    second.answer("3.ans", "PC-S3\nM\n[Q1C]\n1\n0\n");
    ProgramInFolder& outer = firstOutside ? first : second;
    ProgramInFolder& inner = firstOutside ? second : first;
    {
      bool ran = false;
      std::string innerBox = "not run";
      testing_support::ChangeHook hook(*outer.form().LblSum, [&](toolkit::Control&, toolkit::Aspect) {
        if (!std::exchange(ran, true)) innerBox = inner.tally();
      });
      EXPECT_EQ(outer.tally(), "");
      EXPECT_EQ(innerBox, "");
    }
    EXPECT_EQ(first.form().LblSum->text(), Summary(2));
    EXPECT_EQ(second.form().LblSum->text(), Summary(3));
    EXPECT_TRUE(first.strays().empty());
    EXPECT_TRUE(second.strays().empty());
    const std::string firstTogether = first.results(), secondTogether = second.results();

    ASSERT_EQ(first.tally(), "");
    ASSERT_EQ(second.tally(), "");
    EXPECT_EQ(first.results(), firstTogether);
    EXPECT_EQ(second.results(), secondTogether);
    EXPECT_NE(firstTogether, secondTogether);
  }
}

}  // namespace
