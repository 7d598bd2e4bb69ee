#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "net/pictures/device/texture_native_lib.h"

namespace hueloom {

struct FinishLoadGroupConfigArgs;

namespace Native {

struct ImageData {
  bool IsSuccess = false;
  int ImageWidth = 0;
  int ImageHeight = 0;
  NativeImageType ImageType = NativeImageType::UnKnown;
  // The next decode of the same size overwrites these.
  std::span<const Color32> ColorInfo;
};

}  // namespace Native

// The bridge to the native image decoder, which a remote flag switches on for good. Main thread only.
class NativeTextureCenter : public Singleton<NativeTextureCenter> {
 public:
  static constexpr char kABKey[] = "load_picture_test";
  static constexpr char kStoreKey[] = "Native_Tex_Load_Key";

  // Raised with the phase in which a decode failed.
  static inline Event<std::string> onNativeTexErrorInfo;

  bool IsNeedNative() const;
  // Fails, without a report, anywhere but on Android.
  Native::ImageData GetNativeImageData(ByteView picOir);

  // The same buffer is handed out again for the same length.
  static std::span<std::uint8_t> GetBytesContainer(std::size_t length);
  static std::span<Color32> GetColor32Container(std::size_t length);
  // Into the colour container. Empty unless the bytes are whole pixels.
  static std::span<Color32> TransformByteToColor32(ByteView bytes);
  static std::span<Color32> TransformByteToColor32OnlyRGB(ByteView bytes, std::uint8_t alphaValue);

 private:
  void OnInit() override;
  void OnGroupConfig(const FinishLoadGroupConfigArgs& args);
  void Report(const std::string& phase);
  void DebugError(const std::string& message);
  // Empty on success.
  std::string Decode(ByteView encoded, Native::ImageData& image);

  bool mNativeFlag = false;
  bool SessionOnlyOnce = false;
  static inline std::map<std::size_t, Bytes> mCacheByteDict;
  static inline std::map<std::size_t, std::vector<Color32>> mCacheColor32Dict;
};

}  // namespace hueloom
