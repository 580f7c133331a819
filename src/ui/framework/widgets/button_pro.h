#pragma once

#include "engine/widgets/button.h"

namespace qelmara {

// The game's button: a label, a selected look, and optionally a click that also goes through it.
class ButtonPro : public engine::Button {
 public:
  using Button::Button;

  void SetSelected(bool selected) { Set("selected", selected); }
  void SetText(std::string_view text);

  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace qelmara
