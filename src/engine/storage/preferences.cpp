/*
 * Keeps every preference in a map in memory and remembers in a set which keys the database has yet
 * to learn of. Reads are answered from the map alone; writes and deletions change the map and note
 * the key. `Flush` then turns the noted keys into rows written or deleted within one transaction,
 * and forgets them once that has succeeded. One mutex guards all of this state, so the helpers
 * that take no lock must be called with it held.
 */
#include "engine/storage/preferences.h"

#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/storage/database.h"

namespace hueloom {
namespace {

std::mutex g_mutex;
std::optional<Database> g_database;
std::string g_path;
std::map<std::string, SqlValue> g_values;
std::set<std::string> g_changedKeys;

// The type must match exactly: a key stored as int64_t and read as double gives the fallback. The
// value is copied before the lock is released.
template <class Stored>
Stored Get(const std::string& key, const Stored& fallback) {
  const std::lock_guard lock(g_mutex);
  const auto found = g_values.find(key);
  const Stored* value = found != g_values.end() ? std::get_if<Stored>(&found->second) : nullptr;
  return value ? *value : fallback;
}

void Set(const std::string& key, SqlValue value) {
  const std::lock_guard lock(g_mutex);
  // An equal value is not noted, so setting 3 over a flushed 3 leaves nothing to write.
  if (SqlValue& stored = g_values[key]; stored != value) {
    stored = std::move(value);
    g_changedKeys.insert(key);
  }
}

constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)";

// A store opened for reading alone, on a full disk or in a folder that could not be written then, is opened
// again for each flush until it can be written.
void ReopenIfReadOnly() {
  if (!g_database || !g_database->isReadOnly()) return;
  Database reopened(g_path);
  if (reopened.isReadOnly()) return;
  // Runs before the handle is replaced, so that a throw here leaves the old one in use.
  reopened.Run(kCreateTable);
  g_database = std::move(reopened);
}

// The map decides at the time of the flush: a noted key that it holds is written, one that it
// lacks is deleted. A key set and deleted between two flushes thus costs a DELETE that matches no
// row.
void WriteChanges() {
  for (const std::string& key : g_changedKeys) {
    if (const auto found = g_values.find(key); found != g_values.end()) {
      g_database->Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, found->second});
    } else {
      g_database->Run("DELETE FROM preferences WHERE key = ?", {key});
    }
  }
}

}  // namespace

void Preferences::Open(const std::string& path) {
  std::unique_lock lock(g_mutex);
  g_database.reset();
  g_path = path;
  g_values.clear();
  g_changedKeys.clear();
  try {
    Database database = Database::OpenOrReplace(path);
    database.Run(kCreateTable);
    for (SqlRow& row : database.Run("SELECT key, value FROM preferences")) {
      g_values[std::get<std::string>(row[0])] = std::move(row[1]);
    }
    // Assigned last, so any database error above leaves no database, and `Flush` answers false
    // once something has changed.
    g_database = std::move(database);
  } catch (const DatabaseError& error) {
    lock.unlock();  // A log listener may read preferences.
    Log::Error("Preferences: cannot open {}: {}", path, error.what());
  }
}

bool Preferences::Flush() {
  try {
    // Locked inside the try block, so the mutex is free again when the handler logs.
    const std::lock_guard lock(g_mutex);
    if (g_database && !g_changedKeys.empty()) {
      ReopenIfReadOnly();
      g_database->Transaction(&WriteChanges);
      g_changedKeys.clear();
    }
    return g_changedKeys.empty();
  } catch (const DatabaseError& error) {
    Log::Error("Preferences: cannot save: {}", error.what());
    return false;
  }
}

int Preferences::GetInt(const std::string& key, int fallback) {
  return static_cast<int>(Get<int64_t>(key, fallback));
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  return static_cast<float>(Get<double>(key, fallback));
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
  Set(key, int64_t{value});
}

void Preferences::SetFloat(const std::string& key, float value) {
  Set(key, double{value});
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

bool Preferences::HasKey(const std::string& key) {
  const std::lock_guard lock(g_mutex);
  return g_values.contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
  const std::lock_guard lock(g_mutex);
  if (g_values.erase(key) > 0) {
    g_changedKeys.insert(key);
  }
}

void Preferences::DeleteAll() {
  const std::lock_guard lock(g_mutex);
  // The names must be noted before the map is cleared, or the flush could not delete their rows.
  for (const auto& [key, value] : g_values) {
    g_changedKeys.insert(key);
  }
  g_values.clear();
}

}  // namespace hueloom
