#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/codec/enum_name.h"
#include "engine/codec/number_text.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace hueloom {

class Font;
class RectTransform;

enum class BrushplayCurrency { Hint, Bucket, Token, Achievement, AchievementProgress };

// Small texts and geometry for the views.
struct ThornelTools {
  // A count, shortened so that it fits its kind's badge.
  static std::string GetItemDisplayStr(BrushplayCurrency type, int count);
  // "2024-3-7" as "2024.03.07"; empty unless the text has three parts.
  static std::string ParseStrToDateTimeStr(std::string_view str);

  // 0 to 180 degrees; not a number for a zero vector.
  static float GetAngleByVector(Vec2 v1, Vec2 v2);
  // `point1` turned clockwise about `point2`.
  static Vec3 Rotation(Vec2 point1, Vec2 point2, float angle);

  // Whether two rectangles overlap or touch. Corners: bottom left, top left, top right, bottom right.
  static bool IsVArrayContainedSmallTrans(std::span<const Vec2> bigOneVector2,
                                          std::span<const Vec2> smallOneVector2);
  static bool IsTransContainedSmallTrans(const RectTransform* bigRect, const RectTransform* smallTrans);
  // Stretches `t` over its parent, less `top` units at the top.
  static void FillInCanvasTop(RectTransform* t, float top);
  static Vec3 GetScreenCenterWorldPos();
  // The width of `str` on one line, without kerning; 0 for no font.
  static float GetStringHorizontal(std::string_view str, Font* font, float fontSize);

  // A colour as rich text names it. The first is white, and the second black, for any other text.
  static Color GetColorByStr(std::string_view str);
  static Color StringToColor(std::string_view str);

  // T must be listed with BOOST_DESCRIBE_ENUM, in ascending order.
  template <class T, class Callee>
  static void ForeachEnum(Callee eachCall) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto member) { eachCall(member.value); });
  }

  // The member with that name or number, else 0.
  template <class T>
  static T GetEnumParse(const std::string& str) {
    if (const auto named = EnumFromName<T>(str)) return *named;
    if (const auto number = ParseNumber<int>(str)) return static_cast<T>(*number);
    Log::Info("GetEnumParse Function Error: no member is called '{}'", str);
    return T{};
  }
};

}  // namespace hueloom
