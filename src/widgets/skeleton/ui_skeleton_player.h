#pragma once

#include "engine/kit/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/skeleton_graphic.h"

namespace hueloom {

// Drives the SkeletonGraphic beside it. What is asked before it is initialised (when it wakes, or by Init) is
// kept and carried out on its first frame. Unknown names and indexes are ignored.
class UISkeletonPlayer final : public Component {
 public:
  // When an animation starts, and each time it completes.
  Action startHandler;
  Action completeHandler;

  void Init();
  SkeletonGraphic* AnimPlayer() const { return m_animPlayer; }
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }

  void SetAnimation(const std::string& aniName);
  void SetAnimation(int index);
  // Leaves the player stopped.
  void SetSkin(int index);

  // `isReset` returns to the setup pose first.
  void Play(bool loop, bool isReset);
  void Play(int index, bool loop, bool isReset);
  void Play(const std::string& aniName, bool loop, bool isReset);
  void PlayWithTimeScale(const std::string& aniName, bool loop, float timeScale, bool isReset);
  // Freezes on the current animation's first pose.
  void Stop();
  void Pause();
  void Resume();
  void SetToSetupPose();

  // Null, or 0, until initialised.
  const std::vector<std::string>* GetAnimationNameList() const { return m_isInit ? &m_aniNameList : nullptr; }
  const std::vector<std::string>* GetSkinNameList() const { return m_isInit ? &m_skinNameList : nullptr; }
  float GetAnimationDuration(int index) const;
  float GetAnimationDuration(const std::string& aniName) const;

  void Show() { sceneObject()->SetActive(true); }
  void Hide() { sceneObject()->SetActive(false); }
  void SetAlpha(float a);
  void DoFade(float a, float time, Ease ease);

 private:
  struct PlayInfo {
    bool isReset = false;
    int index = -1;
    int skinIndex = -1;
    float timeScale = -1;
    std::string aniName;
  };

  void OnWake() override { Init(); }
  void OnFirstFrame() override;
  bool OnInit();
  Skeleton* skeleton() const { return m_isInit && m_animPlayer ? m_animPlayer->skeleton() : nullptr; }
  void Start(bool isReset, float timeScale);

  Ref<SkeletonGraphic> m_animPlayer;
  std::vector<std::string> m_aniNameList;
  std::vector<std::string> m_skinNameList;
  std::string m_curAniName;
  bool m_loop = false;
  PlayInfo m_playInfo;
  bool m_isNeedPlayOnStart = false;
  bool m_isInit = false;
};

namespace kit {

// A rig and its player; bind the UISkeletonPlayer. `data` must outlive them.
Node Animated(const SkeletonData& data, float size);

}  // namespace kit
}  // namespace hueloom
