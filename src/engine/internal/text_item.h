/*
 * Joins parsing, line setting and painting behind a set of properties. Those that change
 * measurements name Reflow as their last argument, and those that change painting alone name
 * update. Callers read the outcome through parsed() and flow(), whose character numbers also serve
 * CharRect and RaiseChar.
 */
#pragma once

#include "engine/internal/graphic_item.h"
#include "engine/internal/text_flow.h"

class QPainter;

namespace qelmara::engine {

// Draws rich text. TextPro.qml documents the properties.
class TextItem : public GraphicItem {
  Q_OBJECT
  QELMARA_PROPERTY(QString, text, QString(), Reflow)
  QELMARA_PROPERTY(QString, fontFamily, QString(), Reflow)
  QELMARA_PROPERTY(qreal, fontSize, 36, Reflow)
  QELMARA_PROPERTY(bool, bold, false, Reflow)
  QELMARA_PROPERTY(bool, richText, true, Reflow)
  QELMARA_PROPERTY(bool, wrap, true, Reflow)
  QELMARA_PROPERTY(bool, shrinkToFit, false, Reflow)
  QELMARA_PROPERTY(qreal, lineHeight, 1.3, Reflow)
  QELMARA_PROPERTY(qreal, letterSpacing, 0, Reflow)
  // Tabs stop every this many characters' widths.
  QELMARA_PROPERTY(qreal, tabStop, 2, Reflow)
  QELMARA_PROPERTY(int, horizontalAlignment, Qt::AlignLeft, update)
  QELMARA_PROPERTY(int, verticalAlignment, Qt::AlignVCenter, update)
  QELMARA_PROPERTY(QColor, color, Qt::black, update)
  QELMARA_PROPERTY(QColor, outlineColor, Qt::black, update)
  QELMARA_PROPERTY(qreal, outlineWidth, 0, update)
  QELMARA_PROPERTY(int, maxVisibleCharacters, -1, update)
  QELMARA_PROPERTY(bool, gray, false, update)

 public:
  // After shrinking, the characters hold the sizes in use, not those that fontSize gave.
  const RichText& parsed() const { return parsed_; }
  const TextFlow& flow() const { return flow_; }
  // Covers the full line height and follows raises; the index must lie below the count of
  // characters.
  QRectF CharRect(size_t index) const;
  // An index out of range is ignored, and nothing is placed anew.
  void RaiseChar(size_t index, qreal by);

 protected:
  std::vector<Quad> BuildQuads() override;
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void Reflow();
  void Place();
  RichText ParseAt(qreal size) const;
  TextFlow::Options FlowOptions(qreal wrapWidth) const;
  bool Overflows() const;
  QPointF Origin(size_t index) const;
  size_t RunEnd(size_t first, size_t count) const;
  void PaintRun(QPainter& painter, size_t first, size_t end, bool asOutline) const;

  RichText parsed_;
  TextFlow flow_;
  std::vector<qreal> raises_;
  // The width of the unwrapped text at full size; Place wraps only below it.
  qreal naturalWidth_ = 0;
};

}  // namespace qelmara::engine
