#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <thread>

#include "app/data/data_helper.h"
#include "engine/storage/files.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "journeys/play_journey.h"
#include "journeys/soak.h"
#include "rewards/wands/prop_types.h"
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

// A finished picture, a started one and the daily wands.
void MakeSomeProgress() {
  InFreshProcess([] {
    PlayJourney game(Options{});
    game.Run("place all");
    UntilWindow(kFinishView);
    TapNode("continue_btn");
    UntilGallery();
    TapPicture(kPicture);
    PlacePieces(2);
  });
}

void ContinuePicture() {
  TapPicture(kPicture);
  UntilWindow(kDetailView);
  TapNode("color_btn");
  UntilPlayable();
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

TEST(SoakDamage, TheGameStartsWithAnyFileDamagedAndKeepsTheRest) {
  MakeSomeProgress();
  const fs::path start = TempDir() / "start";
  fs::copy(TempDir() / "data", start, fs::copy_options::recursive);
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(start)) {
    const bool isMedia = entry.path().extension() == ".png" || entry.path().extension() == ".mp4";
    if (entry.is_regular_file() && !isMedia) files.push_back(entry.path().lexically_relative(start));
  }
  std::ranges::sort(files);
  ASSERT_GE(files.size(), 15u);
  std::mt19937 random(1);

  for (std::size_t i = 0; i < files.size() * SoakCount(1, 2); ++i) {
    const fs::path& file = files[i % files.size()];
    RestoreData(start);
    Bytes bytes = ReadFile(start / file).value();
    if ((i % files.size() + i / files.size()) % 2 == 0) {
      bytes.resize(bytes.size() / 2);
    } else {
      std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random()); });
    }
    WriteFileSafely(TempDir() / "data" / file, bytes);

    SCOPED_TRACE(file.string());
    InFreshProcess([&] {
      const Driver game;
      UntilWindow(kMainView);
      EXPECT_EQ(DataHelper::IsPictureHasFinished(kGuidePicture), file.stem() != "playerSave");
      EXPECT_EQ(SavedPieces(), file.stem() == kPicture ? 0 : 2);
    });
  }
}

class SoakUnwritable : public testing::TestWithParam<int> {};

TEST_P(SoakUnwritable, TheGamePlaysOnAndLosesNothingOld) {
  MakeSomeProgress();
  InFreshProcess([] {
    SetWriteFaultHook([error = GetParam()](const std::string&) { return error; });
    Driver game({.offline = true});
    UntilWindow(kMainView);
    game.Run("pause");
    game.Run("resume");
    RunSeconds(2);
  });

  const PlayJourney game;
  UntilGallery();
  EXPECT_TRUE(DataHelper::IsPictureHasFinished(kGuidePicture));
  EXPECT_EQ(SavedPieces(), 2);
  EXPECT_EQ(DataHelper::GetPropCount(PropType::Wand), 6);
}

INSTANTIATE_TEST_SUITE_P(FullAndReadOnly, SoakUnwritable, testing::Values(ENOSPC, EROFS));

}  // namespace
}  // namespace hueloom::test
