#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/bitmap.h"

namespace qelmara::engine {

struct WorldSprite {
  Bitmap picture;
  Rect area;  // In world units; the picture is stretched over it.
  Color tint;
  bool mirrored = false;
  float depth = 0;  // Within a layer the deepest is drawn first. A cell's y makes nearer things cover farther ones.
};

// Sprites in the world, under keys of the owner's choosing. It may hold tens of thousands: only those that the
// camera sees are drawn. Layers are drawn in rising order.
class SpriteLayer {
 public:
  using Key = std::int64_t;
  static constexpr Key CellKey(int x, int y) { return Key{y} << 32 | static_cast<std::uint32_t>(x); }

  explicit SpriteLayer(int order);
  ~SpriteLayer();
  SpriteLayer(const SpriteLayer&) = delete;
  SpriteLayer& operator=(const SpriteLayer&) = delete;

  void Set(Key key, WorldSprite sprite);
  const WorldSprite* Find(Key key) const;
  void Remove(Key key);
  void Clear();
  void SetVisible(bool visible);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qelmara::engine
