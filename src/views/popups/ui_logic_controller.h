#pragma once

#include "framework/core/singleton.h"

namespace hueloom {

class Template;
class SceneObject;
enum class AchievementCategroy;
struct RequestOpenRewardWindowArgs;

// The app-wide UI reactions that belong to no single view. Main thread only.
class UILogicController : public Singleton<UILogicController> {
 public:
  // Renders the card `obj_share` and shares it, behind the busy mask. Nothing for a level below 1.
  void ShareAchievement(AchievementCategroy bigCategory, int smallCategory, int level,
                        const Template* obj_share);
  // Opens the native consent form behind the busy mask, for a player to whom it applies.
  void OpenUmpConsentView();

 private:
  void OnInit() override;
  void OnRequestOpenRewardWindow(const RequestOpenRewardWindowArgs& args);
  void UMPShowComplete(bool success);
};

}  // namespace hueloom
