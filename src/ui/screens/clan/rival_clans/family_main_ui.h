#pragma once

#include <cstdint>
#include <vector>

#include "base/ids.h"
#include "config/enums/scheme_line.h"
#include "gameplay/families/family.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct FamilyChronicleBoxView;

// Another clan's screen; the opener names the clan.
struct FamilyMainUIParam {
  std::int64_t familyId = 0;
};

// One rival clan as the player sees it, and the door to every dealing with it.
class FamilyMainUI : public UIScreen<FamilyMainUI> {
 public:
  // Other screens and the clan's dialogues keep this screen current; a closed one stays as it is.
  void RefreshDisplay();

  // The colour of a value by its tier, hostile tiers like friendly ones.
  static const char* TierColor(const int* tier);

 private:
  // The bars of grace, which runs from -100 to 100: first the hostile half, then the friendly one.
  static float NegativeGraceFill(int grace);
  static float PositiveGraceFill(int grace);
  // The share of the cost saved, 0 when there is nothing to save for.
  static float AspirationProgress(int reserve, int cost);
  void OnAffairClick();
  void OnBefriendClick();
  void OnProbeClick();
  void OnDecadenceClick();
  void OnHarmonyClick();

  void OnInit() override;
  void OnShow() override;
  void RefreshContent();
  void RefreshEnvoy(Family& clan);
  void RefreshLandGate();
  void RefreshAspiration(Family& clan);
  void RenderChronicleBox(FamilyChronicleBoxView& box, int index);

  bool RequireLandNearby() const;
  void OnLeaderClick();
  void OnHeirClick();
  void OnGraceClick();
  void OnInfiltrationClick();
  void OnGraceSchemeClick() { OnSchemeClick(cfg::SchemeLine::交好); }
  void OnIntrigueSchemeClick() { OnSchemeClick(cfg::SchemeLine::阴谋); }
  void OnSchemeClick(cfg::SchemeLine line);
  void OnTreasuryClick();
  void OnWarClick();
  void OnMarryClick();
  void OnProposeTargetSelected(RoleId targetRoleId);
  void OnClansmanClick();
  void OnIndustryClick();
  void OnAspirationIntroClick();
  void OnEnvoyClick();
  void OnEnvoyRoleSelected(RoleId roleId);
  void FinishEnvoyStation(RoleId roleId);
  void OnEnvoyRevokeClick();
  void OnEnvoyGraceStrategyClick() { OnEnvoyStrategyClick(true); }
  void OnEnvoyInfiltrationStrategyClick() { OnEnvoyStrategyClick(false); }
  void OnEnvoyStrategyClick(bool grace);
  void OnEnvoyYuanbaoGraceClick() { OnEnvoyYuanbaoClick(true); }
  void OnEnvoyYuanbaoInfiltrationClick() { OnEnvoyYuanbaoClick(false); }
  void OnEnvoyYuanbaoClick(bool grace);

  FamilyId familyId_ = 0;
  bool hasNpc_ = false;
  // How many lines the list showed at the last refresh. The lines themselves are read from the clan as they
  // scroll into view: an annexation frees them while this screen may still be open.
  int chronicleCount_ = 0;
};

}  // namespace qelmara
