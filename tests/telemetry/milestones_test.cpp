/*
 * Tests the ua_ milestones: a counter reaches the value of a condition and an event named after
 * counter, condition and value goes out, so "re_1:2" for ua_cv gives ua_cv_re_1_2. The tests raise
 * the game's own events and pass time to Tick by hand, then take what was sent. Counts and
 * settings must survive a restart, which is why one test spans two processes.
 */
#include "app/state/global_data.h"
#include "engine/core/time.h"
#include "jigsaw/pjigsaw_response.h"
#include "support/error_capture.h"
#include "telemetry/telemetry_fixture.h"

namespace hueloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Liquidity = StatisticsHelper_New::Liquidity;

void Complete(int picture) {
  PJigsawResponse::Jigsaw::onPJigsawCompleted.Raise({std::to_string(picture)});
}

TEST(Milestones, GoOutOnceInsideTheirWindowAndStaySentAfterARestart) {
  const DateTime activation(2030, 5, 1);
  // Puts the clock the given number of hours after activation and loads the saved state: 23 is
  // inside the 24-hour window, 25 is past it but inside the 48-hour one.
  const auto launchAfter = [&](test::TelemetryRun& run, double hours) {
    Time::SetUtcOffsetSeconds(0);
    Time::SetUnixMilliseconds(
        std::llround((activation.AddHours(hours) - DateTime::UnixEpoch()).totalMilliseconds()));
    GlobalData::SetRegisterDateTime(activation);
    run.liquidity().Load();
  };

  test::InFreshProcess([&] {
    test::TelemetryRun run;
    launchAfter(run, 23);
    // Picture 1 counts once. Had the repeat counted, this would already reach 3 and send the
    // events expected after the next picture.
    for (const int picture : {1, 1, 2}) Complete(picture);
    EXPECT_THAT(run.Take("ua_"), ElementsAre("ua_co_si_24_1"));
    Complete(3);
    EXPECT_THAT(run.Take("ua_"), ElementsAre("ua_co_si_0_3", "ua_co_si_24_3"));
    // Delivered in this launch alone; the next one meets the condition re_1:2, so the settings are
    // kept as well.
    run.DeliverConfig({{"ua_cv", "re_1:2|re_2:1"}});
    run.liquidity().WriteToFile();
  });

  test::TelemetryRun run;
  launchAfter(run, 25);
  // Picture 3 was counted before the restart, so the count stands at 4 and no milestone is reached
  // until picture 5.
  for (const int picture : {3, 4}) Complete(picture);
  EXPECT_THAT(run.Take("ua_"), IsEmpty());
  Complete(5);
  EXPECT_THAT(run.Take("ua_"), ElementsAre("ua_co_si_0_5", "ua_co_si_48_5", "ua_co_pl_0_5"));
  for (int picture = 6; picture <= 10; ++picture) Complete(picture);
  EXPECT_THAT(run.Take("ua_co_pl"), ElementsAre("ua_co_pl_0_5", "ua_co_pl_0_10"));

  using enum Action_LiquidityPicRecord;
  for (const auto action : {share, share, save}) Liquidity::CheckPictureAction(action, "1");
  EXPECT_THAT(run.Take("ua_"), ElementsAre("ua_cv_re_1_2"));
  // Three calls on one picture raise the total by two.
  EXPECT_EQ(run.liquidity().GetDefaultUserPropertyInfo().convertCount_total, 2);
}

TEST(Milestones, EachCounterFollowsItsOwnActivity) {
  test::TelemetryRun run;
  run.DeliverConfig({{"ua_st", "pl_0:1"},
                     {"ua_on", "si_0:90"},
                     {"ua_ac", "pl_0:1"},
                     {"ua_ai", "pl_0:1"},
                     {"ua_ar", "pl_0:1"}});
  Liquidity::WatchInner();
  run.liquidity().Load();
  // Time before the data is ready must not count, or these 500 seconds would meet the 90 at once
  // further down. The same goes for the WatchInner above.
  run.liquidity().Tick(500);
  EXPECT_THAT(run.Take("ua_"), IsEmpty());

  GameResponse::Common::onDataInitFinish.Raise({});
  Liquidity::WatchInner();
  Liquidity::WatchVideoComplete();
  PJigsawResponse::Jigsaw::onPJigsawInitFinish.Raise({"owl", nullptr});
  for (int piece = 0; piece < 2; ++piece) PJigsawResponse::Jigsaw::onChunkCompleted.Raise({});
  run.liquidity().Tick(61);
  // 61 + 58 = 119 seconds do not yet send the 90, but one second more does, as counting in whole
  // minutes would: 60, then 120.
  run.liquidity().Tick(58);
  EXPECT_THAT(run.Take("ua_"), ElementsAre("ua_ac_pl_0_1", "ua_ai_pl_0_1", "ua_ar_pl_0_1", "ua_st_pl_0_1"));
  run.liquidity().Tick(1);
  EXPECT_THAT(run.Take("ua_"), ElementsAre("ua_on_si_0_90"));
}

TEST(Milestones, ABadPieceOfAConditionStringCostsOnlyItself) {
  test::ErrorCapture errors;
  // Just the first piece survives. Its empty key and the "x" are dropped, and so is all after the
  // second colon. The others fail on an unknown kind, a missing value, a missing colon, a missing
  // key and a value that is no number.
  const auto conditions = ParseToConditions("si_ 24,,re_1: 3,x,5:9|xx_1:2|si_1:|si_2|:4|pl_0:y");
  ASSERT_EQ(conditions.size(), 1u);
  EXPECT_EQ(conditions[0].orgin_condition_str, "si_ 24,,re_1");
  EXPECT_EQ(conditions[0].conditionKeys.size(), 2u);
  EXPECT_THAT(conditions[0].conditionValues, ElementsAre(3, 5));

  // A space before the kind is refused, although the one inside "si_ 24" was accepted.
  EXPECT_THAT(ParseToConditions(" si_1:2"), IsEmpty());
  EXPECT_THAT(errors.Take(), testing::Contains("Liguidity config error: si_1:2"));
}

}  // namespace
}  // namespace hueloom
