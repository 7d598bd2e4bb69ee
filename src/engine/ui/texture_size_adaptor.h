#pragma once

namespace hueloom {

enum class TextureSizeAdaptStyle { Center = 0, Top = 1, Bottom = 2 };

// A component beside a raw image that fits itself to the texture being shown.
class ITextureSizeAdaptor {
 public:
  virtual ~ITextureSizeAdaptor() = default;
  virtual void AdaptTextureSize(int width, int height, TextureSizeAdaptStyle style) = 0;
};

}  // namespace hueloom
