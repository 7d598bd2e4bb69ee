/*
 * Renders UI cards off screen as a routine spread over frames. OnInit builds a camera and a canvas
 * on a layer of their own. The public renders pack card, data and size rule into a Job; Render
 * waits for the content, fits canvas and target to it, draws once and reads the pixels back. Since
 * camera and canvas are shared, m_IsRenderingPic turns away a second job with null until the first
 * is done.
 */
#include "account/export/save_pic_render_controller.h"

#include "engine/core/log.h"
#include "engine/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"
#include "framework/util/texture_helper.h"
#include "net/pictures/agents/cache_extension.h"

namespace hueloom {
namespace {

constexpr float kPictureCardSide = 1024;

bool IsNear(float a, float b) {
  return std::abs(a - b) < 0.01f;
}

// The height follows the content's proportions, rounded down: 1000 by 1500 at width 1600 gives
// 2400. Nearly equal sides give an exact square, and the lower bounds prevent a division by zero
// and a target without height.
Vec2i SizeAtWidth(Vec2 content, int width) {
  if (IsNear(content.x, content.y)) return {width, width};
  return {width, std::max(1, FloorToInt(content.y / std::max(content.x, 1.0f) * static_cast<float>(width)))};
}

// Reports itself loaded once the loader has called back. Render polls this without a time limit
// and refuses other jobs meanwhile, so a new kind of card must report an end sooner or later.
class PictureCard : public Component, public IRenderImageObject {
 public:
  void SetData(const std::any& renderData, bool) override {
    const auto show = [this](Texture2D* texture, const PictureLoadContextInfo&) {
      CacheExtension::SetTexture(image, texture);
      m_loaded = true;
    };
    CacheExtension::LoadPicture(image, std::any_cast<std::string>(renderData), PicTextureType::Paint_High,
                                Bind(this, show));
  }
  bool IsPictureLoadFinish() const override { return m_loaded; }
  Vec2 GetSize() const override { return Vec2(kPictureCardSide); }

  Ref<RawImage> image;

 private:
  bool m_loaded = false;
};

const Template imageObjTemplate_jigsaw("UI/Prefabs/Render/PictureCard", [](SceneObject* root) {
  kit::Root(root).Add(
      {kit::Picture().Size(kPictureCardSide).As("image", root->AddComponent<PictureCard>()->image)});
});

}  // namespace

void SavePicRenderController::OnInit() {
  sceneObject()->SetLayer(Layers::Named("SavePic"));
  renderCamera = SceneObject::Create("renderCamera", sceneObject())->AddComponent<Camera>();
  // Disabled so that it doesn't draw by itself every frame; Render triggers it by hand. The mask
  // keeps the rest of the scene out of the picture.
  renderCamera->SetEnabled(false);
  renderCamera->cullingMask = Layers::Mask(sceneObject()->layer());
  renderCamera->backgroundColor = Color::White();

  // Created inactive and switched on at the end, when canvas, scaler and camera are all in place.
  SceneObject* const holder = SceneObject::Create("renderCanvas", sceneObject(), false);
  holder->AddComponent<RectTransform>();
  renderCanvas = holder->AddComponent<CanvasScaler>();
  holder->AddComponent<GraphicRaycaster>()->SetEnabled(false);
  auto* const canvas = holder->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(renderCamera);
  holder->SetActive(true);
}

Vec2i SavePicRenderController::CalcRenderSize_Achievement(Vec2 content) {
  return SizeAtWidth(content, 512);
}

Vec2i SavePicRenderController::CalcRenderSize(Vec2 content) {
  // Square and two-to-one content get the larger width: 1000 by 500 becomes 2048 by 1024.
  const bool isRegular = IsNear(content.x, content.y) || IsNear(content.x, 2 * content.y);
  return SizeAtWidth(content, isRegular ? 2048 : 1600);
}

void SavePicRenderController::RenderPic_Achievement(const Template* card, std::any data, OnFinish onFinish) {
  StartRoutine(Render({card, std::move(data), &CalcRenderSize_Achievement, true, std::move(onFinish)}));
}

void SavePicRenderController::RenderPic_Jigsaw(const std::string& picNameID, bool useHighResolution,
                                               OnFinish onFinish) {
  StartRoutine(
      Render({&imageObjTemplate_jigsaw, picNameID, &CalcRenderSize, useHighResolution, std::move(onFinish)}));
}

// `job` is taken by value because the routine outlives the call that started it. The template
// behind `job.card` is only pointed to.
Routine SavePicRenderController::Render(Job job) {
  if (!job.onFinish) co_return;
  if (m_IsRenderingPic || !job.card) {
    Log::Error("SavePicRenderController: {}", job.card ? "another picture is being rendered" : "no template");
    job.onFinish(nullptr);
    co_return;
  }
  SceneObject* const card = job.card->Instantiate(renderCanvas->sceneObject());
  const Ref<IRenderImageObject> content = card->GetComponent<IRenderImageObject>();
  content->SetData(job.data, job.useHighResolution);
  // Nothing waits between the check above and this line, so two jobs can't both get through.
  m_IsRenderingPic = true;
  do {
    co_await NextFrame{};
  } while (!content->IsPictureLoadFinish());
  // Done after loading, so that objects added meanwhile are on the camera's layer too.
  card->SetLayerRecursively(sceneObject()->layer());
  co_await NextFrame{};

  const Vec2i size = job.renderSize(content->GetSize());
  RenderTexture* const target = RenderTexture::Create(size.x, size.y);
  renderCamera->targetTexture = target;
  renderCanvas->referenceResolution = content->GetSize();
  // The canvas takes its new size, and then the layout.
  co_await NextFrame{};
  co_await NextFrame{};
  renderCamera->Render();
  co_await NextFrame{};

  // The drawing is made at full size either way; low resolution halves the texture that is read
  // back, so 2048 becomes 1024.
  const Vec2i kept = job.useHighResolution ? size : size / 2;
  Texture2D* const picture = TextureHelper::CreateFromRT(target, kept.x, kept.y, TextureFormat::RGB24);
  // The camera lets go of the target before it is destroyed.
  renderCamera->targetTexture = nullptr;
  Destroy(target);
  Destroy(card);
  co_await NextFrame{};

  // Cleared before the callback, which may therefore start the next render itself.
  m_IsRenderingPic = false;
  job.onFinish(picture);
}

}  // namespace hueloom
