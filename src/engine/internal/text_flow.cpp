/*
 * Sets styled characters into lines by giving each an x, an advance and a line number. The
 * constructor alternates PlaceLine, which decides where a line ends, with CloseLine, which derives
 * its height and baseline. PlaceLine numbers its characters by the count of closed lines, so the
 * two must stay paired. Empty text gives no lines and a size of zero.
 */
#include "engine/internal/text_flow.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>
#include <cmath>

namespace qelmara::engine {
namespace {

constexpr qreal kWidthTolerance = 0.5;

std::vector<bool> FindBreaks(const RichText& text) {
  QString plain;
  for (const StyledChar& character : text.chars) plain += QChar::fromUcs4(character.code);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, plain);
  std::vector<bool> mayBreakBefore;
  qsizetype at = 0;
  for (const StyledChar& character : text.chars) {
    finder.setPosition(at);
    mayBreakBefore.push_back(finder.isAtBoundary());
    // The finder counts UTF-16 units, not characters: one outside the basic plane takes two.
    at += QChar::requiresSurrogates(character.code) ? 2 : 1;
  }
  return mayBreakBefore;
}

}  // namespace

TextFlow::TextFlow(const RichText& text, const Options& options) : options_(options), places_(text.chars.size()) {
  const std::vector<bool> mayBreakBefore = options.wrapWidth > 0 ? FindBreaks(text) : std::vector<bool>();
  for (size_t first = 0; first < text.chars.size();) {
    const size_t end = PlaceLine(text, mayBreakBefore, first);
    CloseLine(text, first, end);
    first = end;
  }
}

QFont TextFlow::FontFor(const CharStyle& style) const {
  QFont font(options_.family);
  font.setPixelSize(std::max(1, qRound(style.size)));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  // Advance measures characters one at a time; kerning would make a run drawn in one piece differ
  // from their sum.
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

qreal TextFlow::Advance(const StyledChar& character, qreal x) const {
  const CharStyle& style = character.style;
  if (character.code == '\n') return 0;
  // With size 30 and a tabStop of 2 the stops lie 60 apart: from x = 70 the tab is 60 - 10 = 50
  // wide, and from x = 60 a full 60.
  if (character.code == '\t') return style.size * options_.tabStop - std::fmod(x, style.size * options_.tabStop);
  if (!character.sprite.isEmpty()) return style.size * kSpriteScale;

  // Shared by all flows, hence the family in the key and the letter spacing added outside it.
  static QHash<std::pair<QString, quint64>, qreal> advances;
  const quint64 glyph = quint64{character.code} << 32 | qRound(style.size) << 1 | style.bold;
  qreal& advance = advances[{options_.family, glyph}];
  if (advance == 0) advance = QFontMetricsF(FontFor(style)).horizontalAdvance(QString::fromUcs4(&character.code, 1));
  return advance + options_.letterSpacing;
}

// Places characters from `first` on one line and returns where the next line starts.
size_t TextFlow::PlaceLine(const RichText& text, const std::vector<bool>& mayBreakBefore, size_t first) {
  const bool wraps = options_.wrapWidth > 0;
  size_t lastBreak = first;
  // A short phrase that a space sets apart, such as 结为夫妻 after two names, moves down whole where that leaves the
  // line at least half full: between two characters the break split it. A space inside a sentence, as round a figure
  // in 此 6 件将按市价, is no such phrase's, and the sentence still breaks where it overflows.
  constexpr size_t kPhrase = 6;
  size_t lastSpace = first;
  qreal spaceX = 0;
  qreal x = 0;
  for (size_t i = first; i < text.chars.size(); ++i) {
    const StyledChar& character = text.chars[i];
    if (character.column) x = character.column->pixels + character.column->fraction * options_.columnWidth;
    places_[i] = {x, Advance(character, x), static_cast<int>(lines_.size())};
    if (mayBreakBefore.size() > i && mayBreakBefore[i] && i > first && text.chars[i - 1].code == ' ') {
      lastSpace = i;
      spaceX = x;
    }
    x += places_[i].advance;
    if (character.code == '\n') return i + 1;
    // A line keeps its first character however wide it is, so the constructor's loop moves on.
    if (!wraps || i == first) continue;
    if (mayBreakBefore[i]) lastBreak = i;
    if (x > options_.wrapWidth + kWidthTolerance && character.code != ' ') {
      size_t phraseEnd = lastSpace;
      while (phraseEnd < text.chars.size() && text.chars[phraseEnd].code != ' ' && text.chars[phraseEnd].code != '\n')
        ++phraseEnd;
      // With a wrapWidth of 200, a four-character phrase that starts at 120 moves down whole. One
      // that starts at 80 is left to the last ordinary break, or to a split before this character
      // if there is none.
      if (lastSpace > first && spaceX >= options_.wrapWidth / 2 && phraseEnd - lastSpace <= kPhrase) return lastSpace;
      return lastBreak > first ? lastBreak : i;
    }
  }
  return text.chars.size();
}

void TextFlow::CloseLine(const RichText& text, size_t first, size_t end) {
  qreal em = 0;
  Line line{.top = size_.height()};
  for (size_t i = first; i < end; ++i) {
    em = std::max(em, text.chars[i].style.size);
    // A column can step back, so the last character need not be the rightmost.
    line.width = std::max(line.width, places_[i].x + places_[i].advance);
  }
  // Size 36 at a lineHeight of 1.3 gives 46.8, rounded to 47; on the first line the baseline is
  // 23.5 + 12.6 = 36.1, so 36.
  line.height = std::round(em * options_.lineHeight);
  line.baseline = std::round(line.top + line.height / 2 + em * kMiddleAboveBaseline);
  lines_.push_back(line);
  size_ = {std::max(size_.width(), std::ceil(line.width)), line.top + line.height};
}

}  // namespace qelmara::engine
