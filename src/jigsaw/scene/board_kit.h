#pragma once

#include <string>
#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"

// What the board scene and its templates are put together with.
namespace hueloom::board_kit {

inline constexpr Color kShadowColor = Color::Hex(0x2A2030);

extern const Template kChunk;
extern const Template kChunkThumbnail;
extern const Template kChunkAreaMask;
extern const Template kNumber;

// The one material of that shader for the whole run.
Material* Shared(std::string_view shaderName);

// A new child with a component. It stays on its parent's layer unless one is named.
template <class T>
T* Add(SceneObject* parent, std::string name, std::string_view layer = {}) {
  SceneObject* child = SceneObject::Create(std::move(name), parent);
  if (!layer.empty()) child->SetLayer(Layers::Named(layer));
  if constexpr (std::is_same_v<T, Transform>) {
    return child->transform();
  } else {
    return child->AddComponent<T>();
  }
}

}  // namespace hueloom::board_kit
