#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "engine/host.h"
#include "engine/input/input.h"
#include "ui/framework/ui_manager.h"

namespace qelmara {

// Plays the game as a finger does, in a window that needs no display unless asked for a real one. Frames are stepped,
// never waited for.
// A widget that is hidden, covered or off screen cannot be tapped: the driver throws and says why.
class TapDriver {
 public:
  // The window shows the canvas at half size unless told another scale.
  explicit TapDriver(bool offscreen = true, float windowScale = 0.5f);

  // Starts the real game, with its tables and managers, past consent and login and up to the splash.
  void LaunchToSplash();
  // The same, with no screen open.
  void Launch();

  void Step(int frames = 1);
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition, float limitSeconds = 30);

  // Shows a screen and steps until it is built.
  template <typename T>
  T& Open() {
    UIManager::Instance().Show<T>();
    return Loaded<T>();
  }
  template <typename T>
  T& Open(const typename ScreenTraits<T>::Param& param) {
    UIManager::Instance().Show<T>(param);
    return Loaded<T>();
  }
  template <typename T>
  bool IsShown() const {
    return UIManager::Instance().IsUIShow<T>();
  }

  // The visible widget with this key; in a list, the nth from the top.
  engine::Node& Find(UIDefines screen, std::string_view key, int nth = 0);
  // The topmost visible text that contains the words, tags left aside; one that equals them is preferred.
  engine::Node* FindText(std::string_view words);
  bool Sees(std::string_view words) { return FindText(words) != nullptr; }
  // Steps until the tip that holds the words has risen and come to rest: the box it rests in, or none if it did not
  // within the frames.
  std::optional<Rect> RestingTip(std::string_view words, int frames = 400);
  std::vector<std::string> VisibleTexts();
  // Each shown text whose smallest character is under the size in canvas pixels, with that size.
  std::vector<std::pair<std::string, float>> TextsSmallerThan(float pixels);
  // Each shown label of a few characters, written on one line, that its width breaks onto more: a sign of a box that
  // has grown too small for its text.
  std::vector<std::string> BrokenLabels();

  // Each scrolls the widget into view first, and steps until any screen that it opens is built.
  void Tap(engine::Node& widget);
  void Tap(UIDefines screen, std::string_view key, int nth = 0) { Tap(Find(screen, key, nth)); }
  void TapText(std::string_view words);
  void TapAt(Vec2 screenPoint, float holdSeconds = 0);
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void Wheel(Vec2 screenPoint, float steps);
  void Press(engine::KeyCode key);
  // Taps the field, empties it, and commits the text as an input method does.
  void Type(engine::Node& field, std::string_view text);

  engine::Host& host() { return host_; }

 private:
  template <typename T>
  T& Loaded() {
    Settle();
    RequireBuilt(ScreenTraits<T>::kId);
    return *UIManager::Instance().GetUI<T>();
  }
  void Settle();
  static void RequireBuilt(UIDefines screen);

  engine::Host host_;
  Subscription updateScreens_;
};

}  // namespace qelmara
