/*
 * Works out a dice check from start to finish: people in the instance's participant slots supply a
 * base, the asked arts times a clan factor give a difficulty, and a drawn face decides between
 * them. The odds shown beforehand and the real draw walk the same face table, so they agree as
 * long as the table's size does not change. PreparePreview takes the two numbers once, and Commit
 * judges against that preview and leaves the outcome in the instance's variables. Nothing is kept
 * here between calls; state lives in the instance.
 */
#include "gameplay/events/nodes/game_event_roll_judgment.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/rounding.h"
#include "config/tables/tb_family_level.h"
#include "core/random/game_rng.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_influence_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

int GameEventRollJudgment::GetRollMaxBuff() {
  const int office = FamilyOfficeHelper::GetEffectAddValue(FamilyManager::Instance().myFamily(),
                                                           cfg::FamilyOfficeEffectType::Roll点分数增加);
  return SaturatingAdd(office, ScienceHelper::GetRollMaxFromResearch());
}

// Penalties can shrink the positive faces but at least the 1 remains: a buff of -15 gives max(1,
// -5) = 1, and a buff of 2 gives 12.
int GameEventRollJudgment::GetRollMax() { return std::max(1, SaturatingAdd(BaseRollMax, GetRollMaxBuff())); }

int GameEventRollJudgment::GetRollValueCount() { return GetRollMax() + static_cast<int>(NegativeRollValues.size()); }

// The positive faces come first, then the negative ones. With a highest face of 10 there are 13
// entries: index 9 gives 10, index 10 gives -1 and index 12 gives -10.
int GameEventRollJudgment::GetRollValueAt(int index) {
  const int rollMax = GetRollMax();
  if (index < 0 || index >= rollMax + static_cast<int>(NegativeRollValues.size())) return 0;
  return index < rollMax ? index + 1 : NegativeRollValues[index - rollMax];
}

// The upper bound is exclusive, so the index stays inside the table and the 0 for a bad index is
// not drawn.
int GameEventRollJudgment::DrawRollBonus() { return GetRollValueAt(GameRng::RangeExclusive(0, GetRollValueCount())); }

std::vector<RoleId> GameEventRollJudgment::ReadParticipantIds(const GameEventInstance* instance) {
  std::vector<RoleId> ids;
  if (instance == nullptr) return ids;
  for (const std::string_view key : ParticipantKeys) {
    // Empty slots are skipped, so the result is packed: slots holding 7, 0, 9, 0 give {7, 9}, and
    // a position in it is not a slot number.
    if (const RoleId id = instance->GetI64(std::string(key), 0); id != 0) ids.push_back(id);
  }
  return ids;
}

void GameEventRollJudgment::WriteParticipants(GameEventInstance* instance, std::span<const std::int64_t> roleIds) {
  if (instance == nullptr) return;
  for (std::size_t slot = 0; slot < ParticipantKeys.size(); ++slot) {
    // Unused slots are overwritten with 0, or people from a longer earlier choice would still
    // count in the base.
    const RoleId id = slot < roleIds.size() ? roleIds[slot] : 0;
    instance->SetVar(std::string(ParticipantKeys[slot]), static_cast<std::int64_t>(id));
  }
}

void GameEventRollJudgment::RemoveParticipants(GameEventInstance* instance) {
  if (instance == nullptr) return;
  for (const std::string_view key : ParticipantKeys) instance->RemoveVar(std::string(key));
}

// Only the clan the event names makes it harder; without one the first level's factor holds.
float GameEventRollJudgment::GetRollDifficultyFactor(const GameEventInstance* instance) {
  const FamilyId familyId = instance != nullptr ? instance->GetI32(std::string(GameEventKeys::FamilyId1), 0) : 0;
  const cfg::FamilyLevel* level = nullptr;
  if (familyId != 0) {
    if (const Family* family = FamilyManager::Instance().GetFamily(familyId)) level = family->GetLevelCfg();
  }
  // Also reached when the named clan is not found or has no level row.
  if (level == nullptr) level = FamilyInfluenceHelper::GetLevelCfg(1);
  // With no level row at all the factor is 0, which brings the difficulty down to 0.
  return level != nullptr ? level->RollDifficultyFactor : 0.0f;
}

// The values are summed first and rounded down once at the end: arts of 3 and 4 with a factor of
// 1.5 give 10.5, so 10. Rounding each art by itself would give 4 + 6, which can differ for other
// values.
int GameEventRollJudgment::ComputeDifficulty(const msg::SixArtsReqList* requirements, float factor) {
  if (requirements == nullptr) return 0;
  std::int32_t sum = 0;
  for (const msg::SixArtsReq& req : requirements->items()) sum = SaturatingAdd(sum, req.value());
  const float scaled = static_cast<float>(sum) * factor;
  return FloorToInt(scaled);
}

// Adds up each participant's attribute for each requirement; the asked value plays no part here,
// only in the difficulty. Two people with 6 and 8 in the one art asked give 14. An art listed
// twice is counted twice, and an id with no role adds nothing.
int GameEventRollJudgment::ComputeParticipantBase(const GameEventInstance* instance,
                                                  const msg::SixArtsReqList* requirements) {
  if (instance == nullptr || requirements == nullptr) return 0;
  const std::vector<RoleId> participants = ReadParticipantIds(instance);
  int base = 0;
  for (const msg::SixArtsReq& req : requirements->items()) {
    for (const RoleId id : participants) {
      if (const RoleBasic* role = RoleManager::Instance().GetRole(id)) {
        base = SaturatingAdd(base, role->GetAttr(static_cast<cfg::AttrType>(req.attr())));
      }
    }
  }
  return base;
}

RollPreview GameEventRollJudgment::PreparePreview(const GameEventInstance* instance,
                                                  const std::vector<GameEventSixArtsReq>& requirements) {
  if (instance == nullptr) return {};
  // Converted once so that base and difficulty are taken from the same list.
  const msg::SixArtsReqList list = ToProto(requirements);
  return {.ParticipantBase = ComputeParticipantBase(instance, &list),
          .Difficulty = ComputeDifficulty(&list, GetRollDifficultyFactor(instance))};
}

bool GameEventRollJudgment::Evaluate(int participantBase, int rollBonus, int difficulty) {
  // Reaching the difficulty exactly is a success; EstimateSuccessRatePercent has to use the same
  // comparison.
  return SaturatingAdd(participantBase, rollBonus) >= difficulty;
}

int GameEventRollJudgment::EstimateSuccessRatePercent(const GameEventInstance* instance,
                                                      const std::vector<GameEventSixArtsReq>& requirements) {
  const RollPreview preview = PreparePreview(instance, requirements);
  return EstimateSuccessRatePercent(preview.ParticipantBase, preview.Difficulty);
}

// Counts the passing faces instead of drawing, so showing the odds uses up no random numbers. Base
// 20 against difficulty 25 needs a 5: the faces 5 to 10 pass, 6 of 13, and 600 / 13 is shown as
// 46.
int GameEventRollJudgment::EstimateSuccessRatePercent(int participantBase, int difficulty) {
  const int count = GetRollValueCount();
  // Widened to 64 bits because the difference of two ints may not fit in one.
  const std::int64_t needed = std::int64_t{difficulty} - participantBase;
  int passing = 0;
  for (int i = 0; i < count; ++i) {
    if (GetRollValueAt(i) >= needed) ++passing;
  }
  // The count is at least 4, one positive face and three negative, so the division is defined.
  return passing * 100 / count;
}

// Does not check whether a result was written before; GameEventRollState::TryCommit keeps it to
// one commit per attempt.
RollResult GameEventRollJudgment::Commit(GameEventInstance* instance, int rollBonus, const RollPreview& preview) {
  if (instance == nullptr) return {};
  const bool success = Evaluate(preview.ParticipantBase, rollBonus, preview.Difficulty);
  instance->SetVar(std::string(GameEventKeys::RollBonus), static_cast<std::int32_t>(rollBonus));
  instance->SetVar(std::string(GameEventKeys::RollSuccess), success);
  return {.ParticipantBase = preview.ParticipantBase,
          .Difficulty = preview.Difficulty,
          .RollBonus = rollBonus,
          .Success = success};
}

std::string GameEventRollJudgment::FormatAttrEmojis(const std::vector<GameEventSixArtsReq>& requirements) {
  std::string text;
  std::vector<cfg::AttrType> seen;
  for (const GameEventSixArtsReq& req : requirements) {
    // An art asked for twice shows one emoji, at the place where it first appears.
    if (std::find(seen.begin(), seen.end(), req.attr) != seen.end()) continue;
    seen.push_back(req.attr);
    text += EmojiHelper::GetEmoji(req.attr);
  }
  return text;
}

std::string GameEventRollJudgment::FormatChoiceSuccessRateText(const GameEventInstance* instance,
                                                               const GameEventRollNode* node) {
  // Without a roll node there is no check to fail.
  if (node == nullptr) return "成功率：100%";
  const std::vector<GameEventSixArtsReq>& needed = node->GetNeededSixArts();
  return fmt::format("成功率：{}%{}", EstimateSuccessRatePercent(instance, needed), FormatAttrEmojis(needed));
}

msg::SixArtsReqList GameEventRollJudgment::ToProto(const std::vector<GameEventSixArtsReq>& requirements) {
  msg::SixArtsReqList list;
  for (const GameEventSixArtsReq& req : requirements) {
    msg::SixArtsReq* item = list.add_items();
    item->set_attr(static_cast<std::int32_t>(req.attr));
    item->set_value(req.value);
  }
  return list;
}

std::vector<GameEventSixArtsReq> GameEventRollJudgment::FromProto(const msg::SixArtsReqList* list) {
  std::vector<GameEventSixArtsReq> requirements;
  if (list == nullptr) return requirements;
  for (const msg::SixArtsReq& item : list->items()) {
    requirements.push_back({.attr = static_cast<cfg::AttrType>(item.attr()), .value = item.value()});
  }
  return requirements;
}

GameEventSixArtsReqList GameEventRollJudgment::ToGraphValue(const msg::SixArtsReqList* list) {
  // A null list and an empty one both become the default graph value.
  if (list == nullptr || list->items_size() == 0) return {};
  return {.items = FromProto(list)};
}

GameEventSixArtsReqList GameEventRollJudgment::ToGraphValue(const std::vector<GameEventSixArtsReq>& requirements) {
  if (requirements.empty()) return {};
  return {.items = requirements};
}

}  // namespace qelmara
