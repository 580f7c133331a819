/*
 * Lists the commissions AffairManager gives for one family and lets the player accept one or go
 * where it is prepared. RefreshContent rebuilds itemList_ from scratch, and the box buttons find
 * their row in it by box index, so the list and the boxes are always refilled together. Commission
 * and game-event signals lead back to the same rebuild while the screen is shown. Accepting and
 * going both end in GoToPreparation, which closes this screen, moves the camera and opens the
 * event's UI.
 */
#include "ui/screens/news_events_court/family_affair_ui.h"

#include <fmt/format.h>

#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "gameplay/court/affairs/affair_events.h"
#include "gameplay/court/affairs/affair_manager.h"
#include "gameplay/court/affairs/affair_ui_text.h"
#include "gameplay/events/game_event_events.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family_manager.h"
#include "ui/map/camera/camera_utils.h"
#include "views/affair_box_view.h"
#include "views/family_affair_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyAffairUI);

void FamilyAffairUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
  Listen<AffairCommissionsChangedEvent>([this](const AffairCommissionsChangedEvent&) { RefreshDisplay(); });
  Listen<GameEventActivatedEvent>([this](const GameEventActivatedEvent& event) {
    // Activations outside the task lifecycle are ignored; resolved and timed-out events rebuild
    // the list whatever their lifecycle.
    if (event.lifecycle == msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK) RefreshDisplay();
  });
  Listen<GameEventResolvedEvent>([this](const GameEventResolvedEvent&) { RefreshDisplay(); });
  Listen<GameEventTimeoutEvent>([this](const GameEventTimeoutEvent&) { RefreshDisplay(); });
}

void FamilyAffairUI::OnShow() {
  const FamilyAffairUIParam* param = uiParam();
  // A missing parameter, id 0 or a family that is not a known NPC family closes the screen before
  // familyId_ is touched.
  if (param == nullptr || param->familyId == 0 || FamilyManager::Instance().GetNpcFamily(param->familyId) == nullptr) {
    return Close();
  }
  familyId_ = param->familyId;
  RefreshContent();
}

void FamilyAffairUI::RefreshDisplay() {
  // Skipping a signal while hidden loses nothing, since OnShow rebuilds the whole list.
  if (IsShow()) RefreshContent();
}

void FamilyAffairUI::RefreshContent() {
  itemList_.clear();
  std::vector<AffairListItem> pending;
  for (const GameEventInstance* instance : AffairManager::Instance().GetCommissionsForFamily(familyId_)) {
    if (instance == nullptr || !instance->IsActive()) continue;
    // Accepted rows go straight into itemList_ and the rest wait in pending, so each half keeps
    // the manager's order: A pending, B accepted, C pending gives B, A, C.
    const AffairListItem item{.graphId = instance->GraphId(),
                              .instanceId = instance->InstanceId(),
                              .familyId = static_cast<std::int32_t>(instance->FamilyId1()),
                              .accepted = instance->AffairAccepted()};
    (item.accepted ? itemList_ : pending).push_back(item);
  }
  itemList_.insert(itemList_.end(), pending.begin(), pending.end());
  auto& view = uiView();
  view.go无委托.SetActive(itemList_.empty());
  view.scroll内容.SetActive(!itemList_.empty());
  view.goAffairBox.StartRender();
  for (std::size_t i = 0; i < itemList_.size(); ++i) {
    view.goAffairBox.Render([this](AffairBoxView& box, bool isFirstUse) {
      // A box is reused from one render to the next, so its handlers are connected once. They read
      // boxIndex when pressed, which makes them act on the row the box shows by then.
      if (isFirstUse) {
        box.btnp接取.OnClick([this, &box] { OnAcceptClick(box.boxIndex); });
        box.btnp前往.OnClick([this, &box] { OnGoClick(box.boxIndex); });
      }
      RenderBox(box, box.boxIndex);
    });
  }
  view.goAffairBox.EndRender();
}

void FamilyAffairUI::RenderBox(AffairBoxView& box, int index) {
  if (index < 0 || index >= std::ssize(itemList_)) return;
  const AffairListItem& item = itemList_[static_cast<std::size_t>(index)];
  const GameEventManager& events = GameEventManager::Instance();
  box.go委托.SetActive(true);
  box.go机缘.SetActive(false);
  box.textp任务名称.SetText(AffairUIText::FormatTitle(item.graphId));
  box.textp任务描述.SetText(AffairUIText::FormatBrief(item.graphId));
  box.textp任务状态.SetText(item.accepted ? fmt::format("<color={}>进行中</color>", ActiveStatusColor)
                                          : fmt::format("<color={}>待领取</color>", PendingStatusColor));
  box.btnp接取.SetActive(!item.accepted);
  box.btnp前往.SetActive(item.accepted);
  box.textp剩余完成时间.SetActive(true);
  // The row holds ids and no pointer, so the instance is looked up afresh for its countdown.
  box.textp剩余完成时间.SetText(AffairUIText::FormatCountdown(events.GetInstance(item.instanceId), item.accepted));
  box.btnp世家.SetActive(false);
}

void FamilyAffairUI::OnAcceptClick(int index) {
  if (index < 0 || index >= std::ssize(itemList_)) return;
  // A copy, since accepting may signal a commission change, which rebuilds itemList_ and would
  // leave a reference dangling.
  const AffairListItem item = itemList_[static_cast<std::size_t>(index)];
  if (item.accepted) return;
  if (!AffairManager::Instance().TryAcceptCommission(item.instanceId)) return;
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY);
  GoToPreparation(item.instanceId);
}

void FamilyAffairUI::OnGoClick(int index) {
  if (index < 0 || index >= std::ssize(itemList_)) return;
  const AffairListItem item = itemList_[static_cast<std::size_t>(index)];
  if (item.accepted) GoToPreparation(item.instanceId);
}

void FamilyAffairUI::GoToPreparation(std::int32_t instanceId) {
  GameEventManager& events = GameEventManager::Instance();
  const GameEventInstance* instance = events.GetInstance(instanceId);
  // The event may have ended since the row was built. The check comes before Close, so in that
  // case the screen stays open.
  if (instance == nullptr || !instance->IsActive()) return;
  Close();
  UIManager::Instance().Close(UIDefines::FamilyMainUI);
  CameraUtils::CameraFocus(instance->Location1());
  events.ShowEventUI(*instance);
}

}  // namespace qelmara
