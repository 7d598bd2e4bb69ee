#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/transform.h"

namespace hueloom {

enum class SceneLoadMode {
  Single,  // Destroys everything that World::KeepAcrossScenes has not marked.
  Additive,
};

// A named set of root objects. Define one at namespace scope:
//   const Scene kGame("Game", [](SceneObject* stage) { SceneObject::Create("GameManager", stage)->...; });
// The recipe builds below an inactive stage; its children then become roots and wake together.
class Scene {
 public:
  using Recipe = std::function<void(SceneObject* stage)>;

  Scene(std::string name, Recipe recipe);

  // Loads at the start of the next frame, then calls `onLoaded`. An unknown name is logged as an error.
  static void Load(std::string name, SceneLoadMode mode = SceneLoadMode::Single, Action onLoaded = {});
  static bool LoadNow(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
  static bool IsLoaded(std::string_view name);

  // Called by the frame loop.
  static void RunPendingLoads();
};

}  // namespace hueloom
