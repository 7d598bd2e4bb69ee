#pragma once

#include <optional>
#include <string>

namespace hueloom {

// `return Fail(error, "why");` in a function that answers an optional and has an optional error text.
inline std::nullopt_t Fail(std::string* error, std::string message) {
  if (error) {
    *error = std::move(message);
  }
  return std::nullopt;
}

}  // namespace hueloom
