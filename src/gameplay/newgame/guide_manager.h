#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "base/ids.h"
#include "base/routines/routine.h"
#include "config/records/item_price.h"
#include "core/event_manager.h"
#include "core/hooks.h"
#include "core/refusal.h"
#include "core/singleton.h"
#include "core/turn/game_turn_event.h"
#include "gameplay/newgame/guide_base.h"

namespace qelmara {

// What the guides need of the screens, which this layer cannot see.
class IGuideHost {
 public:
  // Null for an id without a guide.
  virtual std::unique_ptr<GuideBase> MakeGuide(int guideId) = 0;
  virtual bool IsRoleSheetShown() const = 0;
  virtual bool IsMapEditorShown() const = 0;
  virtual bool IsClanScreenShown() const = 0;
  virtual void CloseOverlay() = 0;

 protected:
  ~IGuideHost() = default;
};

// Runs the scripted tutorial guides of a loaded game, at most one at a time, and keeps which are finished.
class GuideManager : public Singleton<GuideManager>, public ISave, public IListener<GameTurnEvent> {
 public:
  void SetHost(IGuideHost* host) { host_ = host; }

  bool TryStart(std::unique_ptr<GuideBase> guide);
  // Event graphs start a guide by id.
  bool TryStartById(int guideId);
  // Starts the guide by id as the running one ends, or at once when none runs. A script whose last step leaves the
  // screen whose closing starts the next guide asks for it so: that close comes while the script still runs.
  void StartAfterRunning(int guideId);
  void TryStartGuide1002();
  void TryStartGuide1003();
  void TryStartGuide1004();
  void TryStartGuide1005();
  void TryStartGuide1006();
  void TryStartGuide1010();
  // The member whom the steward guide appoints butler: the first living one of the player's family who is not its
  // leader; 0 when there is none.
  static RoleId FindButlerCandidate();

  void MarkFinished(int guideId);
  bool IsRunning() const { return runningRoutine_.has_value(); }
  int RunningGuideId() const { return runningGuideId_; }
  // The stopped guide is not finished: it starts again from its first step.
  void StopCurrent();

  // The main screen's survey and review, which are asked once per game.
  static inline const cfg::ItemPrice 问卷奖励{2, 20};
  bool IsSurveyRewardClaimed() const { return surveyRewardClaimed_; }
  // Why the survey's reward cannot be given: it was, once this game. The main screen asks it before its dialog.
  Refusal SurveyRewardRefusal() const;
  bool TryClaimSurveyReward();
  bool IsGameReviewHandled() const { return gameReviewHandled_; }
  void MarkGameReviewHandled() { gameReviewHandled_ = true; }

  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;
  void OnEvent(const GameTurnEvent& event) override;

 private:
  bool IsFinished(int guideId) const { return finishedGuideIds_.contains(guideId); }
  Routine RunGuide(std::unique_ptr<GuideBase> guide);
  void StartIf(bool rule, int guideId);

  std::set<int> finishedGuideIds_;
  std::optional<RoutineHandle> runningRoutine_;
  int runningGuideId_ = 0;
  // Guides asked for while another ran whose triggers would not fire again, in the order asked.
  std::vector<int> waitingGuideIds_;
  bool guideEnabled_ = true;
  bool surveyRewardClaimed_ = false;
  bool gameReviewHandled_ = false;
  IGuideHost* host_ = nullptr;
};

}  // namespace qelmara
