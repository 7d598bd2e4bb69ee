/*
 * Wraps one SQLite connection. The constructor opens the file and probes it with two statements,
 * falling back to a read-only connection when only writing is impossible; OpenOrReplace also
 * checks the content and starts afresh when it is damaged. SQL other than the rollback passes
 * through Run, which binds values, steps to the end and copies the rows out. ThrowLastError turns
 * SQLite's last error into a DatabaseError, whose isDamaged tells OpenOrReplace whether to replace
 * the file.
 */
#include "engine/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"

namespace hueloom {
namespace {

constexpr int kBusyTimeoutMs = 2000;

int BindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) {
    return sqlite3_bind_int64(statement, index, *integer);
  }
  if (const auto* real = std::get_if<double>(&value)) {
    return sqlite3_bind_double(statement, index, *real);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes SQLite use the text in place, so the parameters must outlive the
    // statement's execution; in Run they do.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

SqlValue ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return nullptr;
    case SQLITE_INTEGER:
      return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    default: {
      // The text is asked for before its length, because that call may convert the value and the
      // length must be that of the converted form. Blobs end up here too.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text, text + sqlite3_column_bytes(statement, column));
    }
  }
}

// As a URI path, whose '?', '#' and '%' would otherwise be read as its syntax.
std::string UriPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    if (c == '?' || c == '#' || c == '%') {
      // "a?b" becomes "a%3fb".
      escaped += fmt::format("%{:02x}", c);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace

Database::Database(const std::string& path) : m_connection(nullptr, &sqlite3_close) {
  if (const size_t slash = path.rfind('/'); slash != std::string::npos) {
    CreateFolder(path.substr(0, slash));
  }
  Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  try {
    // A write-ahead log makes a commit one append, cheap enough for the main thread.
    Run("PRAGMA journal_mode = WAL");
    // The first read is where a file that cannot be used shows it.
    Run("SELECT count(*) FROM sqlite_master");
  } catch (const DatabaseError&) {
    if (!CanOnlyBeRead(path)) {
      throw;
    }
    // Reading a log database takes an index file beside it, which a read-only folder or a full disk
    // cannot hold. Without a log, though, the file is the whole database, and can be read as one that
    // does not change.
    Connect("file:" + UriPath(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
}

void Database::Connect(const std::string& name, int flags) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  // SQLite usually hands back a connection even when opening fails, so it is taken over before the
  // check: it gets closed, and ThrowLastError can read its message.
  m_connection.reset(connection);
  if (status != SQLITE_OK) {
    ThrowLastError();
  }
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

bool Database::isReadOnly() const {
  return sqlite3_db_readonly(m_connection.get(), "main") == 1;
}

bool Database::CanOnlyBeRead(const std::string& path) const {
  switch (sqlite3_errcode(m_connection.get())) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
      // A log with content may hold commits that the file lacks, and reading the file alone would
      // miss them.
      return FileExists(path) && FileSize(path + "-wal").value_or(0) == 0;
    default:
      return false;
  }
}

Database Database::OpenOrReplace(const std::string& path) {
  try {
    Database database(path);
    if (database.Run("PRAGMA quick_check") == std::vector<SqlRow>{{std::string("ok")}}) {
      return database;
    }
  } catch (const DatabaseError& error) {
    // A busy database or a full disk says nothing against the content, so the file is not replaced
    // for it.
    if (!error.isDamaged) {
      throw;
    }
  }
  SetDamagedFileAside(path);
  // The log and its index belong to the old file and must not be taken for the new one's.
  RemoveFile(path + "-wal");
  RemoveFile(path + "-shm");
  return Database(path);
}

std::vector<SqlRow> Database::Run(const char* sql, const SqlRow& parameters) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
    ThrowLastError();
  }
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> cleanUp(statement, &sqlite3_finalize);
  int index = 0;
  for (const SqlValue& parameter : parameters) {
    // Parameters count from 1. One too many fails here, while one too few leaves its placeholder
    // NULL.
    if (BindValue(statement, ++index, parameter) != SQLITE_OK) {
      ThrowLastError();
    }
  }
  std::vector<SqlRow> rows;
  for (int status = sqlite3_step(statement); status != SQLITE_DONE; status = sqlite3_step(statement)) {
    if (status != SQLITE_ROW) {
      ThrowLastError();
    }
    SqlRow& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.push_back(ColumnValue(statement, column));
    }
  }
  return rows;
}

void Database::Transaction(const std::function<void()>& body) {
  // Takes the write lock at once, so a busy database fails before the body runs. It stands outside
  // the try, since a failed start leaves nothing of its own to roll back.
  Run("BEGIN IMMEDIATE");
  try {
    body();
    Run("COMMIT");
  } catch (...) {
    // Not through Run, which could throw and hide the first error; SQLite may already have rolled
    // back by itself.
    sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::ThrowLastError() const {
  const int code = sqlite3_errcode(m_connection.get());
  throw DatabaseError(sqlite3_errmsg(m_connection.get()), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

}  // namespace hueloom
