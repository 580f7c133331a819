/*
 * Takes pictures of three pages of the one summary screen, the families, the markets and the
 * historic sites, with uiDefines choosing the page that opens.
 */
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "shots/shot.h"
#include "support/worlds/new_world.h"
#include "ui/screens/estate_economy/summary/summary_main_ui.h"

namespace qelmara {

// Clans that bear a grudge and clans that are friends, among the indifferent.
SHOT(SummaryMainUI) {
  StartNewWorld();
  int turn = 0;
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    constexpr int kGrace[] = {0, 40, -20, -50};
    // The four values go round in turn: the first clan gets 0, the next 40, -20 and -50, and the
    // fifth gets 0 again.
    FamilyProtocol::ModifyGrace(clan->familyId(), kGrace[turn++ % 4]);
  }
  ui.Open<SummaryMainUI>({.uiDefines = UIDefines::SummaryFamilyUI});
}

SHOT(SummaryMarketUI) {
  StartNewWorld();
  ui.Open<SummaryMainUI>({.uiDefines = UIDefines::SummaryMarketUI});
  ui.Save("SummaryMarketUI");
}

SHOT(SummaryHistoricScenicUI) {
  StartNewWorld();
  ui.Open<SummaryMainUI>({.uiDefines = UIDefines::SummaryHistoricScenicUI});
  ui.Tap(UIDefines::SummaryHistoricScenicUI, "btnp名胜等级排序");
  ui.Save("SummaryHistoricScenicUI");
}

}  // namespace qelmara
