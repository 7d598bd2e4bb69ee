#pragma once

#include "engine/ui/graphic.h"

namespace hueloom {

// Base of the components that give a graphic a material of their own, which they own until they are
// destroyed. A setter only marks the effect dirty; the material is written once, just before the UI's camera
// renders.
class BaseUIShaderEffect : public UiComponent {
 public:
  // Also runs on waking.
  void CheckInit();
  void MarkDirty() { m_IsDirty = true; }
  // Writes the material if that is due; ApplyImmediate does so in any case.
  void CheckApply();
  void ApplyImmediate();
  // Writes it and leaves what is due as it is. Does nothing without a material and a graphic.
  void Apply();
  // Null before init.
  Material* material() const { return m_Material; }

 protected:
  // The material is named after the last step of the shader's name, unless it is given another.
  explicit BaseUIShaderEffect(std::string_view shader, std::string_view materialName = {})
      : m_shader(shader),
        m_materialName(materialName.empty() ? shader.substr(shader.rfind('/') + 1) : materialName) {}

  virtual bool CanCreateNewMaterial() const { return true; }
  virtual Material* CreateMaterial() const;
  virtual Graphic* FindGraphic() const { return GetComponent<Graphic>(); }
  virtual void OnApply(Material& material) = 0;
  // What OnApply reads of the object's place or shape; it is applied again whenever this changes.
  virtual Vec4 Placement() const { return Vec4(0); }

  template <class T>
  void Store(T& setting, const std::type_identity_t<T>& value) {
    if (setting == value) return;
    setting = value;
    MarkDirty();
  }
  // Takes the material from a graphic that still uses it.
  void TakeMaterialFrom(Graphic* graphic) const;

  void OnWake() override { CheckInit(); }
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Ref<Graphic> m_Graphic;

 private:
  std::string m_shader;
  std::string m_materialName;
  Ref<Material> m_Material;
  Ref<Camera> m_camera;
  Vec4 m_appliedPlacement{0};
  bool m_IsInit = false;
  bool m_IsDirty = true;
};

}  // namespace hueloom
