#pragma once

#include "engine/widgets/button.h"

namespace qelmara {

// The game's button: a label, a selected look, and optionally a long press or a click that also goes through it.
class ButtonPro : public engine::Button {
 public:
  using Button::Button;

  void SetSelected(bool selected) { Set("selected", selected); }
  void SetText(std::string_view text);
  // The callback runs on release after longPressDelay. A hold past confirmDelay is no longer a click.
  void AddLongPressListener(Action callback, float longPressDelay = 1, float confirmDelay = 0.5f);

  float pressedTime() const { return pressedTime_; }

  void OnPointerDown(engine::PointerEvent& event) override;
  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;
  void OnUpdate() override;

 private:
  void SetPressed(bool pressed);

  bool enableLongPress_ = false;
  float longPressConfirmDelay_ = 0;
  float longPressDelay_ = 0;
  Action onLongPressing_;
  bool isPressed_ = false;
  float pressedTime_ = 0;
  bool isLongPressing_ = false;
  bool isLongPressComplete_ = false;
};

}  // namespace qelmara
