/*
 * Turns the quads that an item builds into scene graph image nodes. On each paint the item's node
 * asks for a texture for each quad that can be drawn. The bitmap is shrunk, tinted, grayed and
 * mirrored on the CPU, and the result is kept in a cache that items share. Cache and nodes both
 * hold shared pointers, so a texture dropped from the cache lives on while a node still shows it.
 */
#include "engine/internal/graphic_item.h"

#include <QCache>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include "engine/internal/bitmap_access.h"
#include "engine/internal/convert.h"

namespace qelmara::engine {
namespace {

constexpr qsizetype kTextureBytesKept = 160 << 20;
constexpr int kMaxHalvings = 5;
// Bilinear filtering turns grainy when it shrinks much more than this, on top of the window's own scale.
constexpr qreal kMaxShrink = 1.4;

using Texture = std::shared_ptr<QSGTexture>;

// Whatever changes the pixels that MakeTexture produces must be a field here and be compared, or
// two different looks would share one texture.
struct TextureKey {
  qint64 picture;
  QRgb tint;
  bool gray;
  bool mirrored;
  int halvings;
  bool operator==(const TextureKey&) const = default;
};

size_t qHash(const TextureKey& key, size_t seed) {
  return qHashMulti(seed, key.picture, key.tint, key.gray, key.mirrored, key.halvings);
}

QCache<TextureKey, Texture>& Textures() {
  static QCache<TextureKey, Texture> textures(kTextureBytesKept);
  return textures;
}

// Counts halvings by the axis that shrinks less. A source of 800 by 800 shown at 100 by 100
// shrinks by 8, then 4, 2 and 1, which gives 3 halvings. The target must not be empty, since its
// sides are divisors.
int HalvingsFor(const Quad& quad) {
  qreal shrink = std::min(quad.source.width() / quad.target.width(), quad.source.height() / quad.target.height());
  int halvings = 0;
  for (; shrink > kMaxShrink && halvings < kMaxHalvings; shrink /= 2) ++halvings;
  return halvings;
}

Texture MakeTexture(QQuickWindow& window, Bitmap picture, const PictureLook& look, int halvings) {
  if (halvings > 0) {
    // A side never falls below one pixel: 20 >> 5 would be 0.
    picture = picture.Scaled(std::max(1, picture.width() >> halvings), std::max(1, picture.height() >> halvings));
  }
  if (look.tint != PictureLook().tint) picture = picture.Tinted(FromQt(QColor::fromRgba(look.tint)));
  if (look.gray) picture = picture.Grayed();
  if (look.mirrored) picture = picture.Mirrored();
  const QImage image = BitmapAccess::Image(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return Texture(window.createTextureFromImage(image));
}

Texture TextureFor(QQuickWindow& window, const Quad& quad) {
  const PictureLook& look = quad.look;
  const int halvings = HalvingsFor(quad);
  if (!look.cached) return MakeTexture(window, quad.picture, look, halvings);

  const TextureKey key{BitmapAccess::Image(quad.picture).cacheKey(), look.tint, look.gray, look.mirrored, halvings};
  if (const Texture* known = Textures().object(key)) return *known;
  Texture texture = MakeTexture(window, quad.picture, look, halvings);
  const QSize size = texture->textureSize();
  // The cache owns the new pointer and deletes it at once if its cost is over the limit, so the
  // caller gets the local copy. The cost is in bytes, like the limit.
  Textures().insert(key, new Texture(texture), size.width() * size.height() * sizeof(Pixel));
  return texture;
}

// One image node for each quad, reused from update to update. It is a transform node because the software renderer
// loses the placing of children that are added later to a plain one.
class QuadsNode : public QSGTransformNode {
 public:
  void Show(QQuickWindow& window, const std::vector<Quad>& quads) {
    size_t used = 0;
    for (const Quad& quad : quads) {
      if (!quad.picture || quad.source.isEmpty() || quad.target.isEmpty()) continue;
      const bool isNew = used == entries_.size();
      if (isNew) entries_.push_back({window.createImageNode(), nullptr});
      // A new node gets its texture and rectangles before it joins the tree.
      Assign(entries_[used], quad, TextureFor(window, quad));
      if (isNew) appendChildNode(entries_[used].node);
      ++used;
    }
    // Deleting a node also takes it out of its parent.
    for (; entries_.size() > used; entries_.pop_back()) delete entries_.back().node;
  }

 private:
  struct Entry {
    QSGImageNode* node;
    Texture texture;
  };

  static void Assign(Entry& entry, const Quad& quad, Texture texture) {
    const QSizeF size = texture->textureSize();
    // Quads count in pixels of the full picture, but the texture may be smaller. With 800 pixels
    // halved to 100, a source x of 400 becomes 50.
    const auto toTexture =
        QTransform::fromScale(size.width() / quad.picture.width(), size.height() / quad.picture.height());
    const QRectF source = toTexture.mapRect(quad.source);
    if (entry.texture != texture) entry.node->setTexture(texture.get());
    if (entry.node->sourceRect() != source) entry.node->setSourceRect(source);
    if (entry.node->rect() != quad.target) entry.node->setRect(quad.target);
    if (!entry.texture) entry.node->setFiltering(QSGTexture::Linear);
    // The old texture is let go only here, once the node has the new one.
    entry.texture = std::move(texture);
  }

  std::vector<Entry> entries_;
};

}  // namespace

GraphicItem::GraphicItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void GraphicItem::ReleaseTextures() { Textures().clear(); }

QSGNode* GraphicItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
  // Closed screens are kept for ever; their pictures need not be.
  if (!isVisible()) {
    delete oldNode;
    return nullptr;
  }
  auto* node = oldNode != nullptr ? static_cast<QuadsNode*>(oldNode) : new QuadsNode;
  node->Show(*window(), BuildQuads());
  return node;
}

void GraphicItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // Quads depend on the item's size and not on its position, so a mere move needs no rebuild.
  if (now.size() != before.size()) update();
}

void GraphicItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  // The nodes are dropped or built again in updatePaintNode, so a change of visibility has to ask
  // for it.
  if (change == ItemVisibleHasChanged) update();
}

}  // namespace qelmara::engine
