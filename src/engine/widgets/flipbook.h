#pragma once

#include "engine/widgets/image.h"

namespace qelmara::engine {

// Frame animation on game time. It starts again each time it becomes active, unless `playOnEnable` is off.
class Flipbook : public Image {
 public:
  using Image::Image;

  void Restart();
  void SetSpeed(float speed) { speed_ = speed; }
  float length() const { return static_cast<float>(GetInt("frameCount")) / GetFloat("frameRate"); }

  void OnEnable() override;
  void OnUpdate() override;

 private:
  float time_ = 0;
  float speed_ = 1;
};

}  // namespace qelmara::engine
