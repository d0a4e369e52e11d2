// The window through Qt's accessibility, as a screen reader gets it: after a tally every control a user can
// see tells what it shows, once and in the order the screen shows it, nothing hidden is offered, and the
// names follow the next tally and the views. The backend only mirrors what the controls carry.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "support/lunch_survey.h"
#include "window_fixture.h"

using testing_support::WindowFixture;

namespace {

struct Node {
  int depth;
  QAccessible::Role role;
  std::string name;
  std::string description;
};

// The tree below the window, depth first; every child must know its parent and its place.
void Walk(QAccessibleInterface* node, int depth, std::vector<Node>& out) {
  out.push_back({depth, node->role(), node->text(QAccessible::Name).toStdString(),
                 node->text(QAccessible::Description).toStdString()});
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), node) << child->text(QAccessible::Name).toStdString();
    EXPECT_EQ(node->indexOfChild(child), i);
    EXPECT_FALSE(child->state().invisible) << child->text(QAccessible::Name).toStdString();
    Walk(child, depth + 1, out);
  }
}

std::vector<Node> Tree(qt::FormView& view) {
  view.flush();
  std::vector<Node> nodes;
  Walk(QAccessible::queryAccessibleInterface(view.window()), 0, nodes);
  return nodes;
}

std::vector<Node> Tree(WindowFixture& window) { return Tree(*window.view); }

// The names of the children of the first node with that role and name, or nothing when there is none.
std::vector<std::string> ChildrenOf(const std::vector<Node>& tree, QAccessible::Role role, const std::string& name) {
  for (std::size_t i = 0; i < tree.size(); ++i) {
    if (tree[i].role != role || tree[i].name != name) continue;
    std::vector<std::string> children;
    for (std::size_t j = i + 1; j < tree.size() && tree[j].depth > tree[i].depth; ++j) {
      if (tree[j].depth == tree[i].depth + 1) children.push_back(tree[j].name);
    }
    return children;
  }
  return {};
}

std::size_t Count(const std::vector<Node>& tree, const std::string& name) {
  return static_cast<std::size_t>(
      std::count_if(tree.begin(), tree.end(), [&](const Node& n) { return n.name == name; }));
}

using Names = std::vector<std::string>;

class AccessibleTree : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &window.start(testing_support::LunchSurvey());
    testing_support::WriteEightLunchAnswers(window.fixture.folder);
    form->Button1->click();
  }
  WindowFixture window;
  window::TForm1* form = nullptr;
};

TEST_F(AccessibleTree, AfterATallyEveryVisibleControlTellsWhatItShows) {
  const std::vector<Node> tree = Tree(window);
  for (const Node& node : tree) EXPECT_FALSE(node.name.empty()) << "a nameless node of role " << node.role;
  EXPECT_EQ(tree[0].role, QAccessible::Window);
  EXPECT_EQ(tree[0].name, "Torivo 3　集計の表示");
  for (const char* header : {"給食アンケート", "今月の給食について", "8人のデータを集計しました", "アンケート集計",
                             "データの消去", "１問ごと拡大表示"}) {
    EXPECT_EQ(Count(tree, header), 1u) << header;
  }
  // The window as the screen shows it: the header, the buttons left to right, the panels.
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Window, "Torivo 3　集計の表示"),
            (Names{"給食アンケート", "今月の給食について", "8人のデータを集計しました", "１問ごと拡大表示",
                   "アンケート集計", "データの消去", "給食はおいしいですか？", "ひとことどうぞ", "好きな献立は？"}));
  // The question, then each row once: its choice label tells the count, which the count and bar do not repeat.
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Grouping, "給食はおいしいですか？"),
            (Names{"給食はおいしいですか？", "とてもおいしい 3人", "おいしい 5人", "ふつう", "おいしくない"}));
  // The free-text panel: its question and its list; the rows beneath the list are not offered.
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Grouping, "ひとことどうぞ"), (Names{"ひとことどうぞ", "ひとことどうぞ"}));
  EXPECT_EQ(ChildrenOf(tree, QAccessible::List, "ひとことどうぞ"), Names(4, "おかわりしたい"));
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Grouping, "好きな献立は？"),
            (Names{"好きな献立は？", "カレー 8人", "うどん 3人"}));
  // Hidden: the previous and next buttons, the enlarged panel, the panels of no question.
  for (const char* hidden : {"前へ", "次へ", "Button6"}) EXPECT_EQ(Count(tree, hidden), 0u) << hidden;
  EXPECT_EQ(std::count_if(tree.begin(), tree.end(), [](const Node& n) { return n.role == QAccessible::Grouping; }), 3);
  // A row's description is its tooltip, with the share.
  const auto row = std::find_if(tree.begin(), tree.end(), [](const Node& n) { return n.name == "とてもおいしい 3人"; });
  EXPECT_EQ(row->description, "とてもおいしい：3人／8人（37.5%）");
}

TEST_F(AccessibleTree, NamesFollowASecondTallyAndTheEnlargedView) {
  std::filesystem::remove(window.fixture.folder.path() / "data/0.ans");
  std::filesystem::remove(window.fixture.folder.path() / "data/1.ans");
  form->Button1->click();
  std::vector<Node> tree = Tree(window);
  EXPECT_EQ(Count(tree, "6人のデータを集計しました"), 1u);
  EXPECT_EQ(Count(tree, "8人のデータを集計しました"), 0u);
  EXPECT_EQ(Count(tree, "とてもおいしい 1人"), 1u);
  EXPECT_EQ(Count(tree, "とてもおいしい 3人"), 0u);
  EXPECT_EQ(ChildrenOf(tree, QAccessible::List, "ひとことどうぞ"), Names(3, "おかわりしたい"));

  form->Button3->click();
  tree = Tree(window);
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Grouping, "第1問目 給食はおいしいですか？"),
            (Names{"給食はおいしいですか？", "とてもおいしい 1人", "おいしい 5人", "ふつう", "おいしくない"}));
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Window, "Torivo 3　集計の表示"),
            (Names{"給食アンケート", "今月の給食について", "6人のデータを集計しました", "前へ", "次へ", "一覧表示",
                   "アンケート集計", "データの消去", "第1問目 給食はおいしいですか？"}));
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Grouping, "給食はおいしいですか？"), Names{});  // the overview is hidden
  EXPECT_EQ(Count(tree, "前へ"), 1u);
  EXPECT_EQ(Count(tree, "次へ"), 1u);

  form->Button5->click();
  tree = Tree(window);
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Grouping, "第2問目 ひとことどうぞ"),
            (Names{"ひとことどうぞ", "ひとことどうぞ"}));
  EXPECT_EQ(ChildrenOf(tree, QAccessible::List, "ひとことどうぞ"), Names(3, "おかわりしたい"));
  EXPECT_EQ(Count(tree, "とてもおいしい 1人"), 0u);  // the list covers the rows
}

// Any toolkit window, not only the program's: the tree is what its controls carry, and follows them.
TEST(AccessibleMirror, FollowsWhatTheControlsCarry) {
  toolkit::Window window("Plain", {0, 0, 300, 200});
  window.setText("Plain");
  auto* box = window.make<toolkit::GroupBox>("Box", &window, toolkit::Rect{0, 0, 300, 200});
  auto label = [&](const char* name, int top) {
    auto* made = window.make<toolkit::Label>(name, box, toolkit::Rect{8, top, 100, 15}, toolkit::SizeMode::Auto);
    made->setText(name);
    made->setAccessibleName(std::string("told ") + name);
    return made;
  };
  toolkit::Label* first = label("first", 8);
  toolkit::Label* second = label("second", 32);
  toolkit::Label* third = label("third", 56);
  box->setAccessibleName("box");
  third->setOffered(false);
  first->setHint("whole first");
  first->setAccessibleDescription("more of first");
  qt::FlushQueue queue;
  qt::FormView view(window, queue);
  view.open();

  std::vector<Node> tree = Tree(view);
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Window, "Plain"), Names{"box"});
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Grouping, "box"), (Names{"told first", "told second"}));
  EXPECT_EQ(tree[2].description, "more of first");
  EXPECT_EQ(view.widgetOf(first)->toolTip(), QString("whole first"));

  box->setReadingOrder({third, second});  // one left out follows
  third->setOffered(true);
  first->setHint({});
  first->setAccessibleName("renamed");
  tree = Tree(view);
  EXPECT_EQ(ChildrenOf(tree, QAccessible::Grouping, "box"), (Names{"told third", "told second", "renamed"}));
  EXPECT_EQ(view.widgetOf(first)->toolTip(), QString());
}

}  // namespace
