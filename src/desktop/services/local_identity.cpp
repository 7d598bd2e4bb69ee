#include "desktop/services/local_identity.h"

#include "engine/codec/aes.h"
#include "engine/codec/hex.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "framework/util/parse_helper.h"

namespace hueloom::desktop {

std::optional<std::string> LoadOrCreateIdentity(const std::string& path) {
  constexpr size_t kBytes = 16;
  if (!FileExists(path)) {
    const std::string line = HexEncode(SecureRandomBytes(kBytes)) + '\n';
    WriteFileSafely(path, AsBytes(line), FileAccess::OwnerOnly);
  }
  const auto id = HexDecode(ParseHelper::Trim(ReadTextFile(path).value_or("")));
  if (id && id->size() == kBytes) return HexEncode(*id);
  Log::Error("{} cannot be written or does not hold an identity", path);
  return std::nullopt;
}

}  // namespace hueloom::desktop
