#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ui/framework/ui_defines.h"
#include "ui/framework/ui_link.h"

namespace qelmara {

namespace engine {
class InputField;
class Text;
}  // namespace engine

class UIUtils {
 public:
  // The nearest links under the node, depth first; not the links inside those.
  static std::vector<UILink*> GetChildUILinks(const engine::Node& node);
  // From a screen's name or its number.
  static UIDefines StringToUIDefines(std::string_view name, bool ignoreCase);
  static bool IsDecimal(std::string_view text);
  // Where a world point lies in the target's parent, for the target's own SetLocalPosition.
  static std::optional<Vec2> WorldToUIPosition(Vec2 worldPosition, const engine::Node* target);
  // Puts a popup beside a screen rectangle, and keeps it on screen.
  static void AttachUI(engine::Node& popup, const Rect& target);
  // Where a text draws its characters, which is often much less than the box it is laid out in.
  static std::optional<Rect> DrawnWords(const engine::Text& text);
  // What a node draws besides words that a popup must not lie across: a frame (a card, a panel, a plate) by its
  // border, so that a popup may rest inside it but not across its edge; a small picture (an icon, a face, a badge, a
  // back arrow) or a small plate (a count's label) whole. Empty for anything else.
  static std::vector<Rect> DrawnShapes(const engine::Node& node);
  // The part of a rectangle within a view, if any: what a list has scrolled out of its view is not seen.
  static std::optional<Rect> Within(const Rect& rect, const Rect& view);
  // The least rectangle holding both.
  static Rect Enclosing(const Rect& a, const Rect& b);
  // The words that the shown screens, but the ones named, put before the player, and what their layouts mark to keep
  // clear (`keepClear`): under a dialog's dim or a whole page (`wholePage`) only its own and those shown after it,
  // since the rest is not read then. With buttons, each labelled button's whole face too, as a tip over its edge reads
  // as part of it. Only what lies within a list's view counts. With `shapes`, the screens' DrawnShapes go there, and
  // the words and shapes of a page under a dialog's dim count too. With `keptClear`, what the layouts keep clear goes
  // there in place of among the words.
  static std::vector<Rect> ReadableWords(std::span<const UIDefines> except, bool withButtons = false,
                                         std::vector<Rect>* shapes = nullptr, std::vector<Rect>* keptClear = nullptr);
};

}  // namespace qelmara
