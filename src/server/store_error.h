#pragma once

#include <stdexcept>

namespace hueloom::server {

// A store in the server's data folder could not be opened or written. Its one line names the file.
struct StoreError : std::runtime_error {
  using runtime_error::runtime_error;
};

}  // namespace hueloom::server
