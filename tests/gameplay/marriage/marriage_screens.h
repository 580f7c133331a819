#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "gameplay/marriage/marriage_presenter.h"

namespace qelmara {

// Stands in for the marriage screens and the pickers while it lives.
class MarriageScreens : public IMarriagePresenter {
 public:
  MarriageScreens() { SetMarriagePresenter(this); }
  MarriageScreens(const MarriageScreens&) = delete;
  MarriageScreens& operator=(const MarriageScreens&) = delete;
  ~MarriageScreens() { SetMarriagePresenter(nullptr); }

  void ShowMarryUI(MarryMatchInfoPtr matchInfo, int familyLevel) override {
    marryUI = std::move(matchInfo);
    marryFamilyLevel = familyLevel;
    ++opened;
  }
  void CloseMarryUI() override { marryUI.reset(); }
  void ShowMarrySuccessUI(MarryMatchInfoPtr matchInfo) override {
    success = std::move(matchInfo);
    ++opened;
  }
  void ShowRolePicker(RoleListQueryParam query, std::function<void(RoleId)> onRoleClick) override {
    rolePicker = std::move(query);
    pickRole = std::move(onRoleClick);
    ++opened;
  }
  void CloseRolePicker() override { rolePicker.reset(); }
  void ShowItemPicker(ItemPickRequest request, std::function<void(const std::vector<ItemUnitId>&)> onClose) override {
    itemPicker = request;
    pickItems = std::move(onClose);
    ++opened;
  }

  void ShowProposeMarriageUI(RoleId myRoleId, RoleId targetRoleId, MarriageForm form) override {
    proposal = {myRoleId, targetRoleId, form};
    ++opened;
  }
  void ShowTakeConcubineUI(RoleId myRoleId, RoleId targetRoleId, bool isTakingConcubine) override {
    concubineOffer = {myRoleId, targetRoleId, isTakingConcubine};
    ++opened;
  }
  void ShowFetchBrideUI(RoleId newPersonId1, RoleId newPersonId2) override {
    fetchBride = {newPersonId1, newPersonId2};
    ++opened;
  }

  struct Proposal {
    RoleId myRoleId;
    RoleId targetRoleId;
    MarriageForm form;
  };
  struct ConcubineOffer {
    RoleId myRoleId;
    RoleId targetRoleId;
    bool isTakingConcubine;
  };

  int opened = 0;
  std::optional<Proposal> proposal;
  std::optional<ConcubineOffer> concubineOffer;
  std::optional<std::pair<RoleId, RoleId>> fetchBride;
  MarryMatchInfoPtr marryUI;
  int marryFamilyLevel = 0;
  MarryMatchInfoPtr success;
  std::optional<RoleListQueryParam> rolePicker;
  std::function<void(RoleId)> pickRole;
  std::optional<ItemPickRequest> itemPicker;
  std::function<void(const std::vector<ItemUnitId>&)> pickItems;
};

}  // namespace qelmara
