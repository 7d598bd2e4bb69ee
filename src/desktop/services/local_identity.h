#pragma once

#include <optional>
#include <string>

namespace hueloom::desktop {

enum class DamagedIdentity {
  // It may be the only key to an account: it stays as it is, and the answer is nothing.
  Keep,
  // It only names this installation: it is set aside and a new one made.
  Replace,
};

// A random 128-bit id as 32 hexadecimal digits, made once and kept in a file that only its owner can read,
// and in a copy beside it that stands in when the file is damaged. The file wins, so an identity copied over
// it from another machine is taken. Nothing, and an error line, when a new id cannot be kept or a damaged
// one is kept as it is; a replaced one is logged once.
std::optional<std::string> LoadOrCreateIdentity(const std::string& path, DamagedIdentity damaged);

}  // namespace hueloom::desktop
