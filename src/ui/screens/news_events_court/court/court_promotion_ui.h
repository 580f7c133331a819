#pragma once

#include <optional>
#include <string>

#include "base/ids.h"
#include "engine/tween/tween.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct CourtPromotionUIParam {
  RoleId roleId = 0;
};

// One official: office, merit towards the next rank, the task at hand and the three donations that hurry it.
class CourtPromotionUI : public UIScreen<CourtPromotionUI> {
 public:
  static constexpr float FlatterFadeIn = 0.25f;
  static constexpr float FlatterHold = 1.2f;
  static constexpr float FlatterFadeOut = 0.35f;

 private:
  // Closes the screen when the official or the office is gone.
  void RefreshContent();

  void OnInit() override;
  void OnShow() override;
  void OnClose() override { KillFlatterTween(); }

  void OnDonateClick(int donateId);
  void PlayFlatter(const std::string& text);
  void KillFlatterTween();
  RoleId roleId() const;

  std::optional<engine::Tween> _flatterSequence;
};

}  // namespace qelmara
