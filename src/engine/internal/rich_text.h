#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qelmara::engine {

struct CharStyle {
  std::optional<QColor> color;  // Empty: the text's own colour.
  qreal size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  qreal raise = 0;
  qreal rotation = 0;  // Degrees, anticlockwise.
  int link = -1;       // Index into RichText::links.
  bool operator==(const CharStyle&) const = default;
};

// A length written in a tag: "12", "1.5em" or "50%".
struct TagLength {
  qreal pixels = 0;
  qreal fraction = 0;
};

struct StyledChar {
  char32_t code = 0;
  CharStyle style;
  QString sprite;                   // An inline picture stands in place of the character.
  std::optional<TagLength> column;  // Where on its line the character starts.
};

struct RichText {
  std::vector<StyledChar> chars;
  QStringList links;
};

// Unclosed tags run to the end, stray closers are dropped, and a '<' that starts no known tag is a character.
RichText ParseRichText(const QString& text, const CharStyle& base, bool readTags);

}  // namespace qelmara::engine
