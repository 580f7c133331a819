/*
 * Runs the yearly cycle of the scenic sites: explore attempts are drawn at turn start, and study
 * tours that are due are settled at turn end. ForceUpdate rebuilds the list of site ids from the
 * area table, and the other methods walk that list, looking up each building and passing over ids
 * that have none. A site's last study turn decides when its next tour is due. Settling stamps that
 * turn, draws an outcome, applies it to the roster and then sends the students off the site.
 */
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"

#include <algorithm>
#include <cstdint>

#include "base/rounding.h"
#include "config/tables/tb_build_area.h"
#include "config/tables/tb_historic_scenic_level_single.h"
#include "config/tables/tb_historic_scenic_study_single.h"
#include "config/tables/tb_role_chronicle_study_tour.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/shrine/family_enshrine_defines.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/role_place_helper.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

namespace {

BuildHistoricScenic* FindSite(BuildUnitId unitId) { return BuildManager::Instance().GetHistoricScenicBuild(unitId); }

int ArtChangeOf(cfg::HistorySubType outcome) {
  switch (outcome) {
    case cfg::HistorySubType::小机遇:
      return 1;
    case cfg::HistorySubType::大机遇:
      return 2;
    case cfg::HistorySubType::坏机遇:
      return -1;
    default:
      // With 0 the settlement leaves the art alone but still writes the chronicle entry.
      return 0;
  }
}

}  // namespace

void BuildHistoricScenicComponent::ForceUpdate() {
  // Emptied first, so that a repeated call does not list a site twice.
  buildList_.clear();
  tid2Uid_.clear();
  for (const cfg::BuildArea& row : Table<cfg::TbBuildArea>().DataList()) {
    if (ConfigUtils::GetBuildType(row.TemplateId) != cfg::BuildType::名胜古迹) continue;
    buildList_.push_back(row.UnitId);
    tid2Uid_[row.TemplateId] = row.UnitId;
  }
}

std::vector<BuildHistoricScenic*> BuildHistoricScenicComponent::ExistingSites() const {
  std::vector<BuildHistoricScenic*> sites;
  for (const BuildUnitId unitId : buildList_) {
    if (BuildHistoricScenic* site = FindSite(unitId)) sites.push_back(site);
  }
  return sites;
}

// ---- Year steps

void BuildHistoricScenicComponent::GameTurnEnd() {
  for (const BuildHistoricScenic* site : ExistingSites()) {
    int turnsLeft = 0;
    // A due site with nobody on its roster is settled as well, which restarts its interval.
    if (CheckCanDispatchStudyTour(site->unitId(), turnsLeft)) SettleStudyTour(site->unitId(), /*perfect=*/false);
  }
}

void BuildHistoricScenicComponent::GameTurnStart() {
  if (CurrentTurn() < GlobalDefines::游历开放回合数) return;
  AddExploreTimes();
}

bool BuildHistoricScenicComponent::AddExploreTimes() {
  bool refilled = false;
  for (BuildHistoricScenic* site : ExistingSites()) {
    // No early exit: each site makes its own draw, even after another has refilled.
    if (site->AddExploreTimes()) refilled = true;
  }
  // The shrine's effect counts only in a year when no site refilled by its own draw, and it then
  // fills one site at most. The test for an empty list also keeps the range below from ending at
  // -1.
  if (refilled || buildList_.empty() ||
      !FamilyEnshrineProtocol::IsSpecialActive(FamilyEnshrineDefines::SpecialId_名胜保底)) {
    return refilled;
  }
  const BuildUnitId lucky = buildList_[GameRng::Range(0, static_cast<int>(buildList_.size()) - 1)];
  BuildHistoricScenic* site = FindSite(lucky);
  if (site == nullptr) return false;
  site->FillExploreTimes();
  return true;
}

// ---- Levels and binding

std::optional<BuildUnitId> BuildHistoricScenicComponent::IsIndustryBoundByHistoricScenic(int industryTemplateId) const {
  // Template 0 would otherwise match a site whose binding is still 0.
  if (industryTemplateId == 0) return std::nullopt;
  for (const BuildHistoricScenic* site : ExistingSites()) {
    if (site->bindIndustryNode() == industryTemplateId) return site->unitId();
  }
  return std::nullopt;
}

bool BuildHistoricScenicComponent::CanExplore(BuildUnitId unitId) const {
  const BuildHistoricScenic* site = FindSite(unitId);
  return site != nullptr && site->exploreTimes() > 0;
}

bool BuildHistoricScenicComponent::IsHistoricScenicTips(BuildUnitId unitId) const {
  return CanExplore(unitId) || CanStudyTour(unitId);
}

bool BuildHistoricScenicComponent::AnyHistoricScenicTips() const {
  return std::ranges::any_of(buildList_, [this](BuildUnitId unitId) { return IsHistoricScenicTips(unitId); });
}

// ---- Study tours

bool BuildHistoricScenicComponent::CheckCanDispatchStudyTour(BuildUnitId unitId, int& turnsLeft) const {
  // Reset at the start, so a false answer with 0 means that tours are not open yet or the site
  // does not exist, while a positive number means that the interval is still running.
  turnsLeft = 0;
  const int turn = CurrentTurn();
  if (turn < GlobalDefines::游历开放回合数) return false;
  const BuildHistoricScenic* site = FindSite(unitId);
  if (site == nullptr) return false;
  // Wide, since a damaged slot can hold the last tour's year at either integer limit.
  const std::int64_t since = std::int64_t{turn} - site->lastStudyIndex();
  if (since >= GlobalDefines::名胜古迹游历间隔) return true;
  // Were the interval 5 and the last tour in turn 20, turn 23 would give 3 turns since and 2 left,
  // and turn 25 would open the site again.
  turnsLeft = SaturateToInt(GlobalDefines::名胜古迹游历间隔 - since);
  return false;
}

bool BuildHistoricScenicComponent::CanStudyTour(BuildUnitId unitId) const {
  int turnsLeft = 0;
  const BuildHistoricScenic* site = FindSite(unitId);
  // Stricter than the dispatch check: there must also be students waiting on the roster.
  return site != nullptr && CheckCanDispatchStudyTour(unitId, turnsLeft) && !site->studyRoleIdList().empty();
}

bool BuildHistoricScenicComponent::AnyCanStudyTour() const {
  return std::ranges::any_of(buildList_, [this](BuildUnitId unitId) { return CanStudyTour(unitId); });
}

int BuildHistoricScenicComponent::CountPendingStudyTourRoles() const {
  int count = 0;
  for (const BuildHistoricScenic* site : ExistingSites()) {
    if (CanStudyTour(site->unitId())) count += site->studyRoleIdList().size();
  }
  return count;
}

void BuildHistoricScenicComponent::CollectPendingStudyTourEntries(
    std::vector<std::pair<RoleId, BuildUnitId>>& entries) const {
  // The caller's list is replaced, not extended, so one list can be reused between calls.
  entries.clear();
  for (const BuildHistoricScenic* site : ExistingSites()) {
    if (!CanStudyTour(site->unitId())) continue;
    for (const RoleId roleId : site->studyRoleIdList()) entries.emplace_back(roleId, site->unitId());
  }
}

std::vector<StudyTourSettleInfo> BuildHistoricScenicComponent::SettleStudyTour(BuildUnitId unitId, bool perfect) {
  // The interval is not tested here; GameTurnEnd asks CheckCanDispatchStudyTour before it calls.
  std::vector<StudyTourSettleInfo> settled;
  BuildHistoricScenic* site = FindSite(unitId);
  if (site == nullptr) return settled;
  // Stamped ahead of the roster check, so a settlement without students still starts a new
  // interval.
  site->SetLastStudyIndex(CurrentTurn());
  if (site->studyRoleIdList().empty()) return settled;

  // One outcome is drawn for the whole roster, while the tour template, and with it the art that
  // changes, is picked for each role.
  const cfg::HistorySubType outcome = GetHistoryType(perfect);
  const int change = ArtChangeOf(outcome);
  // Copied, because the ids are still needed for clearing the places after the loop, whatever
  // becomes of the record's own list meanwhile.
  const std::vector<RoleId> roster(site->studyRoleIdList().begin(), site->studyRoleIdList().end());
  for (const RoleId roleId : roster) {
    RoleBasic* role = RoleManager::Instance().GetRole(roleId);
    // A role skipped here or below is missing from the result, but its id still goes through the
    // clearing at the end.
    if (role == nullptr) continue;
    const cfg::RoleChronicleStudyTour* tour = PickStudyTourTemplate(outcome);
    if (tour == nullptr) continue;
    const msg::SixArtsValues delta = BuildAttrDelta(tour->LinkAttr, change);
    if (change != 0) role->ModifyAttr(tour->LinkAttr, change);
    RoleChronicleService::PushStudyTour(roleId, unitId, tour->Id, outcome, &delta);
    const std::vector<RoleChronicleData> chronicle = role->chronicleDatas();
    // The last chronicle entry is taken as the one just pushed, so the push has to come first. An
    // empty chronicle gives a blank entry.
    settled.push_back({roleId, chronicle.empty() ? msg::RoleChronicleEntry{} : chronicle.back().Entry(), outcome});
  }

  // This clears only the roles' side. The roster is emptied by the next call, and both are needed
  // to end the tour.
  RolePlaceHelper::ClearScenicPlaceAfterSettle(roster);
  site->ClearStudyRoleId();
  return settled;
}

cfg::HistorySubType BuildHistoricScenicComponent::GetHistoryType(bool perfect) {
  const auto& weights = perfect ? GlobalDefines::游历完美游学结果权重 : GlobalDefines::游历普通游学结果权重;
  const int draw = GameRng::Range(1, 100);
  // The weights are added up until they reach the draw. With weights 20, 50 and 30, draws 1 to 20
  // give the bad outcome, 21 to 70 the small one and 71 to 100 the great one.
  int sum = 0;
  for (std::size_t entry = 0; entry < weights.size(); ++entry) {
    sum += weights[entry];
    if (sum < draw) continue;
    if (entry == 0) return cfg::HistorySubType::坏机遇;
    return entry == 1 ? cfg::HistorySubType::小机遇 : cfg::HistorySubType::大机遇;
  }
  // Reached when the weights add up to less than the draw: with a total of 90, a draw of 95 ends
  // here.
  return cfg::HistorySubType::大机遇;
}

const cfg::RoleChronicleStudyTour* BuildHistoricScenicComponent::PickStudyTourTemplate(cfg::HistorySubType outcome) {
  // One draw per matching row keeps every row equally likely without counting them first.
  const cfg::RoleChronicleStudyTour* picked = nullptr;
  int matched = 0;
  for (const cfg::RoleChronicleStudyTour& row : Table<cfg::TbRoleChronicleStudyTour>().DataList()) {
    if (row.SubType != outcome) continue;
    // The first match is always taken, the second replaces it with a chance of 1 in 2, the third
    // with 1 in 3. With three matches the first survives with 1/2 times 2/3, which is 1/3, the
    // same as the others.
    if (GameRng::Range(0, matched) == 0) picked = &row;
    ++matched;
  }
  // Still null when no row has this outcome; the settlement then skips the role.
  return picked;
}

msg::SixArtsValues BuildHistoricScenicComponent::BuildAttrDelta(cfg::AttrType art, int value) {
  msg::SixArtsValues delta;
  // None and All do not name a single art, so for them the delta stays as it was created.
  if (art != cfg::AttrType::None && art != cfg::AttrType::All) SixArts::Set(delta, art, value);
  return delta;
}

}  // namespace qelmara
