/*
 * Pairs a picture's data with a release timer. Users see only the interface, to read, retain and
 * release; the owning cache works on the final class, which it ticks, checks for the release flag
 * and then destroys.
 */
#pragma once

#include <memory>
#include <string>

#include "net/pictures/cache/release_timer.h"

namespace hueloom {

struct ImageData;

// Cached picture data as its users see it; references work as for ITextureCache.
class IImageDataCache {
 public:
  virtual ~IImageDataCache() = default;

  virtual const std::string& GetPicNameID() const = 0;
  virtual std::shared_ptr<ImageData> GetImageData() const = 0;
  virtual void Retain() = 0;
  virtual void Release() = 0;
};

class ImageDataCache final : public IImageDataCache {
 public:
  ImageDataCache(std::shared_ptr<ImageData> imageData, std::string picNameID);

  const std::string& GetPicNameID() const override { return m_PicNameID; }
  std::shared_ptr<ImageData> GetImageData() const override { return m_ImageData; }
  void Retain() override;
  void Release() override { m_timer.Release(); }

  int referenceCount() const { return m_timer.referenceCount(); }
  // Starts at the time of construction, so it is set even if nobody has retained the entry.
  double lastRetainTime() const { return m_LastRetainTime; }
  bool releaseFlag() const { return m_timer.isMarked(); }
  // Let go by every user: a tick may mark it.
  bool isReleasing() const { return m_timer.isRunning(); }
  float GetMemorySizeKB() const;

  void ForceMarkRelease() { m_timer.ForceMark(); }
  void Tick();
  // Gives up only this entry's share: a user who has copied the pointer from GetImageData() keeps
  // the data alive.
  void Destroy() { m_ImageData.reset(); }

 private:
  std::shared_ptr<ImageData> m_ImageData;
  std::string m_PicNameID;
  ReleaseTimer m_timer;
  double m_LastRetainTime;
};

}  // namespace hueloom
