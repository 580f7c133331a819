#include "ui/framework/widgets/button_pro.h"

#include "base/frame_clock.h"
#include "ui/framework/widgets/text_pro.h"
#include "ui/framework/widgets/touch_pass.h"

namespace qelmara {

void ButtonPro::SetText(std::string_view text) { Set("text", TextPro::WithLineBreaks(text)); }

void ButtonPro::AddLongPressListener(Action callback, float longPressDelay, float confirmDelay) {
  enableLongPress_ = true;
  onLongPressing_ = std::move(callback);
  longPressDelay_ = longPressDelay;
  longPressConfirmDelay_ = confirmDelay;
}

void ButtonPro::SetPressed(bool pressed) {
  isPressed_ = pressed;
  pressedTime_ = 0;
  Set("longPressFill", 0);
  SetTicking(pressed);
}

void ButtonPro::OnPointerDown(engine::PointerEvent& event) {
  Button::OnPointerDown(event);
  if (!enableLongPress_ || !interactable()) return;
  isLongPressing_ = isLongPressComplete_ = false;
  SetPressed(true);
}

void ButtonPro::OnUpdate() {
  if (!interactable()) return;
  pressedTime_ += FrameClock::deltaTime();
  if (pressedTime_ < longPressConfirmDelay_) return;
  isLongPressing_ = true;
  isLongPressComplete_ = pressedTime_ >= longPressDelay_;
  // An unfinished press lies between the two delays, so they differ here.
  Set("longPressFill",
      isLongPressComplete_ ? 1 : (pressedTime_ - longPressConfirmDelay_) / (longPressDelay_ - longPressConfirmDelay_));
}

void ButtonPro::OnPointerUp(engine::PointerEvent& event) {
  Button::OnPointerUp(event);
  if (!isPressed_) return;
  if (isLongPressComplete_) Invoke(onLongPressing_);
  SetPressed(false);
}

void ButtonPro::OnPointerClick(engine::PointerEvent& event) {
  if (std::exchange(isLongPressing_, false)) return;
  if (!GetBool("enableTouchPass")) return Click();
  if (engine::Node* beneath = TouchPass::NodeBeneath(*this, event.position)) {
    Click();
    TouchPass::DeliverClick(*beneath, event);
  }
}

}  // namespace qelmara
