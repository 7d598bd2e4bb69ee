/*
 * Formats counts and dates for display, and does the views' plane geometry, text measuring and
 * colour parsing. The functions keep no state and do not depend on one another, except that the
 * rectangle test for transforms flattens their corners and hands them to the test for plain
 * points. Input that cannot be used mostly gives a fallback value, such as an empty text, false or
 * a fixed colour.
 */
#include "framework/util/thornel_tools.h"

#include "engine/codec/utf8.h"
#include "engine/input/screen.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/rect_transform.h"
#include "framework/util/game_util.h"
#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

// Drops the depth, so rectangles are compared by world x and y alone, in the corner order that
// worldCorners gives.
std::array<Vec2, 4> FlatCorners(const RectTransform* rect) {
  const std::array<Vec3, 4> corners = rect->worldCorners();
  return {corners[0], corners[1], corners[2], corners[3]};
}

}  // namespace

std::string ThornelTools::GetItemDisplayStr(BrushplayCurrency type, int count) {
  switch (type) {
    case BrushplayCurrency::Hint:
    case BrushplayCurrency::Bucket:
    case BrushplayCurrency::Token:
      return count >= 1000 ? "999+" : std::to_string(count);
    case BrushplayCurrency::Achievement:
      // Capped without a plus sign: 150 shows as "99".
      return std::to_string(std::min(count, 99));
    case BrushplayCurrency::AchievementProgress:
      // The division drops the remainder, so 12,999 shows as "12K", while 9,999 is still written
      // in full.
      return count >= 10'000 ? fmt::format("{}K", count / 1000) : std::to_string(count);
  }
  return {};
}

std::string ThornelTools::ParseStrToDateTimeStr(std::string_view str) {
  // Split keeps empty parts and a part that is no number counts as 0, so "2024-3-" gives
  // "2024.03.00". Months and days are not checked against the calendar.
  const auto parts = ParseHelper::Split(str, '-');
  if (parts.size() != 3) return {};
  return fmt::format("{}.{:02}.{:02}", ParseHelper::TryParseInt(parts[0]), ParseHelper::TryParseInt(parts[1]),
                     ParseHelper::TryParseInt(parts[2]));
}

float ThornelTools::GetAngleByVector(Vec2 v1, Vec2 v2) {
  // Rounding can push the cosine of parallel vectors just past 1.
  return std::acos(Clamp(glm::dot(v1, v2) / (glm::length(v1) * glm::length(v2)), -1, 1)) * kRadToDeg;
}

Vec3 ThornelTools::Rotation(Vec2 point1, Vec2 point2, float angle) {
  const float cos = std::cos(angle * kDegToRad);
  const float sin = std::sin(angle * kDegToRad);
  const Vec2 arm = point1 - point2;
  // With y pointing up, (1, 0) turned by 90 degrees about the origin lands on (0, -1).
  return {point2 + Vec2(cos * arm.x + sin * arm.y, cos * arm.y - sin * arm.x), 0};
}

bool ThornelTools::IsVArrayContainedSmallTrans(std::span<const Vec2> big, std::span<const Vec2> small) {
  if (big.size() != 4 || small.size() != 4) {
    Log::Error("CompareVector3 Count error");
    return false;
  }
  // Corners 0 and 2 give the x range, and corners 0 and 1 the y range, which holds only for
  // upright rectangles. The comparisons include equality: x ranges 0 to 10 and 10 to 20 count as
  // meeting.
  return big[0].x <= small[2].x && big[2].x >= small[0].x && big[1].y >= small[0].y && big[0].y <= small[1].y;
}

bool ThornelTools::IsTransContainedSmallTrans(const RectTransform* bigRect, const RectTransform* smallTrans) {
  return bigRect && smallTrans && IsVArrayContainedSmallTrans(FlatCorners(bigRect), FlatCorners(smallTrans));
}

void ThornelTools::FillInCanvasTop(RectTransform* t, float top) {
  if (!t) return;
  t->Stretch();
  t->SetOffsetMax({0, -top});
}

Vec3 ThornelTools::GetScreenCenterWorldPos() {
  // Converted to floats before halving, so a height of 1081 gives 540.5.
  return GameUtil::TransformScreenPos_To_UIWorldPos(Vec2(Screen::size()) / 2.0f);
}

float ThornelTools::GetStringHorizontal(std::string_view str, Font* font, float fontSize) {
  if (!font) return 0;
  float ems = 0;
  // Advances are in ems, hence the scaling by the font size at the end. Decoding first makes a
  // character of several bytes count once.
  for (const char32_t character : Utf8ToUtf32(str)) ems += font->GlyphFor(character).advance;
  return ems * fontSize;
}

Color ThornelTools::GetColorByStr(std::string_view str) {
  return ParseHtmlColor(str).value_or(Color::White());
}

Color ThornelTools::StringToColor(std::string_view str) {
  return ParseHtmlColor(str).value_or(Color::Black());
}

}  // namespace hueloom
