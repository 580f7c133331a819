#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct GenerationNameEditUIParam {
  // Anything but ten characters starts from a random set.
  std::vector<std::string> chars;
  std::function<void(const std::vector<std::string>&)> onConfirm;
};

// Edits one set of ten generation characters, a character at a time. Closing it without confirming changes nothing.
class GenerationNameEditUI : public UIScreen<GenerationNameEditUI> {
 public:
  static constexpr int kCharCount = 10;

 private:
  void OnInit() override;
  void OnShow() override;

  void RefreshBoxes();
  void OnBoxClick(int index);
  void OnRandomSet();
  void OnConfirm();

  std::vector<std::string> draftChars_;
};

}  // namespace qelmara
