/*
 * Keeps the list of window classes and builds the object tree of a window. Constructing a
 * WindowClass enters it in the list and destroying it takes it out, so both lookups see just the
 * live ones. Build runs as the recipe of the class's template.
 */
#include "framework/window/ui_res_path_attribute.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/core/type_name.h"
#include "engine/ui/canvas.h"
#include "framework/window/base_window.h"

namespace hueloom {
namespace {

struct Registry : std::vector<const WindowClass*> {};

const WindowClass* FindWhere(const std::function<bool(const WindowClass*)>& matches) {
  const auto found = std::ranges::find_if(WindowClass::All(), matches);
  return found != WindowClass::All().end() ? *found : nullptr;
}

}  // namespace

WindowClass::WindowClass(const std::type_info& type, std::string path, Factory factory)
    : m_type(type), m_template(std::move(path), [factory](SceneObject* root) { Build(root, factory); }) {
  // Registrations at namespace scope run in an order across source files that C++ leaves open, so
  // the list is reached through a function call and not as a plain global.
  Immortal<Registry>().push_back(this);
}

WindowClass::~WindowClass() {
  std::erase(Immortal<Registry>(), this);
}

const WindowClass* WindowClass::Find(const std::type_info& type) {
  return FindWhere([&](const WindowClass* candidate) { return candidate->type() == type; });
}

// Short names need not be unique; the class registered first wins.
const WindowClass* WindowClass::Find(std::string_view name) {
  return FindWhere([&](const WindowClass* candidate) { return candidate->name() == name; });
}

const std::vector<const WindowClass*>& WindowClass::All() {
  return Immortal<Registry>();
}

std::string WindowClass::name() const {
  return ShortTypeName(m_type);
}

void WindowClass::Build(SceneObject* root, Factory factory) {
  RectTransform* const rect = RectTransform::Of(root);
  rect->Stretch();
  // Its order stays 0 for now: a new window counts itself when the manager looks for the top of its layer.
  root->AddComponent<Canvas>()->SetOverrideSorting(true);
  // The component has to exist before the next two steps: its concrete type names the object, and
  // BuildLayout is called on it.
  BaseWindow* const window = factory(root);
  root->SetName(ShortTypeName(typeid(*window)));
  window->BuildLayout(rect);
}

}  // namespace hueloom
