/*
 * Makes the text of the shown wand count and the nodes that display it; the counter starts at 0
 * and the point starts hidden, so whoever places them updates both.
 */
#include "rewards/wands/wand_counter.h"

#include <algorithm>

#include "app/data/data_helper.h"
#include "engine/kit/kit.h"
#include "rewards/wands/prop_types.h"

namespace hueloom {

std::string ShownWandsText() {
  // Only the text is capped: a count of 120 prints as 99 and stays 120.
  return std::to_string(std::min(DataHelper::GetPropCount_Show(PropType::Wand), 99));
}

kit::Node WandCounter() {
  using namespace kit;
  return Stack({
                   Icon("icon_wand", theme::kGold).At(Anchor::MiddleLeft, 28),
                   Value("0", theme::kButtonSize).Size(96, 72).At(Anchor::MiddleRight, 18),
               })
      .Size(200, theme::kTouchSize)
      .Background(theme::kCard, kFullyRound)
      .Shadow();
}

kit::Node FreeWandPoint() {
  using namespace kit;
  return Circle(theme::kPaper, 44).Add({Circle(theme::kCoral, 32)}).At(Anchor::UpperRight, -6, -6).Hidden();
}

}  // namespace hueloom
