/*
 * Turns a JSON text into the Base64 text of its AES-ECB ciphertext and back, asking the settings
 * for the key on each call.
 */
#include "formats/account_wire.h"

#include "engine/codec/aes.h"
#include "engine/codec/base64.h"
#include "engine/storage/settings.h"

namespace hueloom {
namespace {

Bytes Key() {
  return ToBytes(Settings::GetString("keys.accountBody"));
}

}  // namespace

std::optional<std::string> EncipherAccountBody(std::string_view json) {
  const std::optional<Bytes> cipher = AesEcbEncrypt(AsBytes(json), Key());
  return cipher ? std::optional(Base64Encode(*cipher)) : std::nullopt;
}

std::optional<std::string> DecipherAccountBody(std::string_view body) {
  const std::optional<Bytes> cipher = Base64Decode(body);
  // A failed Base64 decode skips the decryption, and either failure comes out as the same empty
  // optional.
  const std::optional<Bytes> json = cipher ? AesEcbDecrypt(*cipher, Key()) : std::nullopt;
  return json ? std::optional(ToText(*json)) : std::nullopt;
}

}  // namespace hueloom
