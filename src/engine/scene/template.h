#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace hueloom {

// A recipe for a tree of objects, registered under its asset path for as long as it exists:
//   const Template kSparkle("Effects/Sparkle", [](SceneObject* root) { root->AddComponent<Sparkle>(); });
// The recipe fills an inactive root, so it can assign every field before any component wakes.
class Template final : public Object {
 public:
  using Recipe = std::function<void(SceneObject* root)>;
  enum class Start { Active, Inactive };

  // An empty path leaves the template unregistered.
  Template(std::string path, Recipe recipe, Start start = Start::Active);
  Template(const Template&) = delete;
  ~Template() override;

  static const Template* Find(std::string_view path);
  static std::vector<const Template*> All();

  const std::string& path() const { return m_path; }
  // The last step of the path, which is also the name of each instance.
  std::string name() const;

  // Builds a new tree under `parent` and activates it, unless the template starts inactive.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;
  SceneObject* InstantiateInactive(SceneObject* parent = nullptr) const;

  // The same, answering the root's component of type T.
  template <class T>
  T* Instantiate(SceneObject* parent = nullptr) const {
    return Instantiate(parent)->GetComponent<T>();
  }

 private:
  std::string m_path;
  Recipe m_recipe;
  Start m_start;
};

}  // namespace hueloom
