#include "base/text_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(TextList, KeepsEveryTextIncludingEmptyOnesInOrder) {
  const std::vector<std::string> texts = {"", "one", "", std::string(100000, 'x'), std::string("\0z", 2), "last"};
  base::TextList list;
  for (const std::string& text : texts) list.push_back(text);
  ASSERT_EQ(list.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(list[i], texts[i]) << i;
  EXPECT_EQ(list.toVector(), texts);
  list.clear();
  EXPECT_TRUE(list.empty());
  list.push_back("again");
  EXPECT_EQ(list.toVector(), std::vector<std::string>{"again"});
}

// Many short texts fill several blocks; none is overwritten by a later one.
TEST(TextList, ShortTextsPastOneBlockStayIntact) {
  base::TextList list;
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) texts.push_back("answer " + std::to_string(i));
  for (const std::string& text : texts) list.push_back(text);
  EXPECT_EQ(list.toVector(), texts);
}

// A lent text is the lender's own bytes, kept as long as a list holds them.
TEST(TextList, LentTextIsNotCopiedAndOutlivesItsLender) {
  auto kept = std::make_shared<std::string>("lent answer");
  const char* bytes = kept->data();
  base::TextList list;
  list.push_back("copied");
  list.push_back(*kept, kept);
  std::weak_ptr<std::string> lender = kept;
  kept.reset();
  ASSERT_FALSE(lender.expired());
  EXPECT_EQ(list[1].data(), bytes);
  EXPECT_EQ(list.toVector(), (std::vector<std::string>{"copied", "lent answer"}));
  list.clear();
  EXPECT_TRUE(lender.expired());
}

// A copy shares the texts, and what either list adds later stays out of the other.
TEST(TextList, CopiesShareTextsAndGrowApart) {
  base::TextList original;
  original.push_back("first");
  base::TextList copy = original;
  EXPECT_EQ(copy[0].data(), original[0].data());
  original.push_back("original's");
  copy.push_back("copy's");
  base::TextList moved = std::move(copy);
  moved.push_back("moved's");
  EXPECT_EQ(original.toVector(), (std::vector<std::string>{"first", "original's"}));
  EXPECT_EQ(moved.toVector(), (std::vector<std::string>{"first", "copy's", "moved's"}));
}

}  // namespace
