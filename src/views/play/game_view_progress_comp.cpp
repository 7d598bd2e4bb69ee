/*
 * Lays out a track with a fill and a percentage label, and SetProgress drives both from one share
 * of the whole.
 */
#include "views/play/game_view_progress_comp.h"

#include <fmt/format.h>

namespace hueloom {

kit::Node GameViewProgressComp::Layout() {
  using namespace kit;
  constexpr float kLabelWidth = 130;
  Node track = Box(theme::kBoard, kFullyRound).Height(kHeight).Untouchable();
  auto& bar = *track.object()->AddComponent<GameViewProgressComp>();
  return track.Add({
      Box(theme::kPrimary, kFullyRound)
          .With<Image>([](Image& image) { image.SetCutFromBar(true); })
          .As("progress", bar.progress),
      Value("", theme::kSmallSize, theme::kMuted)
          .Size(kLabelWidth, 48)
          .At(Anchor::MiddleRight, -kLabelWidth)
          .Align(Anchor::MiddleRight)
          .As("tip", bar.tip),
  });
}

void GameViewProgressComp::SetProgress(float value) {
  // By its anchor, so that the fill keeps its share when the window is resized.
  progress->SetAnchorMax({value, 1});
  // The cast cuts off the fraction, so 0.999 shows 99%, and the lower bound turns 0 or 0.004 into
  // 1%. Only the bar itself shows a true 0.
  tip->SetText(fmt::format("{}%", std::max(1, static_cast<int>(value * 100))));
}

}  // namespace hueloom
