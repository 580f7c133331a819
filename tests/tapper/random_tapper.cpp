#include "tapper/random_tapper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <iterator>

#include "core/event_manager.h"
#include "core/scene_values.h"
#include "core/turn/game_turn_event.h"
#include "core/turn/game_turn_manager.h"
#include "engine/layouts.h"
#include "engine/screen.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll/scroll_area.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/newgame/load_manager.h"
#include "sim/world_checks.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/ui_link.h"

namespace qelmara {
namespace {

using engine::Node;

// The chance of each kind of step, out of 100; the rest are taps on a control.
constexpr int kBackPercent = 3;
constexpr int kDragPercent = 5;
constexpr int kHoldPercent = 4;
constexpr int kMapTapPercent = 4;
// How fast a touch is forgotten: after about 70 steps it weighs half.
constexpr double kTouchFade = 0.99;
constexpr float kHoldSeconds = 1.6f;
// A screen with nothing to touch must move on by itself within this time. The year's curtain takes a few seconds.
constexpr float kWayOnSeconds = 12;
constexpr float kPollSeconds = 0.25f;
constexpr int kMaxSettleFrames = 40;
constexpr std::size_t kTraceSteps = 16;
// The rules of the world are checked once every new year has settled, and this often besides.
constexpr int kWorldCheckSteps = 50;
// The year's button is one among a score on the main screen, and its road passes several dialogs that can cancel it:
// without a push the years hardly turn.
constexpr std::string_view kNextYear = "MainUI/btnp下一回合";
constexpr double kNextYearWeight = 30;
constexpr std::array<std::string_view, 2> kOnToTheNextYear{"下一年", "采买并跨年"};
constexpr double kOnToTheNextYearWeight = 3;
// Back to the menu ends the game under way, which would keep play shallow.
constexpr std::string_view kToTheMenu = "返回主菜单";
constexpr double kToTheMenuWeight = 0.2;
// A way back weighs as one more control for every so many steps that the same screens stay open.
constexpr int kStepsToLeaveScreens = 8;

// What the player may type into a field: names, the empty text, a long one, markup and quotes.
constexpr std::array kTypedTexts{"",       "清和",      "李",
                                 "张三丰", "ABCabc123", "  ",
                                 "<>&\"'", "<b>粗</b>", "很长很长很长很长很长很长很长很长很长很长很长很长很长",
                                 "🙂"};

// Offered to a crash handler, which may only copy it out.
std::array<char, 1024> currentStep{};

void CollectVisible(Node& node, std::vector<Node*>& nodes) {
  if (!node.activeInHierarchy()) return;
  nodes.push_back(&node);
  for (Node* child : node.children()) CollectVisible(*child, nodes);
}

std::string LabelOf(Node& control) {
  std::vector<Node*> nodes;
  CollectVisible(control, nodes);
  for (Node* node : nodes) {
    if (auto* text = dynamic_cast<engine::Text*>(node); text != nullptr && text->characterCount() > 0) {
      std::string label = text->plainText();
      if (const auto newline = label.find('\n'); newline != std::string::npos) label.resize(newline);
      return label;
    }
  }
  return "";
}

std::string NameOf(const Node& control) {
  for (const Node* node = &control; node != nullptr; node = node->parent()) {
    if (!node->name().empty()) return node->name();
  }
  return "?";
}

// Every screen that is built, by its root node.
std::map<const Node*, const UICtrl*> ScreenRoots() {
  std::map<const Node*, const UICtrl*> roots;
  for (int id = 1; ToString(static_cast<UIDefines>(id)) != ToString(UIDefines::None); ++id) {
    const UICtrl* ctrl = UIManager::Instance().GetUI(static_cast<UIDefines>(id));
    if (ctrl != nullptr && ctrl->IsAssetInit()) roots.emplace(&ctrl->gameObject(), ctrl);
  }
  return roots;
}

// The screen that the player faces: the newest full screen or panel, or a notice that dims what lies below; the main
// screen or the menu when there is none.
const UICtrl* Topmost(const std::map<const Node*, const UICtrl*>& roots) {
  const UICtrl* topmost = nullptr;
  const auto rank = [](const UICtrl& ctrl) {
    const LayerType layer = ctrl.uiLink()->layerType();
    if (layer == LayerType::Cloud || (layer == LayerType::Top && !ctrl.uiLink()->blackBg())) return std::pair(-1, 0);
    return std::pair(layer == LayerType::Root ? 0 : layer == LayerType::Top ? 2 : 1, ctrl.showPriority());
  };
  for (const auto& [root, ctrl] : roots) {
    if (!ctrl->IsShow() || ctrl->parentCtrl() != nullptr) continue;
    if (rank(*ctrl).first >= 0 && (topmost == nullptr || rank(*ctrl) > rank(*topmost))) topmost = ctrl;
  }
  return topmost;
}

// The nearest screen or tab that the node is part of.
const UICtrl* ScreenOf(const Node& control, const std::map<const Node*, const UICtrl*>& roots) {
  for (const Node* node = &control; node != nullptr; node = node->parent()) {
    if (const auto found = roots.find(node); found != roots.end()) return found->second;
  }
  return nullptr;  // A dropdown's list, for one.
}

// Notices, toasts and the lists of dropdowns lie above every screen and panel.
bool IsAboveTheScreens(const UICtrl* screen) {
  if (screen == nullptr) return true;
  while (screen->parentCtrl() != nullptr) screen = screen->parentCtrl();
  const LayerType layer = screen->uiLink()->layerType();
  return layer == LayerType::Top || layer == LayerType::Cloud;
}

std::string NameOfScreen(const UICtrl* screen) {
  return screen != nullptr ? std::string(ToString(screen->uiDefine())) : "no screen";
}

bool Closes(const RandomTapper::Control& control) {
  const std::string name = control.node->name();
  return name == "btnpClose" || name == "btnpClose2" || name == "btnp关闭" || control.label == "返回";
}

bool IsOnCanvas(Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x < engine::Screen::kWidth && point.y < engine::Screen::kHeight;
}

// Quitting cannot be undone inside one process.
bool Quits(const Node& control, std::string_view label) {
  return control.name() == "btnpQuit" || label.find("退出游戏") != std::string_view::npos;
}

// A guide step closed by its cross, or left for another screen, finds no target for its next step and logs that
// as an error; that is the guide's own way of going on without the player, not a fault. The guide tests follow
// every guide's road by taps, where these lines do fail.
bool IsGuideLeftByThePlayer(std::string_view line) {
  return line.starts_with("[ForceGuideRoutine] WaitTarget 超时") ||
         line.starts_with("[ForceGuideRoutine] Show 失败：getTarget 返回 null");
}

}  // namespace

RandomTapper::RandomTapper(TapDriver& driver, std::uint32_t seed, bool printSteps)
    : driver_(driver), seed_(seed), printSteps_(printSteps), rng_(seed) {
  // A leader who dies in the year's advance is succeeded in the sweep after the curtain has opened.
  yearEvents_ = Subscribe<GameTurnEvent>([this](const GameTurnEvent& event) {
    if (event.eventType == GameTurnEvent::EventType::GameTurnEnd) yearUnsettled_ = true;
    if (event.eventType == GameTurnEvent::EventType::CloudEndExpend && yearUnsettled_) {
      yearUnsettled_ = false;
      yearJustSettled_ = true;
    }
  });
  // Outside links would open a browser.
  SceneValues& values = SceneValues::Current();
  values.privacyPolicyUrl.clear();
  values.surveyUrl.clear();
  values.bugReportUrl.clear();
  values.chatGroupUrls.clear();
}

const char* RandomTapper::CurrentStep() { return currentStep.data(); }

void RandomTapper::OnErrorLog(std::string_view line) {
  if (!IsGuideLeftByThePlayer(line)) errors_.emplace_back(line);
}

bool RandomTapper::Run(int taps, bool continueSavedGame) {
  try {
    driver_.LaunchToSplash();
    driver_.WaitUntil([] { return UIManager::Instance().IsUIShow(UIDefines::MainMenuUI); });
    if (continueSavedGame) {
      driver_.Tap(UIDefines::MainMenuUI, "btnp继续游戏");
      driver_.WaitUntil([] { return LoadManager::Instance().isInGame() && !LoadManager::Instance().isLoading(); }, 60);
    }
    lastYear_ = CurrentTurn();
    for (step_ = 1; step_ <= taps && !failed_; ++step_) {
      NoteScreens();
      std::vector<Control> controls = Reachable();
      if (!WaitForWayOn(controls)) break;
      Act(controls);
      driver_.Step(std::uniform_int_distribution(1, kMaxSettleFrames)(rng_));
      if (!errors_.empty()) Fail(fmt::format("error log: {}", errors_.front()));
      CheckTexts();
      const int year = CurrentTurn();
      if (!yearUnsettled_ && (std::exchange(yearJustSettled_, false) || step_ % kWorldCheckSteps == 0)) {
        CheckWorldRules();
      }
      if (year == lastYear_ + 1) ++yearsPlayed_;
      if (LoadManager::Instance().isInGame()) deepestYear_ = std::max(deepestYear_, year);
      lastYear_ = year;
    }
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  step_ = std::min(step_, taps);
  return !failed_;
}

std::vector<RandomTapper::Control> RandomTapper::Reachable() {
  Node::RebuildLayout();
  const auto roots = ScreenRoots();
  std::vector<Node*> nodes;
  CollectVisible(engine::InterfaceRoot(), nodes);
  std::vector<Control> controls;
  for (Node* node : nodes) {
    if (!node->HandlesPress()) continue;
    if (const auto* selectable = dynamic_cast<engine::Selectable*>(node); selectable && !selectable->interactable())
      continue;
    const Rect rect = node->screenRect();
    if (rect.width <= 0 || rect.height <= 0 || !IsOnCanvas(rect.center())) continue;
    if (engine::Input::PressTargetAt(rect.center()) != node) continue;
    const std::string label = LabelOf(*node);
    if (Quits(*node, label)) continue;
    const UICtrl* screen = ScreenOf(*node, roots);
    controls.push_back({node, screen, fmt::format("{}/{}", NameOfScreen(screen), NameOf(*node)), label});
  }
  return controls;
}

bool RandomTapper::WaitForWayOn(std::vector<Control>& controls) {
  // The screen in front must offer a control of its own, unless a notice above it does.
  const auto offersWayOn = [&controls](const UICtrl* topmost) {
    return std::ranges::any_of(controls, [topmost](const Control& control) {
      return IsAboveTheScreens(control.screen) || topmost == nullptr || control.node->IsInside(topmost->gameObject());
    });
  };
  for (float waited = 0; !offersWayOn(Topmost(ScreenRoots())); waited += kPollSeconds) {
    if (waited >= kWayOnSeconds) {
      Fail(fmt::format("no way on: {} offers nothing to touch for {} s", NameOfScreen(Topmost(ScreenRoots())),
                       kWayOnSeconds));
      return false;
    }
    driver_.Wait(kPollSeconds);
    if (!errors_.empty()) {
      Fail(fmt::format("error log: {}", errors_.front()));
      return false;
    }
    controls = Reachable();
  }
  return true;
}

const RandomTapper::Control& RandomTapper::Pick(const std::vector<Control>& controls) {
  // A list of like rows weighs as one control, and a control touched lately weighs less.
  std::map<std::string, int> alike;
  for (const Control& control : controls) ++alike[control.key];
  std::vector<double> weights;
  for (const Control& control : controls) {
    // A way back is needed again and again, and more the longer the same screens stay.
    if (Closes(control)) {
      weights.push_back(1 + static_cast<double>(stepsOnTheseScreens_) / kStepsToLeaveScreens);
      continue;
    }
    const double touches = recentTouches_[control.key + control.label];
    double weight = 1;
    if (control.key == kNextYear) weight = kNextYearWeight;
    if (std::ranges::count(kOnToTheNextYear, control.label) > 0) weight = kOnToTheNextYearWeight;
    if (control.label == kToTheMenu) weight = kToTheMenuWeight;
    weights.push_back(weight / ((1 + touches) * (1 + touches) * alike[control.key]));
  }
  return controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(rng_)];
}

void RandomTapper::Act(const std::vector<Control>& controls) {
  for (auto& [key, touches] : recentTouches_) touches *= kTouchFade;
  std::string screens = ShownScreens();
  stepsOnTheseScreens_ = screens == lastScreens_ ? stepsOnTheseScreens_ + 1 : 0;
  lastScreens_ = std::move(screens);
  const int roll = std::uniform_int_distribution(0, 99)(rng_);
  const auto uniform = [this](float low, float high) { return std::uniform_real_distribution(low, high)(rng_); };
  const Vec2 anywhere{uniform(0, engine::Screen::kWidth), uniform(0, engine::Screen::kHeight)};

  Kind kind = Kind::Tap;
  const Control* control = nullptr;
  Vec2 from = anywhere;
  Vec2 to;
  std::string action;
  if (roll < kBackPercent) {
    kind = Kind::Back;
    action = "back key";
  } else if (roll < kBackPercent + kDragPercent) {
    // Along a list when there is one, else across the map.
    kind = Kind::Drag;
    std::vector<Node*> nodes;
    CollectVisible(engine::InterfaceRoot(), nodes);
    std::erase_if(nodes, [](const Node* node) {
      return dynamic_cast<const engine::ScrollArea*>(node) == nullptr || !IsOnCanvas(node->screenRect().center());
    });
    if (!nodes.empty()) {
      const Rect area = nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(rng_)]->screenRect();
      from = {uniform(area.x, area.xMax()), uniform(area.y, area.yMax())};
    }
    to = {from.x + uniform(-400, 400), from.y + uniform(-700, 700)};
    action = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y);
  } else if (roll < kBackPercent + kDragPercent + kMapTapPercent && LoadManager::Instance().isInGame()) {
    kind = Kind::MapTap;
    action = fmt::format("tap at ({:.0f}, {:.0f})", from.x, from.y);
  } else {
    control = &Pick(controls);
    if (!Closes(*control)) recentTouches_[control->key + control->label] += 1;
    kind = dynamic_cast<engine::InputField*>(control->node) != nullptr ? Kind::Type
           : roll >= 100 - kHoldPercent                                ? Kind::Hold
                                                                       : Kind::Tap;
    constexpr std::array kVerbs{"tap", "hold", "", "type into", "", ""};
    action = fmt::format("{} {} '{}'", kVerbs[static_cast<int>(kind)], control->key, control->label);
  }
  const char* typed = kTypedTexts[std::uniform_int_distribution<std::size_t>(0, kTypedTexts.size() - 1)(rng_)];
  if (kind == Kind::Type) action += fmt::format(" with '{}'", typed);

  const std::string line = fmt::format("step {} [{}] {}", step_, ShownScreens(), action);
  *fmt::format_to_n(currentStep.data(), currentStep.size() - 1, "seed {} {}", seed_, line).out = '\0';
  if (printSteps_) fmt::print("{}\n", line);
  trace_.push_back(line);
  if (trace_.size() > kTraceSteps) trace_.pop_front();

  switch (kind) {
    case Kind::Tap:
      return driver_.Tap(*control->node);
    case Kind::Hold:
      return driver_.TapAt(control->node->screenRect().center(), kHoldSeconds);
    case Kind::Type:
      return driver_.Type(*control->node, typed);
    case Kind::Drag:
      return driver_.Drag(from, to);
    case Kind::Back:
      return driver_.Press(engine::KeyCode::Escape);
    case Kind::MapTap:
      return driver_.TapAt(from);
  }
}

void RandomTapper::NoteScreens() {
  for (const auto& [root, screen] : ScreenRoots()) {
    if (screen->IsShow()) screensReached_.insert(NameOfScreen(screen));
  }
}

std::string RandomTapper::ShownScreens() const {
  std::vector<std::string> shown;
  for (const auto& [root, screen] : ScreenRoots()) {
    if (screen->IsShow()) shown.push_back(NameOfScreen(screen));
  }
  std::ranges::sort(shown);
  return fmt::format("{}", fmt::join(shown, " "));
}

void RandomTapper::CheckTexts() {
  for (const std::string& text : driver_.VisibleTexts()) {
    if (HasLeftoverPlaceholder(text)) return Fail(fmt::format("a text with a leftover placeholder: {}", text));
  }
}

void RandomTapper::CheckWorldRules() {
  const LoadManager& loads = LoadManager::Instance();
  if (!loads.isInGame() || loads.isLoading()) return;
  // Once the clan has ended, the game only waits for the player to go back to the menu.
  const Family* clan = FamilyManager::Instance().myFamily();
  if (clan == nullptr || clan->IsDestroyed()) return;
  const std::vector<std::string> problems = CheckWorld();
  if (!problems.empty()) Fail(fmt::format("a broken rule: {}", fmt::join(problems, "; ")));
}

void RandomTapper::Fail(std::string_view fault) {
  if (failed_) return;
  failed_ = true;
  std::fputs(fmt::format("tapper fault: seed {} step {}: {}\n", seed_, step_, fault).c_str(), stderr);
  std::fputs(fmt::format("open screens: {}\n", ShownScreens()).c_str(), stderr);
  std::fputs("last steps:\n", stderr);
  for (const std::string& line : trace_) std::fputs(fmt::format("  {}\n", line).c_str(), stderr);
  std::fputs(fmt::format("on screen: {}\n", fmt::join(driver_.VisibleTexts(), " | ")).c_str(), stderr);
}

}  // namespace qelmara
