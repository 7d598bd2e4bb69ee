#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <future>

#include "account/views/account_login_ui_ctrl.h"
#include "app/data/data_helper.h"
#include "app/startup/data_saver.h"
#include "engine/core/install.h"
#include "engine/http/web_request.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "journeys/play_journey.h"
#include "rewards/wands/prop_types.h"
#include "support/returning_player.h"
#include "support/stub_server.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

const std::string kFinished = "jig_Wc4WIr5h5k";
const std::string kStarted = "jig_moon_whale";

// The real server program, on a port of its own choosing.
class ServerProcess {
 public:
  ServerProcess() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    m_pid = fork();
    if (m_pid == 0) {
      dup2(ends[1], STDOUT_FILENO);
      const std::string program = Install::binDir() / "hueloom-server";
      execl(program.c_str(), "hueloom-server", "--listen", "127.0.0.1:0", "--data-dir",
            (TempDir() / "server").c_str(), nullptr);
      _exit(1);
    }
    close(ends[1]);
    std::string line;
    for (char c = 0; read(ends[0], &c, 1) == 1 && c != '\n';) line += c;
    origin = line.substr(line.find("http://"));
  }
  ~ServerProcess() { kill(m_pid, SIGKILL); }

  std::string origin;

 private:
  pid_t m_pid;
};

// One account on two devices, served by the real server program.
struct TwoDevices {
  // On the first device, signed in: the first puzzle to its finish, eight pieces of another, then `more`. The
  // second device is then given the same identity.
  void PlayOnTheFirst(const std::function<void()>& more) const {
    InFreshProcess([&] {
      PlayJourney game(first);
      game.Run("place all");
      UntilWindow(kFinishView);
      TapNode("continue_btn");
      UntilGallery();
      SignIn();
      TapNode("notFinish_noneBtn");
      RunSeconds(1);
      TapPicture(kStarted);
      PlacePieces(8);
      Back();
      UntilGallery();
      more();
    });
    std::filesystem::create_directories(second.dataDir);
    std::filesystem::copy_file(first.dataDir + "/identity", second.dataDir + "/identity");
  }

  const ServerProcess server;
  const Options first{.dataDir = TempDir() / "first", .server = server.origin};
  const Options second{.dataDir = TempDir() / "second", .server = server.origin};
};

TEST(AccountJourney, ProgressReachesASecondDeviceWhichSignsTheFirstOut) {
  const TwoDevices devices;
  devices.PlayOnTheFirst([] {
    DataHelper::AddPropCount(PropType::Wand, 20, PropChangedReason::Editor, false, true);
    RunSeconds(1);
  });
  InFreshProcess([&] {
    const ReturningPlayer player(devices.second);
    ASSERT_EQ(DataHelper::CheckAllAchievementHaveRewardToGet(), 0);
    SignIn();
    EXPECT_TRUE(DataHelper::IsPictureHasFinished(kFinished));
    EXPECT_GT(DataHelper::CheckAllAchievementHaveRewardToGet(), 0);
    EXPECT_EQ(DataHelper::GetPropCount_Show(PropType::Wand), 26);

    // A picture finished elsewhere has never been photographed here.
    TapNode("finished");
    RunSeconds(1);
    TapPicture(kFinished);
    UntilWindow(kDetailView);
    RunSeconds(1);
    TapNode("share_btn");
    RunSeconds(1);
    EXPECT_EQ(ListFiles(devices.second.dataDir + "/Pictures/Hueloom").size(), 1u);
    TapNode("close_btn");
    RunSeconds(1);
    TapNode("notFinish");
    RunSeconds(1);

    TapPicture(kStarted);
    UntilWindow(kDetailView);
    TapNode("color_btn");
    UntilPlayable();
    EXPECT_EQ(RemainingPieces(), 24);
  });

  PlayJourney game(devices.first);
  UntilWindow("Panel_CommonTipView");
  EXPECT_FALSE(AccountLoginUICtrl::IsAccountLogined());
  EXPECT_TRUE(DataHelper::IsPictureHasFinished(kFinished));
}

// The game is killed after a sync took the pictures of the cloud, before any save-all: they are back at the
// next launch as the cloud had them, the finished one finished.
TEST(AccountJourney, PicturesTakenFromTheCloudOutliveAKill) {
  const TwoDevices devices;
  devices.PlayOnTheFirst([] { RunSeconds(1); });
  const int status = InFreshProcess(
      [&] {
        const ReturningPlayer player(devices.second);
        // The app was paused once before, so that this device has a player save.
        DataSaver::Instance()->SaveData();
        SignIn();
        ASSERT_TRUE(DataHelper::IsPictureHasFinished(kFinished));
        raise(SIGKILL);
      },
      false);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  PlayJourney game(devices.second);
  UntilGallery();
  RunSeconds(3);
  EXPECT_TRUE(DataHelper::IsPictureHasFinished(kFinished));
  EXPECT_TRUE(DataHelper::IsPictureHasPainted(kStarted, true));
}

// The answer to the upload that follows a puzzle may come when the next puzzle is loading.
TEST(AccountJourney, AnUploadRefusedAfterAPuzzleTellsThePlayerOverTheNextLoading) {
  const ReturningPlayer player;
  SignIn();
  TapNode("notFinish_noneBtn");
  RunSeconds(1);
  TapPicture(kStarted);
  PlacePieces(2);
  // Meanwhile the account has been signed in on another device.
  std::promise<void> answer;
  const StubServer cloud([future = answer.get_future().share()](const StubRequest&) {
    future.wait_for(std::chrono::seconds(10));
    return StubReply{.body = R"({"code":401})"};
  });
  Settings::SetString("hosts.account", cloud.origin());
  WebRequest::SetSteppedPatience(std::chrono::milliseconds(1));
  Back();
  UntilWindow(kMainView);
  TapPicture([](const std::string& id) { return id != kStarted && id != kFinished; });
  ASSERT_TRUE(RunUntil([] { return IsWindowShown(kLoadingView); }));
  answer.set_value();

  const std::string toast = "You are signed in on another device. The current device has been signed out.";
  ASSERT_TRUE(RunUntil([&] { return TextOf("Panel_CommonTipView/tip") == toast; }, 20))
      << testing::PrintToString(ShownWindows());
  EXPECT_TRUE(IsWindowShown(kLoadingView));
  EXPECT_EQ(ShownWindows().back(), "Panel_CommonTipView");
  RunSeconds(0.3);
  TakeShot("forced_sign_out_over_loading");
  EXPECT_EQ(cloud.Count("/userCenter/sync"), 1);
  EXPECT_FALSE(AccountLoginUICtrl::IsAccountLogined());
}

// A sync that the player asked for may still wait on the cloud when the upload after a puzzle is refused: its
// end, which the sign-out brought about, does not tell over why the player was signed out.
TEST(AccountJourney, ASyncEndedByAForcedSignOutLeavesThatToastShown) {
  const ReturningPlayer player;
  SignIn();
  // Meanwhile the account has been signed in on another device, and the answer to the sync is slow to come.
  std::promise<void> answer;
  const StubServer cloud([held = answer.get_future().share()](const StubRequest& request) {
    StubReply refused{.body = R"({"code":401})"};
    if (request.path == "/userCenter/game-data") refused.heldUntil = held;
    return refused;
  });
  Settings::SetString("hosts.account", cloud.origin());
  WebRequest::SetSteppedPatience(std::chrono::milliseconds(1));
  TapNode("oprerationBtn");
  UntilWindow("Panel_AccountOperationView");
  TapNode("btn_syncData");
  RunSeconds(1);
  TapNode("notFinish_noneBtn");
  RunSeconds(1);
  TapPicture(kStarted);
  PlacePieces(2);
  Back();
  UntilWindow(kMainView);

  const std::string toast = "You are signed in on another device. The current device has been signed out.";
  ASSERT_TRUE(RunUntil([&] { return TextOf("Panel_CommonTipView/tip") == toast; }, 20))
      << testing::PrintToString(ShownWindows());
  answer.set_value();
  // The held answer comes when it comes, and the forced toast may have had its time by then: what matters is
  // that nothing tells over it, in the frame in which the sync ends or after.
  std::vector<std::string> toasts;
  const auto told = [&] {
    const std::string text = TextOf("Panel_CommonTipView/tip");
    if (toasts.empty() || toasts.back() != text) toasts.push_back(text);
  };
  const auto ended = [&] {
    told();
    return !AccountLoginUICtrl::IsSyncIngData();
  };
  ASSERT_TRUE(RunUntil(ended, 5));
  for (double run = 0; run < 0.3; run += kFrameSeconds) {
    RunFrames();
    told();
  }
  EXPECT_THAT(toasts, testing::Each(testing::AnyOf(toast, "(not shown)")));
  EXPECT_FALSE(AccountLoginUICtrl::IsAccountLogined());
  TakeShot("forced_sign_out_over_an_ended_sync");
}

}  // namespace
}  // namespace hueloom::test
