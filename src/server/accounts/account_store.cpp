/*
 * Keeps accounts and their save records in SQLite. The constructor restricts access to the file
 * before the tables are made. Sign-in ties an account to one device, and fetch and store check
 * that tie before they touch a record. One mutex covers the check and the work after it, so a
 * sign-in from another device cannot slip in between.
 */
#include "server/accounts/account_store.h"

#include <filesystem>

#include "engine/codec/aes.h"
#include "engine/codec/digest.h"
#include "engine/codec/hex.h"
#include "engine/storage/files.h"

namespace hueloom::server {
namespace {

constexpr std::size_t kAccountIdBytes = 16;

// The condition applies only when the row exists already; a first insert goes in whatever its
// rank. With type 1 and a stored rank of 5, an incoming 5 or 7 replaces the row and a 3 is dropped
// without an error. Type 2 keeps the lowest instead, and any other type overwrites.
constexpr char kUpsertRecord[] = R"(
  INSERT INTO records (uuid, kind, id, json, rank) VALUES (?1, ?2, ?3, ?4, ?5)
  ON CONFLICT (uuid, kind, id) DO UPDATE SET json = excluded.json, rank = excluded.rank
  WHERE CASE ?6 WHEN 1 THEN excluded.rank >= rank WHEN 2 THEN excluded.rank <= rank ELSE 1 END)";

// SQLite gives its journal the permissions that the database has when it is opened.
Database OpenPrivately(const std::string& file) {
  if (FileExists(file)) {
    // A damaged file is set aside. Each player's next sync brings their progress back.
    Database::OpenOrReplace(file);
    using std::filesystem::perms;
    std::error_code ignored;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ignored);
  } else {
    // SQLite takes an empty file for a new database, so the file has its permissions before it
    // holds any data.
    WriteFileSafely(file, {}, FileAccess::OwnerOnly);
  }
  return Database(file);
}

}  // namespace

AccountStore::AccountStore(const std::string& file) : m_database(OpenPrivately(file)) {
  // Syncs to disk at each commit, which Store's promise depends on.
  m_database.Run("PRAGMA synchronous = FULL");
  // The UNIQUE pair is what the ON CONFLICT clause in SignIn refers to.
  m_database.Run(R"(CREATE TABLE IF NOT EXISTS accounts (
    uuid TEXT PRIMARY KEY, login_type INTEGER NOT NULL, identity TEXT NOT NULL, device TEXT NOT NULL,
    UNIQUE (login_type, identity)))");
  m_database.Run(R"(CREATE TABLE IF NOT EXISTS records (
    uuid TEXT NOT NULL, kind TEXT NOT NULL, id TEXT NOT NULL, json TEXT NOT NULL, rank REAL NOT NULL,
    PRIMARY KEY (uuid, kind, id)))");
}

std::string AccountStore::SignIn(int loginType, const std::string& thirdUuid, const std::string& device) {
  // The platform's id is all that it takes to sign in, so only its digest is kept.
  const std::string identity = Sha256Hex(AsBytes(thirdUuid));
  const std::lock_guard lock(m_mutex);
  // A new id is offered at every sign-in, but a known identity changes only its device. The id
  // that counts must therefore be read back below.
  m_database.Run(R"(INSERT INTO accounts VALUES (?, ?, ?, ?)
                    ON CONFLICT (login_type, identity) DO UPDATE SET device = excluded.device)",
                 {HexEncode(SecureRandomBytes(kAccountIdBytes)), std::int64_t{loginType}, identity, device});
  const std::vector<SqlRow> rows = m_database.Run(
      "SELECT uuid FROM accounts WHERE login_type = ? AND identity = ?", {std::int64_t{loginType}, identity});
  return std::get<std::string>(rows.at(0).at(0));
}

bool AccountStore::IsCurrent(const Session& session) {
  // The caller holds m_mutex; locking it again here would deadlock.
  return !m_database
              .Run("SELECT 1 FROM accounts WHERE uuid = ? AND device = ?", {session.uuid, session.device})
              .empty();
}

std::optional<std::vector<CloudRecord>> AccountStore::Fetch(const Session& session) {
  const std::lock_guard lock(m_mutex);
  if (!IsCurrent(session)) return std::nullopt;
  std::vector<CloudRecord> records;
  for (const SqlRow& row :
       m_database.Run("SELECT kind, id, json FROM records WHERE uuid = ?", {session.uuid})) {
    records.push_back(
        {std::get<std::string>(row[0]), std::get<std::string>(row[1]), std::get<std::string>(row[2])});
  }
  return records;
}

bool AccountStore::Store(const Session& session, const std::vector<CloudRecord>& records) {
  const std::lock_guard lock(m_mutex);
  if (!IsCurrent(session)) return false;
  // A record that loses on rank is skipped, and the result is still true.
  m_database.Transaction([&] {
    for (const CloudRecord& record : records) {
      m_database.Run(kUpsertRecord, {session.uuid, record.kind, record.id, record.json, record.compareValue,
                                     static_cast<std::int64_t>(record.compareType)});
    }
  });
  return true;
}

}  // namespace hueloom::server
