#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace hueloom {

// The interned name of a shader uniform. Converts from text; keep one where a look-up a frame matters.
class PropertyId {
 public:
  PropertyId() = default;
  PropertyId(std::string_view name);
  PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
  PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

  bool operator==(const PropertyId&) const = default;

 private:
  int m_index = -1;
};

// Floats, colours and vectors are all kept as four floats; the uniform's type says how many it takes.
using PropertyValue = std::variant<Vec4, Mat4, Ref<Texture>>;

// Values for shader uniforms, by name.
class PropertySheet {
 public:
  void Set(PropertyId id, const PropertyValue& value);
  const PropertyValue* Find(PropertyId id) const;

 private:
  std::vector<std::pair<PropertyId, PropertyValue>> m_values;
};

}  // namespace hueloom
