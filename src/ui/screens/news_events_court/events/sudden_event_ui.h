/*
 * Declares a screen that shows one event session and guards its taps and late callbacks with
 * counters. viewVersion_ separates one showing from the next, the session's revision separates one
 * step from the next, and ad requests carry a number of their own. The instance, entry and session
 * are held as plain pointers that the screen looks up when shown and does not delete.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class GameEventEntryNode;
class GameEventInstance;
class GameEventModifyBase;
class GameEventNodeBase;
class GameEventSuddenSession;
struct SuddenEventBtnBoxView;

struct SuddenEventUIParam {
  std::int32_t instanceId = 0;
  std::vector<RoleId> participantRoleList;
};

// Plays one sudden event from its options to its end. The flow lives in the instance's session; the screen only
// draws it and sends the player's taps back, each bound to the session's revision and to this showing.
class SuddenEventUI : public UIScreen<SuddenEventUI> {
 public:
  struct ActionBinding {
    const GameEventNodeBase* Node = nullptr;
    GameEventSuddenSession* Session = nullptr;
    std::int64_t Revision = 0;
    std::int64_t ViewVersion = 0;
    bool RetryRoll = false;
    // The node alone cannot tell a choice from its confirmation, since both carry the same option.
    bool ConfirmOption = false;
  };
  enum class ModifyEffectKind { Reward = 0, Punishment = 1 };

 private:
  void RefreshFromSession(bool openRollIfNeeded);
  static std::vector<ModifyEffectKind> ClassifyModifyEffects(const GameEventModifyBase* modify);
  static bool IsAllPunishment(const std::vector<const GameEventModifyBase*>& modifies);
  static std::string BuildPreviewText(const std::vector<const GameEventModifyBase*>& modifies);

  void OnInit() override;
  void OnShow() override;
  void OnResume() override;
  void OnClose() override;

  // Either wait blocks all buttons, so an ad and a dice sheet cannot be started on top of each
  // other by taps.
  bool IsBusy() const { return rollUiOpen_ || pendingAdRequest_ != 0; }
  void RefreshContent();
  void RefreshRoleContainer();
  void RefreshBtnContainer();
  ActionBinding BindAction(const GameEventNodeBase* node, bool retryRoll = false, bool confirmOption = false) const;
  void RenderBtnBox(SuddenEventBtnBoxView& box, const ActionBinding& binding, bool isFirstUse);
  bool IsCurrentAction(const ActionBinding& binding) const;
  void OnActionClicked(const ActionBinding& binding);
  void SelectOption(const ActionBinding& binding);
  void WatchOptionAd(const ActionBinding& binding);
  void OnOptionAdFinished(const ActionBinding& binding, std::int64_t request, bool success);
  void OpenRoll();

  std::int32_t instanceId_ = 0;
  GameEventInstance* inst_ = nullptr;
  const GameEventEntryNode* entryNode_ = nullptr;
  std::vector<RoleId> roleIds_;
  GameEventSuddenSession* session_ = nullptr;
  std::int64_t viewVersion_ = 0;
  bool rollUiOpen_ = false;
  std::int64_t adRequestVersion_ = 0;
  // 0 means that no ad is pending; request numbers start at 1, so none is mistaken for it.
  std::int64_t pendingAdRequest_ = 0;
  std::int64_t lastActionFrame_ = -1;
};

}  // namespace qelmara
