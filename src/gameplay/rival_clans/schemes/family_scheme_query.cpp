/*
 * Decides which schemes a clan shows and which of them the player can take up. Acceptance needs
 * three things: a valid offer in the clan's record, the scheme row's trigger condition and the
 * condition tied to its reward. AcceptRefusal goes through the same checks again to find a text
 * for the player. The listing is looser than acceptance, so a listed scheme can still be refused.
 */
#include "gameplay/rival_clans/schemes/family_scheme_query.h"

#include <fmt/format.h>

#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_scheme.h"
#include "config/tables/tb_family_scheme_reward.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_cond_util.h"
#include "gameplay/rival_clans/family_adjacent_steal_util.h"
#include "gameplay/rival_clans/family_annexation_protocol.h"
#include "gameplay/rival_clans/schemes/family_scheme_defines.h"
#include "messages/family_scheme.h"

namespace qelmara {
namespace {

const cfg::FamilyScheme* SchemeRow(int schemeId) { return Table<cfg::TbFamilyScheme>().GetOrDefault(schemeId); }

}  // namespace

// One vector serves all calls to save allocations. Its contents last only until the next adjacency
// check, and it must not be used from two threads at once.
std::vector<Cell>& FamilySchemeQuery::AdjacentEmptyBuffer() {
  static std::vector<Cell> buffer;
  return buffer;
}

const msg::FamilySchemeEntry* FamilySchemeQuery::FindEntry(Family* family, int schemeId) {
  const msg::FamilySchemeRecord* record = family != nullptr ? family->Scheme() : nullptr;
  if (record == nullptr) return nullptr;
  for (const auto& entry : record->entries()) {
    if (entry.key() == schemeId) return &entry.value();
  }
  return nullptr;
}

// Keeps one entry per scheme by searching before it adds. FindEntry returns the first match, so a
// second entry with the same key would never be read.
msg::FamilySchemeEntry& FamilySchemeQuery::EnsureEntry(msg::FamilySchemeRecord& record, int schemeId) {
  for (auto& entry : *record.mutable_entries()) {
    if (entry.key() == schemeId) return *entry.mutable_value();
  }
  auto* added = record.add_entries();
  added->set_key(schemeId);
  return *added->mutable_value();
}

bool FamilySchemeQuery::HasValidOffer(const msg::FamilySchemeEntry* entry, int turn) {
  // The cooldown outranks the offer: even an endless offer is not valid before
  // cooldown_until_turn. On that turn itself it is valid again.
  if (entry == nullptr || turn < entry->cooldown_until_turn()) return false;
  // The expiry turn is already too late: an offer with expiry 20 holds on turn 19 and has lapsed
  // on turn 20.
  return entry->offer_expire_turn() == FamilySchemeDefines::OfferExpireInfinite || entry->offer_expire_turn() > turn;
}

// The difficulty must equal the one of the clan's level; a higher level does not also open the
// lower ones. None on either side matches nothing.
bool FamilySchemeQuery::CanOfferDifficulty(const cfg::FamilyLevel* level, cfg::SchemeDifficulty difficulty) {
  return level != nullptr && level->SchemeDifficulty != cfg::SchemeDifficulty::None &&
         difficulty != cfg::SchemeDifficulty::None && level->SchemeDifficulty == difficulty;
}

bool FamilySchemeQuery::CanAcceptScheme(Family* family, int schemeId, int turn) {
  if (family == nullptr || schemeId == 0 || family->Scheme() == nullptr) return false;
  if (!HasValidOffer(FindEntry(family, schemeId), turn)) return false;
  return !AcceptTriggerRefusal(family, schemeId) && !AcceptExtraRefusal(family, schemeId);
}

Refusal FamilySchemeQuery::AcceptTriggerRefusal(Family* family, int schemeId) {
  const cfg::FamilyScheme* row = SchemeRow(schemeId);
  if (row == nullptr) return CannotAcceptTip;
  return FamilyClanInteractCondUtil::TriggerCondRefusal(family, row->TriggerCond);
}

Refusal FamilySchemeQuery::AcceptExtraRefusal(Family* family, int schemeId) {
  const cfg::FamilyScheme* row = SchemeRow(schemeId);
  if (row == nullptr) return CannotAcceptTip;
  const cfg::FamilySchemeReward* reward = Table<cfg::TbFamilySchemeReward>().GetOrDefault(row->RewardId);
  // A scheme without a reward row has no extra condition, whereas a missing scheme row above is a
  // refusal.
  if (reward == nullptr) return std::nullopt;
  switch (reward->RewardType) {
    case cfg::SchemeRewardType::吞并邻族:
      return FamilyAnnexationProtocol::AnnexAcceptRefusal(family);
    case cfg::SchemeRewardType::获得邻族空地:
      // Tested before the land search, so a player at the limit gets that reason whether or not
      // there is a plot to take.
      if (IsMyFamilyAtOwnPlotLimit()) return MapProtocol::PlotLimitTip;
      if (family != nullptr && HasStealableAdjacentLand(family->familyId())) return std::nullopt;
      return NoAdjacentLandTip;
    default:
      return std::nullopt;
  }
}

Refusal FamilySchemeQuery::AcceptRefusal(Family* family, int schemeId, int turn) {
  if (CanAcceptScheme(family, schemeId, turn)) return std::nullopt;
  const msg::FamilySchemeEntry* entry = FindEntry(family, schemeId);
  if (entry != nullptr && turn < entry->cooldown_until_turn()) {
    // With a cooldown until turn 15, turn 12 reports 3 years. The text never shows 0, because on
    // turn 15 this branch is no longer taken.
    return fmt::format("谋划冷却中，剩余 {} 年", entry->cooldown_until_turn() - turn);
  }
  // The conditions are only worth naming while an offer stands; without one the general text below
  // is the answer.
  if (HasValidOffer(entry, turn)) {
    if (Refusal refusal = AcceptTriggerRefusal(family, schemeId)) return refusal;
    if (Refusal refusal = AcceptExtraRefusal(family, schemeId)) return refusal;
  }
  return CannotAcceptTip;
}

bool FamilySchemeQuery::IsMyFamilyAtOwnPlotLimit() {
  const Family* mine = FamilyManager::Instance().myFamily();
  // Without a clan or an estate there is nothing to add a plot to, so this counts as being at the
  // limit and blocks land rewards.
  if (mine == nullptr || !mine->HasEstate()) return true;
  const int limit = mine->GetOwnPlotLimit();
  // A limit below 1 means no limit. With a limit of 3, two plots give false and three give true.
  return limit >= 1 && static_cast<int>(mine->posList().size()) >= limit;
}

bool FamilySchemeQuery::HasStealableAdjacentLand(FamilyId targetFamilyId) {
  std::vector<Cell>& cells = AdjacentEmptyBuffer();
  FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(targetFamilyId, cells);
  return !cells.empty();
}

void FamilySchemeQuery::CollectOfferedSchemeIds(Family* family, cfg::SchemeLine line, int turn,
                                                std::vector<int>& result) {
  result.clear();
  if (family == nullptr || line == cfg::SchemeLine::None || family->Scheme() == nullptr) return;
  const cfg::FamilyLevel* level = family->GetLevelCfg();
  for (const cfg::FamilyScheme& row : Table<cfg::TbFamilyScheme>().DataList()) {
    if (row.Line != line || row.OfferType == cfg::SchemeOfferType::None) continue;
    if (!CanOfferDifficulty(level, row.Difficulty)) continue;
    // Resident schemes are listed even while cooling down or without an entry; other types need a
    // valid offer on this turn.
    if (row.OfferType == cfg::SchemeOfferType::常驻 || HasValidOffer(FindEntry(family, row.Id), turn)) {
      result.push_back(row.Id);
    }
  }
}

}  // namespace qelmara
