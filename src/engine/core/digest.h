#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace hueloom {

// A running hash of plain values, kept in a word rather than gathered into a buffer and taken a word at a
// time, for telling whether what a frame draws is what an earlier one drew.
class Digest {
 public:
  // The values must have no padding.
  template <class... T>
  void Add(const T&... values) {
    (AddBytes(&values, sizeof values), ...);
  }
  void AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (; size >= sizeof(uint64_t); size -= sizeof(uint64_t), bytes += sizeof(uint64_t)) {
      uint64_t word;
      std::memcpy(&word, bytes, sizeof word);
      Mix(word);
    }
    if (size == 0) return;
    uint64_t word = 0;
    std::memcpy(&word, bytes, size);
    Mix(word ^ (uint64_t{size} << 56));
  }
  uint64_t value() const { return m_hash ^ (m_hash >> 29); }

 private:
  void Mix(uint64_t word) {
    m_hash = (m_hash ^ (word * 0xFF51AFD7ED558CCDull)) * 0xC4CEB9FE1A85EC53ull;
    m_hash ^= m_hash >> 32;
  }

  uint64_t m_hash = 0x9E3779B97F4A7C15ull;
};

}  // namespace hueloom
