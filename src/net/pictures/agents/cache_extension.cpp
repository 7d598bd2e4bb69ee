/*
 * Connects raw images to the agents that keep their cached textures. Each call finds or creates
 * the agent on the image's object, then hands it the request or tells it what will be shown.
 * Loading and showing are separate steps: a load leaves the texture with the agent, and SetTexture
 * puts it on the image.
 */
#include "net/pictures/agents/cache_extension.h"

#include "app/data/data_helper.h"
#include "net/pictures/agents/texture_load_agent.h"
#include "net/pictures/loading/load_results.h"

namespace hueloom {
namespace {

constexpr int kSideWithoutTexture = 100;

TextureLoadAgent* AgentOf(RawImage* rawImage) {
  if (!rawImage || rawImage->isDestroyed()) return nullptr;
  auto* const agent = rawImage->sceneObject()->GetOrAddComponent<TextureLoadAgent>();
  // Registers the agent here as well, since one on a panel that was never shown has not woken and
  // so has not done it itself.
  agent->InitIfNeed();
  return agent;
}

}  // namespace

void CacheExtension::LoadPicture(RawImage* rawImage, const std::string& picNameID, PicTextureType tType,
                                 OnFinish onFinish, PictureLoadOptions options) {
  TextureLoadAgent* const agent = AgentOf(rawImage);
  if (!agent) return;
  agent->LoadPicture(picNameID, tType, options.aType, options.sType, options.priority,
                     options.recoverFromNetIfNotExist,
                     [tType, onFinish = std::move(onFinish)](Texture2D* texture, LoadResultType result) {
                       if (onFinish) onFinish(texture, {tType, result});
                     });
}

void CacheExtension::LoadPictureSmart(RawImage* rawImage, const std::string& picNameID, OnFinish onFinish,
                                      PictureLoadOptions options) {
  PictureLoadOptions painted = options;
  painted.aType = PicAspectType::Normal;
  // The exchange also clears the flag in options, so the later request for the line drawing never
  // asks for recovery. Only the painted one may, and only for a finished picture.
  painted.recoverFromNetIfNotExist =
      std::exchange(options.recoverFromNetIfNotExist, false) && DataHelper::IsPictureHasFinished(picNameID);

  const auto onPainted = [=, image = Ref(rawImage), onFinish = std::move(onFinish)](
                             Texture2D* texture, const PictureLoadContextInfo& info) {
    if (texture) {
      if (onFinish) onFinish(texture, info);
    } else if (!painted.recoverFromNetIfNotExist || !IsAbort(info.loadResultType)) {
      // With recovery on, an abort ends the chain here without a callback. Otherwise a null
      // texture leads to the line drawing, whose own result then reaches onFinish.
      LoadPicture(image, picNameID, PicTextureType::NoPaint_Low, onFinish, options);
    }
  };
  LoadPicture(rawImage, picNameID, PicTextureType::Paint_Low, onPainted, painted);
}

void CacheExtension::LoadAndPlayAPAnimation(RawImage* rawImage, const std::string& picNameID, bool isColor) {
  if (TextureLoadAgent* agent = AgentOf(rawImage)) agent->LoadAndPlayAPAnim(picNameID, isColor);
}

void CacheExtension::SetTexture(RawImage* rawImage, Texture* texture, bool tryAdaptTextureSize,
                                TextureSizeAdaptStyle adaptStyle) {
  TextureLoadAgent* const agent = AgentOf(rawImage);
  if (!agent) return;
  // The agent is told first: it stops a running animation, which would otherwise replace the
  // texture at its next step, aborts a pending request and gives back a held cache of another
  // texture.
  agent->OnSetTexture(texture);
  rawImage->SetTexture(texture);

  if (auto* adaptor = tryAdaptTextureSize ? rawImage->GetComponent<ITextureSizeAdaptor>() : nullptr) {
    adaptor->AdaptTextureSize(texture ? texture->width() : kSideWithoutTexture,
                              texture ? texture->height() : kSideWithoutTexture, adaptStyle);
  }
}

}  // namespace hueloom
