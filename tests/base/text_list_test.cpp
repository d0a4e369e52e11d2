#include "base/text_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextList, KeepsEveryTextIncludingEmptyOnesInOrder) {
  const std::vector<std::string> texts = {"", "one", "", std::string(100000, 'x'), std::string("\0z", 2), "last"};
  platform::TextList list;
  for (const std::string& text : texts) list.push_back(text);
  ASSERT_EQ(list.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(list[i], texts[i]) << i;
  EXPECT_EQ(list.toVector(), texts);
  list.clear();
  EXPECT_TRUE(list.empty());
  list.push_back("again");
  EXPECT_EQ(list.toVector(), std::vector<std::string>{"again"});
}

}  // namespace
