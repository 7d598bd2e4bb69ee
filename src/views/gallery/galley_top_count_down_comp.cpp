#include "views/gallery/galley_top_count_down_comp.h"

#include <fmt/format.h>

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

constexpr float kRefreshInterval = 0.1f;
// A frame that comes this long after the interval ends finds it over.
constexpr double kPastTheInterval = 0.002;

TimeSpan LeftToday() {
  const DateTime now = DataHelper::GetTime();
  return now.date().AddDays(1) - now;
}

std::array<int, 3> FieldsOf(TimeSpan left) {
  return {left.hours(), left.minutes(), left.seconds()};
}

std::string LineFor(TimeSpan left) {
  const std::string time = fmt::format("{:02}:{:02}:{:02}", left.hours(), left.minutes(), left.seconds());
  return LocalizeText("More puzzles will be updated in {0}", {time});
}

}  // namespace

kit::Node GalleyTopCountDownComp::Build() {
  using namespace kit;
  Node node = Stack().Name("countDownComp").Height(44);
  auto& view = *node.object()->AddComponent<GalleyTopCountDownComp>();
  return node.Add(
      {Value({}, 30, theme::kMuted).Width(0).Align(Anchor::MiddleLeft).OneLine().As("txt", view.txt)});
}

void GalleyTopCountDownComp::OnInit() {
  GameResponse::NetLoad::onAfterFinishLoadLanguageConfig.Add(this, &GalleyTopCountDownComp::FitToLanguage);
}

void GalleyTopCountDownComp::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  FitToLanguage();
}

// The game clock moves only when it is sampled (once a second by a routine, or as the first server time
// arrives), and that wakes the loop itself. Late in the frame, after the routines and the replies, the line
// takes the sample in the frame that made it.
void GalleyTopCountDownComp::LateUpdate() {
  m_timer += Time::deltaTime();
  if (m_timer > kRefreshInterval) {
    m_timer = 0;
    RefreshText();
  }
  // A change that the interval holds back asks for the frame that ends it.
  if (m_shown != FieldsOf(LeftToday())) {
    Frames::In(kRefreshInterval - m_timer + kPastTheInterval);
  }
}

// Digits differ in width: a box as wide as the widest line keeps the words from twitching every second.
void GalleyTopCountDownComp::FitToLanguage() {
  txt->SetText(LineFor(TimeSpan()));
  txt->rectTransform()->SetSizeWithCurrentAnchors(kHorizontal, txt->preferredWidth() + 8);
  m_shown.reset();
  RefreshText();
}

// The words of the line are looked up only when its time changes: the same line again would change nothing.
void GalleyTopCountDownComp::RefreshText() {
  const TimeSpan left = LeftToday();
  const std::array<int, 3> shown = FieldsOf(left);
  if (m_shown == shown) return;
  m_shown = shown;
  txt->SetText(LineFor(left));
}

}  // namespace hueloom
