#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "gameplay/portraits/avatar_type.h"
#include "messages/role.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace cfg {
struct RoleBloodline;
}

struct RoleHaircutUIParam {
  RoleId roleId = 0;
};

// Restyles one adult: hair, clothes and the ornaments that their bloodlines lend. It edits a copy and writes it back
// only on confirmation, at no cost.
class RoleHaircutUI : public UIScreen<RoleHaircutUI> {
 public:
  enum class BloodlineDecorationType { FrontHorn, Tail, ForeheadOrnament };

  struct BloodlineDecorationOption {
    int avatarIndex = 0;  // 0 for none.
    std::string name;
    const cfg::RoleBloodline* cfg = nullptr;
  };

 private:
  // "空" first, then the bloodlines' ornaments of that layer by their texture.
  static std::vector<BloodlineDecorationOption> GetDecorationOptions(AvatarType avatarType);

  void OnInit() override;
  void OnShow() override;

  void RefreshLabels();
  void RefreshPreview();
  void RefreshDecorations(BloodlineDecorationType type);
  void StepHair(int step);
  void StepCloth(int step);
  void OnDecorationClick(BloodlineDecorationType type, const BloodlineDecorationOption& option);
  void OnConfirm();
  void OnExport();
  int& EditIndex(BloodlineDecorationType type);

  RoleId roleId_ = 0;
  msg::RoleAvatar editAvatar_;
  std::vector<int> hairUnlockList_;
  std::vector<int> clothUnlockList_;
  int hairShowIndex_ = 0;
  int clothShowIndex_ = 0;
  int editFrontHornIndex_ = 0;
  int editTailIndex_ = 0;
  int editForeheadOrnamentIndex_ = 0;
};

}  // namespace qelmara
