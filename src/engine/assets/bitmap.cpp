/*
 * Implements a picture as a handle to shared image data, where a null handle is the empty picture.
 * Copies share the data until one is written to: the writing methods go through Detach first.
 * Methods that return a changed picture leave their source as it was, and an empty picture yields
 * an empty one. Load keeps decoded pictures in a cache shared by all threads, and Qt does the
 * decoding and painting.
 */
#include "engine/assets/bitmap.h"

#include <QCache>
#include <QLinearGradient>
#include <QPainter>
#include <mutex>
#include <set>

#include "base/diagnostics/log.h"
#include "base/game_reset.h"
#include "base/paths.h"
#include "engine/internal/bitmap_access.h"
#include "engine/internal/convert.h"

namespace qelmara::engine {

struct Bitmap::Data {
  QImage image;
};

namespace {

// Stores r, g, b, a as one byte each. Four bytes a pixel also meets QImage's row alignment, so
// rows follow each other without padding and one span can cover the image.
constexpr QImage::Format kFormat = QImage::Format_RGBA8888;
// 192 MiB. A 1024 by 1024 picture takes 4 MiB, so 48 of them fit.
constexpr qsizetype kLoadedBytesKept = 192 << 20;

QPointF ToPoint(Vec2 point) { return {point.x, point.y}; }
QRectF ToRect(const Rect& area) { return {area.x, area.y, area.width, area.height}; }

QPolygonF ToPolygon(std::span<const Vec2> points) {
  QPolygonF polygon;
  for (const Vec2 point : points) polygon << ToPoint(point);
  return polygon;
}

// A painter with the settings that all painting shares.
struct SmoothPainter : QPainter {
  explicit SmoothPainter(QImage& image) : QPainter(&image) {
    setRenderHints(Antialiasing | SmoothPixmapTransform);
    // Without this, filled polygons would get an outline. DrawLines sets a pen of its own.
    setPen(Qt::NoPen);
  }
};

}  // namespace

Bitmap BitmapAccess::Wrap(const QImage& image) {
  Bitmap bitmap;
  // A null image, such as one from a failed decode, becomes the empty picture here. Converting to
  // the one format is what lets the pixel spans read the bytes as Pixel.
  if (!image.isNull()) bitmap.data_ = std::make_shared<Bitmap::Data>(image.convertToFormat(kFormat));
  return bitmap;
}

QImage BitmapAccess::Image(const Bitmap& bitmap) { return bitmap ? bitmap.data_->image : QImage(); }

Bitmap::Bitmap(int width, int height, Color fill) {
  if (width <= 0 || height <= 0) return;
  data_ = std::make_shared<Data>(QImage(width, height, kFormat));
  // A new QImage holds uninitialized memory, so it must be filled.
  data_->image.fill(ToQt(fill));
}

Bitmap Bitmap::Load(std::string_view address) {
  static QCache<QString, Bitmap> loaded(kLoadedBytesKept);
  static std::set<std::string, std::less<>> missing;
  // Pictures are read on several threads at once; the decoding itself runs outside the lock.
  static std::mutex guard;
  // Each game logs its own missing pictures once.
  static const ForgetWithGame forget([] {
    const std::scoped_lock lock(guard);
    missing.clear();
  });

  const QString key = ToQt(address);
  {
    const std::scoped_lock lock(guard);
    // The cache may delete its object at a later insert, so a copy is made while the lock is held.
    // That copy shares the data and outlives the entry.
    if (const Bitmap* known = loaded.object(key)) return *known;
    // A failed address is not read from disk again until the set is cleared.
    if (missing.contains(address)) return {};
  }

  // Two threads may decode the same address at once. The later insert then replaces the earlier
  // entry, and both callers keep a valid picture.
  Bitmap bitmap = BitmapAccess::Wrap(QImage(ToQt(AssetPath(address).string())));
  const std::scoped_lock lock(guard);
  if (!bitmap) {
    // Only the thread that adds the address logs it, even when two fail together.
    if (missing.emplace(address).second) LogError("[Bitmap] Cannot load the picture {}", address);
    return {};
  }
  // The cost is in bytes, matching the cache's limit. QCache deletes an object that costs more
  // than the whole limit at once, so the local copy is returned, not the inserted one.
  loaded.insert(key, new Bitmap(bitmap), bitmap.data_->image.sizeInBytes());
  return bitmap;
}

bool Bitmap::Exists(std::string_view address) { return std::filesystem::is_regular_file(AssetPath(address)); }

bool Bitmap::Save(const std::filesystem::path& file) const { return data_ && data_->image.save(ToQt(file.string())); }

int Bitmap::width() const { return data_ ? data_->image.width() : 0; }
int Bitmap::height() const { return data_ ? data_->image.height() : 0; }

std::span<const Pixel> Bitmap::pixels() const {
  if (!data_) return {};
  // The span borrows the image's memory and must not outlive it.
  return {reinterpret_cast<const Pixel*>(data_->image.constBits()), static_cast<size_t>(width() * height())};
}

std::span<Pixel> Bitmap::mutablePixels() {
  if (!data_) return {};
  // Detaching first keeps the edits out of other copies, including the one in Load's cache.
  return {reinterpret_cast<Pixel*>(Detach().image.bits()), static_cast<size_t>(width() * height())};
}

Bitmap::Data& Bitmap::Detach() {
  // Copies only the QImage handle. QImage duplicates the pixels itself when bits() or a painter
  // first writes to shared ones. Callers check data_ beforehand, as it must not be null here.
  if (data_.use_count() > 1) data_ = std::make_shared<Data>(*data_);
  return *data_;
}

Bitmap Bitmap::Scaled(int width, int height) const {
  if (!data_) return {};
  // Stretches to the exact size. An empty size gives a null image and so an empty picture.
  return BitmapAccess::Wrap(data_->image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

Bitmap Bitmap::Cropped(const Rect& area) const {
  // The area is rounded to whole pixels. Parts beyond the edges are kept and come out transparent.
  return data_ ? BitmapAccess::Wrap(data_->image.copy(ToRect(area).toRect())) : Bitmap();
}

// Swaps left and right only.
Bitmap Bitmap::Mirrored() const { return data_ ? BitmapAccess::Wrap(data_->image.mirrored(true, false)) : Bitmap(); }

Bitmap Bitmap::Tinted(Color tint) const {
  const QColor factor = ToQt(tint);
  const int red = factor.red(), green = factor.green(), blue = factor.blue(), alpha = factor.alpha();
  // 255 leaves a channel as it is, and 200 by 128 gives 25600 / 255, cut off to 100. The product
  // is an int, so it cannot overflow a byte.
  const auto times = [](int channel, int by) { return static_cast<uint8_t>(channel * by / 255); };
  Bitmap result = *this;
  for (Pixel& p : result.mutablePixels()) p = {times(p.r, red), times(p.g, green), times(p.b, blue), times(p.a, alpha)};
  return result;
}

Bitmap Bitmap::Grayed() const {
  Bitmap result = *this;
  // qGray weighs green most and blue least: pure red, 255, becomes 87. Alpha is kept.
  for (Pixel& p : result.mutablePixels()) p.r = p.g = p.b = static_cast<uint8_t>(qGray(p.r, p.g, p.b));
  return result;
}

void Bitmap::Draw(const Bitmap& picture, Vec2 topLeft) {
  Draw(picture, Rect{topLeft.x, topLeft.y, picture.size().x, picture.size().y});
}

void Bitmap::Draw(const Bitmap& picture, const Rect& area) {
  if (data_ && picture) SmoothPainter(Detach().image).drawImage(ToRect(area), picture.data_->image);
}

void Bitmap::DrawAbout(Vec2 pivot, float scale, float degrees, const Bitmap& picture, Vec2 topLeft) {
  if (!data_ || !picture) return;
  SmoothPainter painter(Detach().image);
  // QPainter applies the last transform first: the picture is scaled, then turned, then moved to
  // the pivot. topLeft is therefore measured from the pivot before scaling: pivot (100, 50), scale
  // 2, no turn and topLeft (-10, -10) put the corner at (80, 30).
  painter.translate(ToPoint(pivot));
  // QPainter turns clockwise for positive angles, so the minus makes positive degrees turn
  // counterclockwise.
  painter.rotate(-degrees);
  painter.scale(scale, scale);
  painter.drawImage(ToPoint(topLeft), picture.data_->image);
}

void Bitmap::FillPolygon(std::span<const Vec2> corners, Color color) {
  if (!data_) return;
  SmoothPainter painter(Detach().image);
  painter.setBrush(ToQt(color));
  // Qt's default odd-even rule applies, so where a polygon overlaps itself a hole can appear.
  painter.drawPolygon(ToPolygon(corners));
}

void Bitmap::FillPolygon(std::span<const Vec2> corners, Vec2 from, Color fromColor, Vec2 to, Color toColor) {
  if (!data_) return;
  QLinearGradient gradient(ToPoint(from), ToPoint(to));
  // Beyond from and to, the end colors simply continue.
  gradient.setStops({{0, ToQt(fromColor)}, {1, ToQt(toColor)}});
  SmoothPainter painter(Detach().image);
  painter.setBrush(gradient);
  painter.drawPolygon(ToPolygon(corners));
}

void Bitmap::DrawLines(std::span<const Vec2> points, float lineWidth, Color color, bool closed) {
  if (!data_) return;
  SmoothPainter painter(Detach().image);
  painter.setPen(QPen(ToQt(color), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (closed) {
    // Joins the last point to the first. No brush is set, so the inside stays unpainted.
    painter.drawPolygon(ToPolygon(points));
  } else {
    painter.drawPolyline(ToPolygon(points));
  }
}

}  // namespace qelmara::engine
