#pragma once

#include <optional>

#include "engine/core/bytes.h"

// The layout that picture-data files and wrapped bundles share: blocks, each after its 32-bit little-endian
// length, with every byte XORed by one key. A key of 0 leaves them plain.
namespace hueloom {

void AppendBlock(Bytes& file, ByteView block, std::uint8_t key);

// The readers throw std::runtime_error rather than go beyond the end.
class BlockReader {
 public:
  explicit BlockReader(ByteView file) : m_rest(file) {}

  bool atEnd() const { return m_rest.empty(); }
  std::uint8_t ReadByte() { return Take(1)[0]; }
  void SetKey(std::uint8_t key) { m_key = key; }

  Bytes ReadBlock() { return Take(ReadLength()); }
  // Nothing at the end of the file, and for a length below 1.
  std::optional<Bytes> ReadOptionalBlock();

 private:
  std::int32_t ReadLength();
  Bytes Take(std::int32_t count);

  ByteView m_rest;
  std::uint8_t m_key = 0;
};

}  // namespace hueloom
