#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "net/pictures/animation/ap_frame_anim_data.h"

namespace hueloom {

class AssetbundleCache;
class TextAsset;
class Texture2D;

// Plays a picture's frame animation on the raw image beside it, holding the bundle for as long as it does.
class APTextureAnimAgent : public Component {
 public:
  enum class State { None, Loading, Playing };

  // Asking again for the same animation does nothing until it is stopped, even after a failure.
  void LoadAndPlayAnim(const std::string& picNameID, bool isColor, Action onPlayAnim);
  // The image is left as it is.
  void StopAndRelease();

  State state() const { return m_State; }

 private:
  static constexpr int kNoCallback = -9999;

  void OnEnable() override;
  void OnDestroy() override { StopAndRelease(); }
  // While it plays, asks for the frame in which the next picture is due.
  void Update() override;

  void OnBundleLoaded(const std::shared_ptr<AssetbundleCache>& bundle);
  void LoadNextFrame();
  void StartPlay();
  int FrameAt(int step) const;
  float StepSeconds() const;
  template <class Asset>
  void LoadAsset(const std::string& name, void (APTextureAnimAgent::*onLoaded)(Asset*));
  void OnDescriptionLoaded(TextAsset* description);
  void OnFrameLoaded(Texture2D* frame);

  std::string m_PicNameID;
  bool m_IsColored = false;
  int m_CurrentCallbackID = kNoCallback;
  State m_State = State::None;
  Action m_onPlayAnim;

  std::shared_ptr<AssetbundleCache> m_CurrentBundleCache;
  APFrameAnimData m_APFrameAnimData;
  std::vector<Ref<Texture2D>> m_frames;
  float m_AnimTimer = 0;
  int m_TotalPlayFrame = 0;
};

}  // namespace hueloom
