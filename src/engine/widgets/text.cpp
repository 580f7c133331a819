/*
 * Measures laid-out rich text and finds the link under a tap. The string is a node property, while
 * sizes, lines, characters and links are read from the node's TextItem, whose parsed list sets the
 * indexes that the character methods take. A click goes through LinkAt and reaches the handler
 * only when it lands on a linked character.
 */
#include "engine/widgets/text.h"

#include "base/signal.h"
#include "engine/internal/convert.h"
#include "engine/internal/node_impl.h"
#include "engine/internal/scene.h"
#include "engine/internal/text_item.h"

namespace qelmara::engine {
namespace {

// The cast to a reference throws std::bad_cast if the node's item is of another kind.
TextItem& TextOf(const Node& node) { return dynamic_cast<TextItem&>(ItemOf(node)); }

}  // namespace

void Text::SetText(std::string_view text) { Set("text", std::string(text)); }

std::string Text::Literal(std::string_view typed) {
  // Each opening bracket gets a noparse pair of its own, so a closing tag that was typed cannot
  // end the wrapping. Brackets must go first: the second replacement adds tags whose own brackets
  // would otherwise be wrapped too.
  return ToQt(typed).replace("<", "<noparse><</noparse>").replace("#n", "#<noparse>n</noparse>").toStdString();
}

std::string Text::plainText() const {
  QString plain;
  for (const StyledChar& character : TextOf(*this).parsed().chars) {
    if (character.sprite.isEmpty()) plain += QChar::fromUcs4(character.code);
  }
  return plain.toStdString();
}

Vec2 Text::preferredSize() const {
  return FromQt(QPointF(TextOf(*this).implicitWidth(), TextOf(*this).implicitHeight()));
}

int Text::lineCount() const { return static_cast<int>(TextOf(*this).flow().lines().size()); }
int Text::characterCount() const { return static_cast<int>(TextOf(*this).parsed().chars.size()); }
float Text::smallestCharacterSize() const {
  const TextItem& item = TextOf(*this);
  // The mapped height of a unit square is the scale from the item to the canvas, so a character of
  // size 20 under a scale of 0.5 counts as 10.
  const QRectF unit = item.mapRectToItem(&Scene::Current().canvas(), QRectF(0, 0, 1, 1));
  qreal smallest = 0;
  for (const StyledChar& character : item.parsed().chars) {
    if (QChar::isSpace(character.code) || !character.sprite.isEmpty()) continue;
    const qreal size = character.style.size * unit.height();
    if (smallest == 0 || size < smallest) smallest = size;
  }
  return static_cast<float>(smallest);
}

bool Text::IsCharacterVisible(int index) const { return !QChar::isSpace(TextOf(*this).parsed().chars.at(index).code); }
void Text::RaiseCharacter(int index, float by) { TextOf(*this).RaiseChar(index, by); }

Rect Text::CharacterScreenRect(int index) const {
  return CanvasToScreen(TextOf(*this).mapRectToItem(&Scene::Current().canvas(), TextOf(*this).CharRect(index)));
}

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
  const RichText& parsed = TextOf(*this).parsed();
  for (int i = 0; i < characterCount(); ++i) {
    const int link = parsed.chars[i].style.link;
    // A negative index marks a character outside any link.
    if (link >= 0 && CharacterScreenRect(i).Contains(screenPoint)) return parsed.links[link].toStdString();
  }
  return std::nullopt;
}

void Text::OnLinkClick(std::function<void(const std::string&)> handler) {
  onLinkClick_ = std::move(handler);
  // Without this the text would not be offered taps; AcceptsPoint then turns down those that miss
  // the links.
  SetRaycastTarget(true);
}

void Text::OnPointerClick(PointerEvent& event) {
  if (const auto link = LinkAt(event.position)) Invoke(onLinkClick_, *link);
}

}  // namespace qelmara::engine
