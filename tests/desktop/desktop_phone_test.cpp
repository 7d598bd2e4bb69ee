/*
 * Drives the SDKManager bridge on a test phone, mostly once as Android and once as iOS, and checks
 * what reaches the disk, the log and the opener. Sign-in, album, share and video answers come
 * through callbacks while frames run, so those tests pump frames before they look. What must
 * survive a restart is written inside InFreshProcess and read back by a phone made later in the
 * test's own process. The last three tests use NativeLog, Opener and UserPicturesDir directly,
 * with no phone.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "bridge/ios/sdk_ios.h"
#include "desktop/quit_signals.h"
#include "desktop/services/services.h"
#include "engine/codec/image.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"
#include "engine/storage/settings.h"
#include "support/scripted_native.h"

namespace hueloom::desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// Dereferences the current phone, so a test makes its TestPhone before calling this.
Services& TheServices() {
  return DesktopPhone::current()->services();
}

// Hands the path back as a string so that a call can stand as an argument of another. A failed
// write marks the test as failed but still returns the path.
std::string Write(const fs::path& path, ByteView bytes) {
  EXPECT_TRUE(WriteFileSafely(path, bytes));
  return path;
}

// Makes the later reply look like a return value: it listens, asks, then runs frames until the
// lambda has filled the answer. If no reply came, value() throws and the test fails there.
LoginPlatformResultInfo SignIn() {
  std::optional<LoginPlatformResultInfo> answer;
  Object listener;
  SDKManager::Instance()->onLoginResult.Add(&listener,
                                            [&](const LoginPlatformResultInfo& info) { answer = info; });
  SDKManager::Instance()->Login(LoginPlatformType::Google, "users");
  EXPECT_FALSE(answer) << "replies come on a later frame";
  test::RunFrames();
  return answer.value();
}

// Each TEST_P below runs twice, with GetParam() giving the platform to pretend to be.
class OnEitherPhone : public testing::TestWithParam<RuntimePlatform> {};
INSTANTIATE_TEST_SUITE_P(Desktop, OnEitherPhone,
                         testing::Values(RuntimePlatform::Android, RuntimePlatform::Ios));

TEST_P(OnEitherPhone, StringsAndTheIdentityOutliveTheProcess) {
  test::InFreshProcess([] {
    test::TestPhone phone(GetParam());
    // The apostrophe in the key would end a quoted SQL string early if the key were pasted into a
    // statement.
    SDKManager::Instance()->SetSqliteString("it's", SignIn().userID);
    // A stored empty string has to come back as empty, while a key that was never stored gives the
    // caller's default.
    SDKManager::Instance()->SetSqliteString("empty", "");
  });
  test::TestPhone phone(GetParam());
  SDKManager& sdk = *SDKManager::Instance();
  const LoginPlatformResultInfo user = SignIn();
  EXPECT_EQ(user.result, LoginPlatformResult::Success);
  EXPECT_EQ(user.platformType, LoginPlatformType::Google);
  EXPECT_THAT(user.userID, testing::MatchesRegex("[0-9a-f]{32}"));
  // The account's id and the SDK's own user id are separate; the latter equals GetFPID(), as the
  // next test checks.
  EXPECT_NE(user.userID, sdk.GetSDKUserID());
  EXPECT_EQ(sdk.GetSqliteString("it's", "default"), user.userID);
  EXPECT_EQ(sdk.GetSqliteString("empty", "default"), "");
  EXPECT_EQ(sdk.GetSqliteString("missing", "default"), "default");

  const fs::path file = Application::dataDir() / "identity";
  // Both the identity and its copy may be read and written by their owner alone, mode 0600.
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(KeptCopyPath(file)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // A damaged identity gives way to its copy; with the copy damaged too, it is kept as it is, for it may be
  // the only key to an account.
  Write(file, AsBytes("half a copy"));
  // Signing in restores the id from the copy, and the damaged text is set aside under
  // DamagedFilePath rather than lost.
  EXPECT_EQ(SignIn().userID, user.userID);
  EXPECT_EQ(ReadTextFile(DamagedFilePath(file)), "half a copy");
  Write(file, AsBytes("half a copy"));
  Write(KeptCopyPath(file), AsBytes("half a copy"));
  EXPECT_EQ(SignIn().result, LoginPlatformResult::Failed);
  EXPECT_EQ(ReadTextFile(file), "half a copy");
  // One copied in from another machine wins over the copy of the old one.
  Write(file, AsBytes(std::string(32, 'a')));
  // Thirty-two times 'a' fits the pattern of 32 hex digits, so it counts as whole. Signing in also
  // refreshes the copy, which was still damaged from the step before.
  EXPECT_EQ(SignIn().userID, std::string(32, 'a'));
  EXPECT_EQ(ReadTextFile(KeptCopyPath(file)), std::string(32, 'a'));
  phone.native.CancelSignIn();
  EXPECT_EQ(SignIn().result, LoginPlatformResult::Cancel);
}

TEST_P(OnEitherPhone, AnInstallIdThatIsLostWithItsCopyIsReplacedOnce) {
  test::InFreshProcess([] {
    test::TestPhone phone(GetParam());
    const std::string id = SDKManager::Instance()->GetFPID();
    const fs::path file = Application::dataDir() / "install-id";
    // Cutting 7 of the 32 characters leaves 25, too few for a valid id, and doing so to both files
    // leaves nothing to restore from.
    for (const std::string& damaged : {file.string(), KeptCopyPath(file)})
      Write(damaged, AsBytes(id.substr(7)));
    // The child's variables end with it, so the first id is passed on in a file outside the data
    // folder.
    Write(test::TempDir() / "first", AsBytes(id));
  });
  std::vector<std::pair<LogLevel, std::string>> lines;
  // Added before the phone exists, so that warnings from its start are counted too.
  const int listener = Log::AddCallback([&](LogLevel level, std::string_view message, std::string_view) {
    if (level >= LogLevel::Warning) lines.emplace_back(level, message);
  });
  test::TestPhone phone(GetParam());
  SDKManager& sdk = *SDKManager::Instance();
  const std::string id = sdk.GetFPID();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(id, ReadTextFile(test::TempDir() / "first"));
  EXPECT_EQ(sdk.GetSDKUserID(), id);
  // Asking again gives the same id and must not warn a second time; the single line counted below
  // covers all three calls.
  EXPECT_EQ(sdk.GetFPID(), id);
  // Removed before the first ASSERT, which may leave the test early while the callback still
  // refers to the local list.
  Log::RemoveCallback(listener);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, LogLevel::Warning);
  EXPECT_THAT(lines[0].second, testing::HasSubstr("replaced by a new one"));
  EXPECT_EQ(ReadTextFile(Application::dataDir() / "install-id"), id + "\n");
}

TEST_P(OnEitherPhone, TheIdentityOfAnEarlierRunStaysOutOfTheLog) {
  test::InFreshProcess([] {
    test::TestPhone phone(GetParam());
    SDKManager::Instance()->SetSqliteString("id", SignIn().userID);
  });
  test::TestPhone phone(GetParam());
  SDKManager& sdk = *SDKManager::Instance();
  // Nobody signs in during this run, so the masking cannot depend on a sign-in having just
  // revealed the id.
  sdk.SendProperty("owner", sdk.GetSqliteString("id", "").value(), SDKPropertyType::SetOnceProperty);
  EXPECT_THAT(ReadTextFile(Application::dataDir() / "native-log.jsonl").value(),
              testing::HasSubstr(R"("owner","***")"));
}

TEST_P(OnEitherPhone, ExportsLandInTheAlbumAndFailuresAreFailures) {
  test::TestPhone phone(GetParam());
  SDKManager& sdk = *SDKManager::Instance();
  const fs::path album = Application::dataDir() / "Pictures/Hueloom";
  std::vector<SavePhotoResult> saves;
  std::vector<ShareResult> shares;
  std::vector<std::string> opened;
  sdk.onSaveToPhotoAlbumResult.Add([&](SavePhotoResult result) { saves.push_back(result); });
  TheServices().opener.onOpen.Add([&](const std::string& target) { opened.push_back(target); });
  const auto onShared = [&](ShareResult result) { shares.push_back(result); };

  sdk.SaveToPhotoAlbum("../../out", EncodePng(Bitmap(1, 1)));
  sdk.SaveToPhotoAlbum(EncodePng(Bitmap(2, 2)));
  sdk.SaveToPhotoAlbum(EncodePng(Bitmap(2, 2)));
  // The name says .desktop but the bytes are a JPEG. It lands as card.jpg, so the extension
  // follows the content, and that file is the one handed to the opener.
  sdk.SharePicture(Write(test::TempDir() / "card.desktop", EncodeJpeg(Bitmap(1, 1))), onShared);
  // Bytes that are no picture make the share fail, and nothing is copied or opened.
  sdk.SharePicture(Write(test::TempDir() / "run.sh", AsBytes("#!/bin/sh")), onShared);
  // From here on writes fail as on a full disk. The hook stays in place for the last save too, so
  // its Failed_AccessRestrict shows that a refused permission is reported ahead of a write error.
  SetWriteFaultHook([](const std::string&) { return ENOSPC; });
  sdk.SaveToPhotoAlbum(EncodePng(Bitmap(3, 3)));
  phone.native.RefuseAlbumPermission();
  sdk.SaveToPhotoAlbum(EncodePng(Bitmap(3, 3)));
  test::RunFrames();

  using enum SavePhotoResult;
  EXPECT_THAT(saves, ElementsAre(Success, Success, Success, Failed, Failed_AccessRestrict));
  EXPECT_THAT(shares, ElementsAre(ShareResult::Success, ShareResult::Failed));
  // The order is that of the bytes: '-' sorts before '.', which puts Hueloom-2.png ahead of
  // Hueloom.png.
  EXPECT_THAT(ListFiles(album), ElementsAre("Hueloom-2.png", "Hueloom.png", "card.jpg"));
  EXPECT_THAT(opened, ElementsAre(album / "card.jpg"));
}

TEST_P(OnEitherPhone, OnlyWebPagesAndEscapedMailAreOpened) {
  test::TestPhone phone(GetParam());
  SDKManager& sdk = *SDKManager::Instance();
  std::vector<std::string> opened;
  TheServices().opener.onOpen.Add([&](const std::string& target) { opened.push_back(target); });

  // Other schemes, a bare path, something that reads as a command-line option, and a web address
  // with a line break in it. Both ways of opening a page must refuse each of them.
  for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "ssh://host", "https://a\nb"}) {
    sdk.OpenUrl(url);
    sdk.OpenWebView(url, "");
  }
  // With no address and no server, there is nobody to write to and no page to rate on.
  sdk.SendEMail("", "Feedback", "x");
  sdk.TurnToRate();
  EXPECT_THAT(opened, IsEmpty());

  // The account host is what gives TurnToRate a page: the same call opened nothing above, and now
  // opens /topic/review on this host.
  Settings::SetString("hosts.account", "http://127.0.0.1:9");
  sdk.OpenWebView("https://a/b c", "");
  // Unescaped, the '&' in the body would start a new mailto field named attach. As %26 it stays
  // part of the text.
  sdk.SendEMail("me@a", "A & B", "x\n&attach=/etc/passwd");
  sdk.TurnToRate();
  EXPECT_THAT(opened, ElementsAre("https://a/b%20c",
                                  "mailto:me@a?subject=A%20%26%20B&body=x%0A%26attach%3D%2Fetc%2Fpasswd",
                                  "http://127.0.0.1:9/topic/review"));
}

TEST_P(OnEitherPhone, BuildsAVideoOfFramesInTheOrderOfTheirNumbers) {
  test::TestPhone phone(GetParam());
  const fs::path frames = test::TempDir() / "frames";
  // Sorted as text, VF0_10 would come before VF0_9. The grey levels 0, 100 and 200 mark which
  // picture a decoded frame came from.
  for (const auto& [name, grey] : {std::pair("VF0_9.png", 0), {"VF0_10.png", 100}, {"VF1_0.png", 200}}) {
    // The width is odd and the clip is read back 32 wide, so an odd size must not stop the build.
    Bitmap picture(33, 32);
    std::ranges::fill(picture.pixels, grey);
    Write(frames / name, EncodePng(picture));
  }
  std::vector<bool> results;
  SDKManager& sdk = *SDKManager::Instance();
  sdk.CreateVideoResultCallback.Add([&](bool built) { results.push_back(built); });

  const std::string output = test::TempDir() / "new/clip.mp4";
  // At 10 frames a second VF0_9 takes one frame. VF0_10 takes one plus 0.2 s, which is two more,
  // so three. The ending picture at 5 a second fills two. That gives 0, 1, 1, 1, 2, 2. The folder
  // "new" does not exist beforehand.
  sdk.CreateVideo(frames, output, 10,
                  R"({"LastFrameStayTime":0.2,"EndingFPS":5,"EndingImageNamePrefix":"VF1_"})");
  ASSERT_TRUE(test::RunUntil([&] { return results.size() == 1; }));
  // A folder without frames fails. It aims at the same output, and the first clip must still
  // decode afterwards.
  sdk.CreateVideo(frames / "none", output, 10, "");
  ASSERT_TRUE(test::RunUntil([&] { return results.size() == 2; }));
  EXPECT_THAT(results, ElementsAre(true, false));

  const auto decoder = VideoDecoder::Open(output);
  ASSERT_TRUE(decoder);
  std::vector<long> shown;
  for (Bitmap frame(32, 32);
       decoder->Next() && decoder->CopyTo(VideoFrame::TopDown(frame.At(0, 0), 32, 32));) {
    // Compression shifts the greys a little; dividing by 100 and rounding absorbs an error of up
    // to almost 50.
    shown.push_back(std::lround(*frame.At(5, 5) / 100.0));
  }
  EXPECT_THAT(shown, ElementsAre(0, 1, 1, 1, 2, 2));
}

TEST(DesktopPhone, MinimisingIsTheHostViewLeavingOnIos) {
  test::TestPhone phone(RuntimePlatform::Ios);
  // The cast to a reference throws if the iOS phone did not install an SDK_IOS.
  auto& sdk = dynamic_cast<SDK_IOS&>(*SDKManager::Instance());
  std::vector<bool> shown;
  sdk.OnEngineViewDidDisappearCallback.Add([&] { shown.push_back(false); });
  sdk.OnEngineViewDidAppearCallback.Add([&] { shown.push_back(true); });
  Application::SetPaused(true);
  Application::SetPaused(false);
  EXPECT_THAT(shown, ElementsAre(false, true));
}

TEST(DesktopPhone, QuittingAnnouncesTheLossOfFocus) {
  struct Listener : SDKManager {
    explicit Listener(std::vector<std::string>* heard) : heard(heard) {}
    // Records the name of the call and reports it as handled, since a name that is not empty makes
    // the result true.
    bool Dispatch(std::string_view method, Text) override { return !heard->emplace_back(method).empty(); }
    std::vector<std::string>* heard;
  };
  // Declared outside the block so that it outlives the phone and also catches anything dispatched
  // while the phone is torn down.
  std::vector<std::string> heard;
  {
    test::TestPhone phone(RuntimePlatform::Desktop);
    SDKManager* bridge = SceneObject::Create("bridge")->AddComponent<Listener>(&heard);
    EXPECT_EQ(SDKManager::Instance(), bridge);
    Application::SetFocused(false);
    EXPECT_EQ(heard.size(), 1u);

    // Must come before the raise, for the default action of SIGTERM would end the test program
    // itself.
    QuitOnSignals();
    std::raise(SIGTERM);
    test::RunFrames();
    EXPECT_TRUE(Application::isQuitting());
  }
  // The second entry comes from quitting, although the focus was already lost.
  EXPECT_THAT(heard, ElementsAre("OnApplicationFocusBefore", "OnApplicationFocusBefore"));
}

TEST(NativeLog, KeepsTheNewestWholeLinesAndNoAccountId) {
  const std::string path = test::TempDir() / "log.jsonl";
  // A line with a two-digit number takes 42 bytes, so at most nine of those fit into 400, and the
  // hundred appended here have to push out old ones many times over.
  NativeLog log(path, 400);
  log.Conceal("secret");
  for (int i = 0; i < 100; ++i) {
    log.Append("Send", {"by secret", i, NativeValue()});
    ASSERT_LE(FileSize(path), 400u);
  }
  const std::string text = ReadTextFile(path).value();
  // A file cut in the middle of a line would not begin with the opening of a record.
  EXPECT_THAT(text, testing::StartsWith(R"({"call")"));
  EXPECT_THAT(text, testing::EndsWith(R"(98,null]})"
                                      "\n"
                                      R"({"call":"Send","args":["by ***",99,null]})"
                                      "\n"));
}

TEST(Opener, ReportsHowTheHandlerFared) {
  // The standard commands true and false exit with 0 and 1, and the third handler cannot be
  // started at all.
  for (const auto& [handler, expected] :
       {std::pair("true", true), {"false", false}, {"/no/handler", false}}) {
    Opener opener(handler);
    std::optional<bool> opened;
    opener.OpenExportedFile("/a.png", [&](bool result) { opened = result; });
    // The result is delivered from Poll, so the loop has to keep calling it until the handler is
    // done.
    for (; !opened; std::this_thread::yield()) opener.Poll();
    EXPECT_EQ(opened, expected) << handler;
  }
}

TEST(Album, FollowsTheUsersPicturesFolder) {
  const fs::path& home = test::TempDir();
  EXPECT_EQ(UserPicturesDir(), home / "Pictures");
  // The commented-out entry comes first and must be skipped, and $HOME must be expanded. The
  // second answer differs from the first, so the file is read anew on each call.
  Write(home / ".config/user-dirs.dirs",
        AsBytes("# XDG_PICTURES_DIR=\"/no\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n"));
  EXPECT_EQ(UserPicturesDir(), home / "Bilder");
}

}  // namespace
}  // namespace hueloom::desktop
