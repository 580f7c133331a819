#pragma once

#include "engine/input/input.h"

namespace qelmara {

// Plays the sound of any control whose layout gives it a `clickSoundPath`, with its `triggerMode` and `volumeScale`.
class UIClickSound {
 public:
  static void Install();

 private:
  static void OnPressStep(const engine::Node& node, engine::PressStep step);
};

}  // namespace qelmara
