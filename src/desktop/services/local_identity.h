#pragma once

#include <optional>
#include <string>

namespace hueloom::desktop {

// A random 128-bit id as 32 hexadecimal digits, made once and kept in a file that only its owner can read.
// Nothing, and an error line, when the file cannot be written or holds something else. It is never
// replaced, for it may be the only key to an account.
std::optional<std::string> LoadOrCreateIdentity(const std::string& path);

}  // namespace hueloom::desktop
