/*
 * Shoots three pages of the summary screen, each in a new world of its own and chosen by the id
 * passed at opening.
 */
#include "shots/shot.h"
#include "support/new_world.h"
#include "ui/screens/estate_economy/summary/summary_main_ui.h"

namespace qelmara {

SHOT(SummaryMainUI) {
  StartNewWorld();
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
  // The sort button is pressed first, so the picture shows its effect.
  ui.Tap(UIDefines::SummaryHistoricScenicUI, "btnp名胜等级排序");
  ui.Save("SummaryHistoricScenicUI");
}

}  // namespace qelmara
