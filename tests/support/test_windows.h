#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>

#include "engine/core/type_name.h"
#include "framework/window/ui_res_path_attribute.h"

namespace hueloom::test {

// Registers a test's window classes for as long as it lives, each under "Test/" and its class's name, so that
// a fixture that holds one can show them through the UIManager.
template <class... Windows>
class TestWindows {
 public:
  TestWindows()
      : m_classes{
            std::make_unique<UIResPathAttribute<Windows>>("Test/" + ShortTypeName(typeid(Windows)))...} {}

 private:
  std::tuple<std::unique_ptr<UIResPathAttribute<Windows>>...> m_classes;
};

}  // namespace hueloom::test
