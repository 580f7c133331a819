#pragma once

#include <functional>
#include <string>

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct GenerationNameEditConfirmUIParam {
  std::string currentChar;
  std::function<void(const std::string&)> onConfirm;
};

// Asks for the one Chinese character that takes the place of another.
class GenerationNameEditConfirmUI : public UIScreen<GenerationNameEditConfirmUI> {
 public:
 private:
  // Keeps the first Chinese character, telling the player what else went.
  static std::string Sanitize(std::string_view text);

  void OnInit() override;
  void OnShow() override;
};

}  // namespace qelmara
