/*
 * Builds the quads of a picture in stages: the mode places them, the fill area crops them, a fade
 * or a clockwise fill flattens them into one image, and the colour settings are stamped on last.
 * The quads are built afresh for each paint, from the bitmap and the properties. Cropping may
 * leave quads empty, and the node that draws them skips those.
 */
#include "engine/internal/picture_item.h"

#include <QLinearGradient>
#include <QPainter>
#include <array>

#include "engine/assets/atlas.h"
#include "engine/internal/bitmap_access.h"

namespace qelmara::engine {
namespace {

QRectF CenteredIn(const QRectF& area, QSizeF size) {
  QRectF rect({}, size);
  rect.moveCenter(area.center());
  return rect;
}

// Cuts the quad down to `area` without stretching its picture.
void Crop(Quad& quad, const QRectF& area) {
  const QRectF kept = quad.target & area;
  if (kept == quad.target) return;
  if (!kept.isEmpty()) {
    // With 50 source pixels across a target of 100 the scale is 0.5, so keeping 60 of the target
    // keeps 30 of the source.
    const qreal scaleX = quad.source.width() / quad.target.width();
    const qreal scaleY = quad.source.height() / quad.target.height();
    quad.source = {quad.source.x() + (kept.x() - quad.target.x()) * scaleX,
                   quad.source.y() + (kept.y() - quad.target.y()) * scaleY, kept.width() * scaleX,
                   kept.height() * scaleY};
  }
  quad.target = kept;
}

std::array<qreal, 4> SliceEdges(qreal length, qreal border) {
  // Borders that would overlap meet in the middle: length 30 with border 20 gives 0, 15, 15, 30,
  // and the centre part is empty.
  border = std::min(border, length / 2);
  return {0, border, length - border, length};
}

}  // namespace

void PictureItem::SetPicture(const Bitmap& picture) {
  // Equal cache keys mean the same image data, so nothing is laid out or painted again.
  if (BitmapAccess::Image(picture).cacheKey() == BitmapAccess::Image(picture_).cacheKey()) return;
  picture_ = picture;
  setImplicitSize(picture.width(), picture.height());
  update();
}

void PictureItem::LoadSource() { SetPicture(ResolvePicture(source_.toStdString())); }

std::vector<Quad> PictureItem::BuildQuads() {
  if (!picture_ || boundingRect().isEmpty()) return {};
  std::vector<Quad> quads = PlaceQuads();
  for (Quad& quad : quads) Crop(quad, FilledArea());
  // A fade needs two values to run between, so a single one is ignored.
  if (fade_.size() > 1 || (fillFrom_ == Clockwise && fillAmount_ < 1)) quads = {Flattened(quads)};
  for (Quad& quad : quads) {
    // Fields are set one by one because a flattened quad carries `cached = false`, which must
    // survive.
    quad.look.tint = color_.rgba();
    quad.look.gray = gray_;
    quad.look.mirrored = mirror_;
  }
  return quads;
}

std::vector<Quad> PictureItem::PlaceQuads() const {
  const QRectF whole(0, 0, picture_.width(), picture_.height());
  const auto scaledTo = [&](Qt::AspectRatioMode aspect) {
    return std::vector<Quad>{{picture_, whole, CenteredIn(boundingRect(), whole.size().scaled(size(), aspect)), {}}};
  };
  switch (mode_) {
    case Fit:
      return scaledTo(Qt::KeepAspectRatio);
    case Stretch:
      return scaledTo(Qt::IgnoreAspectRatio);
    case Cover:
      // The result overflows the item on one axis and relies on the later crop. A picture of 100
      // by 50 in an item of 100 by 100 becomes 200 by 100, and the middle 50 pixels of its width
      // remain.
      return scaledTo(Qt::KeepAspectRatioByExpanding);
    case Sliced:
      return SlicedQuads();
    case Tiled:
      return TiledQuads();
  }
  return {};
}

std::vector<Quad> PictureItem::SlicedQuads() const {
  // At least one row and one column of the picture must be left to stretch.
  const auto sourceX = SliceEdges(picture_.width(), std::min<qreal>(sliceX_, (picture_.width() - 1) / 2));
  // For a height of 10 the border is at most (10 - 1) / 2 = 4, which leaves two rows.
  const auto sourceY = SliceEdges(picture_.height(), std::min<qreal>(sliceY_, (picture_.height() - 1) / 2));
  // Target borders come from the limited source border: 12 pixels at scale 2 want 24, but an item
  // 40 wide allows 20.
  const auto targetX = SliceEdges(width(), sourceX[1] * sliceScale_);
  const auto targetY = SliceEdges(height(), sourceY[1] * sliceScale_);
  std::vector<Quad> quads;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      quads.push_back({picture_,
                       {QPointF(sourceX[x], sourceY[y]), QPointF(sourceX[x + 1], sourceY[y + 1])},
                       {QPointF(targetX[x], targetY[y]), QPointF(targetX[x + 1], targetY[y + 1])},
                       {}});
    }
  }
  return quads;
}

std::vector<Quad> PictureItem::TiledQuads() const {
  const QRectF whole(0, 0, picture_.width(), picture_.height());
  const qreal tileWidth = tileSize_.width() > 0 ? tileSize_.width() : whole.width();
  const qreal tileHeight = tileSize_.height() > 0 ? tileSize_.height() : whole.height();
  std::vector<Quad> quads;
  for (qreal left = 0; left < width(); left += tileWidth) {
    // Tiles start at the bottom left, so the cut ones are at the top and right. With height 50 and
    // tiles of 20 the bottoms are 50, 30 and 10, and the last tile loses its upper half.
    for (qreal bottom = height(); bottom > 0; bottom -= tileHeight) {
      quads.push_back({picture_, whole, {left, bottom - tileHeight, tileWidth, tileHeight}, {}});
    }
  }
  return quads;
}

QRectF PictureItem::FilledArea() const {
  const qreal empty = 1 - std::clamp<qreal>(fillAmount_, 0, 1);
  switch (fillFrom_) {
    case FromLeft:
      return boundingRect().adjusted(0, 0, -width() * empty, 0);
    case FromRight:
      return boundingRect().adjusted(width() * empty, 0, 0, 0);
    case FromBottom:
      return boundingRect().adjusted(0, height() * empty, 0, 0);
    case FromTop:
      return boundingRect().adjusted(0, 0, 0, -height() * empty);
    case Clockwise:
      break;
  }
  return boundingRect();
}

// A fade or a pie cannot be made of quads, so the quads are painted into one picture and masked.
Quad PictureItem::Flattened(const std::vector<Quad>& quads) const {
  constexpr int kFullTurn = 360 * 16;  // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
  // Fractional sizes round up to whole pixels: 99.5 becomes 100.
  QImage image(boundingRect().toAlignedRect().size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const Quad& quad : quads) painter.drawImage(quad.target, BitmapAccess::Image(quad.picture), quad.source);

  if (fade_.size() > 1) {
    QLinearGradient gradient(0, 0, width(), 0);
    for (int i = 0; i < fade_.size(); ++i) {
      // Three values land at 0, 0.5 and 1.
      gradient.setColorAt(i / (fade_.size() - 1.0), QColor::fromRgbF(0, 0, 0, static_cast<float>(fade_[i])));
    }
    // Only the gradient's alpha matters here: it multiplies what is already painted.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), gradient);
  }
  if (fillFrom_ == Clockwise) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int emptyAngle = qRound(kFullTurn * (1 - std::clamp<qreal>(fillAmount_, 0, 1)));
    // The empty part is erased anticlockwise from twelve o'clock. At a fill of 0.75 it is 1440
    // sixteenths, the quarter from twelve back to nine. The doubled size makes the ellipse reach
    // past the item's corners.
    painter.drawPie(CenteredIn(boundingRect(), size() * 2), kFullTurn / 4, emptyAngle);
  }
  painter.end();
  // Each call makes a new image with a new cache key, so a cached texture would never be found
  // again.
  return {BitmapAccess::Wrap(image), image.rect(), image.rect(), {.cached = false}};
}

}  // namespace qelmara::engine
