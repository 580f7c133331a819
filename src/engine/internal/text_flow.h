#pragma once

#include <QFont>
#include <QRectF>
#include <vector>

#include "engine/internal/rich_text.h"

namespace qelmara::engine {

// Styled characters set into lines. Qt finds the places where a line may break and measures the glyphs; the
// placing is ours because Qt's text has no columns, turned characters or characters that move by themselves.
class TextFlow {
 public:
  struct Options {
    QString family;
    qreal lineHeight = 1;  // In multiples of the largest character of the line.
    qreal letterSpacing = 0;
    qreal wrapWidth = 0;    // 0: lines break only where the text says.
    qreal columnWidth = 0;  // What a column given in percent refers to.
    qreal tabStop = 2;      // In multiples of the character's size.
  };
  struct Place {
    qreal x = 0;
    qreal advance = 0;
    int line = 0;
  };
  struct Line {
    qreal top = 0;
    qreal height = 0;
    qreal baseline = 0;
    qreal width = 0;
  };

  TextFlow() = default;
  TextFlow(const RichText& text, const Options& options);

  const std::vector<Place>& places() const { return places_; }  // One for each character.
  const std::vector<Line>& lines() const { return lines_; }
  QSizeF size() const { return size_; }

  QFont FontFor(const CharStyle& style) const;

  static constexpr qreal kSpriteScale = 1.2;           // An inline picture's side, in ems.
  static constexpr qreal kMiddleAboveBaseline = 0.35;  // The middle of an ideograph, in ems.

 private:
  qreal Advance(const StyledChar& character, qreal x) const;
  size_t PlaceLine(const RichText& text, const std::vector<bool>& mayBreakBefore, size_t first);
  void CloseLine(const RichText& text, size_t first, size_t end);

  Options options_;
  std::vector<Place> places_;
  std::vector<Line> lines_;
  QSizeF size_{0, 0};
};

}  // namespace qelmara::engine
