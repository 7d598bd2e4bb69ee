/*
 * Loads an identity of 16 random bytes, kept as hex text in an owner-only file, or creates one.
 * The caller's choice for damaged files decides between refusing and replacing.
 */
#include "desktop/services/local_identity.h"

#include "engine/codec/aes.h"
#include "engine/codec/hex.h"
#include "engine/codec/utf8.h"
#include "engine/core/log.h"
#include "engine/storage/kept_file.h"
#include "framework/util/parse_helper.h"

namespace hueloom::desktop {
namespace {

constexpr size_t kBytes = 16;

// Accepts exactly 32 hex digits, apart from surrounding blanks and a byte order mark. Encoding the
// bytes again gives every identity one spelling.
std::optional<std::string> IdentityIn(ByteView bytes) {
  const auto id = HexDecode(ParseHelper::Trim(RepairUtf8(SkipByteOrderMark(AsText(bytes)))));
  return id && id->size() == kBytes ? std::optional(HexEncode(*id)) : std::nullopt;
}

}  // namespace

std::optional<std::string> LoadOrCreateIdentity(const std::string& path, DamagedIdentity damaged) {
  std::optional<std::string> id;
  // The check also stores what it parsed, so after a successful read id already holds the accepted
  // identity.
  const KeptFileRead read = ReadKeptFile(
      path, [&](ByteView bytes) { return (id = IdentityIn(bytes)).has_value(); }, FileAccess::OwnerOnly,
      damaged == DamagedIdentity::Keep ? WithoutGoodCopy::Leave : WithoutGoodCopy::SetAside);
  if (read) {
    if (read.wasDamaged) Log::Warning("{} was damaged; the identity is taken from its copy", path);
    if (read.putBack && !*read.putBack)
      Log::Error("{} cannot be repaired: {}", path, read.putBack->message());
    return id;
  }
  // A file that is merely absent is not damaged and goes on to creation, even under Keep.
  if (read.wasDamaged) {
    if (damaged == DamagedIdentity::Keep) {
      Log::Error("{} does not hold an identity", path);
      return std::nullopt;
    }
    Log::Warning("{} did not hold an identity and is replaced by a new one", path);
  }

  id = HexEncode(SecureRandomBytes(kBytes));
  const KeptFileWrite written = WriteKeptFile(path, AsBytes(*id + '\n'), FileAccess::OwnerOnly);
  if (written) return id;
  Log::Error("{} cannot be written: {}", path, written.file.message());
  // An installation's name that cannot be kept still names this one alone, for this run.
  return damaged == DamagedIdentity::Replace ? id : std::nullopt;
}

}  // namespace hueloom::desktop
