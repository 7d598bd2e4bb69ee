#pragma once

#include "engine/codec/utf8.h"
#include "engine/core/bytes.h"
#include "engine/core/resource.h"

namespace hueloom {

// An asset that is neither an image nor a sound: its bytes as they are.
class TextAsset : public Resource {
 public:
  explicit TextAsset(Bytes bytes) : m_bytes(std::move(bytes)) {}

  const Bytes& bytes() const { return m_bytes; }
  std::string text() const { return RepairUtf8(SkipByteOrderMark(AsText(m_bytes))); }

 private:
  Bytes m_bytes;
};

}  // namespace hueloom
