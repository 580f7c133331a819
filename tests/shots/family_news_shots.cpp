/*
 * Takes pictures of the family's joyful news, its brief page and the crowning page, both filled
 * and empty. Each shot starts a world and adds its news before the screen opens; the empty ones
 * add nothing.
 */
#include "gameplay/families/family.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "shots/shot.h"
#include "support/new_world.h"
#include "support/test_family_news.h"
#include "ui/screens/news_events_court/family_news/joyful_crown_gift_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"

namespace qelmara {

SHOT(JoyfulNewsMainUI) {
  AddFamilyNews(StartNewWorld());
  ui.Open<JoyfulNewsMainUI>();
}

SHOT(JoyfulNewsMainUIFew) {
  // Asks for 2 pieces of news where the shot above takes the helper's default.
  AddFamilyNews(StartNewWorld(), 2);
  ui.Open<JoyfulNewsMainUI>();
}

SHOT(JoyfulNewsBriefUI) {
  StartNewWorld();
  AddBriefLines();
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

SHOT(JoyfulNewsBriefUIEmpty) {
  StartNewWorld();
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

SHOT(JoyfulCrownGiftUI) {
  AddFamilyNews(StartNewWorld(), 3);
  // Unlocked before the page opens, so that it is built with the ceremony available.
  CrownGiftManager::Instance().UnlockCappingCeremony(2);
  auto& crowning = ui.Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp一键安排");
  (void)crowning;
}

SHOT(JoyfulCrownGiftUIResult) {
  AddFamilyNews(StartNewWorld(), 3);
  ui.Open<JoyfulCrownGiftUI>({.selectedIndex = 1});
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp一键安排");
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp开始赐冠");
  // Skips to the end of the animation, so the picture taken after the body shows the result.
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp跳过动画");
}

SHOT(JoyfulCrownGiftUIEmpty) {
  StartNewWorld();
  ui.Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
}

}  // namespace qelmara
