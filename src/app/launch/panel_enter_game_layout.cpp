/*
 * Registers the launch scene and builds its node tree in code. The tree binds the fields of
 * Panel_EnterGame by name as it is built, and the component later animates and fills those same
 * nodes.
 */
#include "app/launch/panel_enter_game.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace hueloom {
namespace {

using namespace kit;

// Drawn for the top left corner, and turned about its centre for another.
Node Shards(Anchor corner, float rotation) {
  // The art is turned inside a Stack that carries the size and the anchor, so the rotation does
  // not disturb the placement.
  const Node shards = Art("launch_shards");
  shards.rect()->SetLocalEulerAngles({0, 0, rotation});
  return Stack({shards}).Size(600).At(corner);
}

const Scene kLaunchScene(Panel_EnterGame::kSceneName, [](SceneObject* stage) {
  // Panel_EnterGame keeps and destroys its parent, so the canvas has to sit one level above it.
  SceneObject* const screen = RectTransform::Create("LaunchScreen", stage)->sceneObject();
  screen->AddComponent<Canvas>();
  screen->AddComponent<CanvasScaler>();

  SceneObject* const root = RectTransform::Create("Panel_EnterGame", screen)->sceneObject();
  auto& view = *root->AddComponent<Panel_EnterGame>();
  Root(root).Add({
      Stack({
                Box(theme::kPaper),
                Stack({Shards(Anchor::UpperLeft, 0), Shards(Anchor::LowerRight, 180)})
                    .As("bg_canvasGroup", view.bg_canvasGroup),
                Column({
                           Art("logo_mark").Size(300),
                           Space(8),
                           Value("Hueloom", 128),
                           Value({}, theme::kButtonSize, theme::kMuted).As("tip", view.tip),
                       })
                    .Width(theme::kDialogWidth)
                    .At(Anchor::MiddleCenter, 0, 110)
                    .As("movePanel", view.movePanel),
            })
          .As("panel", view.panel),
  });
});

}  // namespace
}  // namespace hueloom
