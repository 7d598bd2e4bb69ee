#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom {

// Hands the remote configuration's reminder schedule to the native side, once in a run. Main thread only.
struct NotificationCenter {
  struct NotifInfo {
    // 0 is today.
    int Day = 0;
    int Hour = 0;
    std::string Title;
    std::string Content;
  };

  static constexpr char kNotifConfigKey[] = "notification";

  static void Init();

  // Days are separated by "|", and each holds triples of an hour, a title key and a text key, all separated
  // by ",". A day or a triple that does not fit is skipped. The texts come back localised.
  static std::vector<NotifInfo> ParseNotifConfig(std::string_view config);
  static void CreateNotif(const std::vector<NotifInfo>& list);
};
BOOST_DESCRIBE_STRUCT(NotificationCenter::NotifInfo, (), (Day, Hour, Title, Content))

}  // namespace hueloom
