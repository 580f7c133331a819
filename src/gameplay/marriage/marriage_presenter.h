#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "config/enums/item_sub_type.h"
#include "config/enums/item_type.h"
#include "gameplay/items/goods_stack.h"
#include "gameplay/marriage/matchmaking/marry_match_info.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// The goods that an interaction asks for: one stack, confirmed by the first pick.
struct ItemPickRequest {
  cfg::ItemType itemType{};
  cfg::ItemSubType itemSubType = cfg::ItemSubType::None;
  int filterTemplateId = 0;  // 0 for any item of the kind.
  // What choosing costs, as a confirmation's cost suffix tells it; empty when it costs nothing.
  std::string costText;
};

// The screens that weddings and interactions open.
class IMarriagePresenter {
 public:
  // `familyLevel` is that of the partner's family, and decides the rewards.
  virtual void ShowMarryUI(MarryMatchInfoPtr matchInfo, int familyLevel) = 0;
  virtual void CloseMarryUI() = 0;
  virtual void ShowMarrySuccessUI(MarryMatchInfoPtr matchInfo) = 0;
  // The sheets that this picker opens offer no interactions. A pick does not close it.
  virtual void ShowRolePicker(RoleListQueryParam query, std::function<void(RoleId)> onRoleClick) = 0;
  virtual void CloseRolePicker() = 0;
  // The list is empty when the player picked nothing.
  virtual void ShowItemPicker(ItemPickRequest request, std::function<void(const std::vector<ItemUnitId>&)> onClose) = 0;
  // The offers that follow the marriage and concubine pickers; their interaction has been charged.
  virtual void ShowProposeMarriageUI(RoleId myRoleId, RoleId targetRoleId, MarriageForm form) = 0;
  virtual void ShowTakeConcubineUI(RoleId myRoleId, RoleId targetRoleId, bool isTakingConcubine) = 0;
  // The bridal procession of an accepted proposal; the deposit is stored.
  virtual void ShowFetchBrideUI(RoleId newPersonId1, RoleId newPersonId2) = 0;

 protected:
  ~IMarriagePresenter() = default;
};

void SetMarriagePresenter(IMarriagePresenter* presenter);
// Shows nothing while none is set.
IMarriagePresenter& MarriagePresenter();

}  // namespace qelmara
