/*
 * Checks two AES text formats against ciphertexts made by another tool, then by round trips and by
 * input that must be refused. The first takes a password of any length; the second takes a key and
 * carries its initial vector inside the text.
 */
#include <gtest/gtest.h>

#include "formats/aes_center.h"
#include "formats/string_encrypt.h"

// The ciphertexts here were made with `openssl enc -aes-128-cbc`.
namespace hueloom {
namespace {

constexpr const char* kReplyKey = "qorvimbelstaunk!";

// AES-128 needs 16 bytes of key: the password of 15 characters has to be padded and the longer one
// cut.
TEST(StringEncrypt, MatchesOpenSslWithAPaddedOrCutPassword) {
  const struct {
    const char* password;
    const char* plain;
    const char* cipher;
  } cases[] = {
      {"Lm8vXa~t3KwNb6e", R"({"version":1,"wands":7,"name":"花园"})",
       "0KHi9vlIkU4pRn/f5+58IERSrDo0AHCSEDoqSsQKoIlEdxRkjQpSGJhuoMVpHF/4"},
      {"0123456789abcdef and more", "hello", "MOhCbfuX9EfB7+1vSopXYk=="},
      {"password", "", ""},
  };
  for (const auto& [password, plain, cipher] : cases) {
    EXPECT_EQ(StringEncrypt::Encrypt(plain, password), cipher);
    EXPECT_EQ(StringEncrypt::Decrypt(cipher, password), plain);
  }
}

// The second text is the valid ciphertext of "hello" from the table above, under a different
// password.
TEST(StringEncrypt, RefusesDamagedText) {
  EXPECT_FALSE(StringEncrypt::Decrypt("not base64!", "password"));
  EXPECT_FALSE(StringEncrypt::Decrypt("MOhCbfuX9EfB7+1vSopXYk==", "another password"));
}

// The base64 text holds 32 bytes, the vector and one block. A mark of 3 bytes, 10 of JSON and 3 of
// padding fill that block.
TEST(AESCenter, ReadsAnOpenSslReplyAndSkipsItsByteOrderMark) {
  EXPECT_EQ(AESCenter::Decrypt("QUJDREVGR0hJSktMTU5PUFBJC8dQbHpwLkKtSBrf4+s=", kReplyKey), R"({"a":"é"})");
}

TEST(AESCenter, UsesAFreshVectorEachTime) {
  for (const char* text : {"", "plain", "花园"}) {
    const std::string first = AESCenter::Encrypt(text, kReplyKey).value();
    EXPECT_NE(first, AESCenter::Encrypt(text, kReplyKey));
    EXPECT_EQ(AESCenter::Decrypt(first, kReplyKey), text);
  }
}

TEST(AESCenter, RefusesWhatIsNoReply) {
  // The last two decode to 16 bytes, a vector with nothing after it, and to 21, which leaves a
  // block of only 5.
  for (const char* text : {"", "???", "QUJD", "QUJDREVGR0hJSktMTU5PUA==", "QUJDREVGR0hJSktMTU5PUFBJC8dQ"}) {
    EXPECT_FALSE(AESCenter::Decrypt(text, kReplyKey)) << text;
  }
}

}  // namespace
}  // namespace hueloom
