#pragma once

#include "engine/kit/kit.h"
#include "framework/window/base_ui_component.h"

namespace hueloom {

class IPicData;
enum class PicLevelType;
struct MyPJigsawPicture;

// A picture's difficulty, as a small badge.
class PicLevelInfoComp : public BaseUIComponent {
 public:
  static kit::Node Build();

  void SetPicLevel(PicLevelType picLevel);

 private:
  Ref<Image> dot;
  Ref<Text> tip;
};

// The marks on a picture cell: new, progress or complete; the difficulty; the video badge.
class GalleryPicTagComp : public BaseUIComponent {
 public:
  static kit::Node Build();

  // A placeholder has no `picData`, and a picture that was never started no `myJigsaw`.
  void SetStatus(const std::shared_ptr<IPicData>& picData, const MyPJigsawPicture* myJigsaw);

 private:
  Ref<SceneObject> newObj;
  Ref<SceneObject> completeObj;
  Ref<SceneObject> progressObj;
  Ref<Image> progressImage;
  Ref<Text> progressTxt;
  Ref<PicLevelInfoComp> levelInfoComp;
  Ref<SceneObject> videoObj;
};

}  // namespace hueloom
