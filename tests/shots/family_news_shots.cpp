#include "gameplay/families/family.h"
#include "shots/shot.h"
#include "support/new_world.h"
#include "support/test_family_news.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"

namespace qelmara {

SHOT(JoyfulNewsMainUI) {
  AddFamilyNews(StartNewWorld());
  ui.Open<JoyfulNewsMainUI>();
}

SHOT(JoyfulNewsMainUIFew) {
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

}  // namespace qelmara
