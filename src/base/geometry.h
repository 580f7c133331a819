/*
 * Plain float value types for points, vectors and rectangles; all but the length can be used in
 * constant expressions.
 */
#pragma once

#include <cmath>

namespace qelmara {

struct Vec2 {
  float x = 0;
  float y = 0;

  // std::hypot avoids the overflow that squaring large parts could cause.
  float length() const { return std::hypot(x, y); }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend constexpr bool operator==(Vec3, Vec3) = default;
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Half-open: the low edges count as inside and the high edges do not. With x = 0 and width = 10,
  // 0 is inside and 10 is outside, so neighbours that share an edge never both claim a point on
  // it.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
  }
  // Strict comparisons, so rectangles that only touch do not overlap: spans 0 to 10 and 10 to 20
  // fail at 10 < 10.
  constexpr bool Overlaps(const Rect& other) const {
    return x < other.xMax() && other.x < xMax() && y < other.yMax() && other.y < yMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace qelmara
