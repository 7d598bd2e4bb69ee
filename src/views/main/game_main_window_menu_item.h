#pragma once

#include <functional>

#include "app/events/menu_types.h"
#include "engine/kit/kit.h"

namespace hueloom {

class MainMenuSkeletonComp;

// An entry of the main view's bottom menu: an animated icon, a name and a red point.
class GameMainWindowMenuItem : public Component {
 public:
  static kit::Node Build(GameMainPanelType menuType);

  void Init(std::function<void(GameMainPanelType)> clickHandle);
  void SetRedPoint(bool isShown) { redPoint->SetActive(isShown); }
  // Without animation.
  void SetSelected(bool isSelected) { Play(isSelected, 1); }
  // From 0 the whole animation plays; from 1 the icon only takes its end pose.
  void PlaySelectTween(float startPlayPos) { Play(true, startPlayPos); }
  void PlayUnSelectTween(float startPlayPos) { Play(false, startPlayPos); }

 private:
  void Play(bool isSelected, float startPlayPos);

  GameMainPanelType menuType{};
  Ref<Text> itemNameText;
  Ref<Button> clickBtn;
  Ref<SceneObject> redPoint;
  Ref<MainMenuSkeletonComp> menuItemAnimator;
};

}  // namespace hueloom
