#pragma once

#include <optional>

#include "engine/node.h"

namespace qelmara::engine {

// Rich text. Tags: color, size, b, i, u, link, sprite name=, pos, voffset, rotate, br, noparse.
// Characters are counted without the tags; an inline picture counts as one.
class Text : public Node {
 public:
  using Node::Node;

  std::string text() const { return GetString("text"); }
  void SetText(std::string_view text);
  // Wraps what the player typed, so that it is shown as it stands inside rich text.
  static std::string Literal(std::string_view typed);
  std::string plainText() const;
  void SetFontSize(float size) { Set("fontSize", size); }

  Vec2 preferredSize() const;  // The width on one line, and the height at the present width.
  int lineCount() const;
  int characterCount() const;
  // The size in canvas pixels of its smallest drawn character, after shrinking to fit; 0 when it draws none.
  float smallestCharacterSize() const;
  bool IsCharacterVisible(int index) const;                                        // False for spaces and line breaks.
  void SetMaxVisibleCharacters(int count) { Set("maxVisibleCharacters", count); }  // Below 0: all.
  void RaiseCharacter(int index, float by);                                        // Until the text changes.
  Rect CharacterScreenRect(int index) const;

  // Makes the links catch taps. The rest of the text lets them through.
  void OnLinkClick(std::function<void(const std::string& linkId)> handler);

  bool AcceptsPoint(Vec2 screenPoint) const override { return !onLinkClick_ || LinkAt(screenPoint); }
  bool HandlesPress() const override { return static_cast<bool>(onLinkClick_); }
  void OnPointerClick(PointerEvent& event) override;

 private:
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;

  std::function<void(const std::string&)> onLinkClick_;
};

}  // namespace qelmara::engine
