/*
 * Keeps strings by key in one database table. Get and Set both reach it through database(), which
 * opens the file and makes the table on first use.
 */
#include "desktop/services/string_store.h"

namespace hueloom::desktop {

std::optional<std::string> StringStore::Get(const std::string& key) {
  const auto rows = database().Run("SELECT value FROM strings WHERE key = ?", {key});
  if (rows.empty()) return std::nullopt;
  return std::get<std::string>(rows[0][0]);
}

// A missing key differs from every value, so even an empty string is stored.
void StringStore::Set(const std::string& key, const std::string& value) {
  // Every save-all sets every string, and a commit waits for the disk.
  if (Get(key) != value) database().Run("INSERT OR REPLACE INTO strings VALUES (?, ?)", {key, value});
}

Database& StringStore::database() {
  if (!m_database) {
    Database opened = Database::OpenOrReplace(m_path);
    opened.Run("CREATE TABLE IF NOT EXISTS strings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // Set last, so that a throw above leaves nothing half open and the next call starts afresh.
    m_database = std::move(opened);
  }
  return *m_database;
}

}  // namespace hueloom::desktop
