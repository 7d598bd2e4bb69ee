/*
 * Runs whole launches of the game offline and checks the order of loading, what is saved on
 * leaving, and how pausing acts on game time. Driver starts the game, frames are run until a
 * condition holds, and listeners on the GameResponse events record what happened. Saving is judged
 * by the files and the preferences database on disk. The pause tests need no Driver: they set up a
 * phone for one platform and act on GameSystem directly.
 */
#include "app/events/game_response.h"
#include "app/files/file_writer.h"
#include "app/launch/panel_enter_game.h"
#include "app/startup/data_manager.h"
#include "app/startup/game_system.h"
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "desktop/data_folder_lock.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/driver.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

Options Offline(RuntimePlatform platform = RuntimePlatform::Android) {
  Options options;
  options.offline = true;
  options.platform = platform;
  return options;
}

void RunUntilLoaded() {
  // A fatal assertion leaves only this helper, so after a timeout the calling test still goes on
  // to its own checks.
  ASSERT_TRUE(RunUntil([] { return GlobalData::dataInitFinished; }));
}

int StoredInt(const char* key) {
  // The database is opened again so that the value comes from the stored file.
  Preferences::Open(TempDir() / "data/preferences.db");
  return Preferences::GetInt(key);
}

TEST(Lifecycle, TheSloganComesFirstAndThenTheLoadingSequence) {
  // Declared before the game so that it is destroyed after it and can take native calls until the
  // end.
  ScriptedNative native;
  Driver game(Offline());
  std::string heard;
  std::vector<float> progress;
  // The listeners are added before any frame runs, or the first events could be missed.
  GameResponse::Common::onDataInitStart.Add([&] { heard += "start "; });
  GameResponse::Common::onDataInitFinish.Add([&] { heard += "finish "; });
  GameResponse::Load::onInitDataLoadProgress.Add(
      [&](const InitDataLoadProgressArgs& args) { progress.push_back(args.progress); });

  // Only the slogan is up at this time: neither loading event has been raised.
  RunSeconds(1.1);
  EXPECT_EQ(Panel_EnterGame::Instance()->tip->text(), "You Are Awesome.");
  EXPECT_EQ(heard, "");

  RunUntilLoaded();
  EXPECT_EQ(heard, "start finish ");
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0.85f);
  EXPECT_EQ(progress.back(), 1);
  EXPECT_EQ(GlobalData::UserGroupIdSource(), "local");
  ASSERT_EQ(native.CallsOf("GameInitFinish").size(), 1u);
  EXPECT_EQ(std::get<std::string>(native.CallsOf("GameInitFinish")[0].args[0]), R"({"IsNew":"1"})");
}

TEST(Lifecycle, EveryWayOutSavesEverything) {
  // The native message needs a frame to be handled, quitting needs as many as it takes, and
  // closing needs none. The last entry closes the game right after asking it to quit, with no
  // frame between.
  const std::function<void(Driver&)> waysOut[] = {
      [](Driver&) { Application::SetPaused(true); },
      [](Driver&) {
        ScriptedNative::Post("OnApplicationFocusBefore");
        RunFrames(1);
      },
      [](Driver&) {
        GameSystem::Instance()->QuitGame();
        ASSERT_TRUE(RunUntil(Application::isQuitting));
      },
      [](Driver& game) { game.Close(); },
      [](Driver& game) {
        GameSystem::Instance()->QuitGame();
        game.Close();
      },
  };
  int launch = 0;
  for (const auto& leave : waysOut) {
    SCOPED_TRACE(++launch);
    // The processes share the data folder, so the daily launch count goes on from one to the next:
    // the third way out expects 3.
    InFreshProcess([&] {
      Driver game(Offline());
      RunUntilLoaded();
      // The listener writes a preference at the checkpoint itself. Finding it on disk proves that
      // the preferences are stored after the checkpoint has been raised, not before.
      GameResponse::Data::onSaveGameDataCheckPoint.Add([=] { GamePrefs::SetInt("checkpoint", launch); });
      const std::string folder = TempDir() / std::to_string(launch);
      // The queue writes one file a frame, so thirty cannot be done by the single frame that one
      // of the ways runs. Leaving has to flush them.
      for (int i = 0; i < 30; ++i) FileWriter::Instance()->WriteFile(folder + "/" + std::to_string(i), {1});

      leave(game);
      // What is not on disk by now would be lost to a kill.
      EXPECT_EQ(ListFiles(folder).size(), 30u);
      EXPECT_EQ(StoredInt("checkpoint"), launch);
      EXPECT_EQ(StoredInt("_AppLaunchDailyCount"), launch);
    });
  }
}

TEST(Lifecycle, APauseDuringLoadingKeepsTheCountersButSavesNoStore) {
  Driver game(Offline());
  bool hasSaved = false;
  GameResponse::Data::onSaveGameDataCheckPoint.Add([&] { hasSaved = true; });
  // Waits only until the manager exists, while loading is still going on. The lookup must not
  // create the manager, or the wait would end at once.
  ASSERT_TRUE(RunUntil([] { return DataManager::InstanceNotAutoCreate() != nullptr; }));
  Application::SetPaused(true);
  EXPECT_FALSE(hasSaved);
  EXPECT_EQ(StoredInt("active_day_count"), 1);
}

TEST(Lifecycle, OnAndroidTheEnginesPauseStopsGameTime) {
  TestPhone phone;
  int pauses = 0;
  GameSystem::Instance()->onPauseGame.Add([&] { ++pauses; });
  Application::SetPaused(true);
  // The game is already paused, so this second request must not raise the event again.
  GameSystem::Instance()->PauseGame();
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_FALSE(GlobalData::isInApp);

  Application::SetPaused(false);
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(GlobalData::isInApp);
}

TEST(Lifecycle, OnIosOnlyTheHostViewPausesAndNothingQuits) {
  TestPhone phone(RuntimePlatform::Ios);
  // The check would fail if the callback came while the application is not quitting.
  GameSystem::Instance()->onApplicationWillQuitCallback.Add([] { EXPECT_TRUE(Application::isQuitting()); });
  GameSystem::Instance()->QuitGame();

  ScriptedNative::Post("OnEngineViewDidDisappear");
  RunFrames(2);
  EXPECT_EQ(Time::timeScale(), 0);
  ScriptedNative::Post("OnEngineViewDidAppear");
  RunFrames(2);
  // After the host view has come back, the engine's own pause leaves the time scale at 1, unlike
  // on Android.
  World::NotifyPause(true);
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST(Lifecycle, ASecondGameIsKeptOutOfTheDataFolder) {
  Driver game(Offline());
  // The lock is a temporary and ends with its statement. It fails while the game holds the folder
  // and succeeds after Close, although the game object still exists.
  EXPECT_THROW(DataFolderLock{Application::dataDir()}, std::runtime_error);
  game.Close();
  EXPECT_NO_THROW(DataFolderLock{Application::dataDir()});
}

}  // namespace
}  // namespace hueloom::test
