/*
 * Writes length-prefixed, XORed blocks and reads them back. Each read goes through Take, which
 * checks the bounds, copies, moves on and unscrambles the copy, so the file itself stays untouched
 * and a new key affects only later reads.
 */
#include "formats/scrambled_blocks.h"

#include <stdexcept>

namespace hueloom {

void AppendBlock(Bytes& file, ByteView block, std::uint8_t key) {
  // Lowest byte first: a size of 300 (0x012C) with key 0 gives 2C 01 00 00.
  for (int shift = 0; shift < 32; shift += 8)
    file.push_back(static_cast<std::uint8_t>(block.size() >> shift) ^ key);
  for (const std::uint8_t byte : block) file.push_back(byte ^ key);
}

std::optional<Bytes> BlockReader::ReadOptionalBlock() {
  // One to three stray bytes at the end still throw, as a length needs four. A negative length
  // counts as absent here, while ReadBlock throws for it.
  const std::int32_t length = atEnd() ? 0 : ReadLength();
  if (length < 1) return std::nullopt;
  return Take(length);
}

std::int32_t BlockReader::ReadLength() {
  const Bytes bytes = Take(4);
  // A stored length of 2^31 or more turns negative here, and Take refuses it.
  return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24);
}

Bytes BlockReader::Take(std::int32_t count) {
  if (count < 0 || static_cast<std::size_t>(count) > m_rest.size()) {
    throw std::runtime_error("a block of " + std::to_string(count) + " bytes does not fit the file");
  }
  Bytes taken(m_rest.begin(), m_rest.begin() + count);
  m_rest = m_rest.subspan(count);
  for (std::uint8_t& byte : taken) byte ^= m_key;
  return taken;
}

}  // namespace hueloom
