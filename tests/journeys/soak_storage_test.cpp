#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "app/data/data_helper.h"
#include "app/state/game_prefs.h"
#include "app/storage/path_define.h"
#include "bridge/sdk_manager.h"
#include "engine/storage/files.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "jigsaw/data/scrambled_json.h"
#include "jigsaw/pjigsaw_response.h"
#include "journeys/play_journey.h"
#include "journeys/soak.h"
#include "rewards/wands/prop_types.h"
#include "support/achievement_test.h"
#include "support/error_capture.h"

namespace hueloom::test {
namespace {

namespace fs = std::filesystem;

const std::string kGuidePicture = "jig_Wc4WIr5h5k";
const std::string kPicture = "jig_moon_whale";

int SavedPieces() {
  const auto record = PJigsawUtil::LoadRecordData(kPicture);
  return record ? static_cast<int>(record->finishedTiles.size()) : 0;
}

// The first puzzle finished, then the whale begun: two pieces placed, or all but its last.
void FinishTheGuideAndBeginTheWhale(bool allButTheLast) {
  InFreshProcess([allButTheLast] {
    PlayJourney game(Options{});
    game.Run("place all");
    UntilWindow(kFinishView);
    TapNode("continue_btn");
    UntilGallery();
    TapPicture(kPicture);
    if (allButTheLast) UntilPlayable();
    PlacePieces(allButTheLast ? RemainingPieces() - 1 : 2);
  });
}

// A finished picture, a started one and the daily wands.
void MakeSomeProgress() {
  FinishTheGuideAndBeginTheWhale(false);
}

// Only a board with something left to place becomes playable; one with nothing left finishes.
void ContinuePicture(bool untilPlayable = true) {
  TapPicture(kPicture);
  UntilWindow(kDetailView);
  TapNode("color_btn");
  if (untilPlayable) UntilPlayable();
}

void RestoreData(const fs::path& copy) {
  fs::remove_all(TempDir() / "data");
  fs::copy(copy, TempDir() / "data", fs::copy_options::recursive);
}

TEST(SoakKill, WhatWasSavedSurvivesAKillAtAnyMoment) {
  MakeSomeProgress();
  const fs::path start = TempDir() / "start";
  fs::copy(TempDir() / "data", start, fs::copy_options::recursive);
  const std::string witness = TempDir() / "saved";
  std::mt19937 random(1);

  for (int round = 0; round < SoakCount(3, 200); ++round) {
    RestoreData(start);
    WriteFileSafely(witness, AsBytes("2"));
    const std::chrono::microseconds delay(random() % 600'000);
    const int status = InFreshProcess(
        [&] {
          PlayJourney game(Options{});
          UntilGallery();
          ContinuePicture();
          std::thread([delay] {
            std::this_thread::sleep_for(delay);
            raise(SIGKILL);
          }).detach();
          for (int placed = 2;;) {
            if (RemainingPieces() > 1) {
              PlacePiece();
              ++placed;
            }
            game.Run("pause");
            WriteFileSafely(witness, AsBytes(std::to_string(placed)));
            game.Run("resume");
          }
        },
        false);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    InFreshProcess([&] {
      const PlayJourney game;
      UntilGallery();
      EXPECT_GE(SavedPieces(), std::stoi(ReadTextFile(witness).value())) << "round " << round;
      EXPECT_TRUE(DataHelper::IsPictureHasFinished(kGuidePicture));
      EXPECT_EQ(DataHelper::GetPropCount(PropType::Wand), 6);
    });
  }
}

// What the player had saved, as the running game tells it, a line a store.
std::string WhatIsSaved() {
  std::string saved = "my puzzles:";
  for (const auto& picture : DataHelper::GetAllMyPic(false)) {
    saved += fmt::format(" {} {}", picture->picNameID, picture->isFinished ? 1.f : picture->jigsawProgress);
  }
  saved += fmt::format("\npieces: {}\nachievements:", SavedPieces());
  for (int big = 1; big <= 4; ++big) {
    for (int small = 1; small <= 20; ++small) {
      const int id = big * 100 + small;
      if (Counter(id) > 0) saved += fmt::format(" {} {}/{}", id, Counter(id), Claimed(id));
    }
  }
  return saved + fmt::format("\nwands: {}\ninstall id: {}", DataHelper::GetPropCount(PropType::Wand),
                             SDKManager::Instance()->GetFPID());
}

// The file itself, without the copy that would stand in for it.
template <class T>
std::optional<T> ReadScrambled(const std::string& path) {
  std::optional<Bytes> bytes = ReadFile(path);
  return bytes ? FromScrambledJson<T>(std::move(*bytes), nullptr) : std::nullopt;
}

enum class Damage { CutShort, Zeroed, Noise, Replaced };
constexpr const char* kDamageNames[] = {"cut short", "zeroed", "filled with noise", "replaced by "};

// `donor` is the saved file whose bytes take the place of the file's, for Damage::Replaced.
void DamageFile(const fs::path& path, Damage damage, std::mt19937& random, const fs::path& donor = {}) {
  Bytes bytes = ReadFile(path).value();
  if (damage == Damage::CutShort) bytes.resize(bytes.size() / 2);
  if (damage == Damage::Zeroed) std::ranges::fill(bytes, 0);
  if (damage == Damage::Noise)
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random()); });
  if (damage == Damage::Replaced) bytes = ReadFile(donor).value();
  ASSERT_TRUE(WriteFileSafely(path, bytes));
}

// The file without the suffix of its copy.
fs::path KeptName(const fs::path& file) {
  return file.extension() == ".bak" ? fs::path(file).replace_extension() : file;
}

// The saved files whose bytes stand in for `file` when it is replaced: every other file of its kind, which a
// reader of that kind could take for its own, and the next file of another name in the folder's order.
std::vector<fs::path> Donors(const std::vector<fs::path>& files, const fs::path& file) {
  std::vector<fs::path> donors;
  for (const fs::path& other : files) {
    if (KeptName(other) != KeptName(file) && KeptName(other).extension() == KeptName(file).extension())
      donors.push_back(other);
  }
  auto next = std::ranges::find(files, file);
  for (std::size_t step = 1; step < files.size(); ++step) {
    const fs::path& other = files[(next - files.begin() + step) % files.size()];
    if (KeptName(other) == KeptName(file)) continue;
    if (std::ranges::find(donors, other) == donors.end()) donors.push_back(other);
    break;
  }
  return donors;
}

void MakeAllButTheLastPiece() {
  FinishTheGuideAndBeginTheWhale(true);
}

// Whether the last piece was kept or not, the finish comes once: with the kill, or on the way back.
TEST(SoakKill, AKillSoonAfterTheLastPieceNeverLosesTheFinish) {
  MakeAllButTheLastPiece();
  const fs::path start = TempDir() / "start";
  fs::copy(TempDir() / "data", start, fs::copy_options::recursive);
  std::mt19937 random(2);

  for (int round = 0; round < SoakCount(2, 60); ++round) {
    RestoreData(start);
    // The finish takes about a quarter of a second of real time, so most kills fall within that.
    const std::chrono::microseconds delay(random() % (round % 3 == 0 ? 2'000'000 : 250'000));
    // Long enough a pause before the piece that it is saved with it; a save-all during the finish.
    const bool pondered = round % 2 == 1;
    const bool paused = round % 4 >= 2;
    const int status = InFreshProcess(
        [&] {
          PlayJourney game(Options{});
          UntilGallery();
          ContinuePicture();
          if (pondered) RunSeconds(21);
          PlacePiece();
          std::thread([delay] {
            std::this_thread::sleep_for(delay);
            raise(SIGKILL);
          }).detach();
          if (paused) {
            game.Run("pause");
            game.Run("resume");
          }
          for (;;) RunSeconds(0.1);
        },
        false);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    InFreshProcess([&] {
      const PlayJourney game(Options{});
      UntilGallery();
      int finishes = 0;
      const Object listener;
      PJigsawResponse::Jigsaw::onPJigsawCompleted.Add(&listener, [&] { ++finishes; });
      if (!DataHelper::IsPictureHasFinished(kPicture)) {
        const bool kept = SavedPieces() == 32;
        ContinuePicture(!kept);
        if (!kept) PlacePiece();
        UntilWindow(kFinishView);
        RunSeconds(1);
        EXPECT_EQ(finishes, 1) << "round " << round;
      }
      EXPECT_TRUE(DataHelper::IsPictureHasFinished(kPicture)) << "round " << round;
      EXPECT_TRUE(fs::exists(PathDefine::GetPicTexturePath(kPicture, PicTextureType::Paint_High)));
      EXPECT_EQ(std::pair(Counter(103), Counter(302)), std::pair(2, 14 + 32)) << "round " << round;
    });
  }
}

TEST(SoakDamage, NothingSavedGoesBackWhateverFileIsDamaged) {
  MakeSomeProgress();
  const fs::path start = TempDir() / "start";
  fs::copy(TempDir() / "data", start, fs::copy_options::recursive);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(start)) {
    const bool isMedia = entry.path().extension() == ".png" || entry.path().extension() == ".mp4";
    if (entry.is_regular_file() && !isMedia && entry.file_size() > 0)
      files.push_back(entry.path().lexically_relative(start));
  }
  std::ranges::sort(files);
  ASSERT_GE(files.size(), 15u);
  const std::string before = TempDir() / "saved.txt";
  InFreshProcess([&] {
    const Driver game({.offline = true});
    UntilWindow(kMainView);
    ASSERT_EQ(DataHelper::GetAllMyPic(false).size(), 2u);
    ASSERT_EQ(SavedPieces(), 2);
    WriteFileSafely(before, AsBytes(WhatIsSaved()));
  });
  std::mt19937 random(1);

  std::vector<std::pair<Damage, fs::path>> damages = {
      {Damage::CutShort, {}}, {Damage::Zeroed, {}}, {Damage::Noise, {}}};
  for (const fs::path& file : files) {
    damages.resize(3);
    for (const fs::path& donor : Donors(files, file)) damages.emplace_back(Damage::Replaced, donor);
    for (const auto& [damage, donor] : damages) {
      RestoreData(start);
      DamageFile(TempDir() / "data" / file, damage, random, start / donor);
      SCOPED_TRACE(file.string() + " " + kDamageNames[static_cast<int>(damage)] + donor.string());
      InFreshProcess([&] {
        Driver game({.offline = true});
        UntilWindow(kMainView);
        EXPECT_EQ(WhatIsSaved(), ReadTextFile(before).value());
        // After the next save the files themselves hold it again.
        game.Run("pause");
        const auto save = ReadScrambled<PJigsawPlayerSaveData>(PJigsawPathDefine::GetPlayerSaveDataPath());
        EXPECT_EQ(save ? save->myPictures.size() : 0, 2u);
        const auto record =
            ReadScrambled<PJigsawRecordData>(PJigsawPathDefine::GetJigsawRecordDataPath(kPicture));
        EXPECT_EQ(record ? record->finishedTiles.size() : 0, 2u);
      });
    }
  }
}

// What MakeSomeProgress saved.
void ExpectTheProgress() {
  EXPECT_TRUE(DataHelper::IsPictureHasFinished(kGuidePicture));
  EXPECT_GE(SavedPieces(), 2);
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Wand), 6);
}

constexpr char kDiskFullMessage[] = "Oops! Storage is not enough. Please clear your cache.";

// The warnings that the game logs while it lives; the desktop shows the player's messages as warnings.
class WarningCapture {
 public:
  WarningCapture() = default;
  WarningCapture(const WarningCapture&) = delete;
  ~WarningCapture() { Log::RemoveCallback(m_id); }

  bool Holds(std::string_view text) {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_lines,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_lines;
  int m_id = Log::AddCallback([this](LogLevel level, std::string_view message, std::string_view) {
    const std::lock_guard lock(m_mutex);
    if (level == LogLevel::Warning) m_lines.emplace_back(message);
  });
};

// Starts the game on the data folder as it is, lets it save on a pause and play a while, and quits.
void PlayAWhile(bool expectsDiskFull) {
  WarningCapture warnings;
  {
    Driver game({.offline = true});
    UntilGallery();
    // The desktop shows the player's messages as warnings, which the game would not log.
    Log::SetFilter(LogLevel::Warning);
    // Something from each store.
    EXPECT_EQ(GamePrefs::GetInt("SpecialJigsawGuide_HasFinish", 0), 1);
    EXPECT_NE(GamePrefs::GetString("user_register_date", ""), "");
    // The message waits for the game's first seconds.
    RunSeconds(12);
    game.Run("pause");
    game.Run("resume");
    RunSeconds(2);
    ExpectTheProgress();
    ContinuePicture();
    PlacePieces(1);
    game.Run("pause");
    game.Run("resume");
    RunSeconds(2);
  }
  EXPECT_EQ(warnings.Holds(kDiskFullMessage), expectsDiskFull);
}

void LaunchAndExpectTheProgress() {
  InFreshProcess([] {
    const PlayJourney game;
    UntilGallery();
    ExpectTheProgress();
  });
}

class SoakUnwritable : public testing::TestWithParam<int> {};

TEST_P(SoakUnwritable, TheGamePlaysOnAndLosesNothingOld) {
  MakeSomeProgress();
  InFreshProcess([] {
    SetWriteFaultHook([error = GetParam()](const std::string&) { return error; });
    PlayAWhile(GetParam() == ENOSPC);
  });
  LaunchAndExpectTheProgress();
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, SoakUnwritable, testing::Values(ENOSPC, EROFS));

// The exit status of a child that could not have mounts of its own.
constexpr int kNoPrivateMounts = 77;

// Gives this process mounts of its own, so that it can put a read-only or a full file system over the
// data folder without anyone else seeing it. Root needs only a mount namespace; anyone else needs a user
// namespace too, where the system allows one. Exits the process when neither can be had.
void TakePrivateMounts() {
  if (unshare(CLONE_NEWNS) != 0) {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(kNoPrivateMounts);
    WriteFileSafely("/proc/self/setgroups", AsBytes("deny"));
    std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(kNoPrivateMounts);
}

// Runs `body` in a child process with mounts of its own. False where the system allows none.
bool InProcessWithOwnMounts(const std::function<void()>& body) {
  const int status = InFreshProcess(
      [&] {
        TakePrivateMounts();
        body();
      },
      false);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoPrivateMounts) return false;
  EXPECT_EQ(status, 0) << "The child process failed";
  return true;
}

unsigned long LockedMountFlags(const fs::path& path) {
  struct statvfs status {};
  statvfs(path.c_str(), &status);
  unsigned long flags = 0;
  for (const auto& [from, to] : {std::pair{ST_NOSUID, MS_NOSUID},
                                 {ST_NODEV, MS_NODEV},
                                 {ST_NOEXEC, MS_NOEXEC},
                                 {ST_NOATIME, MS_NOATIME},
                                 {ST_NODIRATIME, MS_NODIRATIME},
                                 {ST_RELATIME, MS_RELATIME}}) {
    if (status.f_flag & from) flags |= to;
  }
  return flags;
}

TEST(SoakReadOnly, TheGameReadsEveryStoreFromAReadOnlyFolderAndLosesNothing) {
  MakeSomeProgress();
  const fs::path data = TempDir() / "data";
  const bool mounted = InProcessWithOwnMounts([&] {
    ASSERT_EQ(mount(data.c_str(), data.c_str(), nullptr, MS_BIND | MS_REC, nullptr), 0) << strerror(errno);
    ASSERT_EQ(mount(nullptr, data.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY | LockedMountFlags(data),
                    nullptr),
              0)
        << strerror(errno);
    ASSERT_NE(access(data.c_str(), W_OK), 0);
    ASSERT_EQ(errno, EROFS);
    InFreshProcess([] { PlayAWhile(false); });
  });
  if (!mounted) GTEST_SKIP() << "This system allows no mount namespace";
}

// Fills the file system that holds `folder` to its last byte.
void FillUp(const fs::path& folder) {
  const int file = open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(file, 0);
  const std::vector<char> block(std::size_t{64} * 1024);
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (write(file, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  ASSERT_EQ(errno, ENOSPC);
  close(file);
}

TEST(SoakFullDisk, TheGameSaysTheDiskIsFullAndLosesNothing) {
  MakeSomeProgress();
  const fs::path data = TempDir() / "data";
  const fs::path start = TempDir() / "start";
  fs::copy(data, start, fs::copy_options::recursive);
  const bool mounted = InProcessWithOwnMounts([&] {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(start)) {
      if (entry.is_regular_file()) bytes += entry.file_size();
    }
    const std::string size = "size=" + std::to_string(bytes + (4 << 20));
    ASSERT_EQ(mount("tmpfs", data.c_str(), "tmpfs", 0, size.c_str()), 0) << strerror(errno);
    fs::copy(start, data, fs::copy_options::recursive);
    FillUp(data);

    InFreshProcess([] { PlayAWhile(true); });
    // Nothing that was saved before went in the attempts to save on a full disk.
    InFreshProcess([] {
      const Driver game({.offline = true});
      UntilGallery();
      ExpectTheProgress();
    });
  });
  if (!mounted) GTEST_SKIP() << "This system allows no mount namespace";
}

// A picture finished long ago, with its downloads. Its id tells how long ago.
std::string OldPicture(int age) {
  return "jig_old_" + std::to_string(age);
}

std::vector<std::string> DownloadsOf(const std::string& id) {
  return {PathDefine::GetDownloadedImageDataPath(id),
          PathDefine::GetDownloadedAssetbundlePath(
              AssetbundleType::APScene, PathDefine::GetAssetbundleFileName(AssetbundleType::APScene, id))};
}

TEST(SmallDisk, StartUpDeletesTheDownloadsOfAllButTheTenPicturesPlayedLast) {
  constexpr int kOld = 12;
  InFreshProcess([] {
    Driver game({.offline = true});
    SkipGuide();
    MyPJigsawPictures pictures;
    for (int age = 1; age <= kOld; ++age) {
      pictures.push_back(std::make_shared<MyPJigsawPicture>(
          MyPJigsawPicture{OldPicture(age), 1, true, std::to_string(1000 - age)}));
      for (const std::string& file : DownloadsOf(OldPicture(age))) WriteFileSafely(file, AsBytes("12345"));
    }
    PJigsawDataManager::Instance()->playerDataProxy()->AddMyPicByASSync(pictures);
    game.Run("pause");
  });

  const fs::path data = TempDir() / "data";
  const fs::path start = TempDir() / "start";
  fs::copy(data, start, fs::copy_options::recursive);
  const bool mounted = InProcessWithOwnMounts([&] {
    ASSERT_EQ(mount("tmpfs", data.c_str(), "tmpfs", 0, "size=64m"), 0) << strerror(errno);
    fs::copy(start, data, fs::copy_options::recursive);
    // Of the twelve finished pictures, the two played longest ago lose their downloads.
    InFreshProcess([&] {
      const Driver game({.offline = true});
      UntilGallery();
      for (int age = 1; age <= kOld; ++age) {
        for (const std::string& file : DownloadsOf(OldPicture(age)))
          EXPECT_EQ(FileExists(file), age < kOld - 1) << file;
      }
      EXPECT_TRUE(DataHelper::IsPictureHasFinished(OldPicture(kOld)));
    });
  });
  if (!mounted) GTEST_SKIP() << "This system allows no mount namespace";
}

}  // namespace
}  // namespace hueloom::test
