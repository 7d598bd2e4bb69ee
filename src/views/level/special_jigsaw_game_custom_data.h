#pragma once

#include <memory>
#include <string>

#include "app/data/data_helper.h"
#include "app/events/menu_types.h"
#include "engine/core/ref.h"

namespace hueloom {

class RectTransform;

// A window with a picture list from which puzzles are opened.
class IPictureWindowAgent {
 public:
  virtual ~IPictureWindowAgent() = default;

  // The picture's cell while it is on screen, else null.
  virtual RectTransform* GetPictureRectTransform(const std::string& picName) = 0;
  virtual PicViewType GetPicViewType() const = 0;
};

// Where a puzzle was opened from. It travels unchanged from the tap through the puzzle's windows and
// analytics.
struct SpecialJigsawGameCustomData {
  // Null for a puzzle without an origin, such as the guided first one.
  using Ptr = std::shared_ptr<const SpecialJigsawGameCustomData>;

  explicit SpecialJigsawGameCustomData(Ref<IPictureWindowAgent> window, std::string typeClass = {},
                                       PictureUnlockData unlockData = {}, int indexInList = -1)
      : pictureWindow(std::move(window)),
        typeClass(std::move(typeClass)),
        unlockData(unlockData),
        indexInList(indexInList) {}

  IPictureWindowAgent* GetPictureWindow() const { return pictureWindow; }
  RectTransform* GetPictureRectTransform(const std::string& picName) const {
    return pictureWindow ? pictureWindow->GetPictureRectTransform(picName) : nullptr;
  }
  bool IsFromMyPaint() const {
    return pictureWindow && pictureWindow->GetPicViewType() == PicViewType::MyPaint;
  }

  Ref<IPictureWindowAgent> pictureWindow;
  std::string typeClass;  // The gallery category that was showing.
  PictureUnlockData unlockData;
  int indexInList;  // In the gallery's grid, else -1.
};

}  // namespace hueloom
