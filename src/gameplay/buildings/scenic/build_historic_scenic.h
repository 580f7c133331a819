#pragma once

#include "gameplay/buildings/kinds/build_basic.h"

namespace qelmara {

namespace cfg {
struct HistoricScenicLevelSingle;
struct HistoricScenicStudySingle;
}  // namespace cfg

// A historic scenic site: its level lends specialty progress and explore attempts, its restore level opens places
// on the year's study tour.
class BuildHistoricScenic : public BuildBasic {
 public:
  explicit BuildHistoricScenic(msg::BuildInfo record);

  msg::HistoricScenicComponent& historicScenicComponent() { return *mainInfo_.mutable_historic_sceneic_component(); }
  const msg::HistoricScenicComponent& historicScenicComponent() const { return mainInfo_.historic_sceneic_component(); }

  // Either may be null.
  const cfg::HistoricScenicLevelSingle* levelCfg() const;
  const cfg::HistoricScenicStudySingle* studyCfg() const;

  int restoreLevel() const { return historicScenicComponent().restore_level(); }
  int maxRestoreLevel() const { return maxRestoreLevel_; }
  void AddRestoreLv() { historicScenicComponent().set_restore_level(restoreLevel() + 1); }

  int bindIndustryNode() const { return historicScenicComponent().bind_industry_node(); }
  void SetBindIndustryNode(int templateId) { historicScenicComponent().set_bind_industry_node(templateId); }

  // 0 without a level row.
  int exploreLimit() const;
  // What the site lends each year to the industry that it is bound to.
  int specialtyProgressPerYear() const;
  int studyCapacity() const;

  const google::protobuf::RepeatedField<std::int64_t>& studyRoleIdList() const {
    return historicScenicComponent().study_id_list();
  }
  bool HasStudyRole(RoleId roleId) const;
  // Callers keep out duplicates.
  void AddStudyRoleId(RoleId roleId) { historicScenicComponent().add_study_id_list(roleId); }
  void RemoveStudyRoleId(RoleId roleId);
  void ClearStudyRoleId() { historicScenicComponent().clear_study_id_list(); }

  int lastStudyIndex() const { return historicScenicComponent().last_study_index(); }
  void SetLastStudyIndex(int turn) { historicScenicComponent().set_last_study_index(turn); }

  int exploreTimes() const { return historicScenicComponent().explore_times(); }
  void ExploreOnce() { historicScenicComponent().set_explore_times(exploreTimes() - 1); }
  void UseExploreTimes(int count) { historicScenicComponent().set_explore_times(exploreTimes() - count); }
  // A refill replaces whatever was left.
  void FillExploreTimes() { historicScenicComponent().set_explore_times(exploreLimit()); }
  // The year's one-percent draw; true when it refilled.
  bool AddExploreTimes();

 private:
  int maxRestoreLevel_ = 0;
};

}  // namespace qelmara
