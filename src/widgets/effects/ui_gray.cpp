/*
 * Switches a graphic between a null material and one grey material, created on first use and kept
 * for all callers.
 */
#include "widgets/effects/ui_gray.h"

namespace hueloom {

Material* UIGray::SharedMaterial() {
  static Ref<Material> shared;
  if (!shared) shared = Material::Create("Game/UI/UIGray");
  return shared;
}

void UIGray::Show(bool gray) {
  if (auto* graphic = GetComponent<Graphic>()) graphic->SetMaterial(gray ? SharedMaterial() : nullptr);
}

}  // namespace hueloom
