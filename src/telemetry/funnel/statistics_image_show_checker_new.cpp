/*
 * Decides when a picture cell counts as seen. SetPicName resets the state and enables the
 * component only if the picture's "show" is still unreported; SetWindowType and a loaded thumbnail
 * then let LateUpdate start measuring. Each pass compares the cell's corners with the area between
 * top bar and bottom menu and adds up unbroken visible time. When that reaches mCheckStep, the
 * step is reported and the record is asked again, which normally switches the component off.
 */
#include "telemetry/funnel/statistics_image_show_checker_new.h"

#include "app/data/data_helper.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "net/catalogue/pic_data.h"
#include "telemetry/statistics_helper_new.h"
#include "views/gallery/new_gallery_window.h"
#include "views/main/panel_game_main_view.h"
#include "views/mine/new_painted_window.h"

namespace hueloom {
namespace {

using Checker = StatisticsImageShowChecker_New;
using Funnel = StatisticsHelper_New::ImageFunnel;

// Indexes into Corners; the order must match that of worldCorners(), of m_area and of the signs in
// IsRectTransformContained.
enum Corner { kBottomLeft, kTopLeft, kTopRight, kBottomRight };

}  // namespace

void Checker::SetPicName(std::shared_ptr<IPicData> picData) {
  m_picData = std::move(picData);
  // With no view type LateUpdate does nothing, so a reused cell can't report its new picture under
  // the former window.
  m_viewType = ImageShowCheckerViewType::none;
  isLoadPicFinish = false;
  mCurSumTime = 0;
  CheckShowRecord();
}

void Checker::SetWindowType(PicViewType type, std::string className) {
  m_typeClass = std::move(className);
  m_viewType =
      type == PicViewType::Gallery ? ImageShowCheckerViewType::gallery : ImageShowCheckerViewType::mypainting;
}

std::string Checker::picName() const {
  return m_picData ? m_picData->GetPicNameID() : "";
}

const RectTransform* Checker::TopBar() const {
  if (m_viewType == ImageShowCheckerViewType::gallery && NewGalleryWindow::m_instance) {
    return NewGalleryWindow::m_instance->topRect;
  }
  if (m_viewType == ImageShowCheckerViewType::mypainting && NewPaintedWindow::m_instance) {
    return NewPaintedWindow::m_instance->topPanel;
  }
  return nullptr;
}

const RectTransform* Checker::BottomMenu() const {
  return Panel_GameMainView::instance ? Panel_GameMainView::instance->bottomMenu() : nullptr;
}

void Checker::CheckShowRecord() {
  const std::string name = picName();
  // An empty name counts as reported, which is how ResetData switches the component off.
  const bool hasRecordShow =
      name.empty() || Funnel::IsPicExistOperation(name, StatisticsImageOperateType::show);
  SetEnabled(!hasRecordShow);
}

void Checker::LateUpdate() {
  if (m_viewType == ImageShowCheckerViewType::none || !isLoadPicFinish) return;
  UpdateTargetArea();
  const auto* cell = GetComponent<RectTransform>();
  const bool isVisible = cell && IsRectTransformContained(cell->worldCorners(), m_area);
  // One frame out of view drops the time to zero, so two glimpses of 0.6 seconds don't add up to a
  // show.
  mCurSumTime = isVisible ? mCurSumTime + Time::deltaTime() : 0;
  // After 0.6 seconds in view this asks for a frame 0.4 seconds ahead, as a resting loop might not
  // draw one in time.
  if (isVisible) Frames::In(mCheckStep - mCurSumTime);
  if (mCurSumTime < mCheckStep) return;

  // If the record could not be stored, the component stays enabled, and this makes it wait a full
  // step before reporting again.
  mCurSumTime = 0;
  using enum Funnel::ImageFunnel_Scenes;
  Funnel::CheckSendImageFunnle_Show(picName(),
                                    m_viewType == ImageShowCheckerViewType::gallery ? home : my_puzzles,
                                    DataHelper::GetPicUnlokData(m_picData, true), m_typeClass);
  CheckShowRecord();
}

void Checker::UpdateTargetArea() {
  const RectTransform* topBar = TopBar();
  const RectTransform* bottomMenu = BottomMenu();
  // While either bar is missing, the last known area stays in use.
  if (!topBar || !bottomMenu) return;
  const Corners top = topBar->worldCorners();
  const Corners bottom = bottomMenu->worldCorners();
  // The menu's upper edge is the area's bottom and the top bar's lower edge its top.
  m_area = {bottom[kTopLeft], top[kBottomLeft], top[kBottomRight], bottom[kTopRight]};
}

bool Checker::IsRectTransformContained(const Corners& cell, const Corners& area) {
  // For each corner, the signs of the direction that leads into the area.
  const std::array<Vec2, 4> inward = {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)};
  for (size_t corner = 0; corner < inward.size(); ++corner) {
    // Positive means inside on both axes: a bottom left corner at y 90 against an area starting at
    // 100 gives -10 and fails. Touching the edge gives 0 and passes.
    const Vec2 depth = Vec2(cell[corner] - area[corner]) * inward[corner];
    if (depth.x < 0 || depth.y < 0) return false;
  }
  return true;
}

}  // namespace hueloom
