/*
 * Tests the events that follow a picture from the gallery to its completion, the record that keeps
 * them from repeating, and the checker that reports a cell as seen. Steps, paint time and play
 * time are held in memory and reach the next launch through WriteToFile and Load, so a restart is
 * played with a second process. The checker's test moves and rebinds a cell while frames run.
 */
#include "app/storage/path_define.h"
#include "engine/codec/base64.h"
#include "engine/storage/files.h"
#include "engine/ui/rect_transform.h"
#include "jigsaw/pjigsaw_response.h"
#include "net/catalogue/pic_data.h"
#include "telemetry/funnel/statistics_image_show_checker_new.h"
#include "telemetry/telemetry_fixture.h"
#include "views/level/special_jigsaw_game_custom_data.h"

namespace hueloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Funnel = StatisticsHelper_New::ImageFunnel;
using Step = StatisticsImageOperateType;

// The least that an origin needs. The view type is what the events read from it, as "home"; there
// is no rectangle to offer.
struct Gallery : Object, IPictureWindowAgent {
  RectTransform* GetPictureRectTransform(const std::string&) override { return nullptr; }
  PicViewType GetPicViewType() const override { return PicViewType::Gallery; }
};

TEST(PictureFunnel, AStepGoesOutOnceAndStaysSentAfterARestart) {
  Gallery gallery;
  const SpecialJigsawGameCustomData origin(&gallery, "Birds", {PictureUnlockData::UnlockType::onlyVideo}, 4);
  const std::string tap =
      R"(act_category_funnel "e_action":"click_puzzle","e_scenes":"Birds","e_object":"owl","e_source":4)";

  test::InFreshProcess([&] {
    test::TelemetryRun run;
    run.statistics().Load();
    Funnel::CheckSendImageFunnle(Step::click, "owl", &origin);
    // The repeat sends the category event again but not the funnel event, hence `tap` twice and
    // one "click" below.
    Funnel::CheckSendImageFunnle(Step::click, "owl", &origin);
    // Without an origin the scene is "none", the status "nonreward", and e_source is left out.
    Funnel::CheckSendImageFunnle(Step::unfinish, "owl", nullptr, 0.25f);
    EXPECT_THAT(
        run.Take(),
        ElementsAre(
            tap,
            R"(act_jigsaw_funnel "e_action":"click","e_object":"owl","e_scenes":"home","e_status":"reward",)"
            R"("e_show_number_status":"on","e_source":"Birds")",
            tap,
            R"(act_jigsaw_funnel "e_action":"unfinish","e_object":"owl","e_scenes":"none","e_status":"nonreward",)"
            R"("e_show_number_status":"on","e_progress":"0.25")"));
    Funnel::AddPicPiantTime("owl", 300);
    // The state has to be written before this process ends, or the next one finds nothing to load.
    run.statistics().WriteToFile();
  });

  test::TelemetryRun run;
  // The file is JSON in Base64. The repeated click left a single entry for the picture, which
  // holds its steps and its paint time.
  EXPECT_EQ(ToText(Base64Decode(ReadTextFile(PathDefine::GetStatisticsDataPath()).value()).value()),
            R"({"targetVersion":1,"basicsData":{"lanuchSecond_total":0.0,"puzzleSecond_total":0.0},)"
            R"("imageDatas":[{"picName":"owl","operateData":68,"paintTime":300.0}],"version":1})");
  run.statistics().Load();
  // The click was recorded before the restart, so again just the category event goes out.
  Funnel::CheckSendImageFunnle(Step::click, "owl", &origin);
  // AddPicPiantTime returns the new total, 300 + 50, and that is the number the finish event
  // carries.
  Funnel::CheckSendImageFunnle_Finish("owl", &origin, Funnel::AddPicPiantTime("owl", 50));
  EXPECT_THAT(run.Take(),
              ElementsAre(tap, HasSubstr("finish_puzzle"), testing::EndsWith(R"("e_number":"350")")));

  GameResponse::Data::onDeletePicture.Raise({"owl"});
  // Adding 0 reads the total. Deleting the picture resets its time but keeps its finished step, so
  // that is not reported a second time.
  EXPECT_EQ(Funnel::AddPicPiantTime("owl", 0), 0);
  EXPECT_TRUE(Funnel::IsPicExistOperation("owl", Step::finish));
}

TEST(PictureFunnel, ADamagedFileStartsOverAndOnlyAnOpenBoardCountsAsPuzzleTime) {
  test::TelemetryRun run;
  // Text that cannot be decoded must leave Load with a fresh record and not stop the run.
  WriteFileSafely(PathDefine::GetStatisticsDataPath(), AsBytes("not Base64!"));
  run.statistics().Load();
  run.statistics().Tick(7);
  PJigsawResponse::Jigsaw::onPJigsawInitFinish.Raise({});
  // The one stretch that counts as puzzle time. The 7 seconds before it have no open board, and
  // the 7 after it are paused.
  run.statistics().Tick(2.5f);
  Application::SetPaused(true);
  run.statistics().Tick(7);
  PJigsawResponse::Jigsaw::onPJigsawExit.Raise({});
  EXPECT_THAT(run.Take("u_"),
              ElementsAre("u_puzzle_palette_default_status=hide", "u_total_session_time=0",
                          testing::StartsWith("u_rewarded_ad_wand_left="), "u_total_puzzle_time=2.5"));
}

TEST(PictureFunnel, ACategoryIsShownOncePerOpeningOfTheGallery) {
  test::TelemetryRun run;
  // The empty name sends nothing, and the second "Birds" waits for the record to be cleared.
  for (const char* name : {"Birds", "", "Birds"}) Funnel::Send_Act_Category_Funnel_Show(name);
  Funnel::ClearCategoryShownRecord();
  Funnel::Send_Act_Category_Funnel_Show("Birds");
  const std::string shown = R"(act_category_funnel "e_action":"show_category","e_scenes":"Birds")";
  EXPECT_THAT(run.Take(), ElementsAre(shown, shown));
}

RectTransform* MakeRect(Vec2 centre, Vec2 size) {
  auto* rect = SceneObject::Create("rect")->AddComponent<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(centre);
  return rect;
}

// Its list is visible from y = -400 to y = 400.
class BoundedChecker : public StatisticsImageShowChecker_New {
  const RectTransform* TopBar() const override { return m_top; }
  const RectTransform* BottomMenu() const override { return m_bottom; }

  // The bars are 100 high and centred 450 from the middle, so their inner edges lie at 450 - 50 =
  // 400 on either side.
  Ref<RectTransform> m_top = MakeRect({0, 450}, {1000, 100});
  Ref<RectTransform> m_bottom = MakeRect({0, -450}, {1000, 100});
};

TEST(PictureFunnel, ACellIsShownAfterAnUnbrokenSecondInFullView) {
  test::TelemetryRun run;
  run.statistics().Load();
  // Spans y from 200 to 400 and so just touches the top bar, which still counts as full view.
  RectTransform* cell = MakeRect({0, 300}, {200, 200});
  auto* checker = cell->sceneObject()->AddComponent<BoundedChecker>();
  // Does what a list does when it reuses a cell: new picture, window type, then the result of
  // loading.
  const auto bind = [&](const char* name, bool loaded) {
    const auto picture = std::make_shared<BasePicture>();
    picture->picName = name;
    checker->SetPicName(picture);
    checker->SetWindowType(PicViewType::MyPaint, "");
    checker->OnPicLoadFinish(loaded);
  };

  // A picture that failed to load is never reported, however long its cell is in view.
  bind("broken", false);
  test::RunSeconds(1.5);
  bind("fox", true);
  test::RunSeconds(0.8);
  // A new picture starts the second afresh; if fox's 0.8 were kept, owl would be reported during
  // the next 0.8.
  bind("owl", true);
  test::RunSeconds(0.8);
  // One unit higher the cell reaches 401, under the top bar, and the time so far is lost.
  cell->SetAnchoredPosition({0, 301});
  test::RunSeconds(1.5);
  // Now it spans -400 to -200, in full view again. 0.8 seconds are too few unless the earlier 0.8
  // were added.
  cell->SetAnchoredPosition({0, -300});
  test::RunSeconds(0.8);
  EXPECT_THAT(run.Take(), IsEmpty());

  // Long enough for several reports, yet one is expected.
  test::RunSeconds(3);
  EXPECT_THAT(run.Take(), ElementsAre(HasSubstr(R"("show","e_object":"owl","e_scenes":"my_puzzles")")));
  // This picture has been reported, so binding it again switches the checker off.
  bind("owl", true);
  EXPECT_FALSE(checker->enabled());
}

}  // namespace
}  // namespace hueloom
