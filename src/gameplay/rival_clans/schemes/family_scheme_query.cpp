#include "gameplay/rival_clans/schemes/family_scheme_query.h"

#include <fmt/format.h>

#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_scheme.h"
#include "config/tables/tb_family_scheme_reward.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/family_adjacent_steal_util.h"
#include "gameplay/rival_clans/family_annexation_protocol.h"
#include "gameplay/rival_clans/family_clan_interact_cond_util.h"
#include "gameplay/rival_clans/schemes/family_scheme_defines.h"
#include "messages/family_scheme.h"

namespace qelmara {
namespace {

constexpr char kCannotAccept[] = "无法接取该谋划";

const cfg::FamilyScheme* SchemeRow(int schemeId) { return Table<cfg::TbFamilyScheme>().GetOrDefault(schemeId); }

}  // namespace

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

msg::FamilySchemeEntry& FamilySchemeQuery::EnsureEntry(msg::FamilySchemeRecord& record, int schemeId) {
  for (auto& entry : *record.mutable_entries()) {
    if (entry.key() == schemeId) return *entry.mutable_value();
  }
  auto* added = record.add_entries();
  added->set_key(schemeId);
  return *added->mutable_value();
}

bool FamilySchemeQuery::HasValidOffer(const msg::FamilySchemeEntry* entry, int turn) {
  if (entry == nullptr || turn < entry->cooldown_until_turn()) return false;
  return entry->offer_expire_turn() == FamilySchemeDefines::OfferExpireInfinite || entry->offer_expire_turn() > turn;
}

bool FamilySchemeQuery::CanOfferDifficulty(const cfg::FamilyLevel* level, cfg::SchemeDifficulty difficulty) {
  return level != nullptr && level->SchemeDifficulty != cfg::SchemeDifficulty::None &&
         difficulty != cfg::SchemeDifficulty::None && level->SchemeDifficulty == difficulty;
}

bool FamilySchemeQuery::CanAcceptScheme(Family* family, int schemeId, int turn) {
  if (family == nullptr || schemeId == 0 || family->Scheme() == nullptr) return false;
  if (!HasValidOffer(FindEntry(family, schemeId), turn)) return false;
  std::string ignored;
  return MeetAcceptTriggerCond(family, schemeId, ignored) && MeetAcceptExtraCond(family, schemeId, ignored);
}

bool FamilySchemeQuery::MeetAcceptTriggerCond(Family* family, int schemeId, std::string& failTip) {
  const cfg::FamilyScheme* row = SchemeRow(schemeId);
  if (row == nullptr) {
    failTip = kCannotAccept;
    return false;
  }
  return !FamilyClanInteractCondUtil::TryGetFirstTriggerCondBlockTip(family, row->TriggerCond, failTip);
}

bool FamilySchemeQuery::MeetAcceptExtraCond(Family* family, int schemeId, std::string& failTip) {
  const cfg::FamilyScheme* row = SchemeRow(schemeId);
  if (row == nullptr) {
    failTip = kCannotAccept;
    return false;
  }
  const cfg::FamilySchemeReward* reward = Table<cfg::TbFamilySchemeReward>().GetOrDefault(row->RewardId);
  if (reward == nullptr) return true;
  switch (reward->RewardType) {
    case cfg::SchemeRewardType::吞并邻族:
      return FamilyAnnexationProtocol::MeetAnnexAcceptCond(family, failTip);
    case cfg::SchemeRewardType::获得邻族空地:
      if (IsMyFamilyAtOwnPlotLimit()) {
        failTip = "当前威望已达地块上限，请提升世家等级或威望";
        return false;
      }
      if (family != nullptr && HasStealableAdjacentLand(family->familyId())) return true;
      failTip = "对方没有与本族相邻的地块可取";
      return false;
    default:
      return true;
  }
}

std::optional<std::string> FamilySchemeQuery::TryGetAcceptBlockTip(Family* family, int schemeId, int turn) {
  if (CanAcceptScheme(family, schemeId, turn)) return std::nullopt;
  const msg::FamilySchemeEntry* entry = FindEntry(family, schemeId);
  if (entry != nullptr && turn < entry->cooldown_until_turn()) {
    return fmt::format("谋划冷却中，剩余 {} 年", entry->cooldown_until_turn() - turn);
  }
  if (HasValidOffer(entry, turn)) {
    std::string tip;
    if (!MeetAcceptTriggerCond(family, schemeId, tip)) return tip;
    tip.clear();
    if (!MeetAcceptExtraCond(family, schemeId, tip) && !tip.empty()) return tip;
  }
  return std::string(kCannotAccept);
}

bool FamilySchemeQuery::IsMyFamilyAtOwnPlotLimit() {
  const Family* mine = FamilyManager::Instance().myFamily();
  if (mine == nullptr || !mine->HasEstate()) return true;
  const int limit = mine->GetOwnPlotLimit();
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
    if (row.OfferType == cfg::SchemeOfferType::常驻 || HasValidOffer(FindEntry(family, row.Id), turn)) {
      result.push_back(row.Id);
    }
  }
}

}  // namespace qelmara
