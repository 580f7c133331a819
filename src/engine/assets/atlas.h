#pragma once

#include <string_view>

#include "engine/assets/bitmap.h"

namespace qelmara::engine {

// A sprite's name is its file's stem and its atlas is its folder, given whole ("Icons/Item") or by its last part
// ("Item"). An empty atlas means any. A name that is not there gives no sprite, and no log line.
Sprite FindSprite(std::string_view atlas, std::string_view name);

// What layouts accept: a sprite's name, "<atlas>/<name>" or a whole address. A missing picture is logged.
Bitmap ResolvePicture(std::string_view source);

}  // namespace qelmara::engine
