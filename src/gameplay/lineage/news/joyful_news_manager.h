#pragma once

#include <string>
#include <vector>
#include "base/ids.h"
#include "core/singleton.h"
#include "gameplay/roles/role_types.h"
#include "messages/joyful_news.h"

namespace qelmara {

// The family's pending ceremonies and its yearly news.
class JoyfulNewsManager : public Singleton<JoyfulNewsManager> {
 public:
  // Those who await a ceremony. The yearly steps change these lists in place.
  std::vector<RoleId>& conceptionList() { return conceptionList_; }
  std::vector<msg::JoyfulBirthData>& birthDataList() { return birthDataList_; }
  std::vector<RoleId>& fortunePickList() { return fortunePickList_; }
  std::vector<RoleId>& crownGiftList() { return crownGiftList_; }
  std::vector<RoleId>& deathList() { return deathList_; }

  void TryAddCopperDeficitBrief();
  void TryAddStarvationBrief(RoleId roleId);
  void TryAddHouseholdTasteUpgradeBrief(RoleId roleId, int newTraitId, const std::string& oldTraitName);
  void CollectLifespanWarnBriefs(const RoleList& aliveRoles);
  void CollectServantAdultBriefs(const RoleList& aliveRoles);
  void CollectInventoryHintBriefs();
  void CollectGenerationNameNearingBrief();
  void CollectOuterLoyaltyLowBriefs();
  void CollectNetIncomeNegativeBrief();
  bool IsBirthDaSanEnhancedThisYear() const;
  void SetBirthDaSanEnhancedThisYear();
  void NotifyConceptionRedDotChanged();
  void NotifyBirthRedDotChanged();
  void NotifyFortunePickRedDotChanged();
  void NotifyDeathRedDotChanged();

 private:
  std::vector<RoleId> conceptionList_;
  std::vector<msg::JoyfulBirthData> birthDataList_;
  std::vector<RoleId> fortunePickList_;
  std::vector<RoleId> crownGiftList_;
  std::vector<RoleId> deathList_;
};

}  // namespace qelmara
