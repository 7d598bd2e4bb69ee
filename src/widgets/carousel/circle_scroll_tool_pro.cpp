#include "widgets/carousel/circle_scroll_tool_pro.h"

namespace hueloom {
namespace {

// Seconds for a whole turn.
constexpr float totalAnimationTime = 2;
// In turns. Without it, rounding could send a cell that is in the middle once round the ring.
constexpr float kSamePlace = 1e-4f;

}  // namespace

void CircleScrollToolPro::Init(float interval) {
  m_rect = rectTransform();
  viewV2 = CircleScrollToolData::CornersAboutOrigin(m_rect->size());
  m_currentAmount = 0;
  if (m_rectList.empty()) return Log::Error("ObjList count error");

  const Vec2 cellSize = m_rectList.front()->size();
  const float pitch = cellSize.x + interval;
  m_totalH = pitch * m_rectList.size();
  m_dataList.clear();
  for (int i = 0; i < std::ssize(m_rectList); ++i) {
    CircleScrollToolData& entry = m_dataList.emplace_back(m_rectList[i]);
    // The second cell begins the row, and the first waits just before it.
    entry.m_recordValue = (pitch * (i - 1) + cellSize.x / 2) / m_totalH;
    entry.SetSize(cellSize);
  }
  Refresh();
}

void CircleScrollToolPro::Refresh() {
  if (std::isnan(m_currentAmount)) return;
  for (const CircleScrollToolData& entry : m_dataList) {
    RectTransform* const cell = std::any_cast<Ref<RectTransform>>(entry.m_data);
    if (!cell) continue;
    const Vec2 position((entry.PlaceAt(m_currentAmount, m_anchorPosCurve) - 0.5f) * m_totalH, 0);
    const bool inView = entry.IsInView(position, viewV2);
    cell->sceneObject()->SetActive(inView);
    if (inView) cell->SetAnchoredPosition(position);
  }
}

float CircleScrollToolPro::GetMiddleAmountByIndex(int index) const {
  return index >= 0 && index < std::ssize(m_dataList) ? 0.5f - m_dataList[index].m_recordValue : 0;
}

void CircleScrollToolPro::SetAmount(float value) {
  KillTweenerIfNeed();
  TurnTo(std::fmod(value, 1.0f) + (value < 0 ? 1 : 0));
}

void CircleScrollToolPro::TurnTo(float amount) {
  m_currentAmount = amount;
  Refresh();
}

void CircleScrollToolPro::MoveToIndex(int index, bool immediately, bool runLeftOnly) {
  KillTweenerIfNeed();
  float target = GetMiddleAmountByIndex(index);
  if (immediately) {
    SetAmount(target);
    return Arrive(index);
  }

  // Moves leave the amount unwrapped, so it may be any number of turns from the target.
  const float turns = m_currentAmount - target;
  target += runLeftOnly ? std::min(FloorToInt(turns + kSamePlace), 0) : RoundToInt(turns);
  const float seconds = std::abs(m_currentAmount - target) * totalAnimationTime;
  m_tweener = TweenValue(this, m_currentAmount, target, seconds, [this](float amount) { TurnTo(amount); });
  m_tweener.OnComplete([this, index] { Arrive(index); });
}

void CircleScrollToolPro::Arrive(int index) {
  m_curIndex = index;
  m_scrollToItemAct.Raise(index);
}

}  // namespace hueloom
