/*
 * Forwards the picture calls of a node to the PictureItem behind it, which holds the sprite, so
 * nothing is cached here.
 */
#include "engine/widgets/image.h"

#include "engine/assets/atlas.h"
#include "engine/internal/node_impl.h"
#include "engine/internal/picture_item.h"

namespace qelmara::engine {
namespace {

// The cast is to a reference, so a layout item of another kind throws std::bad_cast.
PictureItem& PictureOf(const Node& node) { return dynamic_cast<PictureItem&>(ItemOf(node)); }

}  // namespace

const Sprite& Image::sprite() const { return PictureOf(*this).picture(); }
void Image::SetSprite(const Sprite& sprite) { PictureOf(*this).SetPicture(sprite); }
void Image::SetSprite(std::string_view source) { SetSprite(ResolvePicture(source)); }

bool Image::isSliced() const { return PictureOf(*this).mode() == PictureItem::Sliced; }

void Image::SetNativeSize() {
  // Without a sprite the present size stays.
  if (sprite()) SetSize(sprite().size());
}

}  // namespace qelmara::engine
