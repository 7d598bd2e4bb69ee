#pragma once

#include <exception>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"

namespace hueloom {

// Runs a hook; an exception that leaves it is logged under the component's class.
template <class Hook>
void Component::Call(Hook hook) {
  try {
    std::invoke(hook, this);
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Exception, error.what(), ShortTypeName(typeid(*this)));
  }
}

}  // namespace hueloom
