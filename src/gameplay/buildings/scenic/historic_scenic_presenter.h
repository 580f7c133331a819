#pragma once

#include <vector>
#include "gameplay/buildings/scenic/study_tour_settle_info.h"

namespace qelmara {

// The screens that the scenic sites open.
class IHistoricScenicPresenter {
 public:
  virtual void ShowStudyTourSettlement(const std::vector<StudyTourSettleInfo>& settleList) = 0;

 protected:
  ~IHistoricScenicPresenter() = default;
};

}  // namespace qelmara
