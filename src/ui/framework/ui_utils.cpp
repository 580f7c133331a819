/*
 * Holds stateless helpers for finding layout links, parsing screen ids, converting positions and
 * measuring what the shown screens draw. The measuring ones build on each other: ReadableWords
 * takes the shown root screens from UIManager, decides by priority which are still read, and walks
 * their nodes. On the way DrawnWords and DrawnShapes supply rectangles and Within clips them to
 * the visible area. The results are in screen coordinates and may overlap.
 */
#include "ui/framework/ui_utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "base/diagnostics/log.h"
#include "engine/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll/scroll_area.h"
#include "engine/widgets/text.h"
#include "engine/world/camera.h"
#include "ui/framework/attach/ui_attach.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_ctrl.h"
#include "ui/framework/ui_manager.h"

namespace qelmara {
namespace {

void CollectUILinksRecursive(const engine::Node& node, std::vector<UILink*>& links) {
  for (engine::Node* child : node.children()) {
    if (auto* link = dynamic_cast<UILink*>(child)) {
      links.push_back(link);
    } else {
      CollectUILinksRecursive(*child, links);
    }
  }
}

}  // namespace

std::vector<UILink*> UIUtils::GetChildUILinks(const engine::Node& node) {
  std::vector<UILink*> links;
  CollectUILinksRecursive(node, links);
  return links;
}

// Digits only: an empty text, a sign or a decimal point all give false.
bool UIUtils::IsDecimal(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

UIDefines UIUtils::StringToUIDefines(std::string_view name, bool ignoreCase) {
  int number = 0;
  // Text that is not a number, or one too large for an int, leaves number at 0, the value of None,
  // so then only the name can match a real screen.
  if (IsDecimal(name)) std::from_chars(name.data(), name.data() + name.size(), number);
  // Taking the letter as unsigned char keeps bytes above 127 within the range std::tolower
  // accepts.
  const auto fold = [ignoreCase](unsigned char letter) { return ignoreCase ? std::tolower(letter) : letter; };
  for (const UIConfigData& config : UIConfigs::All()) {
    if (static_cast<int>(config.define) == number || std::ranges::equal(config.name, name, {}, fold, fold))
      return config.define;
  }
  return UIDefines::None;
}

std::optional<Vec2> UIUtils::WorldToUIPosition(Vec2 worldPosition, const engine::Node* target) {
  if (target == nullptr) {
    LogWarning("UIUtils: 目标节点为空！");
    return std::nullopt;
  }
  // The target must have a parent, as the result is in the parent's local space.
  return target->parent()->ScreenToLocal(engine::Camera::Main().WorldToScreenPoint(worldPosition));
}

void UIUtils::AttachUI(engine::Node& popup, const Rect& target) { UIAttach::Attach(popup, target); }

std::optional<Rect> UIUtils::DrawnWords(const engine::Text& text) {
  // Starts empty rather than as a zero rectangle, which would stretch the result to the screen's
  // corner. A text with no visible character gives nothing.
  std::optional<Rect> drawn;
  const int count = text.characterCount();
  for (int i = 0; i < count; ++i) {
    if (!text.IsCharacterVisible(i)) continue;
    const Rect glyph = text.CharacterScreenRect(i);
    if (!drawn) {
      drawn = glyph;
      continue;
    }
    // Glyphs {10, 0, 5, 8} and {20, 2, 5, 8} join to {10, 0, 15, 10}.
    const float x = std::min(drawn->x, glyph.x);
    const float y = std::min(drawn->y, glyph.y);
    drawn = Rect{x, y, std::max(drawn->xMax(), glyph.xMax()) - x, std::max(drawn->yMax(), glyph.yMax()) - y};
  }
  return drawn;
}

std::vector<Rect> UIUtils::DrawnShapes(const engine::Node& node) {
  // No larger than this either way, a picture or a plate is a thing to see whole, as a word is read whole.
  constexpr float kIconSide = 200;
  // How deep into a frame its border reaches.
  constexpr float kBorder = 6;
  constexpr float kSeen = 0.05f;
  if (!node.activeInHierarchy() || node.alpha() < kSeen) return {};
  bool framed = false;
  if (const auto* image = dynamic_cast<const engine::Image*>(&node)) {
    // An image without a sprite is passed over. Only a sliced one counts as a frame, so a large
    // plain picture yields no shape.
    if (!image->sprite()) return {};
    framed = image->isSliced();
  } else if (node.Has("borderColor") && node.Has("borderWidth") && node.Has("color")) {
    // A plate shows only where it is filled or bordered.
    const bool filled = node.GetColor("color").a >= kSeen;
    const bool bordered = node.GetFloat("borderWidth") > 0 && node.GetColor("borderColor").a >= kSeen;
    if (!filled && !bordered) return {};
    framed = true;
  } else {
    return {};
  }
  const Rect rect = node.screenRect();
  if (rect.width <= 0 || rect.height <= 0) return {};
  // Both sides must fit: a 200 by 200 plate is returned whole, while a 300 by 100 one goes on to
  // the frame test.
  if (rect.width <= kIconSide && rect.height <= kIconSide) return {rect};
  if (!framed) return {};
  // For a frame {0, 0, 300, 100} these are strips 6 thick: top at y 0, bottom at y 94, left at x 0
  // and right at x 294. They overlap in the corners.
  return {Rect{rect.x, rect.y, rect.width, kBorder}, Rect{rect.x, rect.yMax() - kBorder, rect.width, kBorder},
          Rect{rect.x, rect.y, kBorder, rect.height}, Rect{rect.xMax() - kBorder, rect.y, kBorder, rect.height}};
}

Rect UIUtils::Enclosing(const Rect& a, const Rect& b) {
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

std::optional<Rect> UIUtils::Within(const Rect& rect, const Rect& view) {
  const float x = std::max(rect.x, view.x);
  const float y = std::max(rect.y, view.y);
  const float xMax = std::min(rect.xMax(), view.xMax());
  const float yMax = std::min(rect.yMax(), view.yMax());
  // Rectangles that merely touch have no common area and give nothing. {0, 0, 100, 50} within {80,
  // 10, 100, 100} gives {80, 10, 20, 40}.
  if (xMax <= x || yMax <= y) return std::nullopt;
  return Rect{x, y, xMax - x, yMax - y};
}

std::vector<Rect> UIUtils::ReadableWords(std::span<const UIDefines> except, bool withButtons, std::vector<Rect>* shapes,
                                         std::vector<Rect>* keptClear) {
  // A button as large as a page is a tap-anywhere background or a whole card list, not a face to keep off.
  constexpr float kLargestButtonShare = 0.125f;
  // The lambda is handed itself as self, since it cannot name itself to recurse. It stops at the
  // first visible text with a character, so a button with only an icon has no words.
  const auto hasWords = [](const auto& self, const engine::Node& node) -> bool {
    if (!node.activeInHierarchy() || node.alpha() < 0.05f) return false;
    if (const auto* text = dynamic_cast<const engine::Text*>(&node); text != nullptr && text->characterCount() > 0) {
      return true;
    }
    return std::ranges::any_of(node.children(), [&](const engine::Node* child) { return self(self, *child); });
  };
  std::vector<UICtrl*> shown = UIManager::Instance().ShownRoots();
  // Excepted screens go before the thresholds are worked out, so an excepted dialog does not hold
  // back the screens under it.
  std::erase_if(shown, [&](const UICtrl* ctrl) { return std::ranges::find(except, ctrl->uiDefine()) != except.end(); });
  int dimmedBelow = 0;
  int hiddenBelow = 0;
  for (const UICtrl* ctrl : shown) {
    const UILink* link = ctrl->uiLink();
    const bool wholePage = link != nullptr && link->Has("wholePage") && link->GetBool("wholePage");
    // A whole page raises both thresholds and a plain dim only this one, so hiddenBelow never
    // exceeds dimmedBelow. With a page at priority 3 and a dialog at 5, they end as 3 and 5: the
    // first pass reads the dialog, the second, if shapes are wanted, reads the page, and a screen
    // at 1 is read by neither.
    if (link != nullptr && (link->blackBg() || wholePage)) dimmedBelow = std::max(dimmedBelow, ctrl->showPriority());
    if (wholePage) hiddenBelow = std::max(hiddenBelow, ctrl->showPriority());
  }
  std::vector<Rect> words;
  const auto keep = [](std::vector<Rect>& into, const Rect& rect, const Rect& view) {
    if (const std::optional<Rect> seen = Within(rect, view)) into.push_back(*seen);
  };
  const auto walk = [&](const auto& self, const engine::Node& node, const Rect& view) -> void {
    // A faded part, such as a folded menu, shows nothing.
    if (!node.activeInHierarchy() || node.alpha() < 0.05f) return;
    if (const auto* text = dynamic_cast<const engine::Text*>(&node); text != nullptr) {
      if (const std::optional<Rect> drawn = DrawnWords(*text)) keep(words, *drawn, view);
    }
    if (node.Has("keepClear") && node.GetBool("keepClear"))
      keep(keptClear != nullptr ? *keptClear : words, node.screenRect(), view);
    if (shapes != nullptr) {
      for (const Rect& shape : DrawnShapes(node)) keep(*shapes, shape, view);
    }
    if (withButtons && dynamic_cast<const engine::Button*>(&node) != nullptr) {
      const Rect face = node.screenRect();
      // The limit is strict: on a screen of 1000 by 800, a face of 400 by 250 would be exactly an
      // eighth and be left out.
      if (face.width * face.height < kLargestButtonShare * engine::Screen::kWidth * engine::Screen::kHeight &&
          hasWords(hasWords, node)) {
        // The walk still goes on to the label inside, so its words are added as well as the face.
        keep(words, face, view);
      }
    }
    // Only the children are clipped to a list's view; the list's own shapes were clipped to the
    // outer one. Nested lists narrow the view further, and a list wholly out of view ends the walk
    // of its branch.
    Rect inner = view;
    if (dynamic_cast<const engine::ScrollArea*>(&node) != nullptr) {
      const std::optional<Rect> seen = Within(node.screenRect(), view);
      if (!seen) return;
      inner = *seen;
    }
    for (const engine::Node* child : node.children()) self(self, *child, inner);
  };
  const Rect screen{0, 0, engine::Screen::kWidth, engine::Screen::kHeight};
  for (const UICtrl* ctrl : shown) {
    // The comparison includes equality so that the dimming screen itself is read.
    if (ctrl->showPriority() >= dimmedBelow) walk(walk, ctrl->gameObject(), screen);
  }
  // A dialog's dim is light: the page under it stays legible, and is read again the moment the dialog closes, while a
  // popup shown over it may still rest there. Its words and buttons count as the dialog's do.
  if (shapes != nullptr) {
    // The walk captures this pointer by reference, so clearing it sends what the dimmed pages keep
    // clear to the words. The caller's list keeps what the first pass put there.
    keptClear = nullptr;
    for (const UICtrl* ctrl : shown) {
      const int priority = ctrl->showPriority();
      if (priority < dimmedBelow && priority >= hiddenBelow) walk(walk, ctrl->gameObject(), screen);
    }
  }
  return words;
}

}  // namespace qelmara
