#pragma once

#include <compare>
#include <vector>

#include "core/singleton.h"
#include "engine/assets/bitmap.h"
#include "ui/portrait/bounded_cache.h"
#include "ui/portrait/portrait_layers.h"

namespace qelmara {

// How much of a portrait is painted, and how finely.
struct PortraitFormat {
  bool isRound = false;  // The face in a disc, in place of the whole bust.
  int shrink = 1;        // Canvas units to a pixel.

  // The coarsest format that is still sharp at this size.
  static PortraitFormat Fitting(Vec2 size, bool isRound);

  friend auto operator<=>(const PortraitFormat&, const PortraitFormat&) = default;
};

// Stacks and recolours a portrait's textures into one picture, and keeps the latest pictures.
class PortraitPainter : public Singleton<PortraitPainter> {
 public:
  static constexpr Vec2 kCanvasSize{512, 600};
  static constexpr size_t kPortraitBytesKept = 48 << 20;
  static constexpr size_t kTextureBytesKept = 48 << 20;

  // No picture for a look without layers.
  engine::Bitmap Paint(const PortraitLook& look, PortraitFormat format = {});

 private:
  // A picture without its empty margins.
  struct Piece {
    engine::Bitmap picture;
    Vec2 topLeft;  // In pixels from the centre of the untrimmed picture, with y down.

    size_t byteSize() const { return sizeof(Piece) + picture.pixels().size_bytes(); }
  };
  struct Recipe {
    std::vector<PortraitLayer> layers;
    PortraitFormat format;
    bool isGray = false;

    friend auto operator<=>(const Recipe&, const Recipe&) = default;
  };

  static Piece LoadPiece(const TextureData& texture, int shrink);
  void LoadMissingPieces(const Recipe& recipe);
  engine::Bitmap Compose(const Recipe& recipe);
  void DrawLayer(engine::Bitmap& canvas, const PortraitLayer& layer, PortraitFormat format);

  BoundedCache<Recipe, Piece> portraits_{kPortraitBytesKept};
  BoundedCache<std::pair<int, int>, Piece> textures_{kTextureBytesKept};  // By id and shrink.
};

}  // namespace qelmara
