#pragma once

#include <boost/json/value.hpp>
#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"

// A player's document in the platform's cloud store.
namespace hueloom {

struct AccountPicInfo {
  std::string PicName;
  std::string TimeStamp;
};

struct AccountGameInfo {
  std::vector<AccountPicInfo> PicList;
  int ActivityDay = -1;
  std::string RegisterTimeStamp;
  // When the document was last written, in Unix seconds.
  std::string ServerTimeStamp;
  std::string LvInfo;
};

// One field to write.
struct AccountBatchDataInfo {
  std::string key;
  Json value;
  bool valueIsJsonStr = false;
};
BOOST_DESCRIBE_STRUCT(AccountBatchDataInfo, (), (key, value, valueIsJsonStr))

struct AccountDocument {
  static constexpr char PicListNameKey[] = "cList";
  static constexpr char ActivityDayKey[] = "activityDay";
  static constexpr char RegisterTimestampKey[] = "registerTimestamp";
  static constexpr char PicListPicTimeStampKey[] = "time";
  static constexpr char ServerTimeKey[] = "time";
  static constexpr char UserLevelInfoKey[] = "lvInfo";

  // Empty when the entry of the picture list has none.
  static std::string TimeOfPicture(const Json& entry);
  // Everything but the pictures.
  static void ReadFields(const Json& document, AccountGameInfo& info);
};

// Fields to be written together.
class AccountDataBatchCache {
 public:
  AccountDataBatchCache& AddRegisterTimestamp(const std::string& timestamp);
  AccountDataBatchCache& AddActivityTimestamp(int day);
  AccountDataBatchCache& AddPicInfo(const std::vector<AccountPicInfo>& pictures);
  AccountDataBatchCache& AddLvInfo(const std::string& json);

  void Clear() { m_fields.clear(); }
  bool HasData() const { return !m_fields.empty(); }
  const std::vector<AccountBatchDataInfo>& GetData() const { return m_fields; }

 private:
  std::vector<AccountBatchDataInfo> m_fields;
};

}  // namespace hueloom
