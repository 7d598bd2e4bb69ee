#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/database.h"
#include "formats/account_wire.h"

namespace hueloom::server {

// One piece of a player's cloud save: a picture, an achievement, the counters or the wands.
struct CloudRecord {
  std::string kind;
  std::string id;
  std::string json;
  ASDataCompareType compareType = ASDataCompareType::None;
  double compareValue = 0;
};

// Who is asking.
struct Session {
  std::string uuid;
  std::string device;
};

// The accounts and their saves, in a file that only its owner can read. Any thread; throws DatabaseError.
class AccountStore {
 public:
  explicit AccountStore(const std::string& file);

  // The account's id, which is made on the first sign-in. From now on only this device may use it.
  std::string SignIn(int loginType, const std::string& thirdUuid, const std::string& device);

  // Both refuse an unknown account, and any device but the one that signed in last.
  std::optional<std::vector<CloudRecord>> Fetch(const Session& session);
  // All or nothing, and on disk when it returns.
  bool Store(const Session& session, const std::vector<CloudRecord>& records);

 private:
  bool IsCurrent(const Session& session);

  std::mutex m_mutex;
  Database m_database;
};

}  // namespace hueloom::server
