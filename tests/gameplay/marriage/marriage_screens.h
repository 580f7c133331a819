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

  int opened = 0;
  MarryMatchInfoPtr marryUI;
  int marryFamilyLevel = 0;
  MarryMatchInfoPtr success;
  std::optional<RoleListQueryParam> rolePicker;
  std::function<void(RoleId)> pickRole;
  std::optional<ItemPickRequest> itemPicker;
  std::function<void(const std::vector<ItemUnitId>&)> pickItems;
};

}  // namespace qelmara
