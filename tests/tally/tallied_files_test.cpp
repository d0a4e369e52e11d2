/*
 * Checks that a file counts as unchanged under its exact name and with the stamp last added for
 * it, and not otherwise.
 */
#include "tally/tallied_files.h"

#include <gtest/gtest.h>

namespace {

TEST(TalliedFiles, KnowsEachNameWithItsLatestStamp) {
  const platform::FileStamp first{10, 1, 2}, second{11, 1, 2}, other{10, 1, 3};
  tally::TalliedFiles files;
  files.add("b.ans", first);
  files.add("a.ans", first);
  // Differs from b.ans in case only, yet is a file of its own with its own stamp.
  files.add("B.ans", other);
  EXPECT_TRUE(files.unchangedSince("a.ans", first));
  EXPECT_TRUE(files.unchangedSince("B.ans", other));
  EXPECT_FALSE(files.unchangedSince("b.ans", other));  // a stamp of another file
  EXPECT_FALSE(files.unchangedSince("c.ans", first));  // never read
  EXPECT_FALSE(files.unchangedSince("a.an", first));
  files.add("a.ans", second);  // read again
  EXPECT_FALSE(files.unchangedSince("a.ans", first));
  EXPECT_TRUE(files.unchangedSince("a.ans", second));
}

}  // namespace
