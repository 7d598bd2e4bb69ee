/*
 * Sets up the board scene on a test phone, builds a puzzle in it from file bytes, drops pieces and
 * reads back pixels. The constructor loads the scene and enables its camera; `Open` has to succeed
 * before slots and pieces mean anything.
 */
#include "support/board_table.h"

#include "engine/codec/image.h"
#include "engine/render/render_loop.h"
#include "engine/scene/scene.h"
#include "jigsaw/camera/pjigsaw_camera.h"
#include "jigsaw/data/pjigsaw_record_data.h"
#include "jigsaw/pjigsaw_define.h"

namespace hueloom::test {

BoardTable::BoardTable(Vec2i windowSize, bool drawEveryFrame)
    : phone(RuntimePlatform::Android,
            WindowOptions{.size = windowSize, .offscreen = true, .drawEveryFrame = drawEveryFrame}) {
  Scene::LoadNow(PJigsawDefine::kScene, SceneLoadMode::Additive);
  PJigsawCamera::Instance()->EnableCamera();
  RunFrames();
}

bool BoardTable::Open(Bytes dataFile, Bytes imageFile, std::vector<int> placed, std::string cut) {
  const PJigsawRecordData record{.finishedTiles = std::move(placed), .cut = std::move(cut)};
  // Shared with the callback, so that an answer arriving after `RunUntil` has given up still has
  // somewhere to go.
  const auto built = std::make_shared<std::optional<bool>>();
  board().Show();
  board().StartJigsaw(kPicture, std::move(dataFile), std::move(imageFile), &record,
                      [built](bool success) { *built = success; });
  // False both when the build fails and when no answer comes in time.
  return RunUntil([built] { return built->has_value(); }) && **built;
}

void BoardTable::Drop(int chunkID) {
  board().SpawnChunk(chunkID, Slot(chunkID))->CompleteChunk();
}

Color32 ShownAt(Vec2 screenPos) {
  const Bitmap shot = RenderLoop::Screenshot();
  // Bitmap rows run from the top and screen y from the bottom: at height 1152, y 0.5 reads row
  // 1151.
  const uint8_t* rgba = shot.At(FloorToInt(screenPos.x), shot.height - 1 - FloorToInt(screenPos.y));
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace hueloom::test
