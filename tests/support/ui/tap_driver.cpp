/*
 * Turns test calls into simulated input and stepped frames, and reads the results back from the
 * tree of visible nodes. Lookups walk that tree in draw order, and the text searches reverse it so
 * that what is drawn last comes first. A tap by widget or by words scrolls its target into view,
 * checks what a touch there would hit, and only then sends the press. Time moves only through
 * Step, on which the waits are built, and failures surface as exceptions that name the widget,
 * screen or texts involved.
 */
#include "support/ui/tap_driver.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

#include "app/game_launch.h"
#include "base/routines/frame_clock.h"
#include "core/scene_values.h"
#include "engine/input/simulated_input.h"
#include "engine/layouts.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll/scroll_area.h"
#include "engine/widgets/text.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_engine.h"

namespace qelmara {
namespace {

using engine::Input;
using engine::Node;
using engine::SimulatedInput;
using engine::TouchPhase;

// Being noreturn, it lets callers use a pointer right after the check that failed on null.
template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// In draw order.
void CollectVisible(Node& node, std::vector<Node*>& nodes) {
  // An inactive node ends the walk here, so its whole subtree is left out.
  if (!node.activeInHierarchy()) return;
  nodes.push_back(&node);
  for (Node* child : node.children()) CollectVisible(*child, nodes);
}

std::vector<engine::Text*> TextsTopmostFirst() {
  std::vector<Node*> nodes;
  CollectVisible(engine::InterfaceRoot(), nodes);
  std::vector<engine::Text*> texts;
  for (Node* node : nodes | std::views::reverse) {
    if (auto* text = dynamic_cast<engine::Text*>(node)) texts.push_back(text);
  }
  return texts;
}

// Climbs to the nearest ancestor with a name, so an unnamed label is reported under the widget
// that holds it.
std::string Describe(const Node* node) {
  while (node != nullptr && node->name().empty()) node = node->parent();
  return node != nullptr ? node->name() : "nothing with a key";
}

// Layout is rebuilt first because the test compares screen rectangles. Areas are visited from the
// innermost outwards, and one that already contains the widget's centre is left where it is.
void ScrollIntoView(const Node& widget) {
  Node::RebuildLayout();
  for (Node* outer = widget.parent(); outer != nullptr; outer = outer->parent()) {
    auto* area = dynamic_cast<engine::ScrollArea*>(outer);
    if (area != nullptr && !area->screenRect().Contains(widget.screenRect().center())) area->CenterOn(widget);
  }
}

// A label counts as its button, and a button as whatever it is made of.
void RequireReachable(const Node& widget, Vec2 point) {
  if (!widget.activeInHierarchy()) Fail("Cannot tap {}: it is hidden", Describe(&widget));
  const Node* target = Input::PressTargetAt(point);
  // Containment is accepted both ways: the touch may land on a button around the label, or on a
  // picture inside the button.
  if (target != nullptr && (widget.IsInside(*target) || target->IsInside(widget))) return;
  const std::vector<Node*> hits = Input::RaycastAll(point);
  Fail("Cannot tap {} at ({}, {}): the touch lands on {}", Describe(&widget), point.x, point.y,
       Describe(hits.empty() ? nullptr : hits.front()));
}

// The middle of the first of the words, which matters in a text with links.
Vec2 PointOf(const engine::Text& text, std::string_view words) {
  // The search gives a byte offset, while CharacterScreenRect takes a character index, so only
  // bytes that start a UTF-8 character are counted. Words that follow two three-byte characters
  // begin at byte 6 and get index 2. The words must occur in the text.
  const std::string plain = text.plainText();
  const auto isCharacterStart = [](char byte) { return (byte & 0xC0) != 0x80; };
  const auto before = std::ranges::count_if(plain.substr(0, plain.find(words)), isCharacterStart);
  return text.CharacterScreenRect(static_cast<int>(before)).center();
}

}  // namespace

TapDriver::TapDriver(bool offscreen, float windowScale) : host_({.offscreen = offscreen, .scale = windowScale}) {
  UIEngine::Instance();
  updateScreens_ = FrameClock::OnUpdate([] { UIManager::Instance().Update(); });
}

void TapDriver::Launch() {
  LaunchToSplash();
  UIManager::Instance().CloseAll();
}

void TapDriver::LaunchToSplash() {
  // From here on the driver no longer updates the screens itself on each frame.
  updateScreens_.Reset();
  const bool wasDebug = std::exchange(SceneValues::Current().isDebug, true);
  GameLaunch::Instance().OnCreated();
  WaitUntil([] { return GameLaunch::Instance().gameStarted(); });
  SceneValues::Current().isDebug = wasDebug;
  Settle();
}

// Layout is rebuilt after each frame, so rectangles read between steps match what that frame
// changed.
void TapDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    FrameClock::Step();
    Node::RebuildLayout();
  }
}

// Rounds up to whole frames: a time worth two and a half frames steps three, and zero steps none.
void TapDriver::Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / FrameClock::kFrameSeconds))); }

void TapDriver::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
  // The condition is tested before any step, so one that already holds costs no frame.
  for (const double limit = FrameClock::realTime() + limitSeconds; !condition(); Step()) {
    if (FrameClock::realTime() > limit)
      Fail("Still waiting after {} s. On screen: {}", limitSeconds, fmt::join(VisibleTexts(), " | "));
  }
}

// The first step gives a screen just asked for a frame to begin loading before the wait looks for
// loading screens.
void TapDriver::Settle() {
  Step();
  WaitUntil([] { return !UIManager::Instance().HasLoadingRootUiExcept({}); });
}

void TapDriver::RequireBuilt(UIDefines screen) {
  const UICtrl* ctrl = UIManager::Instance().GetUI(screen);
  if (ctrl == nullptr || !ctrl->IsAssetInit()) Fail("{} is not built", ToString(screen));
}

Node& TapDriver::Find(UIDefines screen, std::string_view key, int nth) {
  RequireBuilt(screen);
  std::vector<Node*> nodes;
  CollectVisible(UIManager::Instance().GetUI(screen)->gameObject(), nodes);
  std::erase_if(nodes, [key](const Node* node) { return node->name() != key; });
  if (nth >= std::ssize(nodes)) Fail("{} shows {} of {}", ToString(screen), nodes.size(), key);
  // Higher top edges come first, then smaller x: tops at 900, 700 and 900 give both widgets at
  // 900, left to right, before the one at 700. Equal places keep their draw order. nth counts from
  // 0.
  std::ranges::stable_sort(
      nodes, {}, [](const Node* node) { return std::pair(-node->screenRect().yMax(), node->screenRect().x); });
  return *nodes[nth];
}

Node* TapDriver::FindText(std::string_view words) {
  Node* containing = nullptr;
  for (engine::Text* text : TextsTopmostFirst()) {
    const std::string plain = text->plainText();
    if (plain == words) return text;
    // Only the first partial match is kept, while the loop goes on in case a lower text equals the
    // words exactly.
    if (containing == nullptr && plain.find(words) != std::string::npos) containing = text;
  }
  return containing;
}

std::optional<Rect> TapDriver::RestingTip(std::string_view words, int frames) {
  std::optional<Rect> last;
  bool moved = false;
  for (int frame = 0; frame < frames; ++frame) {
    Step();
    const Node* tip = FindText(words);
    if (tip == nullptr) continue;
    const Rect box = tip->parent()->screenRect();
    // It stands still for its first frame, before it rises.
    const bool still = last && last->x == box.x && last->y == box.y;
    // Heights of 100, 100, 104, 110, 110 return on the fifth frame: the second is still, but
    // nothing has moved yet, and the third sets moved. Frames in which the tip is not found leave
    // the earlier state alone.
    if (moved && still) return box;
    moved = moved || (last && !still);
    last = box;
  }
  return std::nullopt;
}

std::vector<std::string> TapDriver::VisibleTexts() {
  std::vector<std::string> texts;
  for (const engine::Text* text : TextsTopmostFirst()) {
    // Inserting at the front undoes the topmost-first order, so the result is in draw order.
    if (text->characterCount() > 0) texts.insert(texts.begin(), text->plainText());
  }
  return texts;
}

std::vector<std::pair<std::string, float>> TapDriver::TextsSmallerThan(float pixels) {
  std::vector<std::pair<std::string, float>> small;
  for (const engine::Text* text : TextsTopmostFirst()) {
    const float size = text->smallestCharacterSize();
    // Texts that report no character size or have no width are passed over.
    if (size > 0 && size < pixels && text->screenRect().width > 0) small.emplace_back(text->plainText(), size);
  }
  return small;
}

std::vector<std::string> TapDriver::BrokenLabels() {
  constexpr int kLabelCharacters = 8;
  std::vector<std::string> broken;
  for (const engine::Text* text : TextsTopmostFirst()) {
    const std::string plain = text->plainText();
    // Longer texts may wrap, and a written line break is deliberate, so neither counts. Six
    // characters on two lines are reported below; four on four lines are not.
    if (text->characterCount() > kLabelCharacters || plain.find('\n') != std::string::npos) continue;
    // A column of one character a line, as on a grade tab or a tombstone, is laid out so on purpose.
    if (text->lineCount() > 1 && text->lineCount() < text->characterCount()) broken.push_back(plain);
  }
  return broken;
}

void TapDriver::Tap(Node& widget) {
  ScrollIntoView(widget);
  // The centre is read only after scrolling, which may have moved the widget.
  RequireReachable(widget, widget.screenRect().center());
  TapAt(widget.screenRect().center());
}

void TapDriver::TapText(std::string_view words) {
  // The cast holds because FindText returns nothing but Text nodes or null.
  auto* text = static_cast<engine::Text*>(FindText(words));
  if (text == nullptr) Fail("No text '{}'. On screen: {}", words, fmt::join(VisibleTexts(), " | "));
  ScrollIntoView(*text);
  RequireReachable(*text, PointOf(*text, words));
  TapAt(PointOf(*text, words));
}

void TapDriver::TapAt(Vec2 screenPoint, float holdSeconds) {
  SimulatedInput::Mouse(TouchPhase::Began, screenPoint);
  // This step keeps the press down for at least one frame even when holdSeconds is 0.
  Step();
  Wait(holdSeconds);
  SimulatedInput::Mouse(TouchPhase::Ended, screenPoint);
  Settle();
}

void TapDriver::Drag(Vec2 from, Vec2 to, int frames) {
  SimulatedInput::Mouse(TouchPhase::Began, from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // Moves are evenly spaced and the last lands on the end point: from 0 to 100 in 10 frames they
    // go to 10, 20 and so on up to 100.
    SimulatedInput::Mouse(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  SimulatedInput::Mouse(TouchPhase::Ended, to);
  Step();
}

void TapDriver::Wheel(Vec2 screenPoint, float steps) {
  SimulatedInput::Wheel(screenPoint, steps);
  Step();
}

void TapDriver::Press(engine::KeyCode key) {
  SimulatedInput::Key(key, true);
  Step();
  SimulatedInput::Key(key, false);
  Settle();
}

void TapDriver::Type(Node& field, std::string_view text) {
  // The tap comes first because CommitText is given no field, only the text. A node that is not an
  // InputField makes the cast below throw std::bad_cast.
  Tap(field);
  dynamic_cast<engine::InputField&>(field).SetText("");
  SimulatedInput::CommitText(text);
  Step();
}

}  // namespace qelmara
