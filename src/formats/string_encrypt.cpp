/*
 * Turns text into Base64 cipher text and back under a password. Both directions build the same AES
 * material from the password, so Decrypt reads what Encrypt wrote with an equal key.
 */
#include "formats/string_encrypt.h"

#include "engine/codec/aes.h"
#include "engine/codec/base64.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"

namespace hueloom {
namespace {

Bytes KeyMaterial(std::string_view password) {
  Bytes material = ToBytes(password);
  // A longer password loses its tail, and resize fills a shorter one with zero bytes: "abc"
  // becomes 3 letters and 13 zeros.
  material.resize(kAesBlockSize);
  return material;
}

}  // namespace

std::string StringEncrypt::Encrypt(std::string_view src, std::string_view key) {
  if (src.empty() || key.empty()) return {};
  const Bytes material = KeyMaterial(key);
  return Base64Encode(AesCbcEncrypt(AsBytes(src), material, material).value_or(Bytes()));
}

std::optional<std::string> StringEncrypt::Decrypt(std::string_view src, std::string_view key) {
  if (src.empty() || key.empty()) return std::string();
  const Bytes material = KeyMaterial(key);
  const std::optional<Bytes> cipher = Base64Decode(src);
  // Bad Base64 skips the deciphering, so the one check below covers both failures, and `cipher`
  // tells the log which it was.
  const std::optional<Bytes> plain = cipher ? AesCbcDecrypt(*cipher, material, material) : std::nullopt;
  if (!plain) {
    Log::Error("StringEncrypt: Decrypt() error! msg = the text {}",
               cipher ? "does not decipher" : "is not Base64");
    return std::nullopt;
  }
  return ToText(*plain);
}

std::string SConfig::STRINGENCRYPTIONKEY() {
  return Settings::GetString("keys.archivePassword");
}

}  // namespace hueloom
