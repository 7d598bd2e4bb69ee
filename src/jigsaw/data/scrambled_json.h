#pragma once

// The form of the progress records, the player save and the sign-in file. Include it from .cpp files.

#include "engine/codec/json.h"
#include "engine/codec/utf8.h"
#include "jigsaw/data/pjigsaw_util.h"

namespace hueloom {

template <class T>
Bytes ToScrambledJson(const T& record) {
  Bytes bytes = ToBytes(ToJsonText(record));
  PJigsawUtil::EncodeBytes(bytes);
  return bytes;
}

// Nothing, and the reason in `error`, when the bytes hold no such record.
template <class T>
std::optional<T> FromScrambledJson(Bytes bytes, std::string* error) {
  PJigsawUtil::DecodeBytes(bytes);
  return ParseJsonAs<T>(RepairUtf8(AsText(bytes)), error);
}

}  // namespace hueloom
