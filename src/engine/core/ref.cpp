/*
 * Raises the exception for going through a null Ref.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace hueloom {

void ThrowNullRef() {
  throw std::logic_error("Use of an object that is missing or destroyed");
}

}  // namespace hueloom
