#pragma once

#include <cmath>
#include <compare>
#include <vector>

namespace hueloom::bake {

// The cutter works on a square of kPlaneSize, origin at the bottom left, and rounds every corner of a piece
// to a whole number: neighbours then share their corners exactly, and a coordinate is a thousandth of a board
// unit.
inline constexpr double kPlaneSize = 10000;

struct Point {
  double x = 0;
  double y = 0;

  auto operator<=>(const Point&) const = default;
  Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  Point operator*(double s) const { return {x * s, y * s}; }
};

inline double Dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}
inline double Cross(Point a, Point b) {
  return a.x * b.y - a.y * b.x;
}
inline double Length(Point a) {
  return std::sqrt(Dot(a, a));
}

struct Edge {
  Point from;
  Point to;

  auto operator<=>(const Edge&) const = default;
  Edge Reversed() const { return {to, from}; }
};

// The corners of a loop; the first is not repeated at the end.
using Ring = std::vector<Point>;

// A connected area as directed edges in any order, the inside on their left.
using Boundary = std::vector<Edge>;

struct Box {
  Point min{HUGE_VAL, HUGE_VAL};
  Point max{-HUGE_VAL, -HUGE_VAL};

  void Include(Point p);
  bool Contains(Point p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Point size() const { return max - min; }
};

struct Circle {
  Point center;
  double radius = 0;
};

Boundary EdgesOf(const std::vector<Ring>& rings);
// The outer ring (counter-clockwise), then the holes (clockwise).
std::vector<Ring> RingsOf(const Boundary& boundary);

Box BoxOf(const Boundary& boundary);
double AreaOf(const Boundary& boundary);
double LengthOf(const Boundary& boundary);
int WindingNumber(const Boundary& boundary, Point p);

// The largest circle inside; of nearly equal ones (along a strip), the one nearest to the middle.
Circle InscribedCircle(const Boundary& boundary);

}  // namespace hueloom::bake
