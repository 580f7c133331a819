/*
 * Shows the current festival with the goods it asks for and has the player acknowledge it. With no
 * current festival the screen closes as soon as it is shown. Once the calendar accepts the
 * acknowledgement, the screen closes and the summary and main screens are refreshed if they exist,
 * since both may show what has just changed.
 */
#include "ui/screens/news_events_court/calendar_demand_ui.h"

#include "config/tables/tb_tb_calendar_festival.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/news_events_court/events/sudden_summary_ui.h"
#include "views/calendar_demand_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(CalendarDemandUI);

void CalendarDemandUI::OnInit() {
  uiView().btnp确定.OnClick([this] { OnConfirmClick(); });
}

void CalendarDemandUI::OnShow() {
  const CalendarHouseholdManager& calendar = CalendarHouseholdManager::Instance();
  const cfg::CalendarFestival* festival = calendar.GetCurrentFestivalConfig();
  if (festival == nullptr) return Close();
  auto& view = uiView();
  view.textptitle.SetText(festival->Name);
  view.textp描述.SetText(festival->Desc);
  const ItemCounts demand = calendar.GetExtraDemandMap(true);
  view.textp需要.SetText(BuildNeedText(demand));
}

std::string CalendarDemandUI::BuildNeedText(const ItemCounts& demand) {
  std::string text = "需要准备";
  bool first = true;
  for (const auto& [itemId, count] : demand) {
    // A skipped count leaves the first flag alone, so no stray space appears: counts of 0, 3 and 2
    // give two entries with one space between them.
    if (count < 1) continue;
    if (!first) text += ' ';
    first = false;
    text += std::to_string(count) + " " + EmojiHelper::GetEmoji(itemId);
  }
  return text;
}

void CalendarDemandUI::OnConfirmClick() {
  // If the acknowledgement is refused, the screen stays open with no sound and no refresh.
  if (!CalendarHouseholdManager::Instance().TryAcknowledge()) return;
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY);
  Close();
  UIManager& screens = UIManager::Instance();
  if (SuddenSummaryUI* summary = screens.GetUI<SuddenSummaryUI>()) summary->RefreshDisplay();
  if (MainUI* main = screens.GetUI<MainUI>()) main->RefreshHouseholdShortageHint();
}

}  // namespace qelmara
