#pragma once

#include <array>
#include <memory>

#include "app/events/menu_types.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hueloom {

class IPicData;
class RectTransform;

// On a picture cell of a list: reports the funnel's "show" step once the cell has been wholly visible, with
// its thumbnail, for a second. It switches itself off for a picture that has been reported.
class StatisticsImageShowChecker_New : public Component {
 public:
  enum class ImageShowCheckerViewType { none, gallery, mypainting };

  // Starts afresh; SetWindowType and the thumbnail's result must follow.
  void SetPicName(std::shared_ptr<IPicData> picData);
  void ResetData() { SetPicName(nullptr); }
  void SetWindowType(PicViewType type, std::string className);
  void OnPicLoadFinish(bool res) { isLoadPicFinish = res; }
  std::string picName() const;

  bool isLoadPicFinish = false;

 protected:
  // What bounds the visible part of the list from above and below; null while it does not exist.
  virtual const RectTransform* TopBar() const;
  virtual const RectTransform* BottomMenu() const;

 private:
  // Bottom left, top left, top right, bottom right, in world space.
  using Corners = std::array<Vec3, 4>;
  static constexpr float mCheckStep = 1;

  // It asks for the frame in which a shown picture has been seen long enough.
  void LateUpdate() override;
  void OnDisable() override { mCurSumTime = 0; }
  void CheckShowRecord();
  void UpdateTargetArea();
  static bool IsRectTransformContained(const Corners& cell, const Corners& area);

  std::shared_ptr<IPicData> m_picData;
  ImageShowCheckerViewType m_viewType = ImageShowCheckerViewType::none;
  std::string m_typeClass;
  float mCurSumTime = 0;
  Corners m_area{};
};

}  // namespace hueloom
