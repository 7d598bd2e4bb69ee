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

// Nothing, and the reason in `error`, when the bytes hold no such record: a file of another kind is no T
// with every field left at its default.
template <class T>
std::optional<T> FromScrambledJson(Bytes bytes, std::string* error) {
  PJigsawUtil::DecodeBytes(bytes);
  const std::optional<Json> json = ParseJson(RepairUtf8(AsText(bytes)), error);
  if (!json) return std::nullopt;
  if (json->is_object() && !NamesAFieldOf<T>(*json))
    return Fail(error, "it holds none of the record's fields");
  return JsonAs<T>(*json, error);
}

}  // namespace hueloom
