/*
 * Reads text once from start to end and gives a list of styled characters and a list of link
 * targets. Tags either add a character, set the column of the next one, or change the style. Open
 * tags are kept as functions on a style, so that closing one can rebuild the style from the base.
 * What does not match a known tag stays in the text.
 */
#include "engine/internal/rich_text.h"

#include <QRegularExpression>
#include <functional>
#include <utility>

namespace qelmara::engine {
namespace {

// Lines break around an inline picture as they do around an ideograph.
constexpr char32_t kSpriteStandIn = U'口';

QString Unquoted(const QString& value) {
  const QString text = value.trimmed();
  // The length test keeps a lone quote mark from serving as both opening and closing one.
  const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front();
  return quoted ? text.mid(1, text.size() - 2) : text;
}

// A percentage stays a fraction for the user of the length to resolve: "50%" gives 0.5, while
// "1.5em" at an em of 20 gives 30 pixels. Text that is no number gives 0.
TagLength ParseLength(QString value, qreal em) {
  if (value.endsWith('%')) return {.fraction = value.chopped(1).toDouble() / 100};
  if (value.endsWith("em")) return {.pixels = value.chopped(2).toDouble() * em};
  return {.pixels = value.remove("px").toDouble()};
}

// Our colours end with their alpha; Qt's begin with it.
QColor ParseColor(const QString& value) {
  constexpr int kLengthWithAlpha = 9;
  const bool hasAlpha = value.startsWith('#') && value.size() == kLengthWithAlpha;
  // "#11223380" becomes "#80112233".
  return QColor::fromString(hasAlpha ? '#' + value.right(2) + value.mid(1, 6) : value);
}

class Parser {
 public:
  explicit Parser(const CharStyle& base) : base_(base), style_(base) {}

  RichText Parse(const QString& text, bool readTags) {
    for (qsizetype at = 0; at < text.size();) {
      const qsizetype tagLength = readTags && text[at] == '<' ? ReadTag(text, at) : 0;
      at += tagLength > 0 ? tagLength : ReadChar(text, at);
    }
    return std::move(result_);
  }

 private:
  using Change = std::function<void(CharStyle&)>;

  qsizetype ReadChar(const QString& text, qsizetype at) {
    const bool isPair = text[at].isHighSurrogate() && at + 1 < text.size();
    const char32_t code = isPair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
    // Dropping the carriage return leaves one line break for a "\r\n" pair.
    if (code != '\r') Append(code, {});
    return isPair ? 2 : 1;
  }

  void Append(char32_t code, const QString& sprite) {
    // A column set by a `pos` tag goes to the next character only and is then cleared.
    result_.chars.push_back({code, style_, sprite, std::exchange(column_, std::nullopt)});
  }

  // The length of the tag that starts here, or 0 when there is none.
  qsizetype ReadTag(const QString& text, qsizetype at) {
    static const QRegularExpression kTag(
        R"(<(/?)(color|size|b|i|u|link|sprite|pos|voffset|rotate|br|noparse)(?:(?: +name)? *=([^<>]*))?>)");
    const auto match =
        kTag.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch()) return 0;
    const QString name = match.captured(2);
    const bool isCloser = match.capturedLength(1) > 0;
    // True for an opener outside literal text and for a closer inside it. An opener inside is kept
    // as text, and a closer outside falls through to Close, which finds nothing to close.
    if (name == "noparse" && isCloser == literal_) {
      literal_ = !isCloser;
    } else if (literal_) {
      return 0;
    } else if (isCloser) {
      Close(name);
    } else {
      Open(name, Unquoted(match.captured(3)));
    }
    return match.capturedLength();
  }

  void Open(const QString& name, const QString& value) {
    if (name == "sprite") return Append(kSpriteStandIn, value);
    if (name == "br") return Append('\n', {});
    if (name == "pos") {
      column_ = ParseLength(value, style_.size);
      return;
    }
    open_.emplace_back(name, ChangeFor(name, value));
    open_.back().second(style_);
  }

  void Close(const QString& name) {
    const auto last = std::find_if(open_.rbegin(), open_.rend(), [&](const auto& tag) { return tag.first == name; });
    if (last == open_.rend()) return;
    // Tags may cross: with `b` and then `i` open, closing `b` leaves `i`. A reverse iterator's
    // base is one place further on, hence the `next`.
    open_.erase(std::next(last).base());
    style_ = base_;
    // Replaying the rest in order lets an outer colour or size return once the inner one is
    // closed.
    for (const auto& tag : open_) tag.second(style_);
  }

  template <typename Field, typename Value>
  static Change Set(Field CharStyle::*field, Value value) {
    return [=](CharStyle& style) { style.*field = value; };
  }

  // Values are worked out when the tag opens and stay fixed, so a replay gives the same result.
  Change ChangeFor(const QString& name, const QString& value) {
    if (name == "b") return Set(&CharStyle::bold, true);
    if (name == "i") return Set(&CharStyle::italic, true);
    if (name == "u") return Set(&CharStyle::underline, true);
    if (name == "rotate") return Set(&CharStyle::rotation, value.toDouble());
    if (name == "voffset") return Set(&CharStyle::raise, Pixels(value, style_.size));
    if (name == "size") {
      const bool isRelative = value.startsWith('+') || value.startsWith('-');
      // Sizes refer to the base and not to an enclosing size tag. With a base of 20, "+5" gives
      // 25, "-5" gives 15 and "150%" gives 30.
      return Set(&CharStyle::size, std::max<qreal>(1, Pixels(value, base_.size) + (isRelative ? base_.size : 0)));
    }
    if (name == "link") {
      result_.links << value;
      // Links are never removed from the list, so this index stays valid after the tag closes.
      return Set(&CharStyle::link, static_cast<int>(result_.links.size() - 1));
    }
    const QColor color = ParseColor(value);
    return Set(&CharStyle::color, color.isValid() ? color : style_.color);
  }

  static qreal Pixels(const QString& value, qreal em) {
    const TagLength length = ParseLength(value, em);
    return length.pixels + length.fraction * em;
  }

  const CharStyle base_;
  CharStyle style_;
  std::vector<std::pair<QString, Change>> open_;
  std::optional<TagLength> column_;
  bool literal_ = false;
  RichText result_;
};

}  // namespace

RichText ParseRichText(const QString& text, const CharStyle& base, bool readTags) {
  return Parser(base).Parse(text, readTags);
}

}  // namespace qelmara::engine
