/*
 * Records when picture data was last retained and how much memory it takes, leaving the counting
 * and marking to the release timer.
 */
#include "net/pictures/cache/image_data_cache.h"

#include "engine/core/time.h"
#include "formats/image_data.h"

namespace hueloom {
namespace {

constexpr float kReleaseDelay = 2.0f;

}  // namespace

ImageDataCache::ImageDataCache(std::shared_ptr<ImageData> imageData, std::string picNameID)
    : m_ImageData(std::move(imageData)), m_PicNameID(std::move(picNameID)), m_LastRetainTime(Time::time()) {}

void ImageDataCache::Retain() {
  m_timer.Retain();
  m_LastRetainTime = Time::time();
}

// Counts picture and icon bytes: 3072 and 1024 give 4. After Destroy() it is 0.
float ImageDataCache::GetMemorySizeKB() const {
  if (!m_ImageData) return 0;
  return static_cast<float>(m_ImageData->imageBytes.size() + m_ImageData->imageIconBytes.size()) / 1024;
}

void ImageDataCache::Tick() {
  m_timer.MarkIfUnusedFor(kReleaseDelay);
}

}  // namespace hueloom
