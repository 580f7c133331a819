#pragma once

#include <QColor>
#include <QQuickItem>
#include <vector>

#include "engine/assets/bitmap.h"

// A QML property kept in the field `name_`; a change calls `Refresh`.
#define QELMARA_PROPERTY(Type, name, initial, Refresh)                  \
  Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed) \
 public:                                                                \
  Type name() const { return name##_; }                                 \
  void set_##name(const Type& value) {                                  \
    if (name##_ == value) return;                                       \
    name##_ = value;                                                    \
    Refresh();                                                          \
    Q_EMIT name##Changed();                                             \
  }                                                                     \
  Q_SIGNAL void name##Changed();                                        \
                                                                        \
 private:                                                               \
  Type name##_ = initial;

namespace qelmara::engine {

// Recolouring that is done on the CPU and cached, since shaders do not draw in software.
struct PictureLook {
  QRgb tint = 0xffffffff;
  bool gray = false;
  bool mirrored = false;
  bool cached = true;  // False for a picture that only one item will ever show.
};

// A part of a picture, in its pixels, drawn into a rectangle of the item.
struct Quad {
  Bitmap picture;
  QRectF source;
  QRectF target;
  PictureLook look;
};

// The base of everything we draw: an item that shows a list of quads.
class GraphicItem : public QQuickItem {
 public:
  explicit GraphicItem(QQuickItem* parent = nullptr);

  // Textures belong to the window and must go before it does.
  static void ReleaseTextures();

 protected:
  virtual std::vector<Quad> BuildQuads() = 0;

  QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
};

}  // namespace qelmara::engine
