#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/template.h"

namespace hueloom {

class BaseWindow;

// What the UIManager knows of a window class: its name, and the template that makes an instance.
class WindowClass {
 public:
  WindowClass(const WindowClass&) = delete;
  ~WindowClass();

  static const WindowClass* Find(const std::type_info& type);
  static const WindowClass* Find(std::string_view name);
  static const std::vector<const WindowClass*>& All();

  const std::type_info& type() const { return m_type; }
  std::string name() const;
  const std::string& path() const { return m_template.path(); }

 protected:
  using Factory = BaseWindow* (*)(SceneObject* root);

  WindowClass(const std::type_info& type, std::string path, Factory factory);

 private:
  static void Build(SceneObject* root, Factory factory);

  const std::type_info& m_type;
  Template m_template;
};

// Registers the window class T and its template. Define one at namespace scope, beside T::BuildLayout:
//   const UIResPathAttribute<Panel_Hello> kHello("UI/Prefabs/Common/Panel_Hello");
template <class T>
class UIResPathAttribute : public WindowClass {
 public:
  explicit UIResPathAttribute(std::string path)
      : WindowClass(typeid(T), std::move(path),
                    [](SceneObject* root) -> BaseWindow* { return root->AddComponent<T>(); }) {}
};

}  // namespace hueloom
