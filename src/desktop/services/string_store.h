#pragma once

#include <optional>
#include <string>

#include "engine/storage/database.h"

namespace hueloom::desktop {

// The native key-value store. A change is on disk when Set returns. The file is opened on first use, and
// every failure throws DatabaseError.
class StringStore {
 public:
  explicit StringStore(std::string path) : m_path(std::move(path)) {}

  std::optional<std::string> Get(const std::string& key);
  void Set(const std::string& key, const std::string& value);

 private:
  Database& database();

  std::string m_path;
  std::optional<Database> m_database;
};

}  // namespace hueloom::desktop
