/*
 * Decodes an encoded image into raw pixel bytes and hands the caller a plain record that points at
 * them. An image that does not decode gives a record with an error code and a description, which
 * also goes to the log delegate if one is set. Record, pixels and description are thread-local, so
 * threads do not disturb one another.
 */
#include "net/pictures/device/texture_native_lib.h"

#include <atomic>

#include "engine/codec/image.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

constexpr std::int32_t kErrorUndecodable = 1;

std::atomic<TextureNativeLib::LogDelegate> g_log = nullptr;

// Compacts RGBA to RGB in place. Two pixels, 8 bytes, lose the bytes at 3 and 7 and keep 6; the
// write index never passes the read index, so no byte is overwritten before it is read.
void DropAlpha(Bytes& pixels) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (i % Bitmap::kChannels != 3) pixels[kept++] = pixels[i];
  }
  pixels.resize(kept);
}

}  // namespace

void TextureNativeLib::InitNativeLog(LogDelegate log) {
  g_log = log;
}

const NativeImageData* TextureNativeLib::GetPixels(const std::uint8_t* oriData, std::int64_t size) {
  if (!oriData || size <= 0) return nullptr;
  thread_local NativeImageData record;
  thread_local Bytes pixels;
  thread_local std::string description;

  const ByteView encoded(oriData, static_cast<std::size_t>(size));
  description.clear();
  std::optional<Bitmap> image = DecodeImage(encoded, &description);
  record = {.Description = description.c_str()};
  if (!image) {
    record.ErrorCode = kErrorUndecodable;
    // Read once into a local, so a change of delegate on another thread cannot come between the
    // test and the call.
    if (const LogDelegate log = g_log) log(description.data(), static_cast<int>(description.size()));
    return &record;
  }

  const bool isPng = DetectImageFormat(encoded) == ImageFormat::Png;
  image->FlipRows();
  pixels = std::move(image->pixels);
  if (!isPng) DropAlpha(pixels);
  record.State = 1;
  record.ImageType = static_cast<std::int32_t>(isPng ? NativeImageType::PNG : NativeImageType::JPEG);
  record.ImageWidth = image->width;
  record.ImageHeight = image->height;
  record.ImagePixels = pixels.data();
  return &record;
}

void TextureNativeLib::LogMessageFromNative(const char* message, int size) {
  Log::Write(LogLevel::Error, std::string_view(message, size));
}

}  // namespace hueloom
