/*
 * Gives each distinct name an index in order of first use, from 0, so that a sheet searches by
 * comparing numbers and not text. Set moves the revision on first, even when the value written is
 * the one already held.
 */
#include "engine/render/shader_property.h"

#include <map>

#include "engine/render/revision.h"

namespace hueloom {

PropertyId::PropertyId(std::string_view name) {
  static std::map<std::string, int, std::less<>> indices;
  auto known = indices.find(name);
  if (known == indices.end()) known = indices.emplace(name, static_cast<int>(indices.size())).first;
  m_index = known->second;
}

void PropertySheet::Set(PropertyId id, const PropertyValue& value) {
  NextRevision();
  for (auto& [key, held] : m_values) {
    if (key != id) continue;
    held = value;
    return;
  }
  m_values.emplace_back(id, value);
}

const PropertyValue* PropertySheet::Find(PropertyId id) const {
  for (const auto& [key, held] : m_values) {
    if (key == id) return &held;
  }
  return nullptr;
}

}  // namespace hueloom
