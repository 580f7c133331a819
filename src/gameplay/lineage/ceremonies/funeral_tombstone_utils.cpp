/*
 * Writes a burial into the state that JoyfulNewsManager holds, which is also where the records are
 * read from. Each record takes the next sequence number, so the list grows in the order of the
 * burials.
 */
#include "gameplay/lineage/ceremonies/funeral_tombstone_utils.h"

#include <algorithm>

#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

const google::protobuf::RepeatedPtrField<msg::FuneralTombstoneRecord>& FuneralTombstoneUtils::RecordList() {
  return JoyfulNewsManager::Instance().funeralTombstoneState().record_list();
}

void FuneralTombstoneUtils::AppendRecord(const RoleBasic* role, int funeralLevel) {
  // Level 0 leaves no record, though Bury still sets the level and takes the person off the death
  // list.
  if (role == nullptr || funeralLevel == 0) return;
  msg::FuneralTombstoneState& state = JoyfulNewsManager::Instance().funeralTombstoneState();
  msg::FuneralTombstoneRecord& record = *state.add_record_list();
  // A fresh state reads 0 here, so the first record gets 1 and the counter moves on to 2.
  record.set_sequence_index(std::max(state.next_sequence_index(), 1));
  record.set_funeral_level(funeralLevel);
  record.set_role_id(role->id());
  record.set_turn_index(CurrentTurn());
  state.set_next_sequence_index(record.sequence_index() + 1);
}

void FuneralTombstoneUtils::Bury(RoleBasic& role, int funeralLevel) {
  role.SetFuneralLevel(funeralLevel);
  AppendRecord(&role, funeralLevel);
  std::erase(JoyfulNewsManager::Instance().deathList(), role.id());
}

}  // namespace qelmara
