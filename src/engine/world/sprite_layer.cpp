/*
 * Draws keyed world sprites through one Qt Quick item per layer. The map in Impl is the shared
 * state: Set, Remove and Clear edit it and request an update, and the item reads it by reference
 * when it builds its quads. A camera change requests an update as well, since both the choice of
 * sprites and their place on the canvas depend on the view.
 */
#include "engine/world/sprite_layer.h"

#include <QPointer>
#include <map>

#include "engine/internal/convert.h"
#include "engine/internal/graphic_item.h"
#include "engine/internal/scene.h"
#include "engine/world/camera.h"

namespace qelmara::engine {
namespace {

using Sprites = std::map<SpriteLayer::Key, WorldSprite>;

Quad QuadOf(const WorldSprite& sprite, const Camera& camera) {
  const Rect& area = sprite.area;
  // World y points up and canvas y points down, so the rectangle's top left comes from yMax and
  // its bottom right from y.
  const QRectF target(ScreenToCanvas(camera.WorldToScreenPoint({area.x, area.yMax()})),
                      ScreenToCanvas(camera.WorldToScreenPoint({area.xMax(), area.y})));
  const QRectF whole(0, 0, sprite.picture.width(), sprite.picture.height());
  return {sprite.picture, whole, target, {.tint = ToQt(sprite.tint).rgba(), .mirrored = sprite.mirrored}};
}

class LayerItem : public GraphicItem {
 public:
  LayerItem(const Sprites& sprites, int order) : GraphicItem(&Scene::Current().world()), sprites_(sprites) {
    setSize(parentItem()->size());
    setZ(order);
  }

 protected:
  std::vector<Quad> BuildQuads() override {
    const Camera& camera = Camera::Main();
    const Rect view = camera.visibleArea();
    std::vector<const WorldSprite*> seen;
    for (const auto& [key, sprite] : sprites_) {
      if (sprite.area.Overlaps(view)) seen.push_back(&sprite);
    }
    // Greater depths come first and are covered by later ones. The stable sort leaves sprites of
    // equal depth in key order, so their overlap does not flicker between rebuilds.
    std::ranges::stable_sort(seen, std::greater(), &WorldSprite::depth);
    std::vector<Quad> quads;
    for (const WorldSprite* sprite : seen) quads.push_back(QuadOf(*sprite, camera));
    return quads;
  }

 private:
  const Sprites& sprites_;
  Subscription followCamera_ = Camera::Main().onChanged.Connect([this] { update(); });
};

}  // namespace

struct SpriteLayer::Impl {
  void Changed() {
    if (item) item->update();
  }

  Sprites sprites;
  QPointer<QQuickItem> item;  // Null once the window is gone.
};

SpriteLayer::SpriteLayer(int order) : impl_(std::make_unique<Impl>()) {
  impl_->item = new LayerItem(impl_->sprites, order);
}
// The item must go before impl_ is freed, because it refers to the map in there. If the window has
// already taken the item, the pointer is null and the delete does nothing.
SpriteLayer::~SpriteLayer() { delete impl_->item; }

void SpriteLayer::Set(Key key, WorldSprite sprite) {
  impl_->sprites[key] = std::move(sprite);
  impl_->Changed();
}

// The pointer leads into the map and holds until this key is removed or the layer is cleared. A
// later Set on the key changes the sprite behind it.
const WorldSprite* SpriteLayer::Find(Key key) const {
  const auto found = impl_->sprites.find(key);
  return found != impl_->sprites.end() ? &found->second : nullptr;
}

void SpriteLayer::Remove(Key key) {
  if (impl_->sprites.erase(key) > 0) impl_->Changed();
}

void SpriteLayer::Clear() {
  impl_->sprites.clear();
  impl_->Changed();
}

void SpriteLayer::SetVisible(bool visible) {
  if (impl_->item) impl_->item->setVisible(visible);
}

}  // namespace qelmara::engine
