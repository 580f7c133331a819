/*
 * Taps through the popups that follow a year's clouds, choosing each answer by the screen that is
 * shown. PlayOutAfterCloudsUntil is the loop: it waits for loading screens, answers one of them
 * and asks done() again. PlayOutAfterClouds runs it until the main screen's popup sequence is
 * over, then closes the news if it is open.
 */
#include "support/ui/after_clouds.h"

#include "ui/screens/main/main_ui.h"
#include "ui/screens/news_events_court/calendar_demand_ui.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "ui/screens/news_events_court/events/sudden_summary_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"
#include "views/settlement_sudden_box_view.h"
#include "views/sudden_event_btn_box_view.h"
#include "views/sudden_event_ui_view.h"
#include "views/sudden_summary_ui_view.h"

namespace qelmara {

void PlayOutAfterCloudsUntil(TapDriver& ui, const std::function<bool()>& done) {
  UIManager& screens = UIManager::Instance();
  // The limit counts passes, not taps, as a roll takes three taps in one pass. The loop can run
  // out with done() still false, and it reports nothing then.
  for (int tap = 0; tap < 80 && !done(); ++tap) {
    ui.WaitUntil([&screens] { return !screens.HasLoadingRootUiExcept({}); });
    // When several of these screens are shown at once, the first in this order is answered: a roll
    // before its event, and the summary last.
    if (ui.IsShown<GameTaskRollUI>()) {
      ui.Tap(UIDefines::GameTaskRollUI, "btnp拉杆朝上");
      ui.Tap(UIDefines::GameTaskRollUI, "btnp跳过");
      ui.Tap(UIDefines::GameTaskRollUI, "btnp确认");
    } else if (ui.IsShown<SuddenEventUI>()) {
      ui.Tap(screens.GetUI<SuddenEventUI>()->uiView().goSuddenEventBtnBox1[0].btnp按钮);
    } else if (ui.IsShown<CalendarDemandUI>()) {
      ui.Tap(UIDefines::CalendarDemandUI, "btnp确定");
    } else if (ui.IsShown<SuddenSummaryUI>()) {
      // Several matters wait: take them from the top, the festival first.
      ui.Tap(screens.GetUI<SuddenSummaryUI>()->uiView().goSettlementSuddenBox[0].btnp点击);
    } else {
      ui.Step();
    }
  }
}

void PlayOutAfterClouds(TapDriver& ui) {
  UIManager& screens = UIManager::Instance();
  // The main screen must exist, as the lookup is dereferenced on every call.
  const auto running = [&screens] { return screens.GetUI<MainUI>()->IsPostCloudPopupSequenceRunning(); };
  PlayOutAfterCloudsUntil(ui, [&running] { return !running(); });
  // The year's news may open once its matters are settled.
  ui.WaitUntil([&running] { return !running(); });
  // A screen asked for may still be loading its layout.
  ui.WaitUntil([&screens] { return !screens.HasLoadingRootUiExcept({}); });
  if (ui.IsShown<JoyfulNewsMainUI>()) ui.Tap(UIDefines::JoyfulNewsMainUI, "btnpClose");
}

}  // namespace qelmara
