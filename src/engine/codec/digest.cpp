/*
 * Hashes a whole buffer in one call to OpenSSL, with the public functions choosing the algorithm
 * and the hex form.
 */
#include "engine/codec/digest.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "engine/codec/hex.h"

namespace hueloom {
namespace {

Bytes Digest(const EVP_MD* algorithm, ByteView bytes) {
  // Sized by the algorithm, 16 bytes for MD5 and 32 for SHA-256, so EVP_Digest need not report a
  // length.
  Bytes digest(EVP_MD_get_size(algorithm));
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr)) {
    throw std::runtime_error("the digest algorithm is not available");
  }
  return digest;
}

}  // namespace

Bytes Md5(ByteView bytes) {
  return Digest(EVP_md5(), bytes);
}

std::string Md5Hex(ByteView bytes) {
  return HexEncode(Md5(bytes));
}

std::string Sha256Hex(ByteView bytes) {
  return HexEncode(Digest(EVP_sha256(), bytes));
}

}  // namespace hueloom
