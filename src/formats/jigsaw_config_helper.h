#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace hueloom {

// Mesh strings: decimal numbers between single commas. The readers throw std::invalid_argument for a part
// that is no number of the right kind (so also for an empty string) and for an incomplete last entry. Any
// thread.
struct JigsawConfigHelper {
  static std::vector<Vec3> StrToVertices(std::string_view str);
  static std::vector<Vec3> StrToNormals(std::string_view str) { return StrToVertices(str); }
  static std::vector<int> StrToTriangles(std::string_view str);
  static std::vector<Vec2> StrToUVs(std::string_view str);
  static std::vector<Color32> StrToColors(std::string_view str);

  static std::string VerticesToStr(const std::vector<Vec3>& list);
  static std::string NormalsToStr(const std::vector<Vec3>& list) { return VerticesToStr(list); }
  static std::string TrianglesToStr(const std::vector<int>& list);
  static std::string UVsToStr(const std::vector<Vec2>& list);
  static std::string ColorsToStr(const std::vector<Color32>& list);
};

}  // namespace hueloom
