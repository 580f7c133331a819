#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/signal.h"
#include "support/ui/tap_driver.h"

namespace qelmara {

// Plays the game from the menu onwards as a restless finger: each step taps, holds or drags one of the controls that a
// tap can reach, or presses the back key, and then lets the frames run. The choice is seeded, and favours controls
// that have not been touched lately, so that play goes deep instead of opening and closing one dialog. No text on
// screen may show a leftover placeholder, and the world keeps the rules that a long game checks.
class RandomTapper {
 public:
  RandomTapper(TapDriver& driver, std::uint32_t seed, bool printSteps = false);

  // Launches the game and plays until the taps are spent or a fault is found. The fault and the last steps go to
  // standard error. The first tap may continue the game saved in the data folder.
  bool Run(int taps, bool continueSavedGame = false);

  // Called with each error line that the log prints.
  void OnErrorLog(std::string_view line);

  // The step under way, for a crash handler to print.
  static const char* CurrentStep();

  const std::set<std::string>& screensReached() const { return screensReached_; }
  int yearsPlayed() const { return yearsPlayed_; }
  int deepestYear() const { return deepestYear_; }
  int stepsRun() const { return step_; }

 public:
  struct Control {
    engine::Node* node;
    const UICtrl* screen;
    std::string key;  // Screen and widget: the rows of a list share one.
    std::string label;
  };

 private:
  enum class Kind { Tap, Hold, Drag, Type, Back, MapTap };

  std::vector<Control> Reachable();
  // Steps until a control can be reached. False when the screen offers none for too long.
  bool WaitForWayOn(std::vector<Control>& controls);
  void Act(const std::vector<Control>& controls);
  const Control& Pick(const std::vector<Control>& controls);
  void NoteScreens();
  void CheckTexts();
  void CheckWorldRules();
  void Fail(std::string_view fault);
  std::string ShownScreens() const;

  TapDriver& driver_;
  std::uint32_t seed_;
  bool printSteps_;
  std::mt19937 rng_;
  int step_ = 0;
  int yearsPlayed_ = 0;
  int deepestYear_ = 0;
  Subscription yearEvents_;
  // From the end of a year until its curtain has opened.
  bool yearUnsettled_ = false;
  bool yearJustSettled_ = false;
  int lastYear_ = 0;
  // How often each control was touched lately; it fades with every step.
  std::map<std::string, double> recentTouches_;
  std::string lastScreens_;
  int stepsOnTheseScreens_ = 0;
  std::set<std::string> screensReached_;
  std::deque<std::string> trace_;
  std::vector<std::string> errors_;
  bool failed_ = false;
};

}  // namespace qelmara
