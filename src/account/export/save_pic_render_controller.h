#pragma once

#include <any>
#include <functional>

#include "engine/scene/template.h"
#include "framework/core/scene_singleton.h"

namespace hueloom {

class Camera;
class CanvasScaler;
class Texture2D;

// Implemented by a component on the root of a card that is rendered to a picture.
class IRenderImageObject {
 public:
  virtual ~IRenderImageObject() = default;

  virtual void SetData(const std::any& renderData, bool useHighResolution) = 0;
  virtual bool IsPictureLoadFinish() const = 0;
  // In canvas units; the card lies in the middle of its canvas.
  virtual Vec2 GetSize() const = 0;
};

// Draws a card of UI into a texture without showing it, over a few frames and one card at a time.
class SavePicRenderController : public SceneSingleton<SavePicRenderController> {
 public:
  // An opaque texture that the receiver destroys; null while another card is being drawn, or without a card.
  using OnFinish = std::function<void(Texture2D*)>;

  void RenderPic_Achievement(const Template* card, std::any data, OnFinish onFinish);
  // The photograph of a finished picture, as a card.
  void RenderPic_Jigsaw(const std::string& picNameID, bool useHighResolution, OnFinish onFinish);

  static Vec2i CalcRenderSize_Achievement(Vec2 content);
  static Vec2i CalcRenderSize(Vec2 content);

 private:
  struct Job {
    const Template* card;
    std::any data;
    Vec2i (*renderSize)(Vec2);
    bool useHighResolution;
    OnFinish onFinish;
  };

  void OnInit() override;
  Routine Render(Job job);

  Ref<Camera> renderCamera;
  Ref<CanvasScaler> renderCanvas;
  bool m_IsRenderingPic = false;
};

}  // namespace hueloom
