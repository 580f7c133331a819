/*
 * Turns the requests of the marriage rules into screens: each method packs its arguments into the
 * param of one screen and shows it, or closes that screen. No state is kept here, so a choice made
 * in one of the two pickers comes back only through the callback passed in. Pointers, queries and
 * callbacks arrive by value and are moved on into the param.
 */
#include "ui/screens/people/marriage/marriage_screen_presenter.h"

#include <utility>

#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/items/item_select_ui.h"
#include "ui/screens/people/marriage/marry_ui.h"
#include "ui/screens/people/marriage/procession/fetch_bride_ui.h"
#include "ui/screens/people/marriage/procession/marry_success_ui.h"
#include "ui/screens/people/marriage/proposal/propose_marriage_ui.h"
#include "ui/screens/people/marriage/take_concubine_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"

namespace qelmara {

void MarriageScreenPresenter::ShowMarryUI(MarryMatchInfoPtr matchInfo, int familyLevel) {
  UIManager::Instance().Show<MarryUI>({.matchInfo = std::move(matchInfo), .familyLevel = familyLevel});
}

void MarriageScreenPresenter::CloseMarryUI() { UIManager::Instance().Close<MarryUI>(); }

void MarriageScreenPresenter::ShowMarrySuccessUI(MarryMatchInfoPtr matchInfo) {
  UIManager::Instance().Show<MarrySuccessUI>({.matchInfo = std::move(matchInfo)});
}

// Only hands the callback on and returns; CloseRolePicker is the separate call that takes the
// picker away.
void MarriageScreenPresenter::ShowRolePicker(RoleListQueryParam query, std::function<void(RoleId)> onRoleClick) {
  // restrictInteractionOnRoleUI is fixed here, so the marriage rules cannot choose it. The
  // bloodline screen opens the same picker and leaves it at its default.
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = std::move(query), .onRoleClick = std::move(onRoleClick), .restrictInteractionOnRoleUI = true});
}

void MarriageScreenPresenter::CloseRolePicker() { UIManager::Instance().Close<RoleSelectPerfectUI>(); }

// Type, subtype, template filter and cost text come from the request, while the limit of one item
// and confirmOnAdd are the same for every caller. The callback takes a list even with that limit.
void MarriageScreenPresenter::ShowItemPicker(ItemPickRequest request,
                                             std::function<void(const std::vector<ItemUnitId>&)> onClose) {
  UIManager::Instance().Show<ItemSelectUI>({.itemType = request.itemType,
                                            .itemSubType = request.itemSubType,
                                            .selectLimit = 1,
                                            .onClose = std::move(onClose),
                                            .confirmOnAdd = true,
                                            .filterTemplateId = request.filterTemplateId,
                                            .costText = std::move(request.costText)});
}

// targetRoleId becomes the screen's roleId, and likewise in ShowTakeConcubineUI below.
void MarriageScreenPresenter::ShowProposeMarriageUI(RoleId myRoleId, RoleId targetRoleId, MarriageForm form) {
  UIManager::Instance().Show<ProposeMarriageUI>({.myRoleId = myRoleId, .roleId = targetRoleId, .marriageForm = form});
}

void MarriageScreenPresenter::ShowTakeConcubineUI(RoleId myRoleId, RoleId targetRoleId, bool isTakingConcubine) {
  UIManager::Instance().Show<TakeConcubineUI>(
      {.myRoleId = myRoleId, .roleId = targetRoleId, .isTakingConcubine = isTakingConcubine});
}

// The two ids keep the order in which they were given; nothing here sorts them by sex.
void MarriageScreenPresenter::ShowFetchBrideUI(RoleId newPersonId1, RoleId newPersonId2) {
  UIManager::Instance().Show<FetchBrideUI>({.newPersonId1 = newPersonId1, .newPersonId2 = newPersonId2});
}

}  // namespace qelmara
