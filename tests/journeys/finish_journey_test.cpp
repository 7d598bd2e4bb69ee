#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "app/data/data_helper.h"
#include "app/storage/path_define.h"
#include "engine/storage/files.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "jigsaw/pjigsaw_response.h"
#include "journeys/play_journey.h"
#include "support/achievement_test.h"

namespace hueloom::test {
namespace {

namespace fs = std::filesystem;
namespace hub = PJigsawResponse::Jigsaw;

const std::string kWhale = "jig_moon_whale";
constexpr size_t kWhalePieces = 32;

fs::path Painted(PicTextureType type) {
  return PathDefine::GetPicTexturePath(kWhale, type);
}

// The first puzzle to its finish, then the whale to its last piece, which the player ponders long enough
// for it to be saved with the record; the game dies as that piece lands.
void KillRightAfterTheLastPiece() {
  const int status = InFreshProcess(
      [] {
        PlayJourney game;
        game.Run("place all");
        UntilWindow(kFinishView);
        TapNode("continue_btn");
        UntilGallery();
        TapPicture(kWhale);
        game.Run("place " + std::to_string(kWhalePieces - 1));
        RunSeconds(21);
        game.Run("place all");
        std::raise(SIGKILL);
      },
      false);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

TEST(FinishJourney, APictureWhoseLastPieceOutlivedAKillFinishesOnceWhenItIsOpened) {
  KillRightAfterTheLastPiece();

  PlayJourney game;
  UntilGallery();
  ASSERT_EQ(PJigsawUtil::LoadRecordData(kWhale).value().finishedTiles.size(), kWhalePieces);
  ASSERT_FALSE(fs::exists(Painted(PicTextureType::Paint_High)));
  EXPECT_FALSE(DataHelper::IsPictureHasFinished(kWhale));
  EXPECT_EQ(std::vector({Counter(103), Counter(106), Counter(117), Counter(302)}),
            std::vector({1, 0, 1, 14}));
  // The gallery may have fetched a small coloured picture; the finish puts its photograph there.
  const std::optional<Bytes> lowBefore = ReadFile(Painted(PicTextureType::Paint_Low));
  std::vector<std::string> events;
  const Object listener;
  hub::onPJigsawPreCompleted.Add(&listener, [&] { events.emplace_back("finishing"); });
  hub::onPJigsawCompleted.Add(&listener, [&] { events.emplace_back("completed"); });

  TapPicture(kWhale);
  RunSeconds(1);
  if (IsWindowShown(kDetailView)) TapNode("color_btn");
  UntilWindow(kFinishView);
  RunSeconds(2);
  TakeShot("finish_after_kill");
  EXPECT_EQ(events, std::vector<std::string>({"finishing", "completed"}));
  EXPECT_TRUE(DataHelper::IsPictureHasFinished(kWhale));
  EXPECT_TRUE(fs::exists(Painted(PicTextureType::Paint_High)));
  const std::optional<Bytes> low = ReadFile(Painted(PicTextureType::Paint_Low));
  EXPECT_TRUE(low && low != lowBefore);
  // Both finished pictures, the whale's class and every piece of the two.
  EXPECT_EQ(std::vector({Counter(103), Counter(106), Counter(117), Counter(302)}),
            std::vector({2, 1, 2, 14 + 32}));

  // As after any second finish, the game asks for a rating.
  TapNode("continue_btn");
  UntilWindow("Panel_Comment");
  TapNode("closeBtn");
  UntilGallery();
  TapPicture(kWhale);
  UntilWindow(kDetailView);
  EXPECT_TRUE(FindNode("save_btn") && !FindNode("color_btn"));
  EXPECT_EQ(events.size(), 2u);
}

}  // namespace
}  // namespace hueloom::test
