/*
 * Sets up the UI root and the table of layers that windows are placed by, and turns calls that
 * name a window object into calls by its class. OnInit has to come first: it finds the canvas
 * under which layer roots are created on demand, and fills the table that both layer lookups read.
 * Showing, hiding and destroying as such are left to the Base_ methods.
 */
#include "framework/window/ui_manager.h"

#include <stdexcept>

#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "framework/resources/resource_manager.h"
#include "framework/util/thornel_tools.h"
#include "framework/window/ui_camera.h"
#include "framework/window/ui_tools.h"

namespace hueloom {
namespace {

template <class T>
T* InFirstChildThatHas(const SceneObject* parent) {
  for (const SceneObject* child : parent->children()) {
    if (T* component = child->GetComponent<T>()) return component;
  }
  return nullptr;
}

}  // namespace

void UIManager::OnInit() {
  SceneObject* const uiRoot = FindOrCreateUIRoot();
  if (!uiRoot) throw std::runtime_error("UIManager : Can not find UIRoot!");
  m_uiRootCanvas = InFirstChildThatHas<Canvas>(uiRoot);
  if (!m_uiRootCanvas) throw std::runtime_error("UIManager : Can not find Canvas Root!");
  m_uiRootCanvasScaler = m_uiRootCanvas->GetComponent<CanvasScaler>();
  m_uiCamera = InFirstChildThatHas<UICamera>(uiRoot);

  // The enum value of a layer doubles as its starting depth. Its root object is made later, on the
  // first call of GetTargetWindowRoot.
  ThornelTools::ForeachEnum<UIWindowType>(
      [this](UIWindowType layer) { m_windowRootDic[layer].startDepth = static_cast<int>(layer); });
  // Comes after the table is filled: before that, GetTargetWindowRoot would answer null for every
  // layer.
  for (BaseWindow* window : uiRoot->GetComponentsInChildren<BaseWindow>(true)) AdoptWindow(window);
  World::KeepAcrossScenes(uiRoot);
}

// Another canvas is never taken for the root: the launch screen's outlives its scene, and has no camera.
SceneObject* UIManager::FindOrCreateUIRoot() {
  if (SceneObject* placed = World::Find("UI Root")) return placed;
  const Template* const recipe =
      ResourceManager::Instance()->Load<Template>(UIResourceDefine::uiRootTemplatePath);
  return recipe ? recipe->Instantiate() : nullptr;
}

RectTransform* UIManager::GetTargetWindowRoot(UIWindowType windowType) {
  // A lookup with operator[] would add an entry for an unknown value, which would then pass for a
  // layer.
  const auto found = m_windowRootDic.find(windowType);
  if (found == m_windowRootDic.end()) return nullptr;
  Ref<RectTransform>& root = found->second.root;
  if (!root) {
    root = RectTransform::Create(EnumName(windowType) + "Root", m_uiRootCanvas->sceneObject());
    UITools::FillInCanvas(root);
  }
  return root;
}

int UIManager::GetTargetWindowBaseDepth(UIWindowType windowType) const {
  const auto found = m_windowRootDic.find(windowType);
  return found != m_windowRootDic.end() ? found->second.startDepth : 1;
}

void UIManager::HideWindow(BaseWindow* window, AnimateFlag animate, const Data& hideData) {
  // typeid of the dereferenced pointer gives the concrete class of the window, not BaseWindow. It
  // would throw on a null pointer, hence the check.
  if (window) Base_HideWindow(typeid(*window), bool(animate), nullptr, hideData);
}

void UIManager::HideWindow(BaseWindow* window, Action onComplete, const Data& hideData) {
  if (window) Base_HideWindow(typeid(*window), true, std::move(onComplete), hideData);
}

void UIManager::DestroyWindow(BaseWindow* window) {
  if (window) Base_DestroyWindow(typeid(*window));
}

Vec2 UIManager::GetCanvasActiveSize() const {
  if (!m_uiRootCanvas) return Screen::size();
  // Converts pixels to canvas units: 1500 pixels at a scale factor of 1.5 are 1000 units.
  return m_uiRootCanvas->pixelRect().size() / m_uiRootCanvas->scaleFactor();
}

Vec2 UIManager::GetCanvasDesignResolution() const {
  return m_uiRootCanvasScaler ? m_uiRootCanvasScaler->referenceResolution : Vec2(Screen::size());
}

Routine UIManager::ShowAfter(float delay, const std::type_info* type, Data showData) {
  // A negative delay counts as zero. The type pointer stays valid across the wait, since type_info
  // objects live until the program ends.
  co_await Seconds(std::max(0.0f, delay));
  ShowWindow(*type, showData);
}

Routine UIManager::DestroyNextFrame(const std::type_info* type) {
  // HideWindowAndDestroy starts this from the completion callback of the hide, so the wait keeps
  // the window alive until that callback has returned.
  co_await NextFrame{};
  Base_DestroyWindow(*type);
}

}  // namespace hueloom
