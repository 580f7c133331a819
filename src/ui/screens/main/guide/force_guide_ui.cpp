#include "ui/screens/main/guide/force_guide_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "base/diagnostics/log.h"
#include "base/routines/frame_clock.h"
#include "engine/tween/node_tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll/scroll_area.h"
#include "engine/widgets/scroll/seed.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "ui/framework/attach/ui_attach.h"
#include "ui/framework/ui_link.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_utils.h"
#include "ui/framework/widgets/guide_hollow_mask.h"
#include "ui/map/map_scene.h"
#include "ui/screens/main/main_ui.h"
#include "views/force_guide_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(ForceGuideUI);

void ForceGuideUI::OnInit() {
  hollowMask_ = &uiView().gomask;
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().btnp自定义回调.OnClick([this] { OnInterceptClick(); });
  uiView().btnp自定义回调.SetActive(false);
  uiView().btnp引导框.OnClick([this] {
    if (IsTapToGoOn()) OnInterceptClick();
  });
  uiView().rtfGuideAnchor.SetPivot({0.5f, 0.5f});
  const engine::Node& box = uiView().rtf引导框;
  defaultShape_ = {box.size().x, box.GetInt("padX"), box.GetInt("padY")};
}

void ForceGuideUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  BeginGuide(*uiParam());
}

void ForceGuideUI::BeginGuide(const ForceGuideUIParam& param) {
  const int session = ++sessionId_;
  targetType_ = param.targetType;
  uiTarget_ = param.uiTarget;
  gridPos_ = param.gridPos;
  guideText_ = param.text;
  onClosed_ = param.onClosed;
  interceptClick_ = param.interceptClick;
  onTargetClick_ = param.onTargetClick;

  guideActive_ = true;
  guideBoxVisible_ = false;
  hollowMask_->Hide();
  hollowMask_->SetActive(true);
  uiView().rtf引导框.SetActive(false);
  uiView().btnp自定义回调.SetActive(interceptClick_);
  uiView().btnp引导框.SetActive(false);
  ShowHand(false);
  PlaceAnchor();
  SetCameraInput(false);
  if (MapScene* scene = MapScene::Current()) scene->cameraMovement().StopCameraAnimation();

  if (targetType_ == ForceGuideUIParam::GuideTargetType::UI) {
    if (!uiTarget_ || !uiTarget_()) {
      LogError("[ForceGuideUI] UI 引导失败：target 为空");
      return Close();
    }
    hollowMask_->Play(&uiView().rtfGuideAnchor, 0, -1, [this, session] { ShowGuideBox(session); });
    return;
  }
  const auto playOnCell = [this, session] {
    if (session != sessionId_ || !guideActive_) return;
    PlaceAnchor();
    hollowMask_->PlayGrid(gridPos_, 0, -1, [this, session] { ShowGuideBox(session); });
  };
  MapScene* scene = MapScene::Current();
  if (scene == nullptr) return playOnCell();
  scene->cameraMovement().MoveToPositionWithZoom(HexMetrics::CellToWorld(gridPos_), GridFocusZoom, 0, playOnCell);
}

void ForceGuideUI::GatherPressables() {
  ++gathered_;
  pressables_.clear();
  words_.clear();
  keptClear_.clear();
  shapes_.clear();
  frames_.clear();
  const Rect screen = uiView().rtfmask.screenRect();
  // What a list has scrolled out of its view is neither tapped nor read: only the part within every enclosing view
  // counts, so that the rows behind a header leave its corner free.
  const auto within = &UIUtils::Within;
  // A labelled button's face is read with its label, as in the tips' placing.
  const auto hasWords = [](const auto& self, const engine::Node& node) -> bool {
    if (!node.activeInHierarchy()) return false;
    if (const auto* text = dynamic_cast<const engine::Text*>(&node); text != nullptr && text->characterCount() > 0) {
      return true;
    }
    return std::ranges::any_of(node.children(), [&](const engine::Node* child) { return self(self, *child); });
  };
  // Under a dialog's dim only the dialog's words, and those of what opened over it, are read then.
  int dimmedBelow = 0;
  // A screen under a whole page is not seen at all. The overlay itself covers those of its layer, a dialog too, but
  // only with its dim and the hole.
  int hiddenBelow = 0;
  for (const UICtrl* shown : UIManager::Instance().ShownRoots()) {
    const UILink* link = shown != this ? shown->uiLink() : nullptr;
    if (link != nullptr && link->blackBg()) dimmedBelow = std::max(dimmedBelow, shown->showPriority());
    if (link != nullptr && link->Has("wholePage") && link->GetBool("wholePage"))
      hiddenBelow = std::max(hiddenBelow, shown->showPriority());
  }
  bool readWords = true;
  const auto walk = [&](const auto& self, const engine::Node& node, const Rect& view) -> void {
    if (!node.activeInHierarchy()) return;
    const Rect rect = node.screenRect();
    const std::optional<Rect> seen = within(rect, view);
    // A backdrop that closes its dialog on a tap anywhere is no button to keep off.
    if (seen && node.HandlesPress() && rect.width * rect.height < screen.width * screen.height / 4) {
      pressables_.push_back(*seen);
    }
    if (const auto* text = readWords ? dynamic_cast<const engine::Text*>(&node) : nullptr) {
      if (const std::optional<Rect> drawn = UIUtils::DrawnWords(*text)) {
        if (const std::optional<Rect> read = within(*drawn, view)) words_.push_back(*read);
      }
    }
    // A bar is read as its figure is: the button should not hide it either.
    if (readWords && seen && dynamic_cast<const engine::Slider*>(&node) != nullptr) words_.push_back(*seen);
    if (readWords && seen) {
      // Cards and panels by their borders, icons and faces whole, and what the layout keeps clear.
      for (const Rect& shape : UIUtils::DrawnShapes(node)) {
        if (const std::optional<Rect> read = within(shape, view)) shapes_.push_back(*read);
      }
      if (node.Has("keepClear") && node.GetBool("keepClear")) keptClear_.push_back(*seen);
      if (const auto* image = dynamic_cast<const engine::Image*>(&node); image != nullptr && image->isSliced())
        frames_.push_back(rect);
      if (node.HandlesPress() && rect.width * rect.height < screen.width * screen.height / 8 &&
          hasWords(hasWords, node))
        shapes_.push_back(*seen);
    }
    Rect inner = view;
    if (dynamic_cast<const engine::ScrollArea*>(&node) != nullptr) {
      if (!seen) return;
      inner = *seen;
    }
    for (const engine::Node* child : node.children()) self(self, *child, inner);
  };
  for (const UICtrl* shown : UIManager::Instance().ShownRoots()) {
    // A screen that another covers whole takes no tap.
    if (shown == this || shown->showPriority() < hiddenBelow) continue;
    readWords = shown->showPriority() >= dimmedBelow;
    walk(walk, shown->gameObject(), screen);
  }
}

void ForceGuideUI::ShowGuideBox(int session) {
  if (!guideActive_ || session != sessionId_) return;
  GatherPressables();
  uiView().textp引导文本.SetText(guideText_);
  uiView().rtf引导框.SetActive(true);
  uiView().btnp引导框.SetActive(IsTapToGoOn());
  guideBoxVisible_ = true;
  engine::Node::RebuildLayout();
  AttachGuideBox();
  if (!IsBoxClear() && MakeRoomInList()) {
    GatherPressables();
    AttachGuideBox();
  }
  ShowHand(!IsTapToGoOn());
  PlaceHand();
}

// Against the target, below or above as it hides the fewer of the screen's words, then of its frames and icons.
void ForceGuideUI::AttachGuideBox() {
  // The box never lies over its target, whose own frame and words then only keep it from resting against it.
  const Rect target = uiView().rtfGuideAnchor.screenRect();
  const Rect reach{target.x - 1, target.y - 1, target.width + 2, target.height + 2};
  const auto outside = [&reach](const std::vector<Rect>& rects) {
    std::vector<Rect> kept;
    std::ranges::copy_if(rects, std::back_inserter(kept), [&reach](const Rect& rect) {
      return rect.x < reach.x || rect.y < reach.y || rect.xMax() > reach.xMax() || rect.yMax() > reach.yMax();
    });
    return kept;
  };
  // The words of the card that holds the target are what the step speaks of.
  const auto holds = [](const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.xMax() <= outer.xMax() + 1 &&
           inner.yMax() <= outer.yMax() + 1;
  };
  std::vector<Rect> clear = outside(words_);
  // A dialog's panel is kept clear of tips about other things, not of the box about a target inside it, which keeps
  // off the panel's words alone: kept whole, it sent 选择一名族人 out under the dialog's foot, over the main bar.
  std::ranges::copy_if(outside(keptClear_), std::back_inserter(clear),
                       [&](const Rect& kept) { return !holds(kept, target); });
  std::optional<Rect> card;
  for (const Rect& frame : frames_) {
    // Not the target's own face.
    if (holds(frame, target) && !holds(target, frame) &&
        (!card || frame.width * frame.height < card->width * card->height)) {
      card = frame;
    }
  }
  // So are those of the heading just above it, as a section's title over its rows: the box hid the ledger's
  // 税赋开支 while it spoke of the taxes under it. Words in another card are that card's, not a heading.
  constexpr float kHeadingReach = 100;
  const auto heads = [&](const Rect& word) {
    const bool above = word.y >= target.yMax() - 1 && word.y <= target.yMax() + kHeadingReach &&
                       word.x < target.xMax() && word.xMax() > target.x;
    return above && std::ranges::none_of(
                        frames_, [&](const Rect& frame) { return holds(frame, word) && !holds(frame, target); });
  };
  std::vector<Rect> own;
  std::ranges::copy_if(clear, std::back_inserter(own),
                       [&](const Rect& word) { return (card && holds(*card, word)) || heads(word); });
  // A button's face, not a row or a card that is one: the box keeps off it as it does words.
  const Rect screen = uiView().rtfmask.screenRect();
  std::vector<Rect> pressed;
  std::ranges::copy_if(outside(pressables_), std::back_inserter(pressed), [&](const Rect& rect) {
    return rect.width <= screen.width / 2 && rect.width * rect.height < screen.width * screen.height / 8 &&
           !holds(rect, target);
  });
  const std::vector<Rect> off = outside(shapes_);
  const UIAttach::ClearKeeps keeps{clear, off, own, pressed};
  // A list's card, not a dialog's panel or the list itself, along which the box would go loose far from its target.
  targetCard_ = card && card->height <= screen.height / 4 ? card : std::nullopt;
  engine::Node& box = uiView().rtf引导框;
  // The box's frame and its corners' glow reach a little past its rectangle: set against the hole itself, they lay
  // over the lit target's edge.
  constexpr float kClearOfHole = 8;
  const Rect beside{target.x - kClearOfHole, target.y - kClearOfHole, target.width + 2 * kClearOfHole,
                    target.height + 2 * kClearOfHole};
  if (!boxShape_ || shapeTarget_ != target || shapeGathered_ != gathered_) {
    boxShape_ = ChooseBoxShape(beside, keeps);
    shapeTarget_ = target;
    shapeGathered_ = gathered_;
  }
  ApplyBoxShape(*boxShape_);
  if (const std::optional<UIAttach::ClearPlace> place = FindPlace(*boxShape_, beside, keeps)) {
    box.SetScreenPosition(place->position);
  }
  // Nor does it touch the screen's side, where it read as cut off: it keeps the pages' side margin where it can.
  constexpr float kSideMargin = 24;
  const Rect placed = box.screenRect();
  float shift = 0;
  if (placed.x < screen.x + kSideMargin) shift = screen.x + kSideMargin - placed.x;
  if (placed.xMax() > screen.xMax() - kSideMargin) shift = screen.xMax() - kSideMargin - placed.xMax();
  const Rect shifted{placed.x + shift, placed.y, placed.width, placed.height};
  if (shift != 0 && placed.width <= screen.width - 2 * kSideMargin && !shifted.Overlaps(beside))
    box.SetScreenPosition(box.screenPosition() + Vec2{shift, 0});
}

// The laid-out box keeps off words, frames and icons alone, as it always has; another shape, tried only where that
// hides words or buttons, keeps off buttons too and may move sideways, or lie beside the target where that is clearer:
// the market's last step hid the empty bag's caption above the good it lit.
std::optional<UIAttach::ClearPlace> ForceGuideUI::FindPlace(const BoxShape& shape, const Rect& target,
                                                            const UIAttach::ClearKeeps& keeps) {
  engine::Node& box = uiView().rtf引导框;
  if (!shape.other) return UIAttach::FindClear(box, target, {keeps.keepClear, keeps.keepOff, keeps.keepWhole, {}});
  return UIAttach::FindClear(box, target, keeps, true, shape.maxSlide, true,
                             shape.alongCard ? targetCard_ : std::nullopt);
}

void ForceGuideUI::ApplyBoxShape(const BoxShape& shape) {
  engine::Node& box = uiView().rtf引导框;
  if (box.size().x == shape.width && box.GetInt("padX") == shape.padX && box.GetInt("padY") == shape.padY) return;
  box.Set("padX", shape.padX);
  box.Set("padY", shape.padY);
  box.SetWidth(shape.width);
  engine::Node::RebuildLayout();
}

// The laid-out box, unless it hides words or buttons where it can go: then a box of one line, or narrower ones of
// more lines, each held tighter and no wider than its lines, as they hide the fewer.
ForceGuideUI::BoxShape ForceGuideUI::ChooseBoxShape(const Rect& target, const UIAttach::ClearKeeps& keeps) {
  constexpr int kTightPadX = 28;
  constexpr int kTightPadY = 22;
  // The pages' side margin, which a box as wide as a line keeps.
  constexpr float kSideMargin = 36;
  constexpr float kNarrower[] = {640, 560, 480, 420, 380, 300};
  // No taller than this share of its width.
  constexpr float kTallest = 2.0f / 3;
  // The steps of the search for the narrowest width of as many lines.
  constexpr int kEvenings = 6;
  engine::Node& box = uiView().rtf引导框;
  engine::Text& words = uiView().textp引导文本;
  // Another shape lies against the target or just past where the laid-out box would, not loose further away.
  constexpr float kNearer = 96;
  ApplyBoxShape(defaultShape_);
  std::optional<UIAttach::ClearPlace> laidOut = FindPlace(defaultShape_, target, keeps);
  if (!laidOut) return defaultShape_;
  // Where it lies, it hides the buttons below too.
  const Vec2 shift = laidOut->position - box.screenPosition();
  const Rect placed{box.screenRect().x + shift.x, box.screenRect().y + shift.y, box.size().x, box.size().y};
  for (const Rect& button : keeps.keepPressed) {
    if (const std::optional<Rect> under = UIUtils::Within(button, placed))
      laidOut->hidden += under->width * under->height;
  }
  // Clear but far from its target, in the middle of the screen where neither above nor below held it, it read as loose
  // on the map, where a narrower box lay clear against 更多: such a box gives way to one of the others that lies near
  // and as clear, frames and icons too.
  // How far a place leaves the box, as now shaped, from its target.
  const auto gapOf = [&](const UIAttach::ClearPlace& place) {
    const Vec2 moved = place.position - box.screenPosition();
    const Rect at{box.screenRect().x + moved.x, box.screenRect().y + moved.y, box.size().x, box.size().y};
    return std::max({at.y - target.yMax(), target.y - at.yMax(), 0.f});
  };
  // A box a few lines' height off still reads as its target's.
  constexpr float kFar = 3 * kNearer;
  const bool far = gapOf(*laidOut) > kFar;
  const bool laidOutClear = laidOut->hiddenWhole == 0 && laidOut->hidden == 0 && laidOut->spaced;
  if (laidOutClear && !far) return defaultShape_;
  const auto placeOf = [&](const BoxShape& shape) {
    ApplyBoxShape(shape);
    return FindPlace(shape, target, keeps);
  };
  const float screenWidth = uiView().rtfmask.screenRect().width;
  const float oneLine = std::ceil(words.preferredSize().x) + kTightPadX + static_cast<float>(box.GetInt("closeRoom"));
  const float maxSlide = far ? kNearer : laidOut->slid + kNearer;
  std::vector<BoxShape> shapes;
  if (oneLine <= screenWidth - 2 * kSideMargin) shapes.push_back({oneLine, kTightPadX, kTightPadY, true, maxSlide});
  for (const float width : kNarrower) {
    if (width >= oneLine) continue;
    BoxShape tight{width, kTightPadX, kTightPadY, true, maxSlide};
    ApplyBoxShape(tight);
    // As narrow as its lines allow, so that they come out even and the last is no orphan.
    const int lines = words.lineCount();
    float wraps = width / 2;
    for (int step = 0; step < kEvenings; ++step) {
      const float middle = std::ceil((wraps + tight.width) / 2);
      ApplyBoxShape({middle, kTightPadX, kTightPadY});
      if (words.lineCount() > lines) {
        wraps = middle;
      } else {
        tight.width = middle;
      }
    }
    // A column of short lines reads worse than the words it would spare.
    ApplyBoxShape(tight);
    if (box.size().y > kTallest * tight.width) continue;
    shapes.push_back(tight);
  }
  // The first, of the fewest lines, that hides none of the words and buttons, keeps off the words and lies over no
  // frame, rule or icon either; else the first that keeps off the words and buttons alone; else the one that hides the
  // least, where it spares at least half of what the laid-out box hides. One line across a heading's rule read as
  // lying on the heading, where two lines beside the target lay over nothing.
  BoxShape chosen = defaultShape_;
  UIAttach::ClearPlace best = *laidOut;
  const auto clear = [](const UIAttach::ClearPlace& place) {
    return place.hiddenWhole == 0 && place.hidden == 0 && place.spaced;
  };
  if (laidOutClear) {
    // Of a line more at most: a column of five lines beside the sheet's buttons read worse than the box further down.
    ApplyBoxShape(defaultShape_);
    const int laidOutLines = words.lineCount();
    for (const BoxShape& shape : shapes) {
      const std::optional<UIAttach::ClearPlace> place = placeOf(shape);
      if (place && clear(*place) && place->hiddenOff == 0 && words.lineCount() <= laidOutLines + 1 &&
          gapOf(*place) <= kNearer)
        return shape;
    }
    return defaultShape_;
  }
  std::optional<BoxShape> firstClear;
  for (const BoxShape& shape : shapes) {
    const std::optional<UIAttach::ClearPlace> place = placeOf(shape);
    if (!place) continue;
    if (clear(*place) && place->hiddenOff == 0) return shape;
    if (clear(*place) && !firstClear) firstClear = shape;
    if (firstClear) continue;
    const bool spares = place->hiddenWhole < best.hiddenWhole ||
                        (place->hiddenWhole == best.hiddenWhole && place->hidden < best.hidden);
    if (spares && place->hidden <= laidOut->hidden / 2) {
      best = *place;
      chosen = shape;
    }
  }
  if (firstClear) return *firstClear;
  // Under a button at a card's end, the next card's words may fill the way down, and its picture lie at the other end:
  // where the box would lie on words, it may go along the card to a place clear of them.
  if (targetCard_ && !best.spaced) {
    for (BoxShape shape : shapes) {
      shape.alongCard = true;
      const std::optional<UIAttach::ClearPlace> place = placeOf(shape);
      if (place && clear(*place)) return shape;
    }
  }
  return chosen;
}

void ForceGuideUI::PlaceAnchor() {
  engine::Node& anchor = uiView().rtfGuideAnchor;
  engine::Node* parent = anchor.parent();
  if (parent == nullptr) return;
  std::optional<Rect> onScreen;
  if (targetType_ == ForceGuideUIParam::GuideTargetType::Grid) {
    if (const auto local = hollowMask_->TryGetGridLocalRect(gridPos_, 0)) {
      const Vec2 low = hollowMask_->LocalToScreen({local->x, local->y});
      const Vec2 high = hollowMask_->LocalToScreen({local->xMax(), local->yMax()});
      onScreen =
          Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
      // The hole holds what stands over the cell too, its bubble and its name board, which it cut: at the seat the
      // opening task's bubble rises above the cell's top.
      if (const MainUI* main = UIManager::Instance().GetUI<MainUI>()) {
        for (const Rect& mark : main->MarksOver(gridPos_)) {
          const float left = std::min(onScreen->x, mark.x);
          const float bottom = std::min(onScreen->y, mark.y);
          onScreen = Rect{left, bottom, std::max(onScreen->xMax(), mark.xMax()) - left,
                          std::max(onScreen->yMax(), mark.yMax()) - bottom};
        }
      }
    }
  } else if (uiTarget_) {
    onScreen = uiTarget_();
  }
  // A target that is gone leaves the hole where it was last.
  if (!onScreen) return;
  const Vec2 low = parent->ScreenToLocal({onScreen->x, onScreen->y});
  const Vec2 high = parent->ScreenToLocal({onScreen->xMax(), onScreen->yMax()});
  anchor.SetSize({std::abs(high.x - low.x), std::abs(high.y - low.y)});
  anchor.SetScreenPosition(onScreen->center());
}

void ForceGuideUI::OnUpdate() {
  if (!guideActive_) return;
  PlaceAnchor();
  if (hollowMask_->IsActive()) hollowMask_->SetHole(hollowMask_->CalcLocalRect(uiView().rtfGuideAnchor, 0));
  if (guideBoxVisible_) {
    // A list filled or laid out anew after the box showed moves its words: look again every few frames.
    constexpr std::int64_t kGatherEveryFrames = 6;
    if (FrameClock::frameCount() % kGatherEveryFrames == 0) GatherPressables();
    AttachGuideBox();
    PlaceHand();
  }
  PlaceCloseButton();
}

bool ForceGuideUI::IsBoxClear() const {
  const Rect box = uiView().rtf引导框.screenRect();
  const Rect target = uiView().rtfGuideAnchor.screenRect();
  const auto outsideTarget = [&target](const Rect& rect) { return !UIUtils::Within(rect, target).has_value(); };
  const auto under = [&](const std::vector<Rect>& rects) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return outsideTarget(rect) && rect.Overlaps(box); });
  };
  // A button or a panel that holds the target, the box included, is no button of its own that it hides.
  std::vector<Rect> pressed;
  std::ranges::copy_if(pressables_, std::back_inserter(pressed), [&](const Rect& rect) {
    return !(rect.x <= target.x && rect.y <= target.y && rect.xMax() >= target.xMax() && rect.yMax() >= target.yMax());
  });
  return !under(words_) && !under(shapes_) && !under(pressed) &&
         std::ranges::none_of(frames_, [&](const Rect& frame) { return IsOtherCard(frame) && frame.Overlaps(box); });
}

// A card or panel that does not hold the lit target, such as the next card of a list, on which the guide's words or
// close button read as that card's.
bool ForceGuideUI::IsOtherCard(const Rect& frame) const {
  const Rect target = uiView().rtfGuideAnchor.screenRect();
  const Rect area = uiView().rtfmask.screenRect();
  const bool holdsTarget = frame.x <= target.x + 1 && frame.y <= target.y + 1 && frame.xMax() >= target.xMax() - 1 &&
                           frame.yMax() >= target.yMax() - 1;
  return !holdsTarget && frame.width < area.width - 1;
}

bool ForceGuideUI::MakeRoomInList() {
  if (room_) return false;
  const Rect target = uiView().rtfGuideAnchor.screenRect();
  const Vec2 middle = target.center();
  // The innermost list shown that holds the target whole.
  engine::ScrollArea* list = nullptr;
  const auto find = [&](const auto& self, engine::Node& node) -> void {
    if (!node.activeInHierarchy()) return;
    // Not a row of slots inside the card, which scrolls sideways.
    const auto holds = [&target](const Rect& rect) {
      return rect.x <= target.x + 1 && rect.y <= target.y + 1 && rect.xMax() >= target.xMax() - 1 &&
             rect.yMax() >= target.yMax() - 1;
    };
    if (auto* area = dynamic_cast<engine::ScrollArea*>(&node); area != nullptr && holds(area->screenRect()))
      list = area;
    for (engine::Node* child : node.children()) self(self, *child);
  };
  // On the uppermost screen that has one: the research page stays shown under the offices that it opened.
  engine::ScrollArea* uppermost = nullptr;
  std::optional<int> upperPriority;
  for (UICtrl* shown : UIManager::Instance().ShownRoots()) {
    if (shown == this) continue;
    list = nullptr;
    find(find, shown->gameObject());
    if (list != nullptr && (!upperPriority || shown->showPriority() > *upperPriority)) {
      uppermost = list;
      upperPriority = shown->showPriority();
    }
  }
  list = uppermost;
  if (list == nullptr) return false;
  // Its column of cards: the first node down its content with more than one card.
  engine::Node* column = &list->content();
  std::vector<engine::Node*> cards;
  for (int depth = 0; depth < 3; ++depth) {
    cards.clear();
    for (engine::Node* child : column->children()) {
      if (child->activeInHierarchy()) cards.push_back(child);
    }
    if (cards.size() != 1) break;
    column = cards[0];
  }
  const auto holder = std::ranges::find_if(cards, [&](const engine::Node* card) {
    const Rect rect = card->screenRect();
    return rect.Contains(middle) && rect.x <= target.x + 1 && rect.xMax() >= target.xMax() - 1;
  });
  const Rect view = list->screenRect();
  // A card of a page's list, not a page's whole panel, along which the box would still lie far from what it speaks of,
  // nor a slot of a row that scrolls sideways.
  if (view.height < uiView().rtfmask.screenRect().height / 2) return false;
  if (cards.size() < 2 || holder == cards.end() || (*holder)->screenRect().height > view.height / 2) return false;
  auto* seed = dynamic_cast<engine::Seed*>(uiView().gameObject().Find("go引导留白"));
  if (seed == nullptr) return false;
  const Rect card = (*holder)->screenRect();
  // The box and, above and below it, the room that keeps it off the cards' frames and words.
  constexpr float kAround = 32;
  const float height = uiView().rtf引导框.size().y + 2 * kAround;
  engine::Node& room = seed->Clone(*column);
  room.SetActive(true);
  room.SetSiblingIndex((*holder)->siblingIndex() + 1);
  room.SetSize({column->size().x, height});
  room_ = &room;
  roomList_ = list;
  roomListOffset_ = list->scrollOffset();
  engine::Node::RebuildLayout();
  // The blank below the card lies in sight, the card too where the list is that tall.
  const float below = card.y - height - view.y;
  if (below < 0) list->SetScrollOffset(list->scrollOffset() + Vec2{0, std::min(-below, view.yMax() - card.yMax())});
  engine::Node::RebuildLayout();
  PlaceAnchor();
  return true;
}

void ForceGuideUI::RemoveRoom() {
  if (engine::Node* room = room_.get()) room->Destroy();
  room_ = {};
  if (engine::ScrollArea* list = roomList_.get()) {
    engine::Node::RebuildLayout();
    list->SetScrollOffset(roomListOffset_);
  }
  roomList_ = {};
}

void ForceGuideUI::ShowHand(bool shown) {
  engine::Node& hand = uiView().img引导手;
  if (shown == handShown_ && hand.activeSelf() == shown) return;
  handShown_ = shown;
  engine::Tween::KillTweensOf(hand);
  hand.SetScale(1);
  hand.SetActive(shown);
  // It presses at the target and lifts again, so that it reads as a tap and not as a picture on the screen.
  constexpr float kPressed = 0.86f;
  constexpr float kPressSeconds = 0.45f;
  if (shown) {
    engine::Animate(hand, engine::Track::Scale, kPressed, kPressSeconds)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::Tween::kEndless, engine::LoopType::Yoyo)
        .SetTarget(hand);
  }
}

// Its fingertip just inside the target and its sleeve off outside it, so that the target's own words stay in sight (at
// the middle it hid a bubble's label): of the places where it lies on neither the guide box nor the close button and
// stays on the screen, the first that hides the fewest words, buttons and of the target itself. A corner first, then
// along the target's edges, where a corner's hand lay on a word below a row or a button beside it.
void ForceGuideUI::PlaceHand() {
  if (!handShown_) return;
  engine::Node& hand = uiView().img引导手;
  // The fingertip's place in the picture as drawn, from its bottom left.
  constexpr Vec2 kTip{12.f / 150, 1 - 10.f / 160};
  // How far inside the corner the fingertip rests, at most, and as a share of the target.
  constexpr float kIn = 28;
  constexpr float kInShare = 0.3f;
  const Rect target = uiView().rtfGuideAnchor.screenRect();
  const Vec2 size = hand.size();
  const Rect screen = uiView().rtfmask.screenRect();
  const Rect box = uiView().rtf引导框.screenRect();
  const Rect close = uiView().btnpClose.screenRect();
  struct Way {
    bool mirrored;
    bool turned;
  };
  // Sleeve down and right, down and left, up and left, up and right.
  constexpr Way kWays[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  const auto spanAt = [&](const Way& way, Vec2 tip) {
    const float left = way.mirrored != way.turned ? tip.x - (1 - kTip.x) * size.x : tip.x - kTip.x * size.x;
    const float bottom = way.turned ? tip.y - (1 - kTip.y) * size.y : tip.y - kTip.y * size.y;
    return Rect{left, bottom, size.x, size.y};
  };
  // A target that spans the screen, as a list's row does, would put the sleeve past the screen's side at whichever
  // corner: the fingertip then slides further in along the target, as far as keeps the hand whole on the screen.
  const auto fit = [&](const Way& way, Vec2 tip) {
    const Rect span = spanAt(way, tip);
    Vec2 fitted = tip;
    if (span.x < screen.x) fitted.x += screen.x - span.x;
    if (span.xMax() > screen.xMax()) fitted.x -= span.xMax() - screen.xMax();
    if (span.y < screen.y) fitted.y += screen.y - span.y;
    if (span.yMax() > screen.yMax()) fitted.y -= span.yMax() - screen.yMax();
    return target.Contains(fitted) ? fitted : tip;
  };
  struct Press {
    Way way;
    Vec2 tip;
  };
  std::vector<Press> presses;
  // A sleeve down and right comes from the target's bottom right corner, and so on; then from the corners along the
  // bottom or top edge and up or down the side, the sleeve still outside. Then the same with the fingertip just inside
  // the edge: at a side button under another, a finger farther in lay on the other's name.
  constexpr int kSteps = 4;
  constexpr float kTightIn = 6;
  const auto pressesAt = [&](const Rect& at) {
    const Vec2 near{std::min(kIn, at.width * kInShare), std::min(kIn, at.height * kInShare)};
    for (const Vec2 inset : {near, Vec2{std::min(kTightIn, near.x), std::min(kTightIn, near.y)}}) {
      const std::size_t first = presses.size();
      for (const Way& way : kWays) {
        const bool right = way.mirrored == way.turned;
        const Vec2 corner{right ? at.xMax() - inset.x : at.x + inset.x,
                          way.turned ? at.yMax() - inset.y : at.y + inset.y};
        presses.push_back({way, fit(way, corner)});
      }
      for (std::size_t i = first; i < first + std::size(kWays); ++i) {
        const Press corner = presses[i];
        const bool right = corner.way.mirrored == corner.way.turned;
        const float across = (at.width - 2 * inset.x) / kSteps * (right ? -1.f : 1.f);
        const float along = (at.height - 2 * inset.y) / kSteps * (corner.way.turned ? -1.f : 1.f);
        for (int step = 1; step <= kSteps; ++step) {
          presses.push_back({corner.way, fit(corner.way, corner.tip + Vec2{across * static_cast<float>(step), 0})});
          presses.push_back({corner.way, fit(corner.way, corner.tip + Vec2{0, along * static_cast<float>(step)})});
        }
      }
    }
  };
  pressesAt(target);
  // A target that is no button but holds buttons of its own, as the sheet's strip of traits does, is tapped on one of
  // them: at the strip's blank end the hand pointed at nothing, and a tap there opened the first trait. The hand
  // presses at them too. A row that is a button is tapped anywhere, and the hand keeps off its face.
  std::vector<Rect> inner;
  const bool isButton =
      std::ranges::any_of(pressables_, [&](const Rect& button) { return UIUtils::Within(target, button) == target; });
  for (const Rect& button : pressables_) {
    if (!isButton && UIUtils::Within(button, target) == button && button != target) inner.push_back(button);
  }
  for (const Rect& button : inner) pressesAt(button);
  const auto onScreen = [&](const Rect& rect) {
    return rect.x >= screen.x && rect.y >= screen.y && rect.xMax() <= screen.xMax() && rect.yMax() <= screen.yMax();
  };
  const auto areaOf = [](const std::optional<Rect>& rect) { return rect ? rect->width * rect->height : 0.f; };
  // Of those, the one that hides the fewest of the screens' words (over the ledger's, it hid the 定位 beside it), then
  // the least of the other buttons and of the target: at a way back in the screen's corner the hand had turned over
  // the arrow, and a hand on a dropdown's blank beside its words reads better than one on its 全部. A line touched
  // hides a character of it at least, so that a finger on a word's edge counts too; the target's own words, which the
  // step speaks of, count four times.
  constexpr float kCharacterArea = 34 * 34;
  constexpr float kOwnWords = 4;
  struct Hidden {
    // Its fingertip on none of the target's own buttons.
    bool astray = false;
    float words = 0;
    float faces = 0;
    bool operator<(const Hidden& other) const {
      if (astray != other.astray) return !astray;
      return words != other.words ? words < other.words : faces < other.faces;
    }
  };
  const auto hiddenUnder = [&](const Rect& span) {
    Hidden hidden;
    for (const Rect& word : words_) {
      const std::optional<Rect> under = UIUtils::Within(word, span);
      // A sliver at the side is the picture's clear margin over a glyph's side bearing, not a word hidden.
      constexpr float kSliver = 6;
      if (!under || under->width < kSliver) continue;
      hidden.words += std::max(under->width * under->height, kCharacterArea) * (word.Overlaps(target) ? kOwnWords : 1);
    }
    for (const Rect& button : pressables_) {
      if (UIUtils::Within(target, button) == target || UIUtils::Within(button, target) == button) continue;
      hidden.faces += areaOf(UIUtils::Within(button, span));
    }
    hidden.faces += areaOf(UIUtils::Within(target, span));
    // In steps of a few characters, so that the fingertip stays well inside the target where little more is hidden.
    constexpr float kFaceStep = 4 * kCharacterArea;
    hidden.faces = std::floor(hidden.faces / kFaceStep);
    return hidden;
  };
  // It may lie on the guide box's blank end, not on its words, where elsewhere it would hide another's name: by a side
  // button with the box below, at every other place it lay on the name of the button above. That counts as half a
  // character.
  const std::optional<Rect> said = UIUtils::DrawnWords(uiView().textp引导文本);
  std::optional<Press> chosen;
  std::optional<Hidden> least;
  for (const bool minding : {true, false}) {
    for (const Press& press : presses) {
      const Rect span = spanAt(press.way, press.tip);
      if (!target.Contains(press.tip) || !onScreen(span) ||
          (minding && (span.Overlaps(close) || (said && span.Overlaps(*said)))))
        continue;
      Hidden hidden = hiddenUnder(span);
      hidden.astray =
          !inner.empty() && std::ranges::none_of(inner, [&](const Rect& button) { return button.Contains(press.tip); });
      if (span.Overlaps(box)) hidden.words += kCharacterArea / 2;
      if (least && !(hidden < *least)) continue;
      chosen = press;
      least = hidden;
    }
    if (least) break;
  }
  if (!chosen) chosen = presses.front();
  hand.Set("mirror", chosen->way.mirrored);
  hand.SetPivot({chosen->way.mirrored ? 1 - kTip.x : kTip.x, kTip.y});
  hand.SetRotation(chosen->way.turned ? 180 : 0);
  hand.SetScreenPosition(chosen->tip);
}

// In the guide box's top right corner, which the box keeps free of its words, so that it reads as the words' own and
// lies on nothing that the box keeps clear of: set apart from the box, it stood against a page's own buttons, over a
// list's headings, or across the screen from a box that had no room beside it. Until the box shows, where laid out.
void ForceGuideUI::PlaceCloseButton() {
  engine::Node& close = uiView().btnpClose;
  if (!closeHome_) closeHome_ = close.screenPosition();
  Vec2 position = *closeHome_;
  if (guideBoxVisible_) {
    // Inside the box's frame, level with its first line.
    constexpr float kInset = 18;
    const Rect box = uiView().rtf引导框.screenRect();
    const Rect now = close.screenRect();
    const Vec2 offset = close.screenPosition() - Vec2{now.x, now.y};
    position = Vec2{box.xMax() - kInset - now.width, box.yMax() - kInset - now.height} + offset;
  }
  close.SetScreenPosition(position);
}

// A step whose target does nothing of its own: its words are read, then a tap goes on.
bool ForceGuideUI::IsTapToGoOn() const { return guideActive_ && interceptClick_ && !onTargetClick_; }

void ForceGuideUI::OnInterceptClick() {
  if (!guideActive_ || !interceptClick_) return;
  Action action = std::exchange(onTargetClick_, nullptr);
  if (action) action();
  Close();
}

void ForceGuideUI::OnClose() {
  Action closed = std::exchange(onClosed_, nullptr);
  Cleanup();
  if (closed) closed();
}

void ForceGuideUI::Cleanup() {
  guideActive_ = false;
  guideBoxVisible_ = false;
  ++sessionId_;
  interceptClick_ = false;
  hollowMask_->Hide();
  uiView().rtf引导框.SetActive(false);
  uiView().btnp自定义回调.SetActive(false);
  uiView().btnp引导框.SetActive(false);
  ShowHand(false);
  RemoveRoom();
  uiTarget_ = nullptr;
  // The next step starts from the box as laid out.
  ApplyBoxShape(defaultShape_);
  boxShape_.reset();
  pressables_.clear();
  guideText_.clear();
  onTargetClick_ = nullptr;
  SetCameraInput(true);
}

void ForceGuideUI::SetCameraInput(bool enabled) {
  if (MapScene* scene = MapScene::Current()) scene->cameraMovement().SetInputEnabled(enabled);
}

}  // namespace qelmara
