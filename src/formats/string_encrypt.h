#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hueloom {

// The cipher of the archives: Base64 of AES-128-CBC, with the password, cut or zero-padded to 16 bytes, as
// both key and vector. An empty text or password gives an empty text. Any thread.
struct StringEncrypt {
  static std::string Encrypt(std::string_view src, std::string_view key);
  // Logs and answers nothing when the text is not Base64 or does not decipher.
  static std::optional<std::string> Decrypt(std::string_view src, std::string_view key);
};

struct SConfig {
  // The setting "keys.archivePassword". A build that changes it cannot read earlier installations' saves.
  static std::string STRINGENCRYPTIONKEY();
};

}  // namespace hueloom
