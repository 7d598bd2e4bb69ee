/*
 * Encrypts text under a fresh random vector and puts that vector in front of the ciphertext, so
 * decryption needs only the key and the one string.
 */
#include "formats/aes_center.h"

#include "engine/codec/aes.h"
#include "engine/codec/base64.h"
#include "engine/storage/settings.h"

namespace hueloom {

std::string AESCenter::DefaultServerKey() {
  return Settings::GetString("keys.serverReply");
}

std::optional<std::string> AESCenter::Encrypt(std::string_view plainText, std::string_view key) {
  // Serves as the vector first and grows into the output only after the cipher has read it.
  Bytes combined = SecureRandomBytes(kAesBlockSize);
  const std::optional<Bytes> cipher = AesCbcEncrypt(AsBytes(plainText), AsBytes(key), combined);
  if (!cipher) return std::nullopt;
  combined.insert(combined.end(), cipher->begin(), cipher->end());
  return Base64Encode(combined);
}

std::optional<std::string> AESCenter::Decrypt(std::string_view combinedString, std::string_view key) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  const std::optional<Bytes> combined = Base64Decode(combinedString);
  // This check must come before the split, because first() and subspan() are undefined beyond the
  // end of a span.
  if (!combined || combined->size() < kAesBlockSize) return std::nullopt;
  const ByteView bytes = *combined;
  const std::optional<Bytes> plain =
      AesCbcDecrypt(bytes.subspan(kAesBlockSize), AsBytes(key), bytes.first(kAesBlockSize));
  if (!plain) return std::nullopt;

  std::string_view text = AsText(*plain);
  // Encrypt adds no such mark, so a text that starts with one comes back without it.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return std::string(text);
}

}  // namespace hueloom
