#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/screen.h"

// Headers in internal/ show Qt types and are for the engine's own sources only.
namespace qelmara::engine {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

inline QColor ToQt(const Color& color) {
  const auto unit = [](float value) { return std::clamp(value, 0.f, 1.f); };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline Color FromQt(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

inline Vec2 FromQt(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(point.y())}; }

// Screen points have y up; Qt's canvas has y down.
inline QPointF ScreenToCanvas(Vec2 point) { return {point.x, Screen::kHeight - point.y}; }
inline Vec2 CanvasToScreen(QPointF point) { return FromQt(QPointF(point.x(), Screen::kHeight - point.y())); }

inline Rect CanvasToScreen(const QRectF& area) {
  const Vec2 corner = CanvasToScreen(area.bottomLeft());
  return {corner.x, corner.y, static_cast<float>(area.width()), static_cast<float>(area.height())};
}

}  // namespace qelmara::engine
