#pragma once

#include <string_view>

#include "engine/core/resource.h"
#include "engine/render/shader.h"

namespace hueloom {

// A shader with values for its uniforms and a set of keywords. A uniform takes the material's value,
// else the global one, else the shader's default. Lives until Destroy; does not own its textures.
class Material : public Resource {
 public:
  // A material whose shader is missing draws nothing.
  static Ref<Material> Create(Shader* shader);
  static Ref<Material> Create(std::string_view shaderName);
  static Ref<Material> Copy(const Material& other);
  // Shared: "_MainTex" times vertex colour times "_Color", alpha blended. Never change or destroy it.
  static Material* Default();

  explicit Material(Shader* shader);

  Shader* shader() const { return m_shader; }
  int renderQueue() const { return m_renderQueue; }
  void SetRenderQueue(int queue) { m_renderQueue = queue; }

  void SetFloat(PropertyId id, float value);
  void SetVector(PropertyId id, Vec4 value);
  void SetColor(PropertyId id, Color value);
  void SetMatrix(PropertyId id, const Mat4& value);
  void SetTexture(PropertyId id, Texture* value);
  float GetFloat(PropertyId id) const { return GetVector(id).x; }
  Vec4 GetVector(PropertyId id) const;
  Color GetColor(PropertyId id) const;
  Texture* GetTexture(PropertyId id) const;
  // The value a draw would use, or null when nothing gives one.
  const PropertyValue* Resolve(PropertyId id) const;

  Texture* mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(Texture* texture) { SetTexture("_MainTex", texture); }

  // An enabled keyword is #defined when the shader is compiled for this material.
  void SetKeyword(std::string_view keyword, bool enabled);
  void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
  void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
  bool IsKeywordEnabled(std::string_view keyword) const { return m_keywords.contains(keyword); }
  const KeywordSet& keywords() const { return m_keywords; }

  // For a material of "Engine/Copy" whose draws are upright quads over whole pixels of a texture made by
  // RenderTexture::CreateLikeScreen and held upside down, as a RowRing is: the device puts each draw's
  // texels where shading them would, as rows of memory, clipped and scissored as the draw would be.
  bool copiesRows() const { return m_copiesRows; }
  void SetCopiesRows(bool copies) { m_copiesRows = copies; }

 private:
  Shader* m_shader;
  int m_renderQueue;
  PropertySheet m_properties;
  KeywordSet m_keywords;
  bool m_copiesRows = false;
};

}  // namespace hueloom
