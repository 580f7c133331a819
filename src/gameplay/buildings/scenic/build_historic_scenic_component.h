#pragma once

#include <optional>
#include <utility>
#include <vector>
#include "base/ids.h"
#include "base/ordered.h"
#include "config/enums/attr_type.h"
#include "config/enums/history_sub_type.h"
#include "gameplay/buildings/scenic/historic_scenic_presenter.h"
#include "gameplay/buildings/scenic/study_tour_settle_info.h"

namespace qelmara {

namespace cfg {
struct RoleChronicleStudyTour;
}

class BuildHistoricScenic;

// The index of the scenic sites, with their study tours and the yearly refill of explore attempts. The index comes
// from the map's building areas, so it may name sites that the registry does not hold.
class BuildHistoricScenicComponent {
 public:
  void ForceUpdate();
  const std::vector<BuildUnitId>& buildList() const { return buildList_; }

  // ---- Year steps
  // Settles the tours that are due.
  void GameTurnEnd();
  // Refills explore attempts.
  void GameTurnStart();

  // ---- Levels and binding
  // The first site bound to that kind of industry node.
  std::optional<BuildUnitId> IsIndustryBoundByHistoricScenic(int industryTemplateId) const;
  bool CanExplore(BuildUnitId unitId) const;
  bool IsHistoricScenicTips(BuildUnitId unitId) const;
  bool AnyHistoricScenicTips() const;

  // ---- Study tours
  bool CheckCanDispatchStudyTour(BuildUnitId unitId, int& turnsLeft) const;
  bool CanStudyTour(BuildUnitId unitId) const;
  bool AnyCanStudyTour() const;
  int CountPendingStudyTourRoles() const;
  // (role id, site unit id) for every member waiting to set out.
  void CollectPendingStudyTourEntries(std::vector<std::pair<RoleId, BuildUnitId>>& entries) const;
  // Empty when nobody came back.
  std::vector<StudyTourSettleInfo> SettleStudyTour(BuildUnitId unitId, bool perfect);

  // ---- Exploration

  void SetPresenter(IHistoricScenicPresenter* presenter) { presenter_ = presenter; }
  IHistoricScenicPresenter* presenter() const { return presenter_; }

 private:
  // True when some site was refilled.
  bool AddExploreTimes();

  static cfg::HistorySubType GetHistoryType(bool perfect);
  static const cfg::RoleChronicleStudyTour* PickStudyTourTemplate(cfg::HistorySubType outcome);
  static msg::SixArtsValues BuildAttrDelta(cfg::AttrType art, int value);
  std::vector<BuildHistoricScenic*> ExistingSites() const;

  std::vector<BuildUnitId> buildList_;
  OrderedMap<int, BuildUnitId> tid2Uid_;
  IHistoricScenicPresenter* presenter_ = nullptr;
};

}  // namespace qelmara
