/*
 * Blesses pregnancies and moves a progress count that all of them share, held in the joyful news
 * manager's state. PerformBless checks the role, adds progress, appends a record and marks the
 * role, and that mark makes CanBless refuse a second blessing.
 */
#include "gameplay/lineage/ceremonies/conception_bless_utils.h"

#include <algorithm>

#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

int ConceptionBlessUtils::Progress() { return JoyfulNewsManager::Instance().conceptionBlessState().progress(); }

const google::protobuf::RepeatedPtrField<msg::ConceptionBlessRecord>& ConceptionBlessUtils::RecordList() {
  return JoyfulNewsManager::Instance().conceptionBlessState().record_list();
}

bool ConceptionBlessUtils::CanBless(const RoleBasic* role) {
  return role != nullptr && !role->isDead() && role->LifeStage().has_conception() && !role->hasConceptionBlessed();
}

// False means either a refusal or a blessing that did not fill the cycle; a caller that must tell
// them apart asks CanBless first.
bool ConceptionBlessUtils::PerformBless(RoleBasic* role, msg::ConceptionBlessType type) {
  if (!CanBless(role)) return false;

  msg::ConceptionBlessState& state = JoyfulNewsManager::Instance().conceptionBlessState();
  // Every type other than yuanbao earns the ordinary progress.
  const bool paid = type == msg::ConceptionBlessType::CONCEPTION_BLESS_TYPE_YUANBAO;
  const bool reachedCycle =
      TryAddProgress(state, paid ? GlobalDefines::怀孕祈福元宝进度 : GlobalDefines::怀孕祈福普通进度);
  AppendRecord(state, *role, type, reachedCycle);
  role->SetHasConceptionBlessed(true);
  if (reachedCycle) role->SetBloodlineRewardPending(true);
  return reachedCycle;
}

bool ConceptionBlessUtils::TryAddProgress(msg::ConceptionBlessState& state, int delta) {
  const int sum = state.progress() + delta;
  const bool reachedCycle = sum >= GlobalDefines::怀孕祈福进度上限;
  // Surplus is dropped, not carried over: with a cap of 100, 95 plus 10 gives 0, not 5.
  state.set_progress(reachedCycle ? 0 : sum);
  return reachedCycle;
}

void ConceptionBlessUtils::AppendRecord(msg::ConceptionBlessState& state, const RoleBasic& role,
                                        msg::ConceptionBlessType type, bool reachedCycle) {
  msg::ConceptionBlessRecord& record = *state.add_record_list();
  // An unset counter reads as 0, so numbering starts at 1, and the next record gets 2.
  record.set_sequence_index(std::max(state.next_sequence_index(), 1));
  record.set_joyful_conception_id(role.conceptionBlessId());
  record.set_turn_index(CurrentTurn());
  record.set_mother_id(role.id());
  record.set_bless_type(type);
  record.set_reached_cycle(reachedCycle);
  state.set_next_sequence_index(record.sequence_index() + 1);
}

}  // namespace qelmara
