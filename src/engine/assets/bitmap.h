#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"

namespace qelmara::engine {

// One pixel; the colour is not multiplied by the alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// A picture in memory. Copies are cheap and share their pixels until one of them is changed.
// Pixel coordinates run from the top left corner with y down, as in a picture file.
class Bitmap {
 public:
  Bitmap() = default;  // No picture.
  Bitmap(int width, int height, Color fill = {0, 0, 0, 0});

  // The picture at "Assets/ABs/<path>.png". A missing one is logged once and gives no picture.
  static Bitmap Load(std::string_view address);
  static bool Exists(std::string_view address);
  bool Save(const std::filesystem::path& file) const;

  explicit operator bool() const { return data_ != nullptr; }
  int width() const;
  int height() const;
  Vec2 size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }

  // Row after row from the top. Ask again for mutablePixels() after the bitmap was copied or shown.
  std::span<const Pixel> pixels() const;
  std::span<Pixel> mutablePixels();
  Pixel At(int x, int y) const { return pixels()[y * width() + x]; }

  Bitmap Scaled(int width, int height) const;
  Bitmap Cropped(const Rect& area) const;
  Bitmap Mirrored() const;
  Bitmap Tinted(Color tint) const;  // Every channel multiplied.
  Bitmap Grayed() const;

  // Painting is antialiased and blends over what is there.
  void Draw(const Bitmap& picture, Vec2 topLeft = {});
  void Draw(const Bitmap& picture, const Rect& area);
  // Grown and turned anticlockwise about `pivot`, from which `topLeft` counts.
  void DrawAbout(Vec2 pivot, float scale, float degrees, const Bitmap& picture, Vec2 topLeft);
  void FillPolygon(std::span<const Vec2> corners, Color color);
  // The colour runs from `fromColor` at the point `from` to `toColor` at the point `to`.
  void FillPolygon(std::span<const Vec2> corners, Vec2 from, Color fromColor, Vec2 to, Color toColor);
  void DrawLines(std::span<const Vec2> points, float lineWidth, Color color, bool closed = false);

 private:
  friend struct BitmapAccess;
  struct Data;
  Data& Detach();

  std::shared_ptr<Data> data_;
};

// A picture of an atlas.
using Sprite = Bitmap;

}  // namespace qelmara::engine
