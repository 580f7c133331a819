#include "ui/screens/popups/tips_ui.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "base/rounding.h"
#include "base/routines/frame_clock.h"
#include "engine/node.h"
#include "engine/screen.h"
#include "ui/framework/ui_link.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_utils.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "views/tips_ui_view.h"

namespace qelmara {
namespace {

constexpr float kSpace = 10;
constexpr float kTargetY = 600;
constexpr float kReachEpsilon = 1;
constexpr float kMoveTime = 1.5f;
constexpr float kWaitTime = 0.3f;
constexpr float kFadeTime = 0.2f;
constexpr float kMaxAliveTime = 2.5f;
constexpr float kRecheckTime = 0.1f;
constexpr float kMaxTextWidth = 900;
// Elsewhere a tip rises a short way only, at the same speed, so as not to cross what it keeps off: far enough that
// three tips stack under each other, each rising clear of the start before the next appears.
constexpr float kShortRise = 260;
constexpr float kLowestLift = -800;
// Or only this far, so that one near the screen's foot rises from on the screen: the foot of a page is often its
// emptiest part.
constexpr float kFootRise = 50;
// And where only a narrow band at the foot is left, as under a loaded caravan, a shorter way still.
constexpr float kLowFootRise = 20;
constexpr float kSideMargin = 24;
// As high as a page's top, from the column's foot.
constexpr float kHighestLift = 1650;
constexpr float kLiftStep = 25;
// A narrow band leaves a tip only a few pixels to spare: its spots are tried closer together.
constexpr float kTightLiftStep = 5;
// A rest that hides nothing wins over any that grazes a line, however long the way that leads to it.
constexpr float kRestWeight = 1e6f;
constexpr float kOffScreenWeight = 1e8f;

constexpr int kSpeedUpThreshold = 3;
constexpr float kMaxSpeedMultiplier = 5;
constexpr float kSpeedUpStep = 0.35f;
constexpr float kDismissSpeedUpStepScale = 1.5f;

float SpeedMultiplier(int surplusTips, float stepScale) {
  return Clamp(1 + static_cast<float>(surplusTips) * kSpeedUpStep * stepScale, 1.f, kMaxSpeedMultiplier);
}

}  // namespace

REGISTER_SCREEN(TipsUI);

void TipsUI::OnInit() { tipsPool_.emplace(uiView().goTipsBox.seed()); }

void TipsUI::OnShow() {
  if (uiParam() != nullptr && !uiParam()->content.empty()) {
    Enqueue(std::exchange(uiParam()->content, {}), uiParam()->waitsForDialogs);
  }
}

void TipsUI::OnUpdate() {
  // A tip that appears, jumps to another spot or goes away has the whole window painted anew, so that nothing it
  // covered for a frame stays unpainted; the rise from frame to frame is left to the renderer.
  const auto placed = [this] {
    std::vector<std::pair<const TipsBoxView*, Spot>> tips;
    for (const Tip& tip : tipList_) tips.emplace_back(tip.box.get(), tip.spot);
    return tips;
  };
  const auto placedBefore = placed();
  const bool dialogOpen = IsDialogOpen();
  if (dialogOpen) Withdraw([](const Queued& queued) { return queued.waitsForDialogs; });
  // A tip that rose just before the curtain fell would stand over its clouds, which lie under the tips.
  if (IsCurtainDown()) Withdraw([](const Queued& queued) { return !queued.overCurtain; });
  const float seconds = FrameClock::unscaledDeltaTime();
  if (waitingForRoom_) *waitingForRoom_ += seconds;
  const int queued = static_cast<int>(contentQueue_.size());
  const int surplus = static_cast<int>(tipList_.size()) + queued - kSpeedUpThreshold;
  const float moveSpeed = SpeedMultiplier(surplus, 1);
  const float dismissSpeed = SpeedMultiplier(std::max(surplus, queued), kDismissSpeedUpStepScale);
  // What a page that has closed was told, once read, goes with it: over the page under it, it would read as that
  // page's news.
  const int newest = NewestShownScreen();
  if (newest < std::exchange(newestSeen_, newest)) {
    for (Tip& tip : tipList_) {
      // One that waited over that page for room was not its news, and is read now.
      if (tip.shownOver > newest && tip.queued.toldOver >= tip.shownOver && HasBeenRead(tip)) tip.leaving = true;
    }
  }
  // A tip that appears this frame starts to rise and age on the next; those it took the room of are gone.
  const TipsBoxView* newestBefore = tipList_.empty() ? nullptr : tipList_.back().box.get();
  SpawnNext(dialogOpen);
  const TipsBoxView* fresh =
      !tipList_.empty() && tipList_.back().box.get() != newestBefore ? tipList_.back().box.get() : nullptr;
  // A screen's words arrive and grow into place frames after it opens, and a tap may add more (a second row of
  // buttons), so the ways are looked at again now and then, not only when a screen opens.
  sinceSpotsChecked_ += seconds;
  if (NewestShownScreen() != spotsChosenOver_ || (!tipList_.empty() && sinceSpotsChecked_ >= kRecheckTime)) {
    ReconsiderSpots();
  }

  // A burst's tips are read together, as the sides of a reading of all: while nothing waits to rise, one that has come
  // to rest waits for those told with it that are still on their way, or the first, told before the others, was gone
  // long before the last. Whatever waits to rise, a later answer or the rest of a burst, is not held up by it.
  std::vector<std::int64_t> burstsOnTheWay;
  for (const Tip& tip : tipList_) {
    if (contentQueue_.empty() && !tip.leaving && !HasArrived(tip)) burstsOnTheWay.push_back(tip.queued.frame);
  }
  // The tip above each, in its own stack.
  std::vector<std::pair<Spot, const Tip*>> above;
  for (Tip& tip : tipList_) {
    if (tip.box.get() == fresh) continue;
    auto stack = std::ranges::find(above, tip.spot, &std::pair<Spot, const Tip*>::first);
    if (stack == above.end()) stack = above.insert(above.end(), {tip.spot, nullptr});
    const Tip*& over = stack->second;
    tip.aliveTime += seconds;
    bool isAlive = tip.aliveTime < kMaxAliveTime;
    if (isAlive && tip.leaving) {
      isAlive = Fade(tip, seconds, dismissSpeed);
    } else if (isAlive && HasArrived(tip)) {
      if (tip.waitTime == 0 && std::ranges::find(burstsOnTheWay, tip.queued.frame) != burstsOnTheWay.end()) {
        tip.posY = TargetOf(tip);
      } else {
        isAlive = Linger(tip, seconds, dismissSpeed);
      }
    } else if (isAlive && (over == nullptr || over->posY - tip.posY > Clearance(*over))) {
      Rise(tip, seconds * moveSpeed);
      // A long frame's step would carry it into the one above when that one has stopped.
      if (over != nullptr && over->posY - tip.posY < Clearance(*over)) {
        tip.posY = std::max(over->posY - Clearance(*over), 0.f);
        tip.moveTime = MoveTimeOf(tip) * tip.posY / TargetOf(tip);
      }
    }
    if (isAlive) {
      tip.box->root.SetAnchoredPosition({ShiftOf(tip.spot, *tip.box), tip.spot.lift + tip.posY});
      over = &tip;
    } else {
      tipsPool_->Release(std::exchange(tip.box, nullptr));
    }
  }
  std::erase_if(tipList_, [](const Tip& tip) { return tip.box == nullptr; });
  if (placed() != placedBefore) engine::Node::RepaintWindow();
}

// Anything over the main screen but the curtain and the other overlays: its text stands where the tips rise.
bool TipsUI::IsDialogOpen() {
  static constexpr UIDefines kOverlays[] = {UIDefines::MainUI,  UIDefines::TurnCloudUI, UIDefines::TipsUI,
                                            UIDefines::ToastUI, UIDefines::MoneyFlyUI,  UIDefines::ForceGuideUI};
  return UIManager::Instance().HasShownRootUiExcept(kOverlays);
}

void TipsUI::Withdraw(const std::function<bool(const Queued&)>& which) {
  std::deque<Queued> withdrawn;
  for (Tip& tip : tipList_) {
    if (!which(tip.queued)) continue;
    // One that has risen half its way has been read: it goes for good, or it would be told again after the dialog.
    if (!HasBeenRead(tip)) withdrawn.push_back(std::move(tip.queued));
    tipsPool_->Release(std::exchange(tip.box, nullptr));
  }
  std::erase_if(tipList_, [](const Tip& tip) { return tip.box == nullptr; });
  contentQueue_.insert(contentQueue_.begin(), std::make_move_iterator(withdrawn.begin()),
                       std::make_move_iterator(withdrawn.end()));
}

bool TipsUI::IsCurtainDown() {
  const TurnCloudUI* clouds = UIManager::Instance().GetUI<TurnCloudUI>();
  return clouds != nullptr && clouds->IsShow() && clouds->IsOverTheTurn();
}

void TipsUI::SpawnNext(bool dialogOpen) {
  // Answers to a tap go first; reports wait behind an open dialog without holding them up. Behind the curtain only its
  // own words rise.
  const bool curtainDown = IsCurtainDown();
  const auto mayRise = [curtainDown](const Queued& queued) { return !curtainDown || queued.overCurtain; };
  std::vector<std::deque<Queued>::iterator> order;
  for (auto it = contentQueue_.begin(); it != contentQueue_.end(); ++it) {
    if (!it->waitsForDialogs && mayRise(*it)) order.push_back(it);
  }
  if (!dialogOpen) {
    for (auto it = contentQueue_.begin(); it != contentQueue_.end(); ++it) {
      if (it->waitsForDialogs && mayRise(*it)) order.push_back(it);
    }
  }
  if (order.empty()) return;
  // One at a time, each once the newest has risen clear of its start, or has come to rest short of that.
  if (!tipList_.empty() && tipList_.back().posY < Clearance(tipList_.back()) && !HasArrived(tipList_.back())) return;
  // Room comes as the tips on screen fade: one that waits for it looks again now and then.
  if (waitingForRoom_ && *waitingForRoom_ < kRecheckTime) return;
  const auto dims = [](const UICtrl* shown) { return shown->uiLink() != nullptr && shown->uiLink()->blackBg(); };
  const int newest = NewestShownScreen();
  bool waits = false;
  for (const auto& next : order) {
    const auto box = TakeBox(next->content);
    bool clear = true;
    Spot spot = ChooseSpot(*box, std::nullopt, &clear);
    if (!clear && !next->waitsForDialogs) clear = GiveWayToAnswer(*box, spot);
    const bool mustBeSeen = next->overCurtain || next->refusal;
    // A burst over a dialog, as a harvest's gains, fills the clear room beside it, and its last tips would find only
    // the dialog's lines or the page's buttons under its light dim to rest on: they wait until those before them have
    // faded, each within a few seconds, and are read whole. The answer to a later tap, or why it did nothing, is seen
    // at once, where it hides the least.
    if (!clear && !mustBeSeen && std::ranges::any_of(UIManager::Instance().ShownRoots(), dims) && !tipList_.empty() &&
        next->frame == tipList_.back().queued.frame) {
      tipsPool_->Release(box);
      waitingForRoom_ = 0.f;
      return;
    }
    // One told before the page now shown opened, as an event's gains when the year's news follows it, would rest
    // over that page's lines: it waits for room, or for the page to close, and lets those told over it go first.
    if (!clear && !mustBeSeen && newest > next->toldOver) {
      tipsPool_->Release(box);
      waits = true;
      continue;
    }
    waitingForRoom_.reset();
    box->root.SetAnchoredPosition({ShiftOf(spot, *box), spot.lift});
    spotsChosenOver_ = newest;
    tipList_.push_back({.box = box, .queued = std::move(*next), .spot = spot, .shownOver = spotsChosenOver_});
    contentQueue_.erase(next);
    return;
  }
  if (waits) waitingForRoom_ = 0.f;
}

// The answer to a tap whose only clear room is held by answers to earlier taps, already read, as a second purchase on
// a shelf of cards: they make way for it there, rather than it rise over the page's cards and lines.
bool TipsUI::GiveWayToAnswer(const TipsBoxView& box, Spot& spot) {
  const auto read = [](const Tip& tip) { return !tip.queued.waitsForDialogs && !tip.leaving && HasBeenRead(tip); };
  if (std::ranges::none_of(tipList_, read)) return false;
  std::vector<Tip> shown = tipList_;
  std::erase_if(tipList_, read);
  bool clear = false;
  const Spot freed = ChooseSpot(box, std::nullopt, &clear);
  if (!clear) {
    tipList_ = std::move(shown);
    return false;
  }
  for (Tip& tip : shown) {
    if (read(tip)) tipsPool_->Release(tip.box);
  }
  spot = freed;
  return true;
}

std::shared_ptr<TipsBoxView> TipsUI::TakeBox(const std::string& content) {
  auto box = tipsPool_->Get();
  box->text内容.SetText(content);
  box->text内容.SetWidth(std::min(box->text内容.preferredSize().x + 1, kMaxTextWidth));
  // Hanging from its top edge, a tip of several lines needs room only under itself.
  box->root.SetPivot({0.5f, 1});
  box->root.SetAlpha(1);
  // The plate takes its size from the words only when the layout runs. Its first frame must already stand at its
  // spot with its own size: the renderer repaints only what changed, and a frame drawn elsewhere, from a pooled
  // tip's size, can leave a hole in the page under it.
  engine::Node::RebuildLayout();
  box->root.SetAnchoredPosition({0, 0});
  return box;
}

Rect TipsUI::RestOf(const std::string& content) {
  const auto box = TakeBox(content);
  const Spot spot = ChooseSpot(*box);
  const Vec2 foot = box->root.parent()->screenRect().center();
  const Vec2 size = box->root.size();
  const float stacked = static_cast<float>(std::ranges::count(tipList_, spot, &Tip::spot));
  const Rect rest{foot.x + ShiftOf(spot, *box) - size.x / 2,
                  foot.y + spot.lift + spot.rise - size.y - stacked * (size.y + kSpace), size.x, size.y};
  tipsPool_->Release(box);
  return rest;
}

namespace {

constexpr UIDefines kOwnOverlays[] = {UIDefines::TipsUI, UIDefines::MoneyFlyUI, UIDefines::TurnCloudUI};
// The paper kept between a resting tip and the lines and buttons beside it, so that it does not sit on their edge.
constexpr float kRoom = 12;
// On a page whose lines leave no band that wide, as a member's sheet between its traits and its lineage, a tip still
// rests in a narrower one rather than across a line or a frame's edge.
constexpr float kTightRoom = 6;

}  // namespace

// Each with its room.
TipsUI::KeptClear TipsUI::GatherKeptClear(bool tight) {
  const float room = tight ? kTightRoom : kRoom;
  KeptClear kept;
  kept.words = UIUtils::ReadableWords(kOwnOverlays, /*withButtons=*/true, &kept.shapes, &kept.whole);
  for (std::vector<Rect>* rects : {&kept.whole, &kept.words, &kept.shapes}) {
    for (Rect& rect : *rects) rect = {rect.x - room, rect.y - room, rect.width + 2 * room, rect.height + 2 * room};
  }
  return kept;
}

int TipsUI::NewestShownScreen() {
  int newest = 0;
  for (const UICtrl* shown : UIManager::Instance().ShownRoots()) {
    if (std::ranges::find(kOwnOverlays, shown->uiDefine()) == std::end(kOwnOverlays))
      newest = std::max(newest, shown->showPriority());
  }
  return newest;
}

TipsUI::Spot TipsUI::ChooseSpot(const TipsBoxView& box, std::optional<Spot> moving, bool* clear) const {
  bool roomy = true;
  const Spot best = ChooseSpot(box, moving, GatherKeptClear(/*tight=*/false), kLiftStep, &roomy);
  if (clear != nullptr) *clear = roomy;
  if (roomy) return best;
  bool narrow = true;
  const Spot tight = ChooseSpot(box, moving, GatherKeptClear(/*tight=*/true), kTightLiftStep, &narrow);
  if (!narrow) return best;
  if (clear != nullptr) *clear = true;
  return tight;
}

TipsUI::Spot TipsUI::ChooseSpot(const TipsBoxView& box, std::optional<Spot> moving, const KeptClear& words,
                                float liftStep, bool* clear) const {
  std::vector<Spot> spots;
  if (moving) spots.push_back(*moving);
  if (!tipList_.empty()) spots.push_back(tipList_.back().spot);
  spots.push_back({0, kTargetY});
  std::vector<Spot> others;
  // Against either side of the screen it may pass beside a page's words, as right of a row of tabs.
  const float side = std::max(engine::Screen::kWidth / 2 - kSideMargin - box.root.size().x / 2, 0.f);
  for (const float shift : {0.f, side, -side}) {
    if (shift != 0 && side == 0) break;
    for (float lift = kLowestLift; lift <= kHighestLift; lift += liftStep) {
      others.push_back({lift, kShortRise, shift});
      others.push_back({lift, kFootRise, shift});
      if (liftStep < kLiftStep) others.push_back({lift, kLowFootRise, shift});
    }
  }
  // Low on the screen first, where the usual way starts: the camera keeps the estate in the middle.
  // Beside the middle only where no place in it is as clear.
  std::ranges::stable_sort(others, {}, [](const Spot& spot) {
    return std::pair{spot.shift != 0, std::abs(spot.lift)};
  });
  spots.insert(spots.end(), others.begin(), others.end());
  // A rest that hides nothing wins over any that grazes an icon, however long the way that leads to it.
  const auto cost = [&](const Spot& spot) {
    float atRest = 0;
    const float covered = Covered(spot, box, words, moving, &atRest);
    return std::pair{atRest > 0, covered};
  };
  const Spot best = *std::ranges::min_element(spots, {}, cost);
  *clear = !cost(best).first;
  return best;
}

// A spot that grazes a word is better than one across a line.
float TipsUI::Covered(const Spot& spot, const TipsBoxView& box, const KeptClear& kept, std::optional<Spot> moving,
                      float* atRest) const {
  // A rest across a card's border or over an icon reads better than one over a line, and worse than a clear one.
  constexpr float kShapeWeight = 0.05f;
  const Vec2 foot = box.root.parent()->screenRect().center();
  const Vec2 size = box.root.size();
  const float top = foot.y + spot.lift + spot.rise;
  const float bottom = foot.y + spot.lift - size.y;
  const Rect way{foot.x + ShiftOf(spot, box) - size.x / 2, bottom, size.x, top - bottom};
  // The tips of a stack stop one under another: a tip joining one rests under those already in it, and a stack
  // that moves takes all of its tips along.
  const auto inStack = [&](const Tip& tip) { return tip.spot == (moving ? *moving : spot); };
  const auto stacked = static_cast<float>(std::ranges::count_if(tipList_, inStack));
  const float step = size.y + kSpace;
  // A way shorter than a tip leaves no room to stop one under another.
  if (spot.rise < step && stacked > (moving ? 1.f : 0.f)) {
    if (atRest != nullptr) *atRest = std::numeric_limits<float>::max();
    return std::numeric_limits<float>::max();
  }
  const Rect rest = moving ? Rect{way.x, top - size.y - std::max(stacked - 1, 0.f) * step, size.x,
                                  size.y + std::max(stacked - 1, 0.f) * step}
                           : Rect{way.x, top - size.y - stacked * step, size.x, size.y};
  float passed = 0;
  float hidden = 0;
  const auto overlap = [](const Rect& a, const Rect& b) {
    const float width = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float height = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return width > 0 && height > 0 ? width * height : 0.f;
  };
  // Where a tip rests it is read and hides what lies under it for a while; on its way it only passes. On a page
  // crowded with words no way is clear, and a way that grazes less must not win over a rest that hides a line.
  const auto hide = [&](const Rect& word) {
    passed += overlap(way, word);
    hidden += kRestWeight * overlap(rest, word);
  };
  std::ranges::for_each(kept.words, hide);
  // On a page that is all lines, over the title would hide less of them, but it hides where the player stands; still
  // less than off the screen.
  constexpr float kWholeWeight = 10;
  for (const Rect& whole : kept.whole) hidden += kWholeWeight * kRestWeight * overlap(rest, whole);
  for (const Rect& shape : kept.shapes) hidden += kShapeWeight * kRestWeight * overlap(rest, shape);
  // A tip off the screen's edge is not read at all, which is worse than one over a line.
  const Rect screen{0, 0, engine::Screen::kWidth, engine::Screen::kHeight};
  const auto outside = [&](const Rect& part) { return part.width * part.height - overlap(part, screen); };
  hidden += kOffScreenWeight * (outside(way) + outside(rest));
  // Nor across the tips of another stack still on screen, one that a moving stack would join at its spot too.
  for (const Tip& tip : tipList_) {
    if (!inStack(tip)) hide(tip.box->root.screenRect());
  }
  if (atRest != nullptr) *atRest = hidden;
  return passed + hidden;
}

void TipsUI::ReconsiderSpots() {
  spotsChosenOver_ = NewestShownScreen();
  sinceSpotsChecked_ = 0;
  std::vector<Spot> stacks;
  for (const Tip& tip : tipList_) {
    if (std::ranges::find(stacks, tip.spot) == stacks.end()) stacks.push_back(tip.spot);
  }
  const KeptClear words = GatherKeptClear(/*tight=*/false);
  std::optional<KeptClear> narrow;
  for (const Spot& stack : stacks) {
    const auto first = std::ranges::find(tipList_, stack, &Tip::spot);
    float hiddenHere = 0;
    if (Covered(stack, *first->box, words, stack, &hiddenHere) <= 0) continue;
    // One that rests in a narrow band, for want of a wider, stays there while the band is still clear.
    if (!narrow) narrow = GatherKeptClear(/*tight=*/true);
    float hiddenNarrowly = 0;
    Covered(stack, *first->box, *narrow, stack, &hiddenNarrowly);
    if (hiddenNarrowly <= 0) continue;
    bool clear = true;
    const Spot better = ChooseSpot(*first->box, stack, &clear);
    float hiddenThere = 0;
    Covered(better, *first->box, words, stack, &hiddenThere);
    // A page that opens over tips already read and leaves them no clear room would only have its tabs and first
    // lines hidden by them: they are done with, and fade where they are. The others go where they hide less, and stay
    // where they hide no more: a jump that only moves what they hide lands on the buttons at the foot as likely as not.
    // Those not yet read go back to the queue: each rises again on its own, where it hides the least, or waits for
    // room; left in the stack, they would rest over the new page's lines under the one fading above them.
    if (!clear) {
      std::deque<Queued> unread;
      for (Tip& tip : tipList_) {
        if (!(tip.spot == stack) || tip.shownOver >= spotsChosenOver_) continue;
        if (HasBeenRead(tip)) {
          tip.leaving = true;
        } else {
          unread.push_back(std::move(tip.queued));
          tipsPool_->Release(std::exchange(tip.box, nullptr));
        }
      }
      if (!unread.empty()) {
        std::erase_if(tipList_, [](const Tip& tip) { return tip.box == nullptr; });
        contentQueue_.insert(contentQueue_.begin(), std::make_move_iterator(unread.begin()),
                             std::make_move_iterator(unread.end()));
        continue;
      }
      if (hiddenThere >= hiddenHere) continue;
    }
    if (better == stack) continue;
    const Tip* over = nullptr;
    for (Tip& tip : tipList_) {
      if (!(tip.spot == stack) || tip.leaving) continue;
      tip.spot = better;
      // The way is measured anew from the new start; a tip further along than the new rise rests at once, and one
      // that would then lie over the tip above it waits under it instead, on its way again.
      tip.moveTime = std::min(tip.moveTime, MoveTimeOf(tip));
      tip.posY = std::min(tip.posY, TargetOf(tip));
      if (over != nullptr && over->posY - tip.posY < Clearance(*over)) {
        tip.posY = std::max(over->posY - Clearance(*over), 0.f);
        tip.moveTime = MoveTimeOf(tip) * tip.posY / TargetOf(tip);
        tip.waitTime = 0;
      }
      tip.box->root.SetAnchoredPosition({ShiftOf(tip.spot, *tip.box), tip.spot.lift + tip.posY});
      over = &tip;
    }
  }
}

// A spot beside the middle was measured for the tip that opened it: a wider one in its stack keeps the same margin
// from the screen's edge, so that none is cut by it.
float TipsUI::ShiftOf(const Spot& spot, const TipsBoxView& box) {
  const float reach = std::max(engine::Screen::kWidth / 2 - kSideMargin - box.root.size().x / 2, 0.f);
  return Clamp(spot.shift, -reach, reach);
}

bool TipsUI::HasArrived(const Tip& tip) {
  return tip.moveTime >= MoveTimeOf(tip) || tip.posY >= TargetOf(tip) - kReachEpsilon;
}

// One with a short way arrives before it can be read: it is read no sooner than one with a short rise.
bool TipsUI::HasBeenRead(const Tip& tip) {
  constexpr float kLeastReadTime = kMoveTime * kShortRise / kTargetY / 2;
  return tip.aliveTime >= kLeastReadTime && (HasArrived(tip) || tip.moveTime >= MoveTimeOf(tip) / 2);
}

float TipsUI::MoveTimeOf(const Tip& tip) { return kMoveTime * TargetOf(tip) / kTargetY; }

float TipsUI::TargetOf(const Tip& tip) { return tip.spot.rise; }

float TipsUI::Clearance(const Tip& tip) { return tip.box->root.size().y + kSpace; }

void TipsUI::Rise(Tip& tip, float seconds) {
  tip.moveTime = std::min(MoveTimeOf(tip), tip.moveTime + seconds);
  tip.posY = Lerp(0, TargetOf(tip), tip.moveTime / MoveTimeOf(tip));
}

bool TipsUI::Linger(Tip& tip, float seconds, float speed) {
  tip.posY = TargetOf(tip);
  // A tip with a shorter way rests the longer, so that each is read as long.
  if (tip.waitTime < (kWaitTime + kMoveTime - MoveTimeOf(tip)) / speed) {
    tip.waitTime += seconds;
    return true;
  }
  return Fade(tip, seconds, speed);
}

bool TipsUI::Fade(Tip& tip, float seconds, float speed) {
  const float fadeTime = kFadeTime / speed;
  if (tip.fadeTime >= fadeTime) return false;
  tip.fadeTime += seconds;
  tip.box->root.SetAlpha(1 - Clamp01(tip.fadeTime / fadeTime));
  return true;
}

void TipsUI::OnClose() {
  for (Tip& tip : std::exchange(tipList_, {})) tipsPool_->Release(std::move(tip.box));
  contentQueue_.clear();
}

}  // namespace qelmara
