#pragma once

#include <functional>
#include <string>

#include "app/files/load_types.h"
#include "app/storage/pic_texture_type.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/texture_size_adaptor.h"

namespace hueloom {

struct PictureLoadContextInfo {
  PicTextureType picTexType = PicTextureType::NoPaint_Low;
  LoadResultType loadResultType = LoadResultType::Success;
};

struct PictureLoadOptions {
  PicAspectType aType = PicAspectType::Normal;
  PicSourceType sType = PicSourceType::Default;
  LoadPriority priority = LoadPriority::Normal;
  bool recoverFromNetIfNotExist = false;
};

// How views show pictures. The image holds the cached texture until it is given another, asks for another
// or is destroyed. On a null image nothing happens, not even the callback. Main thread only.
//   CacheExtension::LoadPicture(image, id, PicTextureType::Paint_Low, Bind(this, &View::OnPicture));
struct CacheExtension {
  // May run inside the call, and never runs once the image has moved on. The texture is null on failure.
  using OnFinish = std::function<void(Texture2D*, const PictureLoadContextInfo&)>;

  // Neither load shows the texture: the callback does, with SetTexture.
  static void LoadPicture(RawImage* rawImage, const std::string& picNameID, PicTextureType tType,
                          OnFinish onFinish, PictureLoadOptions options = {});
  // The painted thumbnail if there is one, else the line drawing.
  static void LoadPictureSmart(RawImage* rawImage, const std::string& picNameID, OnFinish onFinish,
                               PictureLoadOptions options = {});
  static void LoadAndPlayAPAnimation(RawImage* rawImage, const std::string& picNameID, bool isColor);

  static void SetTexture(RawImage* rawImage, Texture* texture, bool tryAdaptTextureSize = false,
                         TextureSizeAdaptStyle adaptStyle = TextureSizeAdaptStyle::Center);
};

}  // namespace hueloom
