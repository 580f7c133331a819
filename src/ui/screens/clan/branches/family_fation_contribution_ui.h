#pragma once

#include <vector>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct FamilyFationContributionUIParam {
  int factionId = 0;
};

// Where one branch's authority comes from: its share of the clan's, and the members who hold it, strongest first.
class FamilyFationContributionUI : public UIScreen<FamilyFationContributionUI> {
 public:
  struct Entry {
    qelmara::RoleId RoleId = 0;
    int Weight = 0;
  };

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  void OnInit() override;
  void OnShow() override;
  void RefreshContent();

  std::vector<Entry> entries_;
  int factionId_ = 0;
};

}  // namespace qelmara
