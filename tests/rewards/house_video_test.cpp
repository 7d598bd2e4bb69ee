/*
 * Checks which house video clips are offered and in what order. A test feeds a config made of
 * Entry texts to the proxy, with clips already on disk or left to be fetched, and then pops the
 * ready ones until none remain. Readiness depends on the config, the clip's name and its file;
 * order depends on whether the advertised app is installed.
 */
#include <fmt/format.h>

#include "app/startup/data_manager.h"
#include "app/storage/path_define.h"
#include "engine/storage/settings.h"
#include "rewards/house_video/inner_video_data_proxy.h"
#include "support/wand_test.h"

namespace hueloom::test {
namespace {

using Names = std::vector<std::string>;

// The clips are pasted in as they are, so the caller passes them already quoted and separated by
// commas.
std::string Entry(std::string_view package, std::string_view clips) {
  return fmt::format(R"({{"package_name": "{0}", "attribution_url": "https://{0}", )"
                     R"("reward_video_resource_name": [{1}]}})",
                     package, clips);
}

class HouseVideos : public testing::Test {
 protected:
  static void List(const Names& entries) {
    DataManager::Instance()->innerVideoDataProxy()->UpdateConfig(
        fmt::format("[{}]", fmt::join(entries, ",")));
    RunSeconds(1);
  }

  static void PutOnDisk(const Names& names) {
    for (const std::string& name : names) {
      // The name follows the folder path directly, so that path has to end in a separator.
      WriteFileSafely(PathDefine::InnerVideoFolderPath() + name + ".mp4", ToBytes("clip"));
    }
  }

  // Popping takes a clip off the queue, so nothing is ready afterwards.
  static Names TakeAll() {
    Names names;
    while (const auto clip = DataHelper::PopReadyInnerVideoInfo()) names.push_back(clip->videoFileName);
    return names;
  }

  ScriptedNative native;
  ReturningPlayer player;
  const std::string pro = Settings::GetString("native.proEditionPackage");
  const std::string social = Settings::GetString("native.socialAppPackage");
};

TEST_F(HouseVideos, ClipsForAppsThatThePlayerLacksComeFirstAndRotate) {
  native.On("IsInstallApp",
            [&](const NativeArgs& args) { return NativeValue(args.at(0) == NativeValue(social)); });
  PutOnDisk({"s", "a", "b", "unknown", "again"});
  List({Entry(social, R"("s")"), Entry("other.app", R"("unknown")"), Entry(pro, R"("a", "s", "b")"),
        Entry(pro, R"("again")")});
  // The clip of the unrecognised app and the one from the second entry for the same package are
  // deleted, while s, listed twice, is offered once.
  EXPECT_EQ(ListFiles(PathDefine::InnerVideoFolderPath()), Names({"a.mp4", "b.mp4", "s.mp4"}));

  // The clip popped here is a. Once watched it goes behind b but stays ahead of s, whose app is
  // installed: b, a, s.
  DataHelper::OnWatchInnerVideoFinish(DataHelper::PopReadyInnerVideoInfo()->videoFileName);
  EXPECT_EQ(TakeAll(), Names({"b", "a", "s"}));
  EXPECT_FALSE(DataHelper::HasReadyInnerVideo());
}

TEST_F(HouseVideos, OnlyPlainNamesThatTheServerHasBecomeReady) {
  List({});
  // This file really exists, one level above the clip folder, so the name is turned down for its
  // form and not for a missing file.
  PutOnDisk({"../outside"});
  List({Entry(pro,
              R"("../outside", "../inner_video_ads/balloon_morning", "", "missing", "balloon_morning")")});
  ASSERT_TRUE(RunUntil(DataHelper::HasReadyInnerVideo));
  EXPECT_EQ(TakeAll(), Names({"balloon_morning"}));
  player.errors.Take();
}

TEST_F(HouseVideos, AClipThatCannotBeSavedIsNotReady) {
  List({});
  // Only clips fail to be written; other files are saved as usual.
  SetWriteFaultHook([](const std::string& path) { return path.ends_with(".mp4") ? EIO : 0; });
  List({Entry(pro, R"("balloon_morning")")});
  EXPECT_FALSE(DataHelper::HasReadyInnerVideo());
  player.errors.Take();
}

TEST(HouseVideosOnIos, AreNeverOffered) {
  ReturningPlayer player({.platform = RuntimePlatform::Ios});
  // Without this check the next one could pass merely because no config had arrived yet.
  EXPECT_TRUE(DataHelper::HaveFreeWand()) << "the server has answered";
  EXPECT_FALSE(DataHelper::HasReadyInnerVideo());
}

}  // namespace
}  // namespace hueloom::test
