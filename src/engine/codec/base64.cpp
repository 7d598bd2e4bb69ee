/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, and adds the strictness
 * about padding that its decoder lacks.
 */
#include "engine/codec/base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace hueloom {

std::string Base64Encode(ByteView bytes) {
  // Each group of 3 bytes, full or not, takes 4 digits: 5 bytes give (5 + 2) / 3 * 4 = 8.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.empty()) {
    return Bytes();
  }
  // OpenSSL reads '=' anywhere as zero bits, and counts them in its result.
  const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
  // Padding is counted from the first '=': "QUI=" has 1 and gives 2 bytes, while "A=BC" counts 3
  // and is refused.
  if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) {
    return std::nullopt;
  }
  Bytes bytes(digits.size() / 4 * 3);
  const int count = EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
  if (count != static_cast<int>(bytes.size())) {
    return std::nullopt;
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace hueloom
