/*
 * Plays puzzles through the game controller, from download to exit, against a local server that
 * has one good puzzle, one damaged file and a 404 for other paths. Announce must come first, as it
 * puts a picture's paths and digests in the catalogue; Start then runs frames until the puzzle is
 * ready or has failed. The phases and signals on the way gather in one list, which Start empties
 * before it begins. The tests cover resuming, finishing, starting afresh, and starts that fail or
 * are given up.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/events/game_response.h"
#include "engine/codec/base64.h"
#include "engine/codec/digest.h"
#include "engine/codec/json_value.h"
#include "engine/storage/settings.h"
#include "jigsaw/board/pjigsaw_controller.h"
#include "jigsaw/camera/main_camera_ctrl.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/pjigsaw_game_controller.h"
#include "jigsaw/pjigsaw_game_manager.h"
#include "net/api/reply_records.h"
#include "net/catalogue/net_data_manager.h"
#include "support/grid_puzzle.h"
#include "support/scripted_native.h"
#include "support/stub_server.h"

namespace hueloom::test {
namespace {

namespace hub = PJigsawResponse::Jigsaw;
using testing::ElementsAre;

constexpr auto Id = GridPuzzle::Id;

class GameControllerTest : public testing::Test, public Object {
 protected:
  GameControllerTest() {
    // Both content hosts name the stub server, and they are set before the proxies load.
    Settings::Set("hosts.content", JsonArray{Json(m_server.origin()), Json(m_server.origin())});
    NetDataManager::Instance()->mD5ConfigDataProxy()->Load();
    NetDataManager::Instance()->netAssetDataProxy()->Load();
    PJigsawGameManager::Instance();
    // The saved data loads over several frames, and a test may only start a puzzle once it is
    // there.
    EXPECT_TRUE(RunUntil([] { return PJigsawDataManager::Instance()->isDone(); }));
    SceneObject::Create("camera")->AddComponent<Camera>()->sceneObject()->AddComponent<MainCameraCtrl>();

    hub::onPJigsawInitProcess.Add(this, [this](const PJigsawInitProcessArgs& args) {
      // Indexed by the value of the phase, so the texts must stay in the order of the enumeration.
      const char* const kPhases[] = {"loading", "load failed", "processing", "process failed"};
      const std::string phase = kPhases[static_cast<int>(args.phase)];
      // Of the loading phase only the start is noted, so progress reports do not fill the list.
      // Other phases are noted each time.
      if (args.isOnStart || phase != "loading") m_events.push_back(phase);
    });
    hub::onPJigsawInitPreFinish.Add(this, [this] { m_events.push_back("built"); });
    hub::onPJigsawInitFinish.Add(this, [this] { m_events.push_back("ready"); });
    hub::onPJigsawExit.Add(this, [this] { m_events.push_back("exit"); });
  }

  // With the digests of the files served.
  void Announce(const std::string& picture, const std::string& dataPath) const {
    const auto file = [this](const std::string& path) {
      // Catalogue paths have no leading slash and served ones do, so "data" is looked up as
      // "/data". A path that is not served, such as "nowhere", gets an empty digest.
      const auto found = m_files.find("/" + path);
      return AssetInfo{.md5 = found == m_files.end() ? "" : Base64Encode(Md5(found->second)), .url = path};
    };
    const auto entry = std::make_shared<TempData_GalleryPicture>();
    entry->picName = picture;
    entry->picJBin = file(dataPath);
    entry->picJpicBin = file("image");
    GameResponse::NetLoad::onFinishLoadPictureConfig.Raise({{entry}});
  }

  std::vector<std::string> Start(const std::string& picture, bool useRecordData = true) {
    m_events.clear();
    game().StartJigsaw(picture, useRecordData);
    // Reading the last event needs a list that is not empty, so this relies on "loading" being
    // reported before StartJigsaw returns.
    EXPECT_TRUE(
        RunUntil([this] { return m_events.back() == "ready" || m_events.back().ends_with("failed"); }));
    return m_events;
  }

  static PJigsawGameController& game() { return *PJigsawGameController::Instance(); }
  static PJigsawController& board() { return *PJigsawController::Instance(); }
  static bool IsNormalCameraOn() { return MainCameraCtrl::Instance()->isActiveAndEnabled(); }

  // Declared before the server, whose handler reads it: members are destroyed in reverse order, so
  // the files outlast the server.
  const std::map<std::string, Bytes> m_files{{"/data", GridPuzzle(2, 2).DataFile()},
                                             {"/image", GridPuzzle(2, 2).ImageFile()},
                                             {"/damaged", ToBytes("not a puzzle")}};
  StubServer m_server{[this](const StubRequest& request) -> StubReply {
    if (!m_files.contains(request.path)) return {.status = 404};
    return {.body = ToText(m_files.at(request.path))};
  }};
  TestPhone m_phone;
  std::vector<std::string> m_events;
};

TEST_F(GameControllerTest, APuzzleLeftHalfWayResumesAndIsFinished) {
  Announce("grid", "data");
  EXPECT_THAT(Start("grid"), ElementsAre("loading", "processing", "built", "ready"));
  EXPECT_FALSE(IsNormalCameraOn());
  // Nothing has been placed yet, so no picture needs an update. After the two hints the same call
  // names "grid".
  EXPECT_EQ(game().GetNeedUpdateCurrentPicNamdID(), "");
  board().CompleteChunkByHint(Id(3));
  board().CompleteChunkByHint(Id(1));
  EXPECT_EQ(game().GetNeedUpdateCurrentPicNamdID(), "grid");
  game().ExitJigsaw();
  // Leaving a second time must do no harm.
  game().ExitJigsaw();
  EXPECT_TRUE(IsNormalCameraOn());
  // Two of four pieces were placed, and leaving has stored that as 0.5.
  EXPECT_FLOAT_EQ(PJigsawDataHelper::GetMyJigsawPic("grid")->jigsawProgress, 0.5f);

  Start("grid");
  EXPECT_THAT(board().GetRuntimeData()->RemainChunks(),
              ElementsAre(RuntimeChunkInfo{Id(2), 2}, RuntimeChunkInfo{Id(4), 4}));
  board().CompleteChunkByHint(Id(2));
  board().CompleteChunkByHint(Id(4));
  // Gives the last pieces time to settle and the board time to finish, which is what marks the
  // picture finished.
  RunSeconds(2);
  EXPECT_TRUE(PJigsawDataHelper::GetMyJigsawPic("grid")->isFinished);
  game().ExitJigsaw();

  // Without its record the same picture opens with all four pieces to place, although the stored
  // one is full.
  Start("grid", false);
  EXPECT_EQ(board().GetRuntimeData()->RemainChunksCount(), 4);
}

TEST_F(GameControllerTest, FailedAndAbandonedStartsLeaveTheGameUsable) {
  Announce("missing", "nowhere");
  Announce("damaged", "damaged");
  Announce("grid", "data");
  EXPECT_THAT(Start("missing"), ElementsAre("loading", "load failed"));
  EXPECT_TRUE(IsNormalCameraOn());
  // This file arrives with the digest the catalogue promised, so loading succeeds and the failure
  // belongs to processing.
  EXPECT_THAT(Start("damaged"), ElementsAre("loading", "processing", "process failed"));

  m_events.clear();
  game().StartJigsaw("grid", true);
  game().StopLoading();
  RunSeconds(1);
  // A start that is stopped reports neither success nor failure, even a second later.
  EXPECT_THAT(m_events, ElementsAre("loading"));
  // The picture whose loading was stopped must be able to start again.
  EXPECT_EQ(Start("grid").back(), "ready");
}

}  // namespace
}  // namespace hueloom::test
