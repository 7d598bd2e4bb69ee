/*
 * Holds a material's own values and keywords and answers what a draw would use: the setters write
 * to the material's own sheet, while the getters go through Resolve and so can return a global
 * value or a shader default that was never set here.
 */
#include "engine/render/material.h"

#include "engine/render/revision.h"
#include "engine/render/shader_source.h"

namespace hueloom {

Ref<Material> Material::Create(Shader* shader) {
  return Resource::Create<Material>(shader);
}

Ref<Material> Material::Create(std::string_view shaderName) {
  return Create(Shader::Find(shaderName));
}

Ref<Material> Material::Copy(const Material& other) {
  Ref<Material> copy = Create(other.m_shader);
  copy->m_renderQueue = other.m_renderQueue;
  copy->m_properties = other.m_properties;
  copy->m_keywords = other.m_keywords;
  return copy;
}

Material* Material::Default() {
  static Ref<Material> material;
  if (!material) material = Create("Engine/Default");
  return material.get();
}

// The queue is read from the shader once, here, and SetRenderQueue replaces it for this material
// alone.
Material::Material(Shader* shader)
    : m_shader(shader), m_renderQueue(shader ? shader->renderQueue() : RenderQueue::kTransparent) {}

void Material::SetFloat(PropertyId id, float value) {
  // A float is kept as a vector with the number in x, which is where GetFloat reads it.
  m_properties.Set(id, Vec4(value, 0, 0, 0));
}

void Material::SetVector(PropertyId id, Vec4 value) {
  m_properties.Set(id, value);
}

void Material::SetColor(PropertyId id, Color value) {
  SetVector(id, value.ToVec4());
}

void Material::SetMatrix(PropertyId id, const Mat4& value) {
  m_properties.Set(id, value);
}

void Material::SetTexture(PropertyId id, Texture* value) {
  m_properties.Set(id, Ref<Texture>(value));
}

Vec4 Material::GetVector(PropertyId id) const {
  // get_if gives null for a missing value and also for one of another type, so a texture asked for
  // as a vector reads as zero.
  const auto* value = std::get_if<Vec4>(Resolve(id));
  return value ? *value : Vec4(0);
}

Color Material::GetColor(PropertyId id) const {
  const Vec4 value = GetVector(id);
  return {value.x, value.y, value.z, value.w};
}

Texture* Material::GetTexture(PropertyId id) const {
  const auto* texture = std::get_if<Ref<Texture>>(Resolve(id));
  return texture ? texture->get() : nullptr;
}

const PropertyValue* Material::Resolve(PropertyId id) const {
  for (const PropertySheet* sheet :
       {&m_properties, &Shader::Globals(), m_shader ? &m_shader->source().defaults : nullptr}) {
    const PropertyValue* value = sheet ? sheet->Find(id) : nullptr;
    // A null `value` gives a null `texture` too, so the test below moves on to the next sheet.
    const auto* texture = std::get_if<Ref<Texture>>(value);
    // A texture that was cleared or destroyed gives way to the default.
    if (value && (!texture || *texture)) return value;
  }
  return nullptr;
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
  // Runs even when the set of keywords stays as it was.
  NextRevision();
  if (enabled) {
    m_keywords.emplace(keyword);
  } else {
    m_keywords.erase(std::string(keyword));
  }
}

}  // namespace hueloom
