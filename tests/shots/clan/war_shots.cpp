/*
 * Sets the first NPC family at war with the player's clan, 60 troops against 100, then captures
 * the main screen and what its 战争 button brings up.
 */
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "shots/shot.h"
#include "support/ui/playing_world.h"
#include "ui/screens/main/main_ui.h"

namespace qelmara {

SHOT(MainUI_War) {
  const PlayingWorld world(ui);
  // Taking front() requires the world to hold at least one NPC family.
  Family* invader = FamilyManager::Instance().GetNpcFamilies().front();
  FamilyWarProtocol::StartSystemWar(invader->familyId(), FamilyWarDefines::WarType_邻族犯境);
  FamilyArmyHelper::SetTroopCount(invader, 60);
  FamilyArmyHelper::SetTroopCount(&world.clan(), 100);
  ui.Save("MainUI_War");
  ui.Tap(UIDefines::MainUI, "btnp战争");
  ui.Save("NotifyUI_WarReport");
}

}  // namespace qelmara
