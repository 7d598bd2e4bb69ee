#include "framework/pop_queue/pop_window_manager.h"

#include "framework/window/ui_manager.h"

namespace hueloom {

bool PopWindowManager::PopWindowListItem::Has(const std::type_info& type) const {
  if (const BaseWindow* window = curWindow; window && typeid(*window) == type) return true;
  return std::ranges::any_of(winList, [&type](const PopWindowInfo& info) { return *info.winType == type; });
}

void PopWindowManager::OnInit() {
  const auto onLeaving = [this](BaseWindow* window) {
    for (PopWindowListItem& queue : m_itemDic) {
      if (queue.curWindow != window) continue;
      queue.isLeaving = true;
      Frames::Next();
    }
  };
  UIManager::Instance()->onWindowHideImmediate.Add(this, onLeaving);
  UIManager::Instance()->onWindowDestroyImmediate.Add(this, onLeaving);
}

void PopWindowManager::SetActive(PopWindowScene key, bool flag) {
  using enum PopWindowScene;
  Of(key).active = flag;
  if (key != Other) Of(Other).active = !GetActive(Main) && !GetActive(Paint);
  Frames::Next();
}

void PopWindowManager::Update() {
  for (PopWindowListItem& queue : m_itemDic) {
    if (queue.curWindow && !queue.curWindow->sceneObject()->activeSelf()) queue.curWindow = nullptr;
    if (!queue.curWindow) queue.isLeaving = false;
  }
  for (PopWindowListItem& queue : m_itemDic) {
    if (m_stop || !queue.active || queue.curWindow || queue.winList.empty()) continue;
    const PopWindowInfo next = std::move(queue.winList.front());
    queue.winList.pop_front();
    if (next.checkFun && !next.checkFun()) continue;
    queue.curWindow = UIManager::Instance()->ShowWindow(*next.winType, next.data);
    queue.isLeaving = false;
  }
  for (const PopWindowListItem& queue : m_itemDic) {
    // A window on its way out is let go in the frame after its object goes inactive, and any window that
    // others wait behind is watched, as not every way out says so; one dropped by its check leaves the next
    // in line for the frame after.
    const bool watching = queue.curWindow && (queue.isLeaving || !queue.winList.empty());
    const bool waiting = !m_stop && queue.active && !queue.curWindow && !queue.winList.empty();
    if (watching || waiting) Frames::Next();
  }
}

}  // namespace hueloom
