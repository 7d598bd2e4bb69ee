/*
 * Decodes pictures through a native library on Android, when a stored flag or the group
 * configuration has switched this on. GetNativeImageData() runs Decode(), which checks the native
 * record step by step and converts its pixels to colors in a reused buffer. A failure is named by
 * a phase text, raised as an event that Report() turns into an analytics event and a log line, and
 * the caller gets an empty image.
 */
#include "net/pictures/device/native_texture_center.h"

#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "net/pictures/device/gpu_info.h"

namespace hueloom {
namespace {

constexpr std::size_t kShortestImage = 9;
constexpr char kErrorEvent[] = "act_error_track";

bool IsAndroid() {
  return Application::platform() == RuntimePlatform::Android;
}

// Three bytes a pixel when `alpha` is given, else four.
std::span<Color32> ToColors(ByteView bytes, std::optional<std::uint8_t> alpha) {
  const std::size_t pixelSize = alpha ? 3 : 4;
  // A length that is no whole number of pixels gives an empty span: with `alpha` given, 12 bytes
  // make 4 colors, while 10 make none.
  if (bytes.size() % pixelSize != 0) return {};
  const std::span<Color32> colors = NativeTextureCenter::GetColor32Container(bytes.size() / pixelSize);
  for (Color32& color : colors) {
    color = {bytes[0], bytes[1], bytes[2], alpha ? *alpha : bytes[3]};
    bytes = bytes.subspan(pixelSize);
  }
  return colors;
}

}  // namespace

void NativeTextureCenter::OnInit() {
  // Has to be read before IsNeedNative() below, which depends on it.
  mNativeFlag = GamePrefs::GetBool(kStoreKey);
  GameResponse::NetLoad::onFinishLoadGroupConfig.Add(this, &NativeTextureCenter::OnGroupConfig);
  if (IsNeedNative()) TextureNativeLib::InitNativeLog(&TextureNativeLib::LogMessageFromNative);
  onNativeTexErrorInfo.Add(this, &NativeTextureCenter::Report);
}

// Only "B" has an effect, and it is stored, so the next start has the flag before any
// configuration arrives. Other values leave the flag as it was.
void NativeTextureCenter::OnGroupConfig(const FinishLoadGroupConfigArgs& args) {
  if (!args.globalConfig || !args.globalConfig->contains(kABKey) || args.globalConfig->at(kABKey) != "B")
    return;
  mNativeFlag = true;
  GamePrefs::SetBool(kStoreKey, true);
}

// The SDK is asked last, only on Android with the flag on.
bool NativeTextureCenter::IsNeedNative() const {
  return IsAndroid() && mNativeFlag && SDKManager::Instance()->IsNativeLoadSuccess();
}

Native::ImageData NativeTextureCenter::GetNativeImageData(ByteView picOir) {
  Log::Info("Native LoadImage");
  // Other platforms get an empty image without an error being raised.
  if (!IsAndroid()) return {};

  Native::ImageData image;
  std::string failedPhase;
  try {
    failedPhase = Decode(picOir, image);
  } catch (const std::exception& error) {
    // An exception during decoding ends up on the same path as a failed check, so callers need not
    // catch it.
    failedPhase = std::string("PHASE_7: ") + error.what();
  }
  if (failedPhase.empty()) {
    Log::Info("Load Native Texture Success");
    return image;
  }
  onNativeTexErrorInfo.Raise(failedPhase);
  DebugError(failedPhase);
  return {};
}

// Returns an empty text on success, else the phase that failed. `image` is written only at the
// end, after all checks have passed.
std::string NativeTextureCenter::Decode(ByteView encoded, Native::ImageData& image) {
  if (encoded.size() < kShortestImage) return "PHASE_1";
  const NativeImageData* const record = TextureNativeLib::GetPixels(encoded.data(), std::ssize(encoded));
  Log::Info("cur native ptr address: {}", reinterpret_cast<std::uintptr_t>(record));
  if (!record) return "PHASE_2";
  if (record->State != 1) return "PHASE_6";
  if (!record->ImagePixels) return "PHASE_3";
  if (record->ImageWidth <= 0 || record->ImageHeight <= 0) return "PHASE_4";

  const auto type = static_cast<NativeImageType>(record->ImageType);
  const bool hasAlpha = type == NativeImageType::PNG;
  // Widened before multiplying, so that the product is formed in size_t.
  const std::size_t count = static_cast<std::size_t>(record->ImageWidth) * record->ImageHeight;
  // The size follows from the dimensions: 2 by 2 pixels are read as 16 bytes for a PNG and as 12
  // for other types, which get an alpha of 255.
  const ByteView pixels(record->ImagePixels, count * (hasAlpha ? 4 : 3));
  const auto colors = hasAlpha ? TransformByteToColor32(pixels) : TransformByteToColor32OnlyRGB(pixels, 255);
  image = {true, record->ImageWidth, record->ImageHeight, type, colors};
  return {};
}

std::span<std::uint8_t> NativeTextureCenter::GetBytesContainer(std::size_t length) {
  return mCacheByteDict.try_emplace(length, length).first->second;
}

// One buffer per length is kept and handed out again with its old contents. Two images with the
// same number of pixels share it, so the colors of the first must be used before the second is
// decoded.
std::span<Color32> NativeTextureCenter::GetColor32Container(std::size_t length) {
  return mCacheColor32Dict.try_emplace(length, length).first->second;
}

std::span<Color32> NativeTextureCenter::TransformByteToColor32(ByteView bytes) {
  return ToColors(bytes, std::nullopt);
}

std::span<Color32> NativeTextureCenter::TransformByteToColor32OnlyRGB(ByteView bytes,
                                                                      std::uint8_t alphaValue) {
  return ToColors(bytes, alphaValue);
}

void NativeTextureCenter::Report(const std::string& phase) {
  if (phase.empty()) return;
  // Gathered at the first report and reused, so user and group are those of that moment.
  static const AnalyticsMap kDevice{{"e_object", CustomSystemInfo::CustomGPUInfo().GPUName},
                                    {"e_scenes", SDKManager::Instance()->GetSDKUserID()},
                                    {"e_group_number", GlobalData::UserGroupId()}};
  AnalyticsMap payload = kDevice;
  payload["e_atcion"] = phase;
  SDKManager::Instance()->SendLaunchEvent(kErrorEvent, payload, kErrorEvent);
  Log::Error("NativeTexError: {}", ToJsonText(payload));
}

void NativeTextureCenter::DebugError(const std::string& message) {
  // std::exchange returns the previous value, so only the first message is written here. Later
  // failures still reach Report().
  if (!std::exchange(SessionOnlyOnce, true)) Log::Write(LogLevel::Error, message);
}

}  // namespace hueloom
