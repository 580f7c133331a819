/*
 * Lists the sudden events still to be settled, with a pending calendar matter first, and opens the
 * matching dialog for a tapped row. Showing, resuming and the listeners all lead to
 * RefreshContent, which rebuilds the entries, draws them and closes the list once the manager
 * reports no unresolved sudden event. Each row keeps its entry in userData, where the click
 * handler and FindBox read it back.
 */
#include "ui/screens/news_events_court/events/sudden_summary_ui.h"

#include "config/tables/tb_tb_calendar_festival.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/game_event_events.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "views/settlement_sudden_box_view.h"
#include "views/sudden_summary_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(SuddenSummaryUI);

void SuddenSummaryUI::OnInit() {
  uiView().btnpClose.OnClick([this] { OnCloseClick(); });
  Listen<GameEventActivatedEvent>([this](const GameEventActivatedEvent& event) {
    // An activation in another lifecycle adds no row here, so it needs no redraw.
    if (event.lifecycle == msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN) RefreshDisplay();
  });
  Listen<GameEventResolvedEvent>([this](const GameEventResolvedEvent&) { RefreshDisplay(); });
  Listen<CalendarHouseholdChangedEvent>([this](const CalendarHouseholdChangedEvent&) { RefreshDisplay(); });
}

void SuddenSummaryUI::OnShow() { RefreshContent(); }

// A list that closed itself under its last entry's dialog was never resumed; each opening puts the panel back.
void SuddenSummaryUI::OnEnable() { uiView().rtfbg.SetActive(!IsCovered()); }

// An entry's dialog is often shorter than the list, whose title plate then showed above the dialog's own.
void SuddenSummaryUI::OnPause() { uiView().rtfbg.SetActive(false); }

void SuddenSummaryUI::OnResume() {
  uiView().rtfbg.SetActive(true);
  RefreshContent();
}

// The listeners can fire while the list is not showing; the check keeps them from redrawing or
// closing it then.
void SuddenSummaryUI::RefreshDisplay() {
  if (IsShow()) RefreshContent();
}

// Starts from an empty list each time, because entries hold plain instance pointers that should
// not outlast a change in the manager's active events.
void SuddenSummaryUI::RebuildEntries() {
  suddenEntries_.clear();
  if (CalendarHouseholdManager::Instance().HasPendingAcknowledge()) {
    suddenEntries_.push_back({.kind = SuddenEntryKind::Calendar});
  }
  const GameEventManager& events = GameEventManager::Instance();
  for (GameEventInstance* instance : events.GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
    if (events.IsUnresolvedSudden(*instance)) {
      suddenEntries_.push_back({.kind = SuddenEntryKind::GameEvent, .inst = instance});
    }
  }
}

void SuddenSummaryUI::RefreshContent() {
  RebuildEntries();
  auto& list = uiView().goSettlementSuddenBox;
  list.StartRender();
  for (const SuddenEntry& entry : suddenEntries_) {
    list.Render([&](SettlementSuddenBoxView& box, bool isFirstUse) { RenderSuddenEntryBox(box, entry, isFirstUse); });
  }
  list.EndRender();
  if (GameEventManager::Instance().HasUnresolvedSudden()) {
    uiView().btnpClose.SetInteractable(false);
  } else {
    Close();
  }
}

void SuddenSummaryUI::RenderSuddenEntryBox(SettlementSuddenBoxView& box, const SuddenEntry& entry, bool isFirstUse) {
  box.userData = entry;
  // Bound once per box and read at the tap, so a reused box opens the entry it shows now.
  if (isFirstUse) box.btnp点击.OnClick([this, &box] { OnEntryClick(std::any_cast<SuddenEntry>(box.userData)); });
  // Calendar entries are added without an instance, so the kind has to be tested before inst is
  // used.
  if (entry.kind == SuddenEntryKind::GameEvent) {
    const GameEventEntryNode* node = GameEventManager::Instance().repository().GetEntry(entry.inst->GraphId());
    // A graph with no entry node gives an empty name, which also clears what a reused box showed
    // before.
    box.textp事件名称.SetText(node != nullptr ? node->title : std::string());
    box.reddotDot.SetActive(!entry.inst->Resolved());
    return;
  }
  const cfg::CalendarFestival* festival = CalendarHouseholdManager::Instance().GetCurrentFestivalConfig();
  box.textp事件名称.SetText(festival != nullptr ? festival->Name : std::string());
  box.reddotDot.SetActive(true);
}

void SuddenSummaryUI::OnEntryClick(const SuddenEntry& entry) {
  if (entry.kind == SuddenEntryKind::Calendar) {
    UIManager::Instance().Show<CalendarDemandUI>();
    return;
  }
  if (entry.inst == nullptr) return;
  UIManager::Instance().Show<SuddenEventUI>(
      {.instanceId = entry.inst->InstanceId(),
       .participantRoleList = GameEventRollJudgment::ReadParticipantIds(entry.inst)});
}

void SuddenSummaryUI::OnCloseClick() {
  // Asks the manager again at the tap, since events may have changed after the last draw.
  if (GameEventManager::Instance().HasUnresolvedSudden()) {
    ShowTips("请先处理完所有突发事件");
    return;
  }
  Close();
}

// Searches the drawn boxes, not the entry list. Inactive boxes are skipped because they may still
// hold an old entry. graphId matters only for game events; a calendar row matches by kind alone.
SettlementSuddenBoxView* SuddenSummaryUI::FindBox(SuddenEntryKind kind, int graphId) const {
  return uiView().goSettlementSuddenBox.Find([&](const SettlementSuddenBoxView& box) {
    if (!box.gameObject().activeSelf()) return false;
    // The pointer form of the cast gives null for a box that holds no entry, where the value form
    // would throw.
    const auto* entry = std::any_cast<SuddenEntry>(&box.userData);
    if (entry == nullptr || entry->kind != kind) return false;
    return kind == SuddenEntryKind::Calendar || (entry->inst != nullptr && entry->inst->GraphId() == graphId);
  });
}

}  // namespace qelmara
