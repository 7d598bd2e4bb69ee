/*
 * Writes a bundle as one run of length-prefixed blocks and reads it back in the same order.
 * ReadBundle draws on a Reader that remembers running out of bytes, so the result needs checking
 * only in the loop and at the end.
 */
#include "engine/codec/bundle.h"

namespace hueloom {
namespace {

// The first character is in the lowest byte, so that AppendNumber writes the four in reading
// order.
constexpr uint32_t kSignature = 'H' | 'L' << 8 | 'B' << 16 | '1' << 24;

void AppendNumber(Bytes& out, size_t number) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(number >> shift));
}

void AppendBlock(Bytes& out, ByteView block) {
  AppendNumber(out, block.size());
  out.insert(out.end(), block.begin(), block.end());
}

// Reading past the end yields empty values and sets `isCutShort`.
struct Reader {
  ByteView rest;
  bool isCutShort = false;

  ByteView Take(size_t count) {
    // Stays set once it is, so every later Take is empty too, even one that would fit.
    isCutShort |= count > rest.size();
    const ByteView taken = rest.first(isCutShort ? 0 : count);
    rest = rest.subspan(taken.size());
    return taken;
  }

  uint32_t Number() {
    const ByteView bytes = Take(4);
    return bytes.empty() ? 0 : bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
  }

  ByteView Block() { return Take(Number()); }
};

}  // namespace

Bytes WriteBundle(const Bundle& bundle) {
  Bytes out;
  AppendNumber(out, kSignature);
  AppendBlock(out, AsBytes(bundle.name));
  AppendNumber(out, bundle.files.size());
  for (const BundleFile& file : bundle.files) {
    AppendBlock(out, AsBytes(file.name));
    AppendBlock(out, file.bytes);
  }
  return out;
}

std::optional<Bundle> ReadBundle(ByteView bytes) {
  Reader reader{bytes};
  if (reader.Number() != kSignature) return std::nullopt;

  Bundle bundle{.name = ToText(reader.Block())};
  // The count is not used to reserve memory, and a false one stops the loop at the first file that
  // is cut short.
  for (uint32_t left = reader.Number(); left > 0 && !reader.isCutShort; --left) {
    const ByteView name = reader.Block();
    const ByteView content = reader.Block();
    bundle.files.push_back({ToText(name), Bytes(content.begin(), content.end())});
  }
  // Bytes left over after the last file are refused as well.
  if (reader.isCutShort || !reader.rest.empty()) return std::nullopt;
  return bundle;
}

}  // namespace hueloom
