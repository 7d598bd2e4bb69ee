/*
 * Wraps a bundle in two plain header bytes and one block, and unwraps it again; the header is not
 * XORed, as it must be read before the key is known.
 */
#include "formats/assetbundle_data_parser.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "formats/scrambled_blocks.h"

namespace hueloom {

std::optional<Bytes> AssetbundleDataParser::DecodeBundleBytes(ByteView bytes) {
  try {
    BlockReader reader(bytes);
    const std::uint8_t flags = reader.ReadByte();
    const std::uint8_t key = reader.ReadByte();
    // Without the flag the key byte is still consumed but not applied, so the block comes out as
    // stored.
    if (flags & kFlag_Encode) reader.SetKey(key);
    return reader.ReadBlock();
  } catch (const std::runtime_error& error) {
    Log::Error("AssetbundleDataParser : DecodeBundleBytes(): failed! msg = {0}", error.what());
    return std::nullopt;
  }
}

Bytes AssetbundleDataParser::EncodeBundleBytes(ByteView bundle) {
  const auto key = static_cast<std::uint8_t>(Random::Range(0, 256));
  Bytes file{kEncodeData ? kFlag_Encode : std::uint8_t{0}, key};
  AppendBlock(file, bundle, kEncodeData ? key : 0);
  return file;
}

}  // namespace hueloom
