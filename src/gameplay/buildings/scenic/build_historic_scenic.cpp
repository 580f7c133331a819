/*
 * Serves a scenic site's figures from two tables, one looked up by its level and one by its
 * restore level, and edits the study roster and explore attempts held in its build record. A
 * missing row reads as 0, so such a site has no attempts, progress or study places to offer.
 */
#include "gameplay/buildings/scenic/build_historic_scenic.h"

#include <algorithm>
#include "base/ranges.h"
#include "config/tables/tb_historic_scenic_level_single.h"
#include "config/tables/tb_historic_scenic_study_single.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"

namespace qelmara {

BuildHistoricScenic::BuildHistoricScenic(msg::BuildInfo record) : BuildBasic(std::move(record)) {
  const auto& rows = Table<cfg::TbHistoricScenicStudySingle>().DataList();
  // Takes the last row as the highest, so the table has to be in ascending order of level.
  maxRestoreLevel_ = rows.empty() ? 0 : rows.back().Level;
}

const cfg::HistoricScenicLevelSingle* BuildHistoricScenic::levelCfg() const {
  return Table<cfg::TbHistoricScenicLevelSingle>().GetOrDefault(level());
}

const cfg::HistoricScenicStudySingle* BuildHistoricScenic::studyCfg() const {
  return Table<cfg::TbHistoricScenicStudySingle>().GetOrDefault(restoreLevel());
}

int BuildHistoricScenic::exploreLimit() const {
  const cfg::HistoricScenicLevelSingle* row = levelCfg();
  return row != nullptr ? row->ExploreLimit : 0;
}

int BuildHistoricScenic::specialtyProgressPerYear() const {
  const cfg::HistoricScenicLevelSingle* row = levelCfg();
  return row != nullptr ? row->SpecialtyProgressPerYear : 0;
}

int BuildHistoricScenic::studyCapacity() const {
  const cfg::HistoricScenicStudySingle* row = studyCfg();
  return row != nullptr ? row->StudyTourCapacity : 0;
}

bool BuildHistoricScenic::HasStudyRole(RoleId roleId) const { return Contains(studyRoleIdList(), roleId); }

void BuildHistoricScenic::RemoveStudyRoleId(RoleId roleId) {
  auto& roster = *historicScenicComponent().mutable_study_id_list();
  const auto found = std::find(roster.begin(), roster.end(), roleId);
  // Erases one entry at most, which is enough while callers keep out duplicates. An id that is not
  // on the roster is ignored.
  if (found != roster.end()) roster.erase(found);
}

bool BuildHistoricScenic::AddExploreTimes() {
  // The draw runs from 1 to 100 with both ends included, so a chance of 1 passes only on a draw of
  // 1.
  if (GameRng::Range(1, 100) > GlobalDefines::名胜每回合增加探索次数概率) return false;
  FillExploreTimes();
  return true;
}

}  // namespace qelmara
