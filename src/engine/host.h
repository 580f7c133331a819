#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/assets/bitmap.h"

namespace qelmara::engine {

// The window and its frame loop. One exists at a time, and nodes live no longer than it does.
class Host {
 public:
  struct Options {
    std::string title;
    bool offscreen = false;  // Draws into memory and needs no display.
    float scale = 0;         // Window pixels for each canvas pixel; 0 fits the window to the desktop.
  };

  explicit Host(const Options& options);
  ~Host();
  static Host& Current();
  static bool HasDisplay();

  // Steps the frame clock, at most 60 times a second, until the window closes. Returns the exit code.
  int Run();
  void Quit(int exitCode = 0);

  // Draws now whatever has changed. Run() does this by itself; it is for those who step the clock by hand.
  void Render();
  // The canvas as the window shows it.
  Bitmap Capture();

  Signal<bool> onFocusChanged;
  Signal<bool> onPauseChanged;
  Signal<> onQuit;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

std::string ClipboardText();
void SetClipboardText(std::string_view text);
// Opens an http or https address in the browser. Anything else is refused.
bool OpenUrl(std::string_view url);

}  // namespace qelmara::engine
