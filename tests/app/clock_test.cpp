/*
 * Checks that game time follows the server rather than the device, and that the events for the
 * first server time and for a new day are raised once. Listeners write to one log, so their order
 * can be compared too. Time passes by running the game, and the clock behind it is process-wide.
 */
#include <cmath>

#include "app/clock/time_manager.h"
#include "app/events/game_response.h"
#include "app/startup/game_manager.h"
#include "app/state/global_data.h"
#include "engine/core/time.h"
#include "framework/util/game_util.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

class GameClock : public testing::Test {
 protected:
  static void ServerSays(DateTime time) {
    TimeManager::Instance()->UpdateTime(GameUtil::GetTimestampFromDateTime(time));
  }
  static double SecondsSince(DateTime time) {
    return (TimeManager::Instance()->GetTime() - time).totalSeconds();
  }

  TestPhone phone;
  std::string heard;
};

TEST_F(GameClock, IgnoresTheDeviceClockAndCountsPausedTime) {
  const DateTime start = TimeManager::Instance()->GetTime();
  // Puts the device a whole day ahead, which the game clock must not show.
  Time::SetUnixMilliseconds(Time::unixMilliseconds() + 86'400'000);
  Time::SetTimeScale(0);
  RunSeconds(10);
  EXPECT_EQ(SecondsSince(start), 0);

  Time::SetTimeScale(1);
  // The 10 seconds spent at time scale 0 are made up once time runs again: 10 and 1 give 11.
  RunSeconds(1.1);
  EXPECT_NEAR(SecondsSince(start), 11, 0.1);
}

TEST_F(GameClock, FollowsTheServerAndAnnouncesOnlyItsFirstWord) {
  const DateTime serverTime(2020, 5, 5, 12);
  // What is due today, such as the daily wands, is decided by the server's day, not the device's.
  double secondsOffWhenHeard = -1;
  GameResponse::Common::onAfterUpdateNetTime.Add([this] { heard += "after "; });
  GameResponse::Common::onUpdateNetTime.Add([&] {
    heard += "update ";
    secondsOffWhenHeard = std::abs(SecondsSince(serverTime));
  });
  ServerSays(serverTime);
  EXPECT_LT(secondsOffWhenHeard, 1);
  // A timestamp of 0 is ignored, so the clock goes on from the server's time.
  TimeManager::Instance()->UpdateTime(0);
  RunSeconds(1.1);
  EXPECT_NEAR(SecondsSince(serverTime), 1, 0.1);
  // Raised once and in this order, though the "after" listener was added first.
  EXPECT_EQ(heard, "update after ");
}

TEST_F(GameClock, EntersEachNewDayOnce) {
  // Three seconds before midnight, so the 5 seconds run below cross into the next day.
  const DateTime lateEvening = TimeManager::Instance()->GetDate().AddDays(1).AddSeconds(-3);
  GameManager::CheckActiveDay(lateEvening);
  GameResponse::Common::onAfterEnterTomorrow.Add([this] { heard += "after "; });
  GameResponse::Common::onEnterTomorrow.Add([this] { heard += "enter "; });

  // The second pass sets the clock back and crosses the same midnight again; the events must not
  // repeat and the count must stay at 2.
  for (int pass = 0; pass < 2; ++pass) {
    ServerSays(lateEvening);
    RunSeconds(5);
    EXPECT_EQ(heard, "enter after ");
    EXPECT_EQ(GlobalData::activeDayCount(), 2);
  }
}

}  // namespace
}  // namespace hueloom::test
