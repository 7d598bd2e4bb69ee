#pragma once

#include "app/data/serialize_util.h"
#include "app/storage/file_util.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

// The statistics files: the Base64 of a record's JSON.

namespace hueloom::analytics {

// Nothing when the file is missing, empty or holds no such record.
template <class Record>
std::optional<Record> ReadRecordFile(const std::string& path) {
  const Bytes bytes = FileExists(path) ? FileUtil::ReadAllBytes(path).value_or(Bytes()) : Bytes();
  if (bytes.empty()) return std::nullopt;
  std::string error;
  auto record = SerializeUtil::ToObjectFromEncode<Record>(bytes, &error);
  if (!record) Log::Error("Cannot read the statistics in {}: {}", path, error);
  return record;
}

template <class Record>
void WriteRecordFile(const std::string& path, const Record& record) {
  JsonObject object{{"targetVersion", record.targetVersion()}};
  const Json fields = ToJsonValue(record);
  object.insert(fields.as_object().begin(), fields.as_object().end());
  FileUtil::WriteAllBytes(path, SerializeUtil::ToBytesAndEncode(object));
}

}  // namespace hueloom::analytics
