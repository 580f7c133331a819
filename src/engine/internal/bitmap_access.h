#pragma once

#include <QImage>

#include "engine/assets/bitmap.h"

namespace qelmara::engine {

// Converts between Bitmap and QImage.
struct BitmapAccess {
  static Bitmap Wrap(const QImage& image);
  static QImage Image(const Bitmap& bitmap);
};

}  // namespace qelmara::engine
