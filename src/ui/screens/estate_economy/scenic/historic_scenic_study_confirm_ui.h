#pragma once

#include <vector>

#include "core/singleton.h"
#include "gameplay/buildings/scenic/historic_scenic_presenter.h"
#include "gameplay/buildings/scenic/study_tour_settle_info.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct HistoricScenicStudyConfirmUIParam {
  std::vector<StudyTourSettleInfo> settleList;
};

// What each youth brought home from this year's study tours.
class HistoricScenicStudyConfirmUI : public UIScreen<HistoricScenicStudyConfirmUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  std::vector<StudyTourSettleInfo> settleList;
};

// Opens the real screens for the scenic sites.
class HistoricScenicScreenPresenter final : public Singleton<HistoricScenicScreenPresenter>,
                                            public IHistoricScenicPresenter {
 public:
  void ShowStudyTourSettlement(const std::vector<StudyTourSettleInfo>& settleList) override;
};

}  // namespace qelmara
