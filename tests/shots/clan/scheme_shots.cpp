#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/rival_clans/diplomacy/grace_befriend_session.h"
#include "gameplay/rival_clans/diplomacy/infiltration_probe_session.h"
#include "gameplay/rival_clans/schemes/family_scheme_annual_refresh_pass.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/family_scheme.h"
#include "shots/shot.h"
#include "support/test_schemes.h"
#include "support/ui/playing_world.h"
#include "support/worlds/new_world.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/clan/schemes/family_grace_scheme_ui.h"
#include "ui/screens/clan/schemes/family_infiltration_scheme_ui.h"
#include "ui/screens/clan/schemes/family_scheme_main_ui.h"
#include "ui/screens/main/main_ui.h"

namespace qelmara {
namespace {

constexpr int kCallOfFriendship = 101;
constexpr int kNibbleAtTheBorder = 201;

// A new world a year on, whose nearest neighbour's land touches the player's.
FamilyId NeighbourWithOffers(ShotDriver& ui) {
  StartNewWorld();
  const FamilyId id = TouchNearestRival().familyId();
  PassYears(1);
  ui.Wait(3);  // the land purchases' tips fade
  return id;
}

// A new world whose nearest neighbour's land touches the player's.
FamilyId TouchingNeighbour(ShotDriver& ui) {
  StartNewWorld();
  const FamilyId id = TouchNearestRival().familyId();
  ui.Wait(3);  // the land purchases' tips fade
  return id;
}

// The key person of the current step is won over, and the treasury can pay.
void DoCurrentStep(cfg::SchemeLine line) {
  FamilySchemeRuntime::TryAcceptStepQuest(line);
  const msg::ActiveScheme& active = *FamilySchemeManager::Instance().GetActive(line);
  for (const msg::SchemeStepProgress& step : active.steps()) {
    if (step.step_order() == active.current_step_order()) RoleProtocol::ModifyBaseFavor(step.key_role_id(), 60);
  }
  ItemManager::Instance().AddItem(1, 5000);
  FamilySchemeRuntime::TryCompleteStep(line);
}

}  // namespace

SHOT(FamilyGraceSchemeUI) { ui.Open<FamilyGraceSchemeUI>({.familyId = NeighbourWithOffers(ui)}); }

// A clan risen to a level whose hard schemes have not been rolled yet.
SHOT(FamilyGraceSchemeUI_Empty) {
  const FamilyId id = NeighbourWithOffers(ui);
  FamilyManager::Instance().GetNpcFamily(id)->SetFamilyLevelId(6);
  ui.Open<FamilyGraceSchemeUI>({.familyId = id});
}

SHOT(FamilyInfiltrationSchemeUI) {
  const FamilyId id = NeighbourWithOffers(ui);
  ui.Open<FamilyInfiltrationSchemeUI>({.familyId = id});
  ui.Save("FamilyInfiltrationSchemeUI");
  // With a scheme under way against a clan, its list is grey and says so.
  FamilySchemeRuntime::TryActivateScheme(201, id);
  ui.Open<FamilyInfiltrationSchemeUI>({.familyId = id});
  ui.TapText("接取");
  ui.Save("FamilyInfiltrationSchemeUI_Busy", 0.2f);
}

// The first step skipped for the clan's goodwill, the second done, the third under way.
SHOT(FamilySchemeMainUI) {
  const FamilyId id = NeighbourWithOffers(ui);
  FamilyProtocol::ModifyGrace(id, 35);
  FamilySchemeRuntime::TryActivateScheme(kCallOfFriendship, id);
  DoCurrentStep(cfg::SchemeLine::交好);
  FamilySchemeRuntime::TryAcceptStepQuest(cfg::SchemeLine::交好);
  ui.Open<FamilySchemeMainUI>({.line = cfg::SchemeLine::交好});
  ui.Save("FamilySchemeMainUI");
  ui.TapText("前来复命");
  ui.Save("FamilySchemeMainUI_Submitted", 0.2f);
}

// A bribe taken before its quest: one of the household speaks, not the clan's leader.
SHOT(DialogUI_SchemeBribe) {
  const FamilyId id = NeighbourWithOffers(ui);
  FamilySchemeRuntime::TryActivateScheme(201, id);
  ui.Open<FamilySchemeMainUI>({.line = cfg::SchemeLine::阴谋});
  ui.Tap(UIDefines::FamilySchemeMainUI, "btnp领取任务");
  ui.Save("DialogUI_SchemeBribe", 0.5f);
}

SHOT(FamilySchemeMainUI_Completed) {
  const FamilyId id = NeighbourWithOffers(ui);
  FamilySchemeRuntime::TryActivateScheme(kCallOfFriendship, id);
  for (int step = 0; step < 3; ++step) DoCurrentStep(cfg::SchemeLine::交好);
  ui.Open<FamilySchemeMainUI>({.line = cfg::SchemeLine::交好});
  ui.Save("FamilySchemeMainUI_Completed");
  ui.TapText("领取奖励");
  ui.Save("FamilySchemeMainUI_Claimed", 0.3f);
}

// A neighbour's grace list, opened from its clan screen.
SHOT(FamilyMainUI_SchemeOffers) {
  const PlayingWorld world(ui);
  Family& rival = TouchNearestRival();
  MapDrawer::DrawFamily(&rival);
  FamilySchemeAnnualRefreshPass::Run();
  ui.Wait(3);  // the land purchases' tips fade
  ui.Open<FamilyMainUI>({.familyId = rival.familyId()});
  ui.Save("FamilyMainUI_SchemeOffers");
  ui.Tap(UIDefines::FamilyMainUI, "btnp交好");
  ui.Save("FamilyMainUI_SchemeOffers_Opened");
  // Taken up, the scheme shows its progress on the main screen.
  // The first offer, the visit, asks nothing of the clan; a match may find no one to wed.
  ui.Tap(UIDefines::FamilyGraceSchemeUI, "btnp接取", 0);
  ui.Tap(UIDefines::FamilySchemeMainUI, "btnp关闭");
  UIManager::Instance().Close<FamilyGraceSchemeUI>();
  UIManager::Instance().Close<FamilyMainUI>();
  ui.Save("MainUI_SchemeRunning");
  // With a plot on the other line too, the two cards stand one above the other.
  FamilySchemeRuntime::TryActivateScheme(kNibbleAtTheBorder, rival.familyId());
  UIManager::Instance().GetUI<MainUI>()->RefreshDisplay();
  ui.Save("MainUI_SchemesRunning");
}

SHOT(DialogUI_ClanQuiz) {
  GraceBefriendSession::TryStart(TouchingNeighbour(ui));
  ui.Save("DialogUI_Riddle_Opening");
  ui.Tap(UIDefines::DialogUI, "btnp下一步");
  ui.Save("DialogUI_Riddle");
}

SHOT(DialogUI_ProbeQuiz) {
  InfiltrationProbeSession::TryStart(TouchingNeighbour(ui));
  ui.Wait(0.5f);
  ui.Tap(UIDefines::DialogUI, "btnp下一步");
}

}  // namespace qelmara
