/*
 * Sets up pictures of the pages on which the player deals with another clan, from a visit to a
 * battle. Every shot but the first gets its clan from Neighbour, which starts a fresh world, so
 * nothing carries over from one shot to the next. A shot then bends the clan's state to what it
 * wants to show, opens the page by the clan's id, and where several stages matter saves a picture
 * between taps.
 */
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/rival_clans/development/npc_clan_build_actions.h"
#include "gameplay/rival_clans/diplomacy/family_envoy_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "gameplay/rival_clans/family_chronicle_utils.h"
#include "gameplay/rival_clans/family_vassal_helper.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/test_schemes.h"
#include "support/ui/playing_world.h"
#include "support/worlds/new_world.h"
#include "ui/screens/clan/rival_clans/family_atmosphere_ui.h"
#include "ui/screens/clan/rival_clans/family_grace_interact_ui.h"
#include "ui/screens/clan/rival_clans/family_infiltration_interact_ui.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/clan/rival_clans/family_treasury_ui.h"
#include "ui/screens/clan/war/battle_ui.h"
#include "ui/screens/clan/war/family_war_ui.h"

namespace qelmara {
namespace {

// A neighbour some years into the game, friendly enough to deal with.
FamilyId Neighbour(ShotDriver& ui) {
  // Grace and infiltration are set after the three years have passed, so the yearly turns cannot
  // move them and callers start from 45 and 30. The id is returned, and callers that need the clan
  // itself look it up again.
  StartNewWorld();
  Family& rival = TouchNearestRival();
  PassYears(3);
  rival.Npc()->SetGrace(45);
  rival.Npc()->SetInfiltration(30);
  ui.Wait(3);  // Until the tips of the purchases have gone.
  return rival.familyId();
}

}  // namespace

// A clan beyond the player's borders refuses a visit, and the refusal's tip shows above the page.
SHOT(FamilyMainUI_FarClanTip) {
  StartNewWorld();
  FamilyId far = 0;
  // The first clan that fails the nearness check will do.
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    if (!FamilyClanLandGate::IsLandNearbyToMyFamily(clan->familyId())) {
      far = clan->familyId();
      break;
    }
  }
  ui.Open<FamilyMainUI>({.familyId = far});
  ui.TapText("登门结交");
  ui.Save("FamilyMainUI_FarClanTip", 0.2f);
}

// With an envoy stationed there and a few lines in its chronicle.
SHOT(FamilyMainUI) {
  const FamilyId id = Neighbour(ui);
  Family& rival = *FamilyManager::Instance().GetNpcFamily(id);
  Family& mine = *FamilyManager::Instance().myFamily();
  mine.SetFamilyLevelId(3);
  RoleBasic& envoy = AddClanMember(mine, {.age = 34});
  *envoy.MainInfo().mutable_avatar() = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  envoy.BaseProperty().set_rites(14);
  DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_使者, envoy.id());
  FamilyEnvoyProtocol::Station(id, envoy.id());
  // The last argument is what the vassal shot below calls lost: 0 for the defence that was won, 2
  // for the attack that failed.
  FamilyChronicleUtils::PushBorderWarEntry(&rival, FamilyWarDefines::BorderWarChronicle_防守胜, mine.fullName(), 0);
  FamilyChronicleUtils::PushBorderWarEntry(&rival, FamilyWarDefines::BorderWarChronicle_进攻败, mine.fullName(), 2);
  ui.Open<FamilyMainUI>({.familyId = id});
}

// A clan that feasted three years running, told in other words each year.
SHOT(FamilyMainUI_Feasts) {
  const FamilyId id = Neighbour(ui);
  Family& rival = *FamilyManager::Instance().GetNpcFamily(id);
  // The turn is set before each entry, so that three entries of the same behaviour fall in
  // different years. The page then opens with the world at turn 100.
  for (const int year : {98, 99, 100}) {
    GameTurnManager::Instance().SetTurn(year);
    FamilyChronicleUtils::PushClanDevEntry(&rival, {.Behavior = cfg::FamilyBehavior::铺张浪费}, true);
  }
  ui.Open<FamilyMainUI>({.familyId = id});
}

// A clan that bears a grudge: its bar of ill will fills red.
SHOT(FamilyMainUI_Grudge) {
  const FamilyId id = Neighbour(ui);
  // Neighbour leaves grace at 45, so -60 takes it to -15, below zero; a change of -30 would still
  // leave goodwill.
  FamilyProtocol::ModifyGrace(id, -60);
  ui.Open<FamilyMainUI>({.familyId = id});
}

// A vassal with a long chronicle, scrolled down to its oldest lines.
SHOT(FamilyMainUI_Vassal) {
  const FamilyId id = Neighbour(ui);
  Family& rival = *FamilyManager::Instance().GetNpcFamily(id);
  FamilyVassalHelper::MakePlayerVassal(&rival);
  // The loss differs from entry to entry, 1 to 12, so the lines can be told apart and the scrolled
  // picture shows which end of the list it reached.
  for (int lost = 1; lost <= 12; ++lost) {
    FamilyChronicleUtils::PushBorderWarEntry(&rival, FamilyWarDefines::BorderWarChronicle_防守败, "欧阳家", lost);
  }
  ui.Open<FamilyMainUI>({.familyId = id});
  ui.Save("FamilyMainUI_Vassal");
  // The wheel turns at the list's own place on the screen, so that the list receives it and not
  // another part of the page.
  ui.Wheel(ui.Find(UIDefines::FamilyMainUI, "sv编年史").screenPosition(), -20);
  ui.Save("FamilyMainUI_Vassal_Scrolled");
}

// The argument is worked out before Open runs, so the world is built and its tips have gone by the
// time the page appears. The next shots rely on the same order.
SHOT(FamilyGraceInteractUI) { ui.Open<FamilyGraceInteractUI>({.familyId = Neighbour(ui)}); }

SHOT(FamilyInfiltrationInteractUI) { ui.Open<FamilyInfiltrationInteractUI>({.familyId = Neighbour(ui)}); }

SHOT(FamilyDecadenceInteractUI) { ui.Open<FamilyDecadenceInteractUI>({.familyId = Neighbour(ui)}); }

SHOT(FamilyHarmonyInteractUI) { ui.Open<FamilyHarmonyInteractUI>({.familyId = Neighbour(ui)}); }

SHOT(FamilyTreasuryUI) {
  ui.Open<FamilyTreasuryUI>({.familyId = Neighbour(ui)});
  ui.Tap(UIDefines::FamilyTreasuryUI, "btnp兑换", 0);
}

SHOT(FamilyWarUI) {
  const FamilyId id = Neighbour(ui);
  // A ground for war is granted but no war declared, so the page shows the clan before any
  // fighting.
  FamilyWarProtocol::TryGrantCasusBelli(id, 1);
  ui.Open<FamilyWarUI>({.familyId = id});
}

SHOT(BattleUI) {
  const FamilyId id = Neighbour(ui);
  // Each call builds on the one before: the ground for war, the declaration with the same value 1,
  // then the battle.
  FamilyWarProtocol::TryGrantCasusBelli(id, 1);
  FamilyWarProtocol::TryDeclareWar(id, 1);
  FamilyWarProtocol::OpenWarBattle(id);
  ui.Wait(0.6f);
  ui.Save("BattleUI");
  ui.Tap(UIDefines::BattleUI, "btnp战斗开始");
  // The start button asks for confirmation, and the fight begins once that is given.
  ui.TapText("确定");
  ui.Wait(0.25f);
  ui.Save("BattleUI_fighting", 0);
  // Skipping brings the result at once, so the last picture does not depend on how long the fight
  // would run.
  ui.Tap(UIDefines::BattleUI, "btnp战斗跳过");
  ui.Save("BattleUI_finished");
}

}  // namespace qelmara
