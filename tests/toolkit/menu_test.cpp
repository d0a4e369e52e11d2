// The headless menu: a greyed-out item does nothing, however it is chosen, and its peer hears only of real
// changes.
#include "toolkit/menu.h"

#include <gtest/gtest.h>

namespace {

struct CountingPeer : toolkit::MenuPeer {
  int changes = 0;
  void menuChanged() override { ++changes; }
};

TEST(Menu, AGreyedOutItemDoesNothingAndThePeerHearsOfEachChange) {
  toolkit::Menu menu;
  CountingPeer peer;
  menu.setPeer(&peer);
  int chosen = 0;
  const std::size_t item = menu.add("Print", "Ctrl+P", [&] { ++chosen; });
  EXPECT_EQ(peer.changes, 1);
  EXPECT_TRUE(menu.item(item).enabled);
  EXPECT_TRUE(menu.choose(item));
  EXPECT_EQ(chosen, 1);

  menu.setEnabled(item, false);
  menu.setEnabled(item, false);  // no change: the peer is not told again
  EXPECT_EQ(peer.changes, 2);
  EXPECT_FALSE(menu.choose(item));
  EXPECT_EQ(chosen, 1);

  menu.setEnabled(item, true);
  EXPECT_EQ(peer.changes, 3);
  EXPECT_TRUE(menu.choose(item));
  EXPECT_EQ(chosen, 2);
}

TEST(Menu, ACheckItemShowsWhatItsHandlerSets) {
  toolkit::Menu menu;
  CountingPeer peer;
  menu.setPeer(&peer);
  menu.add("Print", "", [] {});
  const std::size_t item = menu.addCheck("Follow", "Ctrl+L", [&] { menu.setChecked(item, !menu.item(item).checked); });
  EXPECT_EQ(peer.changes, 2);
  EXPECT_FALSE(menu.item(0).checkable);
  EXPECT_TRUE(menu.item(item).checkable);
  EXPECT_FALSE(menu.item(item).checked);
  EXPECT_TRUE(menu.item(item).enabled);

  EXPECT_TRUE(menu.choose(item));
  EXPECT_TRUE(menu.item(item).checked);
  EXPECT_EQ(peer.changes, 3);
  menu.setChecked(item, true);  // no change: the peer is not told again
  EXPECT_EQ(peer.changes, 3);
  EXPECT_TRUE(menu.choose(item));
  EXPECT_FALSE(menu.item(item).checked);
  EXPECT_EQ(peer.changes, 4);
}

}  // namespace
