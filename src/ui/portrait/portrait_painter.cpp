/*
 * Paints a portrait by stacking trimmed texture pictures on a canvas, from back to front. Paint
 * turns a look into a recipe of layers, format and greyness, and that recipe is the key under
 * which the finished picture is kept. Only when the recipe is new does Compose run: it fills the
 * texture cache, draws the layers, then cuts the disc and greys the result. Textures are cached
 * separately by id and shrink, before any dye, fade or placement, so differing looks can share
 * them.
 */
#include "ui/portrait/portrait_painter.h"

#include <algorithm>
#include <cmath>
#include <future>

namespace qelmara {
namespace {

using engine::Bitmap;
using engine::Pixel;

// Fitting doubles from 1, so the shrinks it gives are 1, 2 and 4. Both areas below divide by these
// without a remainder: 512 by 600 gives 128 by 150 at 4, and 480 gives 120.
constexpr int kCoarsestShrink = 4;
// In canvas units from the top left.
constexpr Rect kWholeBust{0, 0, PortraitPainter::kCanvasSize.x, PortraitPainter::kCanvasSize.y};
constexpr Rect kFaceDisc{16, 28, 480, 480};

Rect AreaOf(PortraitFormat format) { return format.isRound ? kFaceDisc : kWholeBust; }

// The box is half open: right and bottom lie one past the last pixel that is not fully clear.
Rect VisibleArea(const Bitmap& picture) {
  const int width = picture.width(), height = picture.height();
  int left = width, right = 0, top = height, bottom = 0;
  const Pixel* row = picture.pixels().data();
  for (int y = 0; y < height; ++y, row += width) {
    int first = 0, end = width;
    while (first < end && row[first].a == 0) ++first;
    while (first < end && row[end - 1].a == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  // A fully clear picture leaves left at the width and right at 0. One clear pixel stands in for
  // it, so that the crop is not empty.
  if (left >= right) return {0, 0, 1, 1};
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
          static_cast<float>(bottom - top)};
}

// Each channel is bent so that black and white stay where they are, which keeps outlines, blush and sheen.
Bitmap Dyed(Bitmap picture, const Dye& dye) {
  constexpr int kWhite = 255;
  // One table per channel, so that each pixel costs three lookups. With from 100 and to 50, a
  // value of 50 becomes 25, 100 becomes 50, and 200 becomes 50 + 100 * 205 / 155 = 182.
  uint8_t curves[3][kWhite + 1];
  for (size_t channel = 0; channel < dye.from.size(); ++channel) {
    const int from = dye.from[channel], to = dye.to[channel];
    for (int value = 0; value <= kWhite; ++value) {
      curves[channel][value] = static_cast<uint8_t>(
          value <= from ? value * to / from : to + (value - from) * (kWhite - to) / (kWhite - from));
    }
  }
  for (Pixel& p : picture.mutablePixels()) p = {curves[0][p.r], curves[1][p.g], curves[2][p.b], p.a};
  return picture;
}

// `lastRow` counts from the picture's top; rows past it are left out.
Bitmap Faded(const Bitmap& picture, float opacity, int lastRow) {
  const int rows = std::clamp(lastRow, 0, picture.height());
  if (rows == 0) return {};
  Bitmap kept = picture.Cropped({0, 0, static_cast<float>(picture.width()), static_cast<float>(rows)});
  // Half opacity gives a share of 128, which turns an alpha of 200 into 100.
  const int share = static_cast<int>(opacity * 255 + 0.5f);
  for (Pixel& p : kept.mutablePixels()) p.a = static_cast<uint8_t>(p.a * share / 255);
  return kept;
}

void CutToDisc(Bitmap& square) {
  const int side = square.width();
  const float radius = static_cast<float>(side) / 2;
  Pixel* pixel = square.mutablePixels().data();
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x, ++pixel) {
      const float dx = static_cast<float>(x) + 0.5f - radius, dy = static_cast<float>(y) + 0.5f - radius;
      const float inside = radius - std::sqrt(dx * dx + dy * dy);
      // Within the last pixel of the rim alpha falls off with the distance, which smooths the
      // edge; beyond it alpha is 0. The loops use the width for both directions, so the bitmap
      // must be square.
      if (inside < 1) pixel->a = static_cast<uint8_t>(pixel->a * std::max(inside, 0.0f));
    }
  }
}

}  // namespace

PortraitFormat PortraitFormat::Fitting(Vec2 size, bool isRound) {
  PortraitFormat format{isRound};
  const Rect area = AreaOf(format);
  // The side that shrinks more decides. A disc shown at 200 by 200 has 2.4 units to a pixel and
  // gets shrink 2; at 120 by 120 it has 4 and gets 4. Sizes below 1 count as 1, which avoids
  // dividing by 0.
  const float unitsPerPixel = std::max(area.width / std::max(size.x, 1.0f), area.height / std::max(size.y, 1.0f));
  while (format.shrink < kCoarsestShrink && static_cast<float>(format.shrink * 2) <= unitsPerPixel) format.shrink *= 2;
  return format;
}

Bitmap PortraitPainter::Paint(const PortraitLook& look, PortraitFormat format) {
  const Recipe recipe{LayersOf(look), format, look.grayscale};
  if (recipe.layers.empty()) return {};
  return portraits_.GetOrMake(recipe, [&] { return Piece{Compose(recipe), {}}; }).picture;
}

// Touches no member, so LoadMissingPieces can run it on several threads at once.
PortraitPainter::Piece PortraitPainter::LoadPiece(const TextureData& texture, int shrink) {
  Bitmap whole = Bitmap::Load(texture.path);
  if (!whole) return {};
  if (shrink > 1) whole = whole.Scaled(whole.width() / shrink, whole.height() / shrink);
  // Measured after the scaling, so the crop and the offset are both in shrunken pixels. A 100 by
  // 80 picture whose visible part starts at (10, 20) gets a topLeft of (-40, -20).
  const Rect area = VisibleArea(whole);
  return {whole.Cropped(area), Vec2{area.x, area.y} - whole.size() * 0.5f};
}

// A crowded page's first faces need many pictures not yet read, and reading them one after another made its first
// opening slow; those of one face are read side by side.
void PortraitPainter::LoadMissingPieces(const Recipe& recipe) {
  const int shrink = recipe.format.shrink;
  std::vector<const TextureData*> missing;
  for (const PortraitLayer& layer : recipe.layers) {
    const TextureData* texture = layer.texture;
    if (textures_.Contains({texture->id, shrink})) continue;
    // Several layers may use one texture, which is then read once.
    if (std::ranges::none_of(missing, [texture](const TextureData* known) { return known->id == texture->id; })) {
      missing.push_back(texture);
    }
  }
  // A single missing texture is left to DrawLayer, as there is nothing to read beside it.
  if (missing.size() < 2) return;
  std::vector<std::future<Piece>> pieces;
  pieces.reserve(missing.size());
  for (const TextureData* texture : missing) {
    pieces.push_back(std::async(std::launch::async, [texture, shrink] { return LoadPiece(*texture, shrink); }));
  }
  // The tasks only read; the cache itself is filled here, on the calling thread.
  for (std::size_t i = 0; i < missing.size(); ++i) {
    textures_.GetOrMake({missing[i]->id, shrink}, [&piece = pieces[i]] { return piece.get(); });
  }
}

Bitmap PortraitPainter::Compose(const Recipe& recipe) {
  LoadMissingPieces(recipe);
  const Rect area = AreaOf(recipe.format);
  const int shrink = recipe.format.shrink;
  Bitmap canvas(static_cast<int>(area.width) / shrink, static_cast<int>(area.height) / shrink);
  for (const PortraitLayer& layer : recipe.layers) DrawLayer(canvas, layer, recipe.format);
  if (recipe.format.isRound) CutToDisc(canvas);
  return recipe.isGray ? canvas.Grayed() : canvas;
}

void PortraitPainter::DrawLayer(Bitmap& canvas, const PortraitLayer& layer, PortraitFormat format) {
  const TextureData& texture = *layer.texture;
  const Piece piece =
      textures_.GetOrMake({texture.id, format.shrink}, [&] { return LoadPiece(texture, format.shrink); });
  const Rect area = AreaOf(format);
  const PartPlacement& placement = layer.placement;
  // Texture offsets count upwards from the canvas's foot, so y is flipped. In the disc, an offset
  // of (256, 300) with a height of 10 gives (240, 262).
  const Vec2 centre{texture.offset.x + placement.distance - area.x,
                    kCanvasSize.y - texture.offset.y - placement.height - area.y};
  Bitmap picture = layer.dye ? Dyed(piece.picture, *layer.dye) : piece.picture;
  if (layer.cutBelow || layer.opacity < 1) {
    // Turns the line into a row count from the trimmed picture's top: 30 units at shrink 2 with a
    // topLeft.y of -20 keep 35 rows.
    const float end = layer.cutBelow.value_or(kCanvasSize.y) / static_cast<float>(format.shrink) - piece.topLeft.y;
    picture = Faded(picture, layer.opacity, static_cast<int>(end));
    if (!picture) return;
  }
  Vec2 topLeft = piece.topLeft;
  if (layer.widthScale != 1 || layer.heightScale != 1) {
    const int height = picture.height();
    picture =
        picture.Scaled(std::max(1, static_cast<int>(static_cast<float>(picture.width()) * layer.widthScale + 0.5f)),
                       std::max(1, static_cast<int>(static_cast<float>(height) * layer.heightScale + 0.5f)));
    // The offset runs from the untrimmed centre, so scaling it too keeps the narrowing about that
    // centre.
    topLeft.x *= layer.widthScale;
    // A finer line stays where the style put it, about its own middle.
    topLeft.y += static_cast<float>(height - picture.height()) / 2;
  }
  canvas.DrawAbout(centre * (1.0f / static_cast<float>(format.shrink)), placement.scale, placement.rotate, picture,
                   topLeft);
}

}  // namespace qelmara
