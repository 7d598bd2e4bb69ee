/*
 * Feeds reminder schedules through the notification classes and checks what reaches the native
 * side. On Android a delivered config ends in a single OpenPush call that carries the whole list.
 * On iOS the parsed reminders are held until permission is requested, then registered one by one
 * through a recording bridge. The last test follows the phone's notification switch across a
 * pause.
 */
#include <fmt/format.h>

#include "bridge/sdk_manager.h"
#include "engine/core/time.h"
#include "telemetry/reminders/notification_sys_setting_status_manager.h"
#include "telemetry/reminders/push_manager.h"
#include "telemetry/telemetry_fixture.h"

namespace hueloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bars split the days, and commas split a day into threes of hour, title and content. Day 1 has
// four fields and yields nothing, day 2 is blank, and day 3 loses the entry whose hour is x but
// keeps the one at 21.
constexpr char kSchedule[] = "9,t0,c0,20,t1,c1|1,2,3,4||x,t,c,21,t2,c2";

TEST(Reminders, AndroidGetsTheFirstScheduleOfARunAsOneList) {
  test::TelemetryRun run;
  DataManager::Instance();  // For the texts.
  NotificationCenter::Init();
  for (const char* schedule : {"", kSchedule, "8,later,ignored"})
    run.DeliverConfig({{"notification", schedule}});

  const auto calls = run.native.CallsOf("OpenPush");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(
      calls[0].ToString(),
      R"(OpenPush("[{"Day":0,"Hour":9,"Title":"t0","Content":"c0"},)"
      R"({"Day":0,"Hour":20,"Title":"t1","Content":"c1"},{"Day":3,"Hour":21,"Title":"t2","Content":"c2"}]"))");
}

// The iOS half has no entry point for reminders, so they are caught one step earlier.
struct RecordingBridge : SDKManager {
  using SDKManager::RegisterPush;
  // Refusing here keeps the reminders waiting until the test requests permission itself.
  void CheckIsAllowNotification(FlagCallback onResult) override { onResult(false); }
  void ClearPush() override { heard.push_back("clear"); }
  void RegisterPush(Text title, Text, float hour) override {
    heard.push_back(fmt::format("{} in {}", title, hour));
  }

  std::vector<std::string> heard;
};

TEST(Reminders, IosWaitsForThePermissionAndDropsWhatHasPassed) {
  test::TestPhone phone(RuntimePlatform::Ios);
  ZorvTools::Init();
  const auto* bridge = SceneObject::Create("bridge")->AddComponent<RecordingBridge>();
  DataManager::Instance();  // For the texts.
  Time::SetUtcOffsetSeconds(3600);
  // 11:30 UTC plus the one-hour offset is 12:30 local time. The reminder at 9 has passed, 20 -
  // 12.5 gives 7.5, and day 3 at 21 gives 72 + 21 - 12.5 = 80.5.
  Time::SetUnixMilliseconds((11 * 60 + 30) * int64_t{60'000});

  // The extra entry joins day 3 and is dropped, because hours end at 23.
  NotificationCenter::CreateNotif(NotificationCenter::ParseNotifConfig(kSchedule + std::string(",24,t,c")));
  EXPECT_THAT(bridge->heard, IsEmpty());
  ASSERT_TRUE(PushManager::Instance()->ShouldRequestPushPermission());
  PushManager::Instance()->RequestPushPermissionAndRegisterPush();
  EXPECT_THAT(bridge->heard, ElementsAre("clear", "t1 in 7.5", "t2 in 80.5"));
}

TEST(Reminders, IosFollowsTheSystemSwitchOncePerReturn) {
  test::TelemetryRun run(RuntimePlatform::Ios);
  run.native.SetNotificationsAllowed(true);
  PushManager::Instance();
  const auto* status = NotificationSysSettingStatusManager::Instance();
  GameResponse::Common::onDataInitFinish.Raise({});
  test::RunSeconds(1);
  EXPECT_TRUE(PushManager::IsAlreadyRequestPushPermission());
  EXPECT_THAT(run.Take("u_notif"), ElementsAre("u_notification_state=on"));

  Application::SetPaused(true);
  run.native.SetNotificationsAllowed(false);
  Application::SetPaused(false);
  test::RunSeconds(1);
  // Counted before the next Take(), which clears the recorded calls. The earlier Take() did the
  // same, so this sees just the check made on return.
  EXPECT_EQ(run.native.CallsOf("extern_CheckIsAllowNotification").size(), 1u);
  EXPECT_THAT(run.Take("u_notif"), ElementsAre("u_notification_state=off"));
  EXPECT_TRUE(status->CanShowNotificationUI());
}

}  // namespace
}  // namespace hueloom
