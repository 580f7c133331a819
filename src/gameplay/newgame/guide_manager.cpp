/*
 * Decides when a tutorial guide may start, runs it as a routine, and records it as finished.
 * Triggers check their own conditions and hand a guide to TryStart, which applies the shared
 * rules: guides enabled, not yet finished, none running. RunGuide then awaits the script, frees
 * the running slot and starts what should follow. The optional handle is the running flag, and
 * runningGuideId_ must change along with it. The finished set, the enabled flag and the two survey
 * and review flags go through Load and Save; the waiting queue does not.
 */
#include "gameplay/newgame/guide_manager.h"

#include <algorithm>
#include <utility>

#include "base/diagnostics/log.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/newgame/guide_defines.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"

namespace qelmara {

// Takes ownership in every case, so a refused guide is destroyed on return. True means it was
// started, and it may already have finished by then.
bool GuideManager::TryStart(std::unique_ptr<GuideBase> guide) {
  if (!guideEnabled_) return false;
  if (guide == nullptr) {
    LogError("[GuideManager] TryStart 失败：guide 为空");
    return false;
  }
  const int id = guide->GuideId();
  if (id < 1) {
    LogError("[GuideManager] TryStart 失败：guideId 无效");
    return false;
  }
  if (IsFinished(id)) return false;
  if (IsRunning()) {
    LogWarning("[GuideManager] 已有引导 {} 在执行，忽略启动 {}", runningGuideId_, id);
    return false;
  }
  runningGuideId_ = id;
  // Recorded before the first step runs, so that a script that ends at once finds itself running.
  runningRoutine_.emplace();
  // The guide moves into the routine's own parameter and so lives as long as the script that uses
  // it.
  const RoutineHandle handle = StartRoutine(RunGuide(std::move(guide)));
  // A script that ended at once has already cleared the record, and may have started the next guide in it.
  if (handle.isRunning()) runningRoutine_ = handle;
  return true;
}

// The order after the script matters: the id is marked finished first, because later guides check
// for it, and the slot is cleared next, because TryStart refuses while anything runs.
Routine GuideManager::RunGuide(std::unique_ptr<GuideBase> guide) {
  const int id = guide->GuideId();
  co_await guide->Run();
  MarkFinished(id);
  runningRoutine_.reset();
  runningGuideId_ = 0;
  if (id == GuideDefines::Guide_买地) TryStartGuide1004();
  // Goes on past ids that do not start or that end at once, and stops as soon as one is left
  // running; that guide's own RunGuide takes up the rest of the queue.
  while (!IsRunning() && !waitingGuideIds_.empty()) {
    const int next = waitingGuideIds_.front();
    // Removed before the start, since a guide that ends at once works through this same queue from
    // inside the call.
    waitingGuideIds_.erase(waitingGuideIds_.begin());
    TryStartById(next);
  }
}

// False also covers the case where the guide was put in the queue, so it does not mean that the
// guide will not run later.
bool GuideManager::TryStartById(int guideId) {
  std::unique_ptr<GuideBase> guide = host_ != nullptr ? host_->MakeGuide(guideId) : nullptr;
  if (guide == nullptr) {
    LogWarning("[GuideManager] TryStartById 失败：未知引导 id={}", guideId);
    return false;
  }
  // The tax guide has no trigger but its event's node: refused now, it would never run, and the first court order
  // would come unexplained. It waits for the running guide instead.
  if (guideId == GuideDefines::Guide_田产入籍 && guideEnabled_ && IsRunning() && !IsFinished(guideId)) {
    LogWarning("[GuideManager] 已有引导 {} 在执行，{} 待其结束后启动", runningGuideId_, guideId);
    StartAfterRunning(guideId);
    return false;
  }
  return TryStart(std::move(guide));
}

// An id already waiting is not added twice. Whether it may start is judged when its turn comes,
// not here.
void GuideManager::StartAfterRunning(int guideId) {
  if (!IsRunning()) {
    TryStartById(guideId);
  } else if (std::ranges::find(waitingGuideIds_, guideId) == waitingGuideIds_.end()) {
    waitingGuideIds_.push_back(guideId);
  }
}

// The rule arrives already evaluated, so the null check here can't protect a rule that itself asks
// the host; such callers must test host_ first.
void GuideManager::StartIf(bool rule, int guideId) {
  if (!rule || host_ == nullptr) return;
  TryStart(host_->MakeGuide(guideId));
}

void GuideManager::TryStartGuide1002() {
  const GameEventManager& events = GameEventManager::Instance();
  StartIf(!IsFinished(GuideDefines::Guide_账本与特质) && IsFinished(GuideDefines::Guide_旧宅搜藏) &&
              events.IsGraphFinished(events.GetOpeningGuideGraphId()),
          GuideDefines::Guide_账本与特质);
}

void GuideManager::TryStartGuide1003() {
  StartIf(!IsFinished(GuideDefines::Guide_买地) && IsFinished(GuideDefines::Guide_账本与特质) && host_ != nullptr &&
              !host_->IsRoleSheetShown(),
          GuideDefines::Guide_买地);
}

// Tried both as guide 1003 ends and at each GamePreDone. If the map editor is open at the first,
// the later turn event gives it another chance.
void GuideManager::TryStartGuide1004() {
  StartIf(!IsFinished(GuideDefines::Guide_营造农庄) && IsFinished(GuideDefines::Guide_买地) && host_ != nullptr &&
              !host_->IsMapEditorShown(),
          GuideDefines::Guide_营造农庄);
}

void GuideManager::TryStartGuide1005() {
  StartIf(!IsFinished(GuideDefines::Guide_应聘管事) && IsFinished(GuideDefines::Guide_营造农庄),
          GuideDefines::Guide_应聘管事);
}

void GuideManager::TryStartGuide1006() {
  StartIf(!IsFinished(GuideDefines::Guide_账本家用变动) && IsFinished(GuideDefines::Guide_应聘管事),
          GuideDefines::Guide_账本家用变动);
}

void GuideManager::TryStartGuide1010() {
  StartIf(!IsFinished(GuideDefines::Guide_寒门职司) && host_ != nullptr && host_->IsClanScreenShown(),
          GuideDefines::Guide_寒门职司);
}

// Returns the first match in role list order, with no ranking among candidates, and 0 when the
// player has no family or nobody fits.
RoleId GuideManager::FindButlerCandidate() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return 0;
  // Whom the post takes: a grown member of the clan's own blood or marriage, not its head; a servant household's
  // people, refugees the clan took in among them, serve only in the outer court.
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    if (!role->isDead() && role->isAdult() && role->familyId() == family->familyId() &&
        role->id() != family->leaderId() && !FamilyFactionHelper::IsServantHouseMember(role)) {
      return role->id();
    }
  }
  return 0;
}

void GuideManager::MarkFinished(int guideId) {
  if (guideId >= 1) finishedGuideIds_.insert(guideId);
}

void GuideManager::StopCurrent() {
  if (!IsRunning()) return;
  // The handle is copied out and the record cleared before stopping, so anything that runs during
  // Stop already sees no guide running. Queued guides stay queued and are not started from here.
  RoutineHandle running = *runningRoutine_;
  runningRoutine_.reset();
  runningGuideId_ = 0;
  running.Stop();
  if (host_ != nullptr) host_->CloseOverlay();
}

void GuideManager::Load(msg::GameMainData& data) {
  // A guide of the game played before must not go on over this one.
  StopCurrent();
  waitingGuideIds_.clear();
  finishedGuideIds_.clear();
  const msg::GuideModule& module = *data.mutable_guide_module();
  guideEnabled_ = module.guide_enabled();
  surveyRewardClaimed_ = module.survey_reward_claimed();
  gameReviewHandled_ = module.game_review_handled();
  finishedGuideIds_.insert(module.finished_guide_ids().begin(), module.finished_guide_ids().end());
}

void GuideManager::Save(msg::GameMainData& data) {
  msg::GuideModule& module = *data.mutable_guide_module();
  // The message may still hold ids from an earlier save, and adding without clearing would repeat
  // them.
  module.clear_finished_guide_ids();
  for (int id : finishedGuideIds_) module.add_finished_guide_ids(id);
  module.set_guide_enabled(guideEnabled_);
  module.set_survey_reward_claimed(surveyRewardClaimed_);
  module.set_game_review_handled(gameReviewHandled_);
}

// Tries the guides in story order at the end of the turn's preparation. Once one is left running,
// TryStart turns the later ones away, and they get another try at the next such event.
void GuideManager::OnEvent(const GameTurnEvent& event) {
  if (event.eventType != GameTurnEvent::EventType::GamePreDone || host_ == nullptr) return;
  TryStart(host_->MakeGuide(GuideDefines::Guide_旧宅搜藏));
  TryStartGuide1002();
  TryStartGuide1003();
  TryStartGuide1004();
  TryStartGuide1005();
  TryStartGuide1006();
}

Refusal GuideManager::SurveyRewardRefusal() const {
  if (surveyRewardClaimed_) return "您已完成过问卷，感谢支持！";
  return std::nullopt;
}

// The same check that the screen asks beforehand is repeated here, so a second claim is refused
// even if the caller skipped it. The flag is saved with the game, so the refusal also holds after
// a reload.
bool GuideManager::TryClaimSurveyReward() {
  if (const Refusal refusal = SurveyRewardRefusal()) return Refuse(*refusal);
  ItemManager::Instance().AddItem(问卷奖励.ItemId, 问卷奖励.Count);
  surveyRewardClaimed_ = true;
  return true;
}

}  // namespace qelmara
