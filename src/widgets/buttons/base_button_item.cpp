/*
 * Binds one button to an action and to the listeners found on this component's own object.
 */
#include "widgets/buttons/base_button_item.h"

#include <utility>

namespace hueloom {

void BaseButtonItem::OnInit(Action btn_Act) {
  if (std::exchange(haveInit, true)) return;
  btn_main = GetComponentInChildren<Button>(true);
  for (auto* listener : sceneObject()->GetComponents<IBaseButtonItem_Listener>())
    listeners.push_back(listener);
  // Comes after the search, because the click handler keeps its own copy of the listener list.
  ChangeBtnAct(std::move(btn_Act));
}

void BaseButtonItem::ChangeBtnAct(Action btn_act) {
  if (!btn_main || !btn_act) return;
  btn_main->onClick.Clear();
  btn_main->onClick.Add(this, [action = std::move(btn_act), told = listeners] {
    action();
    for (IBaseButtonItem_Listener* listener : told) {
      if (listener) listener->OnAfterClicked();
    }
  });
}

}  // namespace hueloom
