#include "jigsaw/camera/pjigsaw_screen_adaptor.h"

#include "engine/input/screen.h"
#include "framework/util/game_util.h"

namespace hueloom {

void PJigsawScreenAdaptor::OnWake() {
  m_InitScale = transform()->localScale();
  DoAdaptor();
}

void PJigsawScreenAdaptor::DoAdaptor() {
  // Beyond this a tablet would leave no room above and below the board.
  constexpr float kLargestScale = 0.36f;
  const Vec2 stretch = Vec2(Screen::size()) / GameUtil::kDesignSize;
  const Vec3 scale = m_InitScale * (stretch.x / stretch.y);
  transform()->SetLocalScale(scale.x > kLargestScale ? Vec3(kLargestScale) : scale);
}

}  // namespace hueloom
