#include "framework/pop_queue/pop_window_manager.h"

#include "framework/window/ui_manager.h"

namespace hueloom {

bool PopWindowManager::PopWindowListItem::Has(const std::type_info& type) const {
  if (const BaseWindow* window = curWindow; window && typeid(*window) == type) return true;
  return std::ranges::any_of(winList, [&type](const PopWindowInfo& info) { return *info.winType == type; });
}

void PopWindowManager::SetActive(PopWindowScene key, bool flag) {
  using enum PopWindowScene;
  Of(key).active = flag;
  if (key != Other) Of(Other).active = !GetActive(Main) && !GetActive(Paint);
}

void PopWindowManager::Update() {
  for (PopWindowListItem& queue : m_itemDic) {
    if (queue.curWindow && !queue.curWindow->sceneObject()->activeSelf()) queue.curWindow = nullptr;
  }
  for (PopWindowListItem& queue : m_itemDic) {
    if (m_stop || !queue.active || queue.curWindow || queue.winList.empty()) continue;
    const PopWindowInfo next = std::move(queue.winList.front());
    queue.winList.pop_front();
    if (next.checkFun && !next.checkFun()) continue;
    queue.curWindow = UIManager::Instance()->ShowWindow(*next.winType, next.data);
  }
}

}  // namespace hueloom
