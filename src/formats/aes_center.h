#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hueloom {

// The cipher of enciphered config-API replies, shared by the game and the server: Base64 of a random vector
// followed by the AES-128-CBC ciphertext. Stateless, silent, any thread.
struct AESCenter {
  // The 16 characters of the setting "keys.serverReply".
  static std::string DefaultServerKey();

  // Nothing when the key has a length that AES does not take.
  static std::optional<std::string> Encrypt(std::string_view plainText,
                                            std::string_view key = DefaultServerKey());
  // Nothing when the text is not Base64, is shorter than the vector or does not decipher.
  static std::optional<std::string> Decrypt(std::string_view combinedString,
                                            std::string_view key = DefaultServerKey());
};

struct StringExtension {
  static std::optional<std::string> EncryptServer(std::string_view str) { return AESCenter::Encrypt(str); }
  static std::optional<std::string> DecryptServer(std::string_view str) { return AESCenter::Decrypt(str); }
};

}  // namespace hueloom
