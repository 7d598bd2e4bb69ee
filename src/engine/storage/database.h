#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace hueloom {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool isDamaged) : runtime_error(message), isDamaged(isDamaged) {}

  // The file is corrupt or no database, as against busy, full or unreachable.
  bool isDamaged;
};

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

// One SQLite connection, for one thread at a time. Every failure throws DatabaseError.
class Database {
 public:
  static constexpr char kInMemory[] = ":memory:";

  // Opens or creates the file, and its folder. Where the file can be read but not written (a read-only
  // folder, a full disk), it is opened for reading alone.
  explicit Database(const std::string& path);

  // As the constructor, but a damaged file is set aside (SetDamagedFileAside) and a new one begun: for
  // stores without which the game should still start.
  static Database OpenOrReplace(const std::string& path);

  // Runs one statement and answers its rows. Values only ever enter through the `?` parameters.
  std::vector<SqlRow> Run(const char* sql, const SqlRow& parameters = {});

  // Commits what `body` ran, or rolls it back when `body` throws. Does not nest.
  void Transaction(const std::function<void()>& body);

  // Whether it was opened for reading alone.
  bool isReadOnly() const;

 private:
  void Connect(const std::string& name, int flags);
  // Whether opening failed because nothing can be written, and the file alone can be read.
  bool CanOnlyBeRead(const std::string& path) const;
  [[noreturn]] void ThrowLastError() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace hueloom
