#pragma once

#include "account/export/save_pic_render_controller.h"
#include "engine/kit/kit.h"

namespace hueloom {

// The card that an achievement is shared as. Its data is an AchievementLevel. It carries no watermark.
class RenderAchievementComp : public Component, public IRenderImageObject {
 public:
  static void Build(SceneObject* root);

  void SetData(const std::any& renderData, bool useHighResolution) override;
  bool IsPictureLoadFinish() const override { return true; }
  Vec2 GetSize() const override { return content->size(); }

 private:
  Ref<RectTransform> content;
  Ref<Image> img_main;
  Ref<Text> txt_needCount;
  Ref<Text> txt_title;
  Ref<Text> txt_describe;
  Ref<Text> txt_time;
};

}  // namespace hueloom
