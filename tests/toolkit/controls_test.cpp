// What a person's tools read rides on the controls as plain properties: a peer hears of each change once,
// and of nothing when a command sets what is already there.
#include "toolkit/controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::Aspect;

struct Heard : platform::ControlPeer {
  std::vector<Aspect> aspects;
  void controlChanged(Aspect aspect) override { aspects.push_back(aspect); }
};

struct Plain {
  platform::Window window{"Window", {0, 0, 200, 100}};
  platform::Label* label = window.make<platform::Label>("Label", &window, platform::Rect{}, platform::SizeMode::Auto);
  platform::ListBox* list = window.make<platform::ListBox>("List", &window, platform::Rect{});
};

platform::Bytes Shouted(std::string_view item) { return std::string(item) + "!"; }

TEST(ToolsProperties, EachChangeIsHeardOnceAndTheSameValueNotAtAll) {
  struct Case {
    const char* what;
    Aspect aspect;
    std::function<void(Plain&)> change;
  };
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
  plain.list->setItemHint(&Shouted);
  EXPECT_EQ(plain.list->itemHintOf(0), "a!");
  EXPECT_EQ(plain.list->itemHintOf(1), "bc!");
  EXPECT_THROW(plain.list->itemHintOf(2), std::out_of_range);
}

TEST(ForEachControl, VisitsEveryControlBeneathEachBeforeItsChildren) {
  platform::Window window{"Window", {}};
  auto* box = window.make<platform::GroupBox>("Box", &window, platform::Rect{});
  window.make<platform::Label>("Inner", box, platform::Rect{}, platform::SizeMode::Auto);
  window.make<platform::Button>("Button", &window, platform::Rect{});
  std::vector<std::string> visited;
  platform::ForEachControl(window, [&](platform::Control& control) { visited.push_back(control.name()); });
  EXPECT_EQ(visited, (std::vector<std::string>{"Box", "Inner", "Button"}));
}

}  // namespace
