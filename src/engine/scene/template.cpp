/*
 * Builds object trees from stored recipes and keeps one process-wide map from path to template,
 * which the constructor fills, the destructor empties and the lookups read.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>

#include "engine/core/immortal.h"

namespace hueloom {
namespace {

struct Registry : std::map<std::string, const Template*, std::less<>> {};

}  // namespace

Template::Template(std::string path, Recipe recipe, Start start)
    : m_path(std::move(path)), m_recipe(std::move(recipe)), m_start(start) {
  if (!m_path.empty() && !Immortal<Registry>().emplace(m_path, this).second) {
    // ~Template does not run when this constructor throws, so the earlier template keeps its
    // entry.
    throw std::logic_error("Two templates have the path " + m_path);
  }
}

Template::~Template() {
  Immortal<Registry>().erase(m_path);
}

const Template* Template::Find(std::string_view path) {
  const auto found = Immortal<Registry>().find(path);
  return found == Immortal<Registry>().end() ? nullptr : found->second;
}

std::vector<const Template*> Template::All() {
  std::vector<const Template*> all;
  for (const auto& [path, registered] : Immortal<Registry>()) all.push_back(registered);
  return all;
}

std::string Template::name() const {
  // Without a slash, rfind gives npos and adding 1 wraps it to 0, so the whole path is the name;
  // "Effects/Sparkle" gives "Sparkle".
  return m_path.substr(m_path.rfind('/') + 1);
}

SceneObject* Template::InstantiateInactive(SceneObject* parent) const {
  SceneObject* const root = SceneObject::Create(name(), parent, false);
  try {
    m_recipe(root);
  } catch (...) {
    // A recipe that throws must not leave its half-filled tree behind.
    DestroyImmediate(root);
    throw;
  }
  return root;
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
  SceneObject* const root = InstantiateInactive(parent);
  root->SetActive(m_start == Start::Active);
  return root;
}

}  // namespace hueloom
