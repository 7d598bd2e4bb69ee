#include "net/catalogue/gallery_tabs.h"

#include <gmock/gmock.h>

#include "app/state/game_prefs.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

std::string Shown(const GalleryTabs& tabs) {
  std::string names;
  for (const PictureClass& tab : tabs.GetAllPicClass()) names += tab.name + ";";
  return names;
}

TEST(GalleryTabs, TheServersTabsReplaceTheDefaultsAndBadEntriesAreSkipped) {
  const TestPhone phone;
  GamePrefs::SetString("__CustomClassListPrefKey", "{damaged");
  GalleryTabs tabs;
  tabs.Load();
  EXPECT_EQ(Shown(tabs), "All Puzzles;Multi-shaped Puzzles;Animals;Flowers;Travel;Places;");

  tabs.ApplyRemoteConfig("Cats,106||Zero,0|NoComma|A,B,7|Again,106|Owls,, 59", "59,x,,0,7,106");
  EXPECT_EQ(Shown(tabs), "Owls;All Puzzles;Cats;");
  tabs.ApplyRemoteConfig("", ",");
  EXPECT_EQ(Shown(tabs), "Owls;All Puzzles;Cats;");
  EXPECT_EQ(tabs.GetPicClassById(6)->name, "Food");
}

TEST(GalleryTabs, ACustomOrderFollowsWhatTheServerAddsAndRemoves) {
  const TestPhone phone;
  GalleryTabs before;
  before.ApplyRemoteConfig("Animals,2|Flowers,11|Food,6", "2,11,6");
  EXPECT_FALSE(before.SaveCustomClassList({{6}, {2}}));
  EXPECT_TRUE(before.SaveCustomClassList({{6}, {2}, {11}}));

  GalleryTabs tabs;
  tabs.Load();
  EXPECT_EQ(Shown(tabs), "Food;Animals;Flowers;");
  tabs.ApplyRemoteConfig("Flowers,11|Nature,5|Food,6", "0,11,5,6");
  EXPECT_EQ(Shown(tabs), "All Puzzles;Food;Nature;Flowers;");
}

}  // namespace
}  // namespace hueloom::test
