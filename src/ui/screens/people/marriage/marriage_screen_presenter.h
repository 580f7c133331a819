/*
 * Lists the screens that the marriage rules can ask for through IMarriagePresenter, so that the
 * rules need to know neither the screen classes nor the UIManager.
 */
#pragma once

#include "core/singleton.h"
#include "gameplay/marriage/marriage_presenter.h"

namespace qelmara {

// Opens the real screens for the marriage rules.
class MarriageScreenPresenter final : public Singleton<MarriageScreenPresenter>, public IMarriagePresenter {
 public:
  void ShowMarryUI(MarryMatchInfoPtr matchInfo, int familyLevel) override;
  void CloseMarryUI() override;
  void ShowMarrySuccessUI(MarryMatchInfoPtr matchInfo) override;
  void ShowRolePicker(RoleListQueryParam query, std::function<void(RoleId)> onRoleClick) override;
  void CloseRolePicker() override;
  // onClose gets the ids of item units, whereas the filter in the request goes by template id.
  void ShowItemPicker(ItemPickRequest request, std::function<void(const std::vector<ItemUnitId>&)> onClose) override;
  // myRoleId comes before targetRoleId here and in the next method. Both have the same type, so
  // the compiler does not catch a swap.
  void ShowProposeMarriageUI(RoleId myRoleId, RoleId targetRoleId, MarriageForm form) override;
  void ShowTakeConcubineUI(RoleId myRoleId, RoleId targetRoleId, bool isTakingConcubine) override;
  void ShowFetchBrideUI(RoleId newPersonId1, RoleId newPersonId2) override;
};

}  // namespace qelmara
