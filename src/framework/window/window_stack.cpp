/*
 * Creates windows from their templates, takes them through show, hide and destroy, and keeps three
 * lists in step: all windows, the shown ones, and those covered by an opaque one. Windows are
 * found by exact type. Showing creates the window if needed, places it above its layer's others,
 * runs its hooks, lists it as shown and then covers what lies beneath; hiding runs the other way.
 * Hooks and callbacks may call back in, so the lists are updated at chosen points between them and
 * loops that may change a list walk a copy.
 */
#include "framework/window/window_stack.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/residency.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "framework/resources/resource_manager.h"
#include "framework/util/debuger.h"
#include "framework/window/ui_tools.h"

namespace hueloom {
namespace {

BaseWindow* FindIn(const std::vector<Ref<BaseWindow>>& windows, const std::type_info& type) {
  for (BaseWindow* window : windows) {
    // Exact type only: a window of a derived class does not answer for its base. Entries whose
    // window has gone are null and skipped.
    if (window && typeid(*window) == type) return window;
  }
  return nullptr;
}

std::vector<BaseWindow*> Living(const std::vector<Ref<BaseWindow>>& windows) {
  // A copy, so that callers may erase from the list while they loop.
  std::vector<BaseWindow*> living(windows.begin(), windows.end());
  std::erase(living, nullptr);
  return living;
}

}  // namespace

BaseWindow* WindowStack::Base_GetWindow(const std::type_info& type) const {
  return FindIn(m_allWindows, type);
}

bool WindowStack::Base_IsWindowShown(const std::type_info& type) const {
  return FindIn(m_shownWindows, type) != nullptr;
}

std::vector<BaseWindow*> WindowStack::Base_GetAllWindows() const {
  return Living(m_allWindows);
}

std::vector<BaseWindow*> WindowStack::Base_GetAllShownWindows() const {
  return Living(m_shownWindows);
}

BaseWindow* WindowStack::Base_GetCurrentTopWindow() const {
  BaseWindow* top = nullptr;
  for (BaseWindow* window : m_shownWindows) {
    if (!window || !window->WindowProperty().allowBecomeTopWindow) continue;
    // Strictly greater, so of two windows at the same depth the one shown earlier stays on top.
    if (!top || window->MinPanelDepth() > top->MinPanelDepth()) top = window;
  }
  return top;
}

void WindowStack::HandKeysToTopWindow() {
  if (BaseWindow* top = Base_GetCurrentTopWindow()) top->InputKeyUpdate();
}

BaseWindow* WindowStack::CreateWindow(const std::type_info& type) {
  const std::string name = ShortTypeName(type);
  const WindowClass* const windowClass = WindowClass::Find(type);
  if (!windowClass) Debuger::LogError("can't get windowPrefabPath from Attribute! windowId = " + name);

  const std::string path = windowClass ? windowClass->path() : "";
  const Template* const recipe = ResourceManager::Instance()->Load<Template>(path);
  if (!recipe) {
    Debuger::LogError(fmt::format("Loaded window prefab is null! window = {}, prefabPath = {}", name, path));
    return nullptr;
  }

  // Its layer is not known yet, but any will do to give it the screen's size for its init hooks.
  BaseWindow* const window =
      recipe->Instantiate<BaseWindow>(GetTargetWindowRoot(UIWindowType::Normal)->sceneObject());
  window->Init();
  EndInitWindow(window, false);
  return window;
}

void WindowStack::AdoptWindow(BaseWindow* window) {
  window->Init();
  // Registered but not put in m_shownWindows, so a later show call still runs the full sequence
  // for it.
  EndInitWindow(window, true);
  // One that is already active is on screen now and needs its depth and mask without waiting for a
  // show.
  if (window->sceneObject()->activeSelf()) ApplyWindowShowProperty(window);
}

void WindowStack::EndInitWindow(BaseWindow* window, bool isExistOnInit) {
  // Read only after Init, when the window's layer is known.
  RectTransform* const layer = GetTargetWindowRoot(window->WindowProperty().windowType);
  UITools::AddChildToTarget(layer, window->transform(), !isExistOnInit, false);
  // Registered before InitEnd, so that a hook there can already find the window by type.
  m_allWindows.push_back(window);
  window->InitEnd();
}

bool WindowStack::PrepareToShowWindow(const std::type_info& type, BaseWindow*& window) {
  window = Base_GetWindow(type);
  // Refused, but `window` stays set: callers return the existing instance, and Base_ShowWindow
  // neither runs its callback nor raises its event.
  if (window && (window->IsLock() || Base_IsWindowShown(type))) return false;
  if (!window) window = CreateWindow(type);
  if (!window) {
    Debuger::LogError("CreateWindow() failed! window = " + ShortTypeName(type));
    return false;
  }
  ApplyWindowShowProperty(window);
  return true;
}

void WindowStack::ApplyWindowShowProperty(BaseWindow* window) {
  AdjustWindowDepth(window);
  AddColliderBgForWindow(window);
}

void WindowStack::AdjustWindowDepth(BaseWindow* window) {
  const UIWindowType layer = window->WindowProperty().windowType;
  const RectTransform* const root = GetTargetWindowRoot(layer);
  if (!root) return;
  // One above the highest panel in the layer, but not below the layer's base. With a base of 100,
  // a highest panel at 104 gives 105, and one at 40 gives 100.
  const int above = UITools::GetTargetMaxPanelDepth(root->sceneObject(), false) + 1;
  const int depth = std::max(above, GetTargetWindowBaseDepth(layer));
  // The stored depth is what the top window and cover checks compare; the panels are touched only
  // when it changes.
  if (std::exchange(window->m_minPanelDepth, depth) != depth) {
    UITools::SetTargetMinPanelDepth(window->sceneObject(), depth);
  }
}

void WindowStack::AddColliderBgForWindow(BaseWindow* window) {
  const UIWindowProperty& property = window->WindowProperty();
  // A window shown again keeps the mask it has, so none is added twice.
  if (window->HasColliderBg() || property.bgMaskMode == UIWindowBgMaskMode::None) return;
  const bool transparent = property.bgMaskMode == UIWindowBgMaskMode::Normal;
  if (!transparent && property.bgMaskMode != UIWindowBgMaskMode::Black) {
    return Debuger::LogError("AddColliderBgForWindow() failed! window = " + ShortTypeName(typeid(*window)));
  }
  bool isNew = false;
  SceneObject* const mask =
      UITools::AddBgColliderToTarget(window->sceneObject(), transparent, isNew, property.bgMaskAlpha);
  if (isNew) window->AfterAddBgMask(mask);
}

BaseWindow* WindowStack::Base_PreLoadWindow(const std::type_info& type) {
  BaseWindow* window = nullptr;
  // A window that is already shown or locked is refused above and so is not switched off here.
  if (PrepareToShowWindow(type, window)) window->sceneObject()->SetActive(false);
  return window;
}

BaseWindow* WindowStack::Base_ShowWindow(const std::type_info& type, bool animate, Action onComplete,
                                         const UIWindowContextData& showData) {
  BaseWindow* window = nullptr;
  if (!PrepareToShowWindow(type, window)) return window;

  window->BeforeShow(showData);
  window->sceneObject()->SetActive(true);
  // While these hooks run, the window is not yet in m_shownWindows.
  window->Internal_OnShow(showData);

  auto* const animation = animate ? dynamic_cast<IWindowAnimation*>(window) : nullptr;
  Action shown;  // Without an animation, once the window is on the stack.
  if (animation) {
    // Holds copies of the data and the callback, since the animation ends after this call has
    // returned.
    const auto done = [window, showData, onComplete = std::move(onComplete)] {
      if (!window->IsShown()) return;  // HideAllWindow overtook the animation.
      window->AfterShow(showData);
      if (onComplete) onComplete();
    };
    animation->EnterAnimation(showData, Bind(window, done));
  } else {
    window->AfterShow(showData);
    shown = std::move(onComplete);
  }

  // One of its hooks may have destroyed it.
  if (Base_GetWindow(type) == window) m_shownWindows.push_back(window);
  if (shown) shown();
  // With an animation this runs as it starts, since an opaque window covers the screen from its
  // first frame. IsShown is asked again because the callback may have hidden the window.
  if (window->WindowProperty().opaque && window->IsShown()) CoverBeneath(window);
  onWindowShowImmediate.Raise(window);
  return window;
}

void WindowStack::Base_HideWindow(const std::type_info& type, bool animate, Action onComplete,
                                  const UIWindowContextData& hideData) {
  BaseWindow* const window = FindIn(m_shownWindows, type);
  // A window that is not shown, or is locked by an animation, is left alone, and `onComplete` is
  // not called.
  if (!window || window->IsLock()) return;

  const bool covers = window->WindowProperty().opaque;
  // Before the hooks and the exit animation, which give the pictures time to come back.
  if (covers) HoldAheadBeneath(window);
  window->BeforeHide(hideData);
  auto* const animation = animate ? dynamic_cast<IWindowAnimation*>(window) : nullptr;
  Action hidden;  // Without an animation, once the window is off the stack.
  if (animation) {
    const auto done = [window, hideData, onComplete = std::move(onComplete)] {
      FinishHide(window, hideData);
      if (onComplete) onComplete();
    };
    animation->ExitAnimation(hideData, Bind(window, done));
  } else {
    FinishHide(window, hideData);
    hidden = std::move(onComplete);
  }

  // Off the list as the animation starts, not when it ends. UncoverBeneath relies on this: while
  // listed, the window would still count as a cover.
  std::erase(m_shownWindows, window);
  if (hidden) hidden();
  if (covers) UncoverBeneath();
  onWindowHideImmediate.Raise(window);
}

void WindowStack::FinishHide(BaseWindow* window, const UIWindowContextData& hideData) {
  window->Internal_OnHide(hideData);
  window->sceneObject()->SetActive(false);
  window->AfterHide(hideData);
}

void WindowStack::Base_HideAllWindow(bool includeFixed) {
  for (BaseWindow* window : Living(m_shownWindows)) {
    if (!includeFixed && window->WindowProperty().windowType == UIWindowType::Fixed) continue;
    // Asked for each window, as the loop walks a copy made before the hooks ran.
    if (!Base_IsWindowShown(typeid(*window))) continue;  // An earlier window's hook took it away.
    window->BeforeHide({});
    FinishHide(window, {});
    std::erase(m_shownWindows, window);
  }
  // What is left uncovered now comes back with its first draw.
  std::erase_if(m_covered, [this](const Ref<BaseWindow>& window) {
    return !window || (!window->IsShown() && !IsCovered(window.get(), nullptr));
  });
  // Shown windows that lost their cover are told; those still covered put their pictures away
  // again.
  UncoverBeneath();
}

bool WindowStack::IsCovered(const BaseWindow* window, const BaseWindow* leaving) const {
  // Only a strictly greater depth covers: an opaque window at 200 hides one at 120, but not one at
  // 200 or 300.
  return std::ranges::any_of(m_shownWindows, [&](const Ref<BaseWindow>& other) {
    return other && other.get() != window && other.get() != leaving && other->WindowProperty().opaque &&
           other->MinPanelDepth() > window->MinPanelDepth();
  });
}

std::vector<Texture*> WindowStack::CoveredPicturesOf(const BaseWindow* window) {
  std::vector<Texture*> pictures;
  for (const RawImage* image : window->m_coveredImages) {
    // Asks the recorded images for their present texture, so a picture swapped under the cover is
    // followed.
    if (Texture* const picture = image ? image->texture() : nullptr) pictures.push_back(picture);
  }
  return pictures;
}

void WindowStack::CoverBeneath(const BaseWindow* opaque) {
  for (BaseWindow* window : Living(m_shownWindows)) {
    // One that is already in m_covered under another cover is not told a second time.
    if (window == opaque || window->MinPanelDepth() >= opaque->MinPanelDepth() ||
        std::ranges::find(m_covered, window, &Ref<BaseWindow>::get) != m_covered.end()) {
      continue;
    }
    m_covered.emplace_back(window);
    // What it shows, before it hides any of it: a picture that it keeps unseen, as a tab that is not shown,
    // is left as it is.
    const std::vector<RawImage*> shown = window->sceneObject()->GetComponentsInChildren<RawImage>();
    window->m_coveredImages.assign(shown.begin(), shown.end());
    window->OnCoverChanged(true);
    // What the cover shows too stays until it has gone.
    Residency::PutAway(CoveredPicturesOf(window));
    // And what no window shows, kept for a while, is not wanted beneath it.
    Residency::WantRoom();
  }
}

void WindowStack::HoldAheadBeneath(const BaseWindow* leaving) {
  std::erase_if(m_covered, [&](const Ref<BaseWindow>& window) {
    if (!window) return true;
    // Shown windows stay listed for UncoverBeneath to tell. `leaving` is still in m_shownWindows
    // now, so it has to be left out by name.
    if (window->IsShown() || IsCovered(window.get(), leaving)) return false;
    for (Texture* const picture : CoveredPicturesOf(window.get())) window->m_heldAhead.Add(picture);
    // Off the list, since nothing will cover it once `leaving` has gone.
    return true;
  });
}

void WindowStack::UncoverBeneath() {
  for (BaseWindow* window : Living(m_covered)) {
    if (!window->IsShown() || IsCovered(window, nullptr)) {
      Residency::PutAway(CoveredPicturesOf(window));
      continue;
    }
    // Erased before the hook, which then finds the list up to date.
    std::erase(m_covered, window);
    window->OnCoverChanged(false);
  }
}

void WindowStack::Base_DestroyWindow(const std::type_info& type) {
  BaseWindow* const window = Base_GetWindow(type);
  if (!window)
    return Debuger::Log("the window is not exist, can't destroy it! window = " + ShortTypeName(type));

  // Off all the lists before the event, so a handler that looks for this type no longer finds it.
  std::erase(m_shownWindows, window);
  std::erase(m_allWindows, window);
  std::erase(m_covered, window);
  const WindowClass* const windowClass = WindowClass::Find(type);
  if (windowClass && window->WindowProperty().removeTemplateCacheOnDestroy) {
    ResourceManager::Instance()->ClearAsset(windowClass->path());
  }
  onWindowDestroyImmediate.Raise(window);
  // Out of its layer at once, so that it no longer counts towards the depths there.
  window->sceneObject()->SetActive(false);
  window->sceneObject()->SetParent(nullptr);
  Destroy(window->sceneObject());
}

void WindowStack::Base_DestroyAllWindow() {
  // Base_DestroyWindow erases from m_allWindows, hence the copy.
  for (const BaseWindow* window : Living(m_allWindows)) {
    if (!window->WindowProperty().dontDestroy) Base_DestroyWindow(typeid(*window));
  }
}

void WindowStack::Base_ResetWindow(const std::type_info& type, const UIWindowContextData& data) {
  BaseWindow* const window = Base_GetWindow(type);
  if (!window)
    return Debuger::Log("the window is not exist, can't reset it! window = " + ShortTypeName(type));
  window->ResetWindow(data);
}

}  // namespace hueloom
