#pragma once

#include <memory>
#include <string>

#include "app/storage/pic_texture_type.h"
#include "engine/render/texture.h"
#include "net/pictures/cache/release_timer.h"

namespace hueloom {

// What names a picture's texture in the cache.
struct TextureKey {
  std::string picNameID;
  PicTextureType tType = PicTextureType::NoPaint_Low;
  PicAspectType aType = PicAspectType::Normal;

  auto operator<=>(const TextureKey&) const = default;
};

// A cached texture as its users see it. Holding the pointer does not keep the texture: only Retain does,
// and whoever gets one from a loader owes it one Release.
class ITextureCache {
 public:
  virtual ~ITextureCache() = default;

  virtual const std::string& GetPicNameID() const = 0;
  virtual PicTextureType GetPicTextureType() const = 0;
  virtual PicAspectType GetPicAspectType() const = 0;
  virtual Texture2D* GetTexture() const = 0;
  virtual void Retain() = 0;
  virtual void Release() = 0;

  TextureKey key() const { return {GetPicNameID(), GetPicTextureType(), GetPicAspectType()}; }
};

class TextureCache final : public ITextureCache {
 public:
  TextureCache(Texture2D* texture, TextureKey key) : m_Texture(texture), m_key(std::move(key)) {}

  const std::string& GetPicNameID() const override { return m_key.picNameID; }
  PicTextureType GetPicTextureType() const override { return m_key.tType; }
  PicAspectType GetPicAspectType() const override { return m_key.aType; }
  Texture2D* GetTexture() const override { return m_Texture; }
  void Retain() override { m_timer.Retain(); }
  void Release() override { m_timer.Release(); }

  int referenceCount() const { return m_timer.referenceCount(); }
  bool releaseFlag() const { return m_timer.isMarked(); }
  // Let go by every user: a tick may mark it.
  bool isReleasing() const { return m_timer.isRunning(); }

  // For this long from now only a forced tick releases it.
  void SetProtectedTime(float time);
  float GetTimeCheckForRelease() const;
  void Tick(bool releaseInstantIfNeed);
  void Destroy(bool immediate);

 private:
  Ref<Texture2D> m_Texture;
  TextureKey m_key;
  ReleaseTimer m_timer;
  float m_ProtectedTime = -1;
  double m_ProtectedStartTime = 0;
};

}  // namespace hueloom
