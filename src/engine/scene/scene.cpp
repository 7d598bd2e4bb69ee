/*
 * Keeps recipes by scene name and builds root objects from them. Load only queues a request;
 * RunPendingLoads hands each one to LoadNow, which runs the recipe below a temporary stage and
 * releases the children if it succeeded.
 */
#include "engine/scene/scene.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/frames.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace hueloom {
namespace {

struct PendingLoad {
  std::string name;
  SceneLoadMode mode;
  Action onLoaded;
};

struct Scenes {
  std::map<std::string, Scene::Recipe, std::less<>> recipes;
  std::set<std::string, std::less<>> loaded;
  std::vector<PendingLoad> pending;
};

}  // namespace

Scene::Scene(std::string name, Recipe recipe) {
  Immortal<Scenes>().recipes[std::move(name)] = std::move(recipe);
}

void Scene::Load(std::string name, SceneLoadMode mode, Action onLoaded) {
  Immortal<Scenes>().pending.push_back({std::move(name), mode, std::move(onLoaded)});
  // Loaded at the start of the next frame.
  Frames::Next();
}

bool Scene::LoadNow(std::string_view name, SceneLoadMode mode) {
  Scenes& scenes = Immortal<Scenes>();
  const auto recipe = scenes.recipes.find(name);
  if (recipe == scenes.recipes.end()) {
    Log::Error("There is no scene '{}'", name);
    return false;
  }
  if (mode == SceneLoadMode::Single) {
    // An unknown name has returned by now and left the present scenes alone, but a recipe that
    // fails later does not bring them back.
    World::DestroyRoots(false);
    scenes.loaded.clear();
  }

  SceneObject* const stage = SceneObject::Create(recipe->first, nullptr, false);
  const bool built = Guarded(name, [&] { recipe->second(stage); });
  if (built) {
    scenes.loaded.emplace(name);
    World::ReleaseChildren(stage);
  }
  // After a failed recipe, whatever it had built is still below the stage and goes with it.
  DestroyImmediate(stage);
  return built;
}

bool Scene::IsLoaded(std::string_view name) {
  return Immortal<Scenes>().loaded.contains(name);
}

void Scene::RunPendingLoads() {
  // The queue is emptied before the first load, so a Load made by a recipe or callback waits for
  // the next call and cannot disturb this loop.
  for (const PendingLoad& load : std::exchange(Immortal<Scenes>().pending, {})) {
    if (LoadNow(load.name, load.mode) && load.onLoaded) Guarded(load.name, load.onLoaded);
  }
}

}  // namespace hueloom
