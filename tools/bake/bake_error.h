#pragma once

#include <stdexcept>

namespace hueloom::bake {

// A source that cannot be baked. The message is for the artist who has to mend it.
struct BakeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace hueloom::bake
