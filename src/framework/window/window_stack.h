#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/scene_singleton.h"
#include "framework/window/base_window.h"

namespace hueloom {

// The windows that exist, those of them that are shown, and the sequences that move a window between the two.
// It is the half of the UIManager that does not care where the layers are. Hooks and callbacks may call back
// in.
//
// A window wholly covered by an opaque one (UIWindowProperty::opaque) is not seen: as the opaque window
// shows, each shown window beneath it is told (BaseWindow::OnCoverChanged) and the pictures that its images
// show are put away (Residency::PutAway), as they are again whenever a cover above it goes and another stays;
// a picture that it keeps unseen, as a tab that is not shown, is left as it is. As its last cover starts to
// leave, those pictures of a window that was hidden meanwhile are held ahead, so that they are back before
// its first frame; it lets them go once it is shown again. A shown window is simply told that its cover has
// gone, and its images hold what they show.
class WindowStack {
 public:
  // Raised when the call that shows, hides or destroys a window ends, without waiting for its animation.
  Event<BaseWindow*> onWindowShowImmediate;
  Event<BaseWindow*> onWindowHideImmediate;
  Event<BaseWindow*> onWindowDestroyImmediate;
  // When set, the back key reaches the top window only if this answers true.
  std::function<bool()> onCheckAndroidBackDown;

  virtual ~WindowStack() = default;

  virtual RectTransform* GetTargetWindowRoot(UIWindowType windowType) = 0;
  virtual int GetTargetWindowBaseDepth(UIWindowType windowType) const = 0;

 protected:
  BaseWindow* Base_GetWindow(const std::type_info& type) const;
  bool Base_IsWindowShown(const std::type_info& type) const;
  std::vector<BaseWindow*> Base_GetAllWindows() const;
  std::vector<BaseWindow*> Base_GetAllShownWindows() const;
  BaseWindow* Base_GetCurrentTopWindow() const;

  BaseWindow* Base_PreLoadWindow(const std::type_info& type);
  BaseWindow* Base_ShowWindow(const std::type_info& type, bool animate, Action onComplete,
                              const UIWindowContextData& showData);
  void Base_HideWindow(const std::type_info& type, bool animate, Action onComplete,
                       const UIWindowContextData& hideData);
  void Base_HideAllWindow(bool includeFixed);
  void Base_DestroyWindow(const std::type_info& type);
  void Base_DestroyAllWindow();
  void Base_ResetWindow(const std::type_info& type, const UIWindowContextData& data);

  // Takes over a window that a scene brought along. It is registered, but does not count as shown.
  void AdoptWindow(BaseWindow* window);
  void HandKeysToTopWindow();

 private:
  BaseWindow* CreateWindow(const std::type_info& type);
  void EndInitWindow(BaseWindow* window, bool isExistOnInit);
  bool PrepareToShowWindow(const std::type_info& type, BaseWindow*& window);
  void ApplyWindowShowProperty(BaseWindow* window);
  void AdjustWindowDepth(BaseWindow* window);
  static void AddColliderBgForWindow(BaseWindow* window);
  static void FinishHide(BaseWindow* window, const UIWindowContextData& hideData);
  // Whether a shown opaque window other than `leaving` lies above `window`.
  bool IsCovered(const BaseWindow* window, const BaseWindow* leaving) const;
  // What the images that a window showed as its cover came show now.
  static std::vector<Texture*> CoveredPicturesOf(const BaseWindow* window);
  void CoverBeneath(const BaseWindow* opaque);
  // As `leaving` starts to hide: the windows hidden under it that nothing else covers hold their pictures.
  void HoldAheadBeneath(const BaseWindow* leaving);
  // Once a cover has gone: what is still covered puts its pictures away again, the rest is told.
  void UncoverBeneath();

  // In order of creation, and of showing. There are a few dozen windows at most.
  std::vector<Ref<BaseWindow>> m_allWindows;
  std::vector<Ref<BaseWindow>> m_shownWindows;
  // Wholly covered by an opaque window, or hidden while they were.
  std::vector<Ref<BaseWindow>> m_covered;
};

// A window manager T that is a scene singleton.
template <class T>
class BaseUIManager : public SceneSingleton<T>, public WindowStack {
 private:
  // Keys come with events.
  void Update() override { HandKeysToTopWindow(); }
};

}  // namespace hueloom
