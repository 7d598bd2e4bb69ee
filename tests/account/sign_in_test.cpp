/*
 * Plays sign-in, sign-out and cloud sync, mostly through the game's own windows, and checks what
 * stays on disk. The helpers tap through the sheet and read the outcome from the toast, so each
 * waits for its window or text before going on. Tests about launches run one game in a process of
 * its own and start another on the same files. The cloud tests sign in first, then point the
 * account host at a stub whose replies they choose.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "account/requests/as_util.h"
#include "account/views/account_login_ui_ctrl.h"
#include "app/events/game_response.h"
#include "app/state/global_data.h"
#include "app/storage/path_define.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/json.h"
#include "engine/http/web_request.h"
#include "engine/storage/kept_file.h"
#include "engine/storage/settings.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "support/stub_server.h"
#include "support/wand_test.h"

namespace hueloom::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Toast() {
  return TextOf("Panel_CommonTipView/tip");
}

void AwaitToast(const std::string& text) {
  EXPECT_TRUE(RunUntil([&] { return Toast() == text; }, 90)) << "wanted " << text << ", saw " << Toast();
  RunSeconds(0.5);
}

void OpenSignIn() {
  TapNode("menu_mine");
  RunSeconds(1);
  TakeShot("account_signed_out");
  TapNode("loginBtn");
  UntilWindow("Panel_AccountLoginView");
  TakeShot("account_sign_in");
}

void SignIn() {
  OpenSignIn();
  TapNode("btn_google");
  AwaitToast("Sync successful");
  RunSeconds(3);
}

void Sync(const std::string& outcome) {
  AccountLoginUICtrl::Instance()->SyncAccountData();
  // The toast is read once the sync has ended; before that it could still show an earlier text.
  EXPECT_TRUE(RunUntil([] { return !AccountLoginUICtrl::Instance()->IsSyncIngData(); }, 90));
  EXPECT_EQ(Toast(), outcome);
  RunFrames(5);
}

std::vector<int> PiecesOf(const std::string& id) {
  // A picture without a record gives an empty list, the same as one with no pieces placed.
  return PJigsawUtil::LoadRecordData(id).value_or(PJigsawRecordData()).finishedTiles;
}

TEST(SignIn, ACancelKeepsTheSheetAndSigningOutAsksFirst) {
  ReturningPlayer player;
  ScriptedNative native;
  OpenSignIn();
  // Set before the tap, which starts the sign-in that it cancels.
  native.CancelSignIn();
  TapNode("btn_google");
  AwaitToast("Canceled");
  EXPECT_TRUE(IsWindowShown("Panel_AccountLoginView"));
  // Hands in a successful result directly, while the sheet is still open from the canceled try.
  SDKManager::Instance()->CallLoginResult(
      {.platformType = LoginPlatformType::Google,
       .result = LoginPlatformResult::Success,
       .userID = "someone",
       .userName = "<b>Someone</b> with a name far too long for the card"});
  AwaitToast("Sync successful");
  EXPECT_FALSE(IsWindowShown("Panel_AccountLoginView"));
  EXPECT_THAT(TextOf("accountInfoComp/tip"), HasSubstr("Last sync: "));

  RunSeconds(3);
  TapNode("oprerationBtn");
  UntilWindow("Panel_AccountOperationView");
  TakeShot("account_operations");
  TapNode("btn_logout");
  UntilWindow("Panel_CommonDownPopView");
  // The button only asks; the sign-in holds until the question is confirmed.
  EXPECT_TRUE(PJigsawDataHelper::IsLoginValid());
  TapNode("okBtn");
  EXPECT_FALSE(PJigsawDataHelper::IsLoginValid());
  EXPECT_TRUE(FindNode("loginBtn"));
}

// No new MarkDirty comes before the second write, so the file appears again because the failed
// write left the record marked as unsaved. A missing file has no permissions to match, so the last
// check also proves that it is there.
TEST(SignIn, TheRecordIsPrivateAndAFailedWriteIsTriedAgain) {
  ReturningPlayer player;
  SignIn();
  PlayerLoginProxy& proxy = *PJigsawDataManager::Instance()->playerLoginProxy();
  proxy.MarkDirty();
  SetWriteFaultHook([](const std::string&) { return EIO; });
  proxy.WriteToFile();
  SetWriteFaultHook({});
  EXPECT_THAT(player.errors.Take(), ElementsAre(HasSubstr("SaveData() error")));
  const std::string path = PathDefine::GetPlayerLoginDataSavePath();
  RemoveFile(path);
  proxy.WriteToFile();
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SignIn, ADamagedRecordGivesWayToItsCopy) {
  // Signs in and damages the record in another process, so the player created afterwards has to
  // load its sign-in from disk.
  InFreshProcess([] {
    ReturningPlayer player;
    SignIn();
    player.driver.Run("pause");
    const std::string path = PathDefine::GetPlayerLoginDataSavePath();
    EXPECT_EQ(fs::status(KeptCopyPath(path)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Cut off within its first key, as a write that stopped halfway would leave it.
    WriteFileSafely(path, AsBytes("{\"uui"));
  });
  ReturningPlayer player;
  EXPECT_TRUE(PJigsawDataHelper::IsLoginValid());
  EXPECT_THAT(player.errors.Take(), testing::IsEmpty());
}

// Each change of the sign-in is on disk, and so is its copy, before a kill can come: no save-all has to
// follow.
TEST(SignIn, EachChangeOutlivesAKill) {
  // Each change is made in a game that is already signed in, so the first row has nothing more to
  // do.
  const struct {
    const char* change;
    void (*make)();
    bool isSignedInAfter;
  } kChanges[] = {
      {"signing in", [] {}, true},
      {"signing out", [] { AccountLoginUICtrl::Instance()->LogoutAccount(); }, false},
      {"a forced sign-out", &ASUtil::ForceLogout, false},
  };
  const auto expectAtLaunch = [](bool isSignedIn) {
    InFreshProcess([&] {
      const ReturningPlayer player;
      EXPECT_EQ(PJigsawDataHelper::IsLoginValid(), isSignedIn);
    });
  };
  for (const auto& row : kChanges) {
    SCOPED_TRACE(row.change);
    const int status = InFreshProcess(
        [&] {
          const ReturningPlayer player;
          // The rows share their files: the first leaves a signed-in record that the second starts
          // from, and the second leaves a signed-out one, so the third has to sign in again.
          if (!PJigsawDataHelper::IsLoginValid()) SignIn();
          row.make();
          // SIGKILL cannot be caught, so no exit or pause code gets to save anything.
          raise(SIGKILL);
        },
        false);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    expectAtLaunch(row.isSignedInAfter);
    // The copy alone says the same.
    const std::string record = TempDir() / "data" / "PlayerSave" / "plg.l";
    fs::copy_file(KeptCopyPath(record), record, fs::copy_options::overwrite_existing);
    expectAtLaunch(row.isSignedInAfter);
  }
}

// A signed-in game whose account server says what the test wants.
class ScriptedCloud : public testing::Test {
 protected:
  // The members are built by now, so the game is running. This sign-in and its sync go to the
  // server set before Answer names another.
  ScriptedCloud() { SignIn(); }

  void Answer(StubReply reply) {
    // Replaces the former stub, if there is one; the setting then has to name the new one's
    // address.
    cloud.emplace([reply = std::move(reply)](const StubRequest&) { return reply; });
    Settings::SetString("hosts.account", cloud->origin());
  }

  static Json Picture(const std::string& id, double progress) {
    return JsonObject{{"pic_id", id},
                      {"data", WriteJson(JsonObject{{"jigsawProgress", progress}, {"timestamp", "200"}})},
                      {"record_data", ASUtil::PicProgressRecordToStr({9, 0, 3})}};
  }

  ReturningPlayer player;
  std::optional<StubServer> cloud;
};

// The first sync still succeeds although the pieces cannot be stored. Had it kept the picture's
// 0.4 without them, the next merge would meet a started picture and leave the cloud's pieces
// alone.
TEST_F(ScriptedCloud, APictureWhosePiecesCannotBeWrittenComesWithTheNextSync) {
  Answer({.body = WriteJson(
              JsonObject{{"code", 200}, {"data", JsonObject{{"picture", JsonArray{Picture("new", 0.4)}}}}})});
  SetWriteFaultHook([](const std::string&) { return EIO; });
  Sync("Sync successful");
  SetWriteFaultHook({});
  player.errors.Take();
  Sync("Sync successful");
  EXPECT_THAT(PiecesOf("new"), ElementsAre(0, 3, 9));
}

TEST_F(ScriptedCloud, ASyncIsASuccessOnlyOnceTheCloudHasTakenTheUpload) {
  const std::string fetched =
      WriteJson(JsonObject{{"code", 200}, {"data", JsonObject{{"picture", JsonArray{Picture("new", 0.4)}}}}});
  for (const char* uploaded : {R"({"code":400})", R"({"code":200})"}) {
    // Uploads go to a path ending in /sync and get the reply under test; other requests get the
    // fetched data.
    cloud.emplace([&](const StubRequest& request) {
      return StubReply{.body = request.path.ends_with("/sync") ? uploaded : fetched};
    });
    Settings::SetString("hosts.account", cloud->origin());
    // A known mark, which must have moved after a successful sync and stayed after a failed one.
    GlobalData::SetLastDataSyncTimestamp("1");

    // The cloud holds no user info, so there is always something to upload.
    const bool isTaken = std::string_view(uploaded).find("200") != std::string_view::npos;
    Sync(isTaken ? "Sync successful" : "Sync failed");
    EXPECT_EQ(GlobalData::LastDataSyncTimestamp() != "1", isTaken);
    // A refusal in the body is still an answer, so the upload is not sent again.
    EXPECT_EQ(cloud->Count("/userCenter/sync"), 1);
    // What the cloud brought is kept all the same.
    EXPECT_THAT(PiecesOf("new"), ElementsAre(0, 3, 9));
  }
}

TEST_F(ScriptedCloud, ASignInWhileTheCloudIsSlowToTakeTheLastOnesUploadSyncsItself) {
  // Shortens the wait for a silent server, so that its four tries end soon.
  WebRequest::SetSteppedPatience(std::chrono::milliseconds(200));
  const std::string fetched = R"({"code":200,"data":{}})";
  cloud.emplace([&](const StubRequest& request) {
    const bool isUpload = request.path.ends_with("/sync");
    return StubReply{.body = fetched, .fault = isUpload ? StubReply::Fault::Stall : StubReply::Fault::None};
  });
  Settings::SetString("hosts.account", cloud->origin());
  std::vector<bool> results;
  GameResponse::Data::onPlayerDataSyncFinish.Add(
      [&](const PlayerDataSyncFinishArgs& args) { results.push_back(args.isSuccess); });
  AccountLoginUICtrl::Instance()->SyncAccountData();
  // Waits until the upload hangs, so that the sign-out below meets a sync in its last step.
  ASSERT_TRUE(RunUntil([&] { return cloud->Count("/userCenter/sync") == 1; }));

  const StubServer next([&](const StubRequest& request) {
    if (request.path.ends_with("/sync")) return StubReply{.body = R"({"code":200})"};
    const bool isSignIn = request.path.ends_with("loginByThirdUuid");
    return StubReply{.body = isSignIn ? R"({"code":200,"data":{"uuid":"next"}})" : fetched};
  });
  Settings::SetString("hosts.account", next.origin());
  // The new sign-in must start a sync of its own though the old request is still open.
  AccountLoginUICtrl::Instance()->LogoutAccount();
  AccountLoginUICtrl::Instance()->LoginAccount(LoginType::Google);
  AwaitToast("Sync successful");
  EXPECT_EQ(next.Count("/userCenter/game-data"), 1);
  EXPECT_FALSE(AccountLoginUICtrl::IsSyncIngData());

  // The earlier upload, given up at last, says nothing of the new sign-in's sync.
  ASSERT_TRUE(RunUntil([&] { return cloud->Count("/userCenter/sync") == 4; }, 90));
  // Leaves time for a late result. The interrupted sync has reported false once and the new one
  // true; a third entry would come from the old upload.
  RunSeconds(20);
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_FALSE(AccountLoginUICtrl::IsSyncIngData());
}

// Twelve million numbers: read as JSON, hundreds of megabytes and seconds of one frame. Refused before it is
// read, it is a failed exchange like any other, asked again as a silent server is; read, it was taken once.
TEST_F(ScriptedCloud, AnAnswerOfTensOfMegabytesIsRefusedBeforeItIsRead) {
  std::string numbers = "[0";
  // Two bytes a round: 24,000,003 bytes in all with the brackets and the first zero.
  for (int i = 0; i < 12'000'000; ++i) numbers += ",0";
  Answer({.body = numbers + "]"});
  numbers.clear();
  Sync("Sync failed");
  // One request and three more, whereas a body that is read and found unusable is asked for once.
  EXPECT_EQ(cloud->Count("/userCenter/game-data"), 4);
}

TEST_F(ScriptedCloud, ASilentServerTimesOutAndIsAskedAgain) {
  WebRequest::SetSteppedPatience(std::chrono::milliseconds(200));
  // The body itself is a valid answer, so the stall alone makes the sync fail.
  Answer({.body = R"({"code":200,"data":{}})", .fault = StubReply::Fault::Stall});
  Sync("Sync failed");
  EXPECT_EQ(cloud->Count("/userCenter/game-data"), 4);
}

}  // namespace
}  // namespace hueloom::test
