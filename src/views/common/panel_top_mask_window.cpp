/*
 * Shows a touch-blocking window while its static count of holders is above zero, and hides it when
 * the last one lets go.
 */
#include "views/common/panel_top_mask_window.h"

#include "engine/kit/kit.h"
#include "framework/window/ui_manager.h"

namespace hueloom {
namespace {

const UIResPathAttribute<Panel_TopMaskWindow> kWindow("UI/Prefabs/Common/Panel_TopMaskWindow");

}  // namespace

void Panel_TopMaskWindow::BuildLayout(RectTransform* root) {
  using namespace kit;
  Root(root->sceneObject()).Add({Stack({Spinner().Hidden().As("m_loading", m_loading)}).Blocking()});
}

void Panel_TopMaskWindow::OpenTopMask(bool showLoading) {
  UIManager::Instance()->ShowWindow<Panel_TopMaskWindow>(UIWindowContextData("hello", showLoading));
  ++m_count;
}

void Panel_TopMaskWindow::CloseTopMask() {
  // A surplus close at zero is ignored, so the count cannot go negative and spoil the next
  // pairing. With two holders the first close goes from 2 to 1 and returns; the second reaches 0
  // and hides the mask.
  if (m_count == 0 || --m_count > 0) return;
  // A holder may let go while the process shuts down.
  if (UIManager* const windows = UIManager::InstanceNotAutoCreate())
    windows->HideWindow<Panel_TopMaskWindow>();
}

void Panel_TopMaskWindow::OnInitProperty(UIWindowProperty& property) {
  property.windowType = UIWindowType::Top3;
}

void Panel_TopMaskWindow::OnBeforeShow(const UIWindowContextData& showData) {
  // Show data without a bool leaves the spinner as it was.
  if (const bool* showLoading = showData.DataAs<bool>()) m_loading->SetActive(*showLoading);
}

}  // namespace hueloom
