/*
 * Records what the marriage code asks to show, so that a test can check it without real screens.
 * Each Show call stores its arguments in public fields, replacing those of the call before, and
 * adds one to opened. The stored pickRole and pickItems callbacks let a test answer a picker in
 * the player's place. The goods helper works apart from this, through ItemManager, and has to run
 * before a test adds its items.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "config/enums/item_type.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/marriage/marriage_presenter.h"
#include "messages/item.h"
#include "messages/save/main.h"

namespace qelmara {

// Opens ten slots of each kind of goods, emptying the store.
inline void OpenGoodsBags(std::initializer_list<cfg::ItemType> types) {
  msg::GameMainData data;
  for (const cfg::ItemType type : types) {
    msg::ItemGoodsBag& bag = *data.mutable_item_module()->add_goods_bags();
    bag.set_item_type(static_cast<int>(type));
    bag.set_unlock_count(10);
  }
  ItemManager::Instance().Load(data);
}

// Stands in for the marriage screens and the pickers while it lives.
class MarriageScreens : public IMarriagePresenter {
 public:
  // One instance at a time: a second would take over the registration, and its destructor would
  // leave no presenter at all.
  MarriageScreens() { SetMarriagePresenter(this); }
  // A copy would not be registered, yet its destructor would still clear the presenter.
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
  // Clears the query alone, so pickRole can still be called and opened keeps its count.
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
  // Empty until the first request. No method here resets it, so a value may come from an earlier
  // step of the test.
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
