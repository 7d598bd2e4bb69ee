#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"
#include "engine/core/math.h"
#include "framework/util/date_time.h"

namespace hueloom {

class Camera;
class Transform;

struct GameUtil {
  static constexpr Vec2 kDesignSize{1080, 1920};

  // The canvas and the device, for the main thread. None of these creates the window manager: without it,
  // sizes are the screen's and points are zero or unchanged.
  static Vec2 GetUICanvasSize();
  static Vec2 GetUICanvasDesignResolution();
  // The canvas size over the design size.
  static Vec2 GetCanvasRatio();
  static Camera* GetUICamera();
  static Vec3 TransformScreenPos_To_UIWorldPos(Vec2 screenPos);
  // Where a point that `camera` (by default the main one) shows lies on the UI.
  static Vec3 TransformWorldPos_To_UIWorldPos(Vec3 worldPos, const Camera* camera = nullptr);
  static Vec3 UIWorldPos_To_UICanvasLocalPos(Vec3 worldPos);
  // A length in pixels as a world length at the depth of `worldPos`.
  static float ScreenSizeToWorldSize(float length, const Camera* camera, Vec3 worldPos);
  static void SetLayerDeep(Transform* transform, int layer);

  static void ClearMemory(bool unloadUnusedAssets);
  static void ShowSystemMessageBox(const std::string& title, const std::string& message);
  static bool IsNetworkAvailable();
  static bool IsIPad();
  // No layout is adapted to notches or home bars.
  static bool IsIPhoneX() { return false; }
  static bool IsIPadWithoutPhysicalHomeButton() { return false; }

  // The rest works on any thread.

  // Lower-case hexadecimal, or Base64. Empty for empty input.
  static std::string ComputeMD5FromBytes(ByteView bytes, bool base64 = false);
  static std::string ComputeMD5FromString(std::string_view text, bool base64 = false);

  // Timestamps are Unix seconds; dates are local.
  static int64_t GetTimestampFromDateTime(DateTime date);
  static int64_t GetCurrentTimestamp();
  static DateTime GetDateTimeFromTimestamp(int64_t seconds);
  // On failure `date` becomes 1970-01-01.
  static bool TryGetDateTimeFromTimestamp(std::string_view text, DateTime& date);
  static DateTime ParseToDateTime(std::string_view text, DateTime defaultValue = {});
  static bool IsSameDay(DateTime a, DateTime b);
  // 1 when `a` lies on an earlier day than `b`, -1 on a later one.
  static int CompareDay(DateTime a, DateTime b);

  // Allows thousands separators. Throws std::invalid_argument when the text is no number.
  static float ParseFloat(std::string_view text);
};

}  // namespace hueloom
