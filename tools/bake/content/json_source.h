/*
 * Parses a JSON source into a typed value, or throws a BakeError that names the file, and writes
 * values as indented JSON ending in a newline.
 */
#pragma once

#include "bake/bake_error.h"
#include "bake/file_set.h"
#include "engine/codec/json.h"

namespace hueloom::bake {

template <class T>
T ReadJsonSource(const Path& file) {
  std::string error;
  std::optional<T> value = ParseJsonAs<T>(AsText(ReadSource(file)), &error);
  if (!value) throw BakeError(file.string() + ": " + error);
  return std::move(*value);
}

template <class T>
Bytes ToJsonFile(const T& value) {
  return ToBytes(ToJsonText(value, JsonStyle::Indented) + "\n");
}

}  // namespace hueloom::bake
