/*
 * Gives a graphic its own material and rewrites that just before the camera renders, when a
 * setting or the placement has changed. CheckInit creates the material once, OnEnable hooks
 * CheckApply to the camera, and CheckApply calls the derived class's OnApply through Apply.
 */
#include "widgets/effects/base_ui_shader_effect.h"

#include <utility>

#include "engine/ui/canvas.h"
#include "framework/window/ui_camera.h"
#include "framework/window/ui_manager.h"

namespace hueloom {
namespace {

// A window wakes before it is put below the canvas, so the window manager's camera stands in for the
// canvas's.
Camera* CameraFor(const Canvas* canvas) {
  if (canvas && canvas->worldCamera()) return canvas->worldCamera();
  const UIManager* manager = UIManager::InstanceNotAutoCreate();
  return manager && manager->uiCamera() ? manager->uiCamera()->currentCamera() : nullptr;
}

}  // namespace

void BaseUIShaderEffect::CheckInit() {
  if (std::exchange(m_IsInit, true)) return;
  m_Graphic = FindGraphic();
  // Without a material of its own the effect still knows its graphic, but the apply methods do
  // nothing.
  if (!CanCreateNewMaterial()) return;
  m_Material = CreateMaterial();
  if (m_Graphic) m_Graphic->SetMaterial(m_Material);
}

Material* BaseUIShaderEffect::CreateMaterial() const {
  Material* const material = Material::Create(m_shader);
  material->SetName(m_materialName);
  return material;
}

void BaseUIShaderEffect::Apply() {
  if (m_Material && m_Graphic) OnApply(*m_Material);
}

void BaseUIShaderEffect::CheckApply() {
  if (!m_Material || !m_Graphic) return;
  const Vec4 placement = Placement();
  // The exchange comes first so that the flag is cleared even when the placement has changed too.
  if (!std::exchange(m_IsDirty, false) && placement == m_appliedPlacement) return;
  m_appliedPlacement = placement;
  Apply();
}

void BaseUIShaderEffect::ApplyImmediate() {
  CheckInit();
  MarkDirty();
  CheckApply();
}

void BaseUIShaderEffect::TakeMaterialFrom(Graphic* graphic) const {
  // A material that someone else has since given the graphic stays.
  if (graphic && m_Material && graphic->material() == m_Material) graphic->SetMaterial(nullptr);
}

void BaseUIShaderEffect::OnFirstFrame() {
  // Tries again if no camera was found on enabling.
  if (!m_camera) OnEnable();
  ApplyImmediate();
}

void BaseUIShaderEffect::OnEnable() {
  m_camera = CameraFor(canvas());
  if (m_camera) m_camera->onPreRender.Add(this, &BaseUIShaderEffect::CheckApply);
}

void BaseUIShaderEffect::OnDisable() {
  if (m_camera) m_camera->onPreRender.Remove(this);
}

void BaseUIShaderEffect::OnDestroy() {
  // The graphic has to let go of the material before it is destroyed.
  TakeMaterialFrom(m_Graphic);
  Destroy(m_Material);
}

}  // namespace hueloom
