/*
 * Encrypts and decrypts whole buffers through OpenSSL's EVP interface. The four public functions
 * only choose a mode and a direction; Transform does the work for them, with a context of its own
 * for each call, so that calls share no state.
 */
#include "engine/codec/aes.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace hueloom {
namespace {

enum class Mode { Cbc, Ecb };
// The values are those that EVP_CipherInit_ex takes as its direction argument.
enum Direction { kDecrypt = 0, kEncrypt = 1 };

const EVP_CIPHER* FindCipher(Mode mode, size_t keySize) {
  const bool cbc = mode == Mode::Cbc;
  switch (keySize) {
    case 16:
      return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24:
      return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32:
      return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default:
      return nullptr;
  }
}

// The ECB callers pass an empty vector, so only CBC checks its size. Padding is left at OpenSSL's
// default, which is on.
std::optional<Bytes> Transform(Mode mode, Direction direction, ByteView input, ByteView key, ByteView iv) {
  const EVP_CIPHER* cipher = FindCipher(mode, key.size());
  if (!cipher || (mode == Mode::Cbc && iv.size() != kAesBlockSize)) {
    return std::nullopt;
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: 20 bytes become 32, and 16 become 32 as well, so one block more
  // than the input is enough.
  Bytes output(input.size() + kAesBlockSize);
  int bodySize = 0;
  int tailSize = 0;
  if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), direction) ||
      !EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize)) {
    return std::nullopt;
  }
  output.resize(bodySize + tailSize);
  return output;
}

}  // namespace

std::optional<Bytes> AesCbcEncrypt(ByteView plain, ByteView key, ByteView iv) {
  return Transform(Mode::Cbc, kEncrypt, plain, key, iv);
}

std::optional<Bytes> AesCbcDecrypt(ByteView cipher, ByteView key, ByteView iv) {
  return Transform(Mode::Cbc, kDecrypt, cipher, key, iv);
}

std::optional<Bytes> AesEcbEncrypt(ByteView plain, ByteView key) {
  return Transform(Mode::Ecb, kEncrypt, plain, key, {});
}

std::optional<Bytes> AesEcbDecrypt(ByteView cipher, ByteView key) {
  return Transform(Mode::Ecb, kDecrypt, cipher, key, {});
}

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  // Throws where it fails, so that no caller goes on with the zeros that the buffer starts with.
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
    throw std::runtime_error("the system has no source of randomness");
  }
  return bytes;
}

}  // namespace hueloom
