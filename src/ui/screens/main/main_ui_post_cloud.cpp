// The year's pending matters, one after another, once the clouds have opened.
#include "core/turn/game_turn_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "ui/screens/clan/succession/succession_screen_presenter.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/main_ui_gain_component.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"

namespace qelmara {
namespace {

bool IsPlayable() { return FamilyManager::Instance().IsMyFamilyPlayable(); }

}  // namespace

void MainUI::StartPostCloudPopupSequence() {
  StopRoutine(postCloudPopupRoutineHandle_);
  postCloudPopupRoutineHandle_ = StartRoutine(PostCloudPopupRoutine());
}

// Leaving the game closes this screen; nothing of its year may pop up over the menu or the next game.
void MainUI::OnClose() {
  StopRoutine(postCloudPopupRoutineHandle_);
  postCloudPopupRoutineHandle_ = {};
  gainComponent_->AbortBatchHarvestPresentation(false, {});
}

Routine MainUI::PostCloudPopupRoutine() {
  co_await WaitPlayerSuccessionSettled();
  if (IsPlayable() && CurrentTurn() > 1) {
    // After the succession, so that an event that named the dead head names the new one.
    GameEventManager::Instance().RecastSuddenEvents();
    co_await WaitUnresolvedSuddenHandled();
    if (IsPlayable()) TryShowPostCloudJoyfulNews();
  }
}

Routine MainUI::WaitPlayerSuccessionSettled() {
  co_await NextFrame();
  const UIManager& screens = UIManager::Instance();
  while (FamilySuccessionManager::IsPlayerSuccessionInProgress() || screens.IsUIShow<HeirSelectUI>()) {
    if (!IsPlayable()) break;
    co_await NextFrame();
  }
  while (!IsPlayable() && screens.IsUIShow<NotifyUI>()) co_await NextFrame();
  // A rival clan's end told in the year's turn is read before the year's matters open over it.
  while (IsPlayable() && SuccessionScreenPresenter::Instance().IsAnnouncing()) co_await NextFrame();
}

Routine MainUI::WaitUnresolvedSuddenHandled() {
  GameEventManager& events = GameEventManager::Instance();
  UIManager& screens = UIManager::Instance();
  const int count = events.CountUnresolvedSudden();
  if (count == 0) co_return;
  if (count == 1) {
    if (GameEventInstance* first = events.GetFirstUnresolvedSudden()) events.ShowEventUI(*first);
    while (true) {
      if (!screens.IsUIOpenInStack<SuddenEventUI>()) {
        if (!events.HasUnresolvedSudden()) co_return;
        // Closed without being resolved: it comes back.
        if (GameEventInstance* first = events.GetFirstUnresolvedSudden()) events.ShowEventUI(*first);
      }
      co_await NextFrame();
    }
  }
  screens.Show<SuddenSummaryUI>();
  co_await NextFrame();
  while (screens.IsUIOpenInStack<SuddenSummaryUI>()) {
    if (!events.HasUnresolvedSudden()) {
      screens.Close<SuddenSummaryUI>();
      co_return;
    }
    co_await NextFrame();
  }
}

void MainUI::TryShowPostCloudJoyfulNews() {
  const JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  if (!news.HasPendingJoyfulNewsPopup()) return;
  const UIDefines tab = news.NeedShowJoyfulBriefRedDot() ? UIDefines::JoyfulNewsBriefUI : UIDefines::JoyfulNewsMajorUI;
  UIManager::Instance().Show<JoyfulNewsMainUI>({.openType = tab});
}

}  // namespace qelmara
