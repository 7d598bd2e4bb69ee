/*
 * Plays pictures of the installed catalogue from the gallery to the finish view, one for each test
 * parameter, and checks that the game counts them as finished.
 */
#include "app/data/data_helper.h"
#include "engine/codec/json.h"
#include "engine/core/install.h"
#include "engine/storage/files.h"
#include "formats/catalogue.h"
#include "journeys/play_journey.h"
#include "journeys/soak.h"
#include "support/returning_player.h"

namespace hueloom::test {
namespace {

// The parameters are made without reading the catalogue, so the count is fixed here and the test
// asserts that it still matches.
constexpr int kPictureCount = 48;

class SoakCatalogue : public testing::TestWithParam<int> {};

TEST_P(SoakCatalogue, ThePuzzleIsPlayedToItsEnd) {
  const Catalogue catalogue =
      ParseJsonAs<Catalogue>(ReadTextFile(Install::catalogueDir() / "catalogue.json").value()).value();
  ASSERT_EQ(std::ssize(catalogue.pictures), kPictureCount);
  const CataloguePicture& picture = catalogue.pictures[GetParam()];
  // A server that started long ago has released them all.
  WriteFileSafely(TempDir() / "data/server/first_day.txt", AsBytes("20200101"));

  ReturningPlayer player;
  TapPicture(picture.id);
  UntilPlayable();
  ASSERT_EQ(RemainingPieces(), picture.pieces);
  player.driver.Run("place all");
  UntilWindow(kFinishView);
  EXPECT_TRUE(DataHelper::IsPictureHasFinished(picture.id));
}

// The short form steps by 23 and plays pictures 0, 23 and 46; the long one plays all 48.
INSTANTIATE_TEST_SUITE_P(Pictures, SoakCatalogue, testing::Range(0, kPictureCount, SoakCount(23, 1)));

}  // namespace
}  // namespace hueloom::test
