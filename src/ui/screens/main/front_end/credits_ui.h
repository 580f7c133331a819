#pragma once

#include <span>
#include <string>

#include "ui/framework/ui_screen.h"

namespace qelmara {

// Those whom the game thanks, two to a line.
class CreditsUI : public UIScreen<CreditsUI> {
 public:
 private:
  static std::string BuildNameText(std::span<const std::string> names);

  void OnInit() override;
  void OnShow() override { RefreshContributorList(); }
  void RefreshContributorList();
};

}  // namespace qelmara
