#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace hueloom {

// Bytes handed in order from one thread that writes them to one that reads them, with no lock between the
// two: the writer fills what the reader has taken, and the reader takes what was written.
class SampleRing {
 public:
  // A power of two.
  explicit SampleRing(size_t capacity)
      : m_bytes(std::make_unique_for_overwrite<uint8_t[]>(capacity)), m_capacity(capacity) {}

  size_t capacity() const { return m_capacity; }

  // The writer's side: room for this many more.
  size_t room() const { return m_capacity - (m_written.load(std::memory_order_relaxed) - m_read.load()); }
  // Has `fill` write the next `size` bytes (at most `room`), given in one or two spans that follow each
  // other.
  template <class Fill>
  void Write(size_t size, Fill&& fill) {
    const size_t written = m_written.load(std::memory_order_relaxed);
    for (const std::span<uint8_t> part : Parts(written, size)) {
      if (!part.empty()) fill(part);
    }
    m_written.store(written + size);
  }

  // The reader's side: this many are written and not yet taken.
  size_t available() const { return m_written.load() - m_read.load(std::memory_order_relaxed); }
  // The next `size` bytes (at most `available`), in one or two spans that follow each other, which stay as
  // they are until `Take`.
  std::array<std::span<const uint8_t>, 2> Peek(size_t size) const {
    const auto parts = Parts(m_read.load(std::memory_order_relaxed), size);
    return {parts[0], parts[1]};
  }
  // Gives the next `size` bytes back to the writer.
  void Take(size_t size) { m_read.store(m_read.load(std::memory_order_relaxed) + size); }

 private:
  std::array<std::span<uint8_t>, 2> Parts(size_t from, size_t size) const {
    const size_t at = from & (m_capacity - 1);
    const size_t first = std::min(size, m_capacity - at);
    return {std::span(m_bytes.get() + at, first), std::span(m_bytes.get(), size - first)};
  }

  std::unique_ptr<uint8_t[]> m_bytes;
  size_t m_capacity;
  // Counts of all the bytes written and taken so far.
  std::atomic<size_t> m_written = 0;
  std::atomic<size_t> m_read = 0;
};

}  // namespace hueloom
