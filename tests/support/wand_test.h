#pragma once

#include "app/clock/time_center.h"
#include "app/data/data_helper.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "rewards/wands/user_prop_data_proxy.h"
#include "support/returning_player.h"
#include "support/scripted_native.h"
#include "support/ui_test.h"

namespace hueloom::test {

inline int Wands() {
  return DataHelper::GetPropCount(PropType::Wand);
}

inline int ShownWands() {
  return DataHelper::GetPropCount_Show(PropType::Wand);
}

inline UserPropDataProxy& Store() {
  return *UserPropDataProxy::Current();
}

// Call these two before the game starts. Day 0 is some fixed day; the time is noon.
inline void SetDay(int day) {
  Time::SetUtcOffsetSeconds(0);
  Time::SetUnixMilliseconds((1'900'000'000 / 86'400 + day) * 86'400'000LL + 43'200'000);
}

inline Options WithRemoteConfig(const std::string& json) {
  Options options;
  options.settingsFile = TempDir() / "settings.json";
  WriteFileSafely(options.settingsFile, ToBytes(R"({"server": {"remoteConfig": )" + json + "}}"));
  return options;
}

// Moves the clocks of the device and the built-in server, and the game's with them.
inline void SkipMinutes(int minutes) {
  Time::SetUnixMilliseconds(Time::unixMilliseconds() + minutes * 60'000LL);
  TimeCenter::Instance()->UpdateTime(Time::unixMilliseconds() / 1000);
  RunSeconds(1.1);
}

}  // namespace hueloom::test
