#pragma once

#include <cstdint>

namespace hueloom {

enum class NativeImageType { UnKnown = 0, PNG = 1, JPEG = 2 };

// The decoder's answer. The record and its pixels stay the library's, until the same thread's next call.
struct NativeImageData {
  std::int32_t State;  // 1 when decoded.
  std::int32_t ErrorCode;
  std::int32_t ImageType;
  std::int32_t ImageWidth;
  std::int32_t ImageHeight;
  const std::uint8_t* ImagePixels;  // RGBA for a PNG, else RGB; the bottom row first.
  const char* Description;
};

// The entry points of "TextureLoader", the image decoder that works outside the engine.
struct TextureNativeLib {
  // May be called on any thread.
  using LogDelegate = void (*)(const char* message, int size);

  static constexpr char libName[] = "TextureLoader";

  static void InitNativeLog(LogDelegate log);
  static const NativeImageData* GetPixels(const std::uint8_t* oriData, std::int64_t size);
  static void LogMessageFromNative(const char* message, int size);
};

}  // namespace hueloom
