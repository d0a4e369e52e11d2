// What a person's tools read rides on the controls as plain properties: a peer hears of each change once,
// and of nothing when a command sets what is already there.
#include "toolkit/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using toolkit::Aspect;

// Keeps repeats and order, so comparing the whole vector checks both which aspect was announced
// and how often.
struct Heard : toolkit::ControlPeer {
  std::vector<Aspect> aspects;
  void controlChanged(Aspect aspect) override { aspects.push_back(aspect); }
};

// The window must stay the first member: members are initialised in declaration order, and the
// other two initialisers call make on it.
struct Plain {
  toolkit::Window window{"Window", {0, 0, 200, 100}};
  toolkit::Label* label = window.make<toolkit::Label>("Label", &window, toolkit::Rect{}, toolkit::SizeMode::Auto);
  toolkit::ListBox* list = window.make<toolkit::ListBox>("List", &window, toolkit::Rect{});
};

base::Bytes Shouted(std::string_view item) { return std::string(item) + "!"; }

TEST(ToolsProperties, EachChangeIsHeardOnceAndTheSameValueNotAtAll) {
  struct Case {
    const char* what;
    Aspect aspect;
    std::function<void(Plain&)> change;
  };
  // Each change must differ from the state a new control starts in, or nothing would be heard the
  // first time. Controls start out offered, for example, so that case sets false, and the orders
  // put the list before the label, the reverse of how they were made.
  const Case cases[] = {
      {"hint", Aspect::Hint, [](Plain& p) { p.label->setHint("tip"); }},
      {"name", Aspect::Accessibility, [](Plain& p) { p.label->setAccessibleName("name"); }},
      {"description", Aspect::Accessibility, [](Plain& p) { p.label->setAccessibleDescription("more"); }},
      {"not offered", Aspect::Accessibility, [](Plain& p) { p.label->setOffered(false); }},
      {"reading order", Aspect::Order,
       [](Plain& p) {
         p.window.setReadingOrder({p.list, p.label});
       }},
      {"focus order", Aspect::Order, [](Plain& p) { p.window.setFocusOrder({p.list}); }},
      {"stacking order", Aspect::Order,
       [](Plain& p) {
         p.window.setStackingOrder({p.list, p.label});
       }},
      {"item rule", Aspect::Hint, [](Plain& p) { p.list->setItemHint(&Shouted); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Plain plain;
    Heard heard;
    // All three controls report to the same peer, so an extra notice from a control other than the
    // changed one would also fail the test. The peer is attached after construction, which keeps
    // the making of the controls out of the record.
    plain.label->setPeer(&heard);
    plain.list->setPeer(&heard);
    plain.window.setPeer(&heard);
    c.change(plain);
    EXPECT_EQ(heard.aspects, std::vector<Aspect>{c.aspect});
    c.change(plain);  // as a command that ends with nothing changed sets them all again
    EXPECT_EQ(heard.aspects.size(), 1u);
  }
}

TEST(ToolsProperties, OfferedUntilTheWindowSaysOtherwiseAndNoHintUntilItGivesOne) {
  Plain plain;
  EXPECT_TRUE(plain.label->offered());
  EXPECT_EQ(plain.label->hint(), "");
  plain.list->add("a");
  plain.list->add("bc");
  EXPECT_EQ(plain.list->itemHintOf(1), "");  // no rule: no item has one
  // The rule is set after the items were added and still covers them: "a" gives "a!" and "bc"
  // gives "bc!". Having a rule does not relax the range check, so index 2 of a two-item list
  // throws.
  plain.list->setItemHint(&Shouted);
  EXPECT_EQ(plain.list->itemHintOf(0), "a!");
  EXPECT_EQ(plain.list->itemHintOf(1), "bc!");
  EXPECT_THROW(plain.list->itemHintOf(2), std::out_of_range);
}

TEST(ForEachControl, VisitsEveryControlBeneathEachBeforeItsChildren) {
  toolkit::Window window{"Window", {}};
  auto* box = window.make<toolkit::GroupBox>("Box", &window, toolkit::Rect{});
  window.make<toolkit::Label>("Inner", box, toolkit::Rect{}, toolkit::SizeMode::Auto);
  window.make<toolkit::Button>("Button", &window, toolkit::Rect{});
  std::vector<std::string> visited;
  // The window passed in is not visited itself. "Inner" comes before "Button" because the walk
  // finishes the children of "Box" before it moves on to the next sibling.
  toolkit::ForEachControl(window, [&](toolkit::Control& control) { visited.push_back(control.name()); });
  EXPECT_EQ(visited, (std::vector<std::string>{"Box", "Inner", "Button"}));
}

}  // namespace
