#include "views/gallery/galley_top_count_down_comp.h"

#include <fmt/format.h>

#include "app/data/data_helper.h"
#include "app/events/game_response.h"
#include "engine/core/time.h"
#include "widgets/text/localization_agent.h"

namespace hueloom {
namespace {

constexpr float kRefreshInterval = 0.1f;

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

void GalleyTopCountDownComp::Update() {
  m_timer += Time::deltaTime();
  if (m_timer <= kRefreshInterval) return;
  m_timer = 0;
  RefreshText();
}

// Digits differ in width: a box as wide as the widest line keeps the words from twitching every second.
void GalleyTopCountDownComp::FitToLanguage() {
  txt->SetText(LineFor(TimeSpan()));
  txt->rectTransform()->SetSizeWithCurrentAnchors(kHorizontal, txt->preferredWidth() + 8);
  RefreshText();
}

void GalleyTopCountDownComp::RefreshText() {
  const DateTime now = DataHelper::GetTime();
  txt->SetText(LineFor(now.date().AddDays(1) - now));
}

}  // namespace hueloom
