/*
 * Declares an item whose property setters ask for a repaint when the value really changes. Only
 * `source` takes another way: its setter loads a bitmap and passes it to SetPicture, which
 * repaints if the image differs.
 */
#pragma once

#include "engine/internal/graphic_item.h"

namespace qelmara::engine {

// Draws one picture. Picture.qml documents the properties.
class PictureItem : public GraphicItem {
  Q_OBJECT

 public:
  enum Mode { Fit, Stretch, Cover, Sliced, Tiled };
  Q_ENUM(Mode)
  enum FillFrom { FromLeft, FromRight, FromBottom, FromTop, Clockwise };
  Q_ENUM(FillFrom)

  QELMARA_PROPERTY(QString, source, QString(), LoadSource)
  QELMARA_PROPERTY(Mode, mode, Fit, update)
  QELMARA_PROPERTY(QColor, color, Qt::white, update)
  QELMARA_PROPERTY(bool, gray, false, update)
  QELMARA_PROPERTY(bool, mirror, false, update)
  QELMARA_PROPERTY(qreal, sliceX, 0, update)
  QELMARA_PROPERTY(qreal, sliceY, 0, update)
  QELMARA_PROPERTY(qreal, sliceScale, 1, update)
  QELMARA_PROPERTY(QSizeF, tileSize, QSizeF(0, 0), update)
  QELMARA_PROPERTY(qreal, fillAmount, 1, update)
  QELMARA_PROPERTY(FillFrom, fillFrom, FromLeft, update)
  // Alpha factors at even steps from the left edge to the right; empty for none.
  QELMARA_PROPERTY(QList<qreal>, fade, QList<qreal>(), update)

 public:
  const Bitmap& picture() const { return picture_; }
  // Leaves `source` untouched, so setting the same source again afterwards does not bring its
  // picture back.
  void SetPicture(const Bitmap& picture);

 protected:
  std::vector<Quad> BuildQuads() override;

 private:
  void LoadSource();
  // Placing ignores the fill; the quads may reach outside the item until BuildQuads crops them.
  std::vector<Quad> PlaceQuads() const;
  std::vector<Quad> SlicedQuads() const;
  std::vector<Quad> TiledQuads() const;
  QRectF FilledArea() const;
  Quad Flattened(const std::vector<Quad>& quads) const;

  Bitmap picture_;
};

}  // namespace qelmara::engine
