#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "config/enums/attr_type.h"
#include "gameplay/items/item_counts.h"
#include "messages/economy/butler.h"

namespace qelmara {

namespace cfg {
struct FocusTrainSlot;
}
class Family;

// The seats of focus training and what a year of it asks of the household. No family means the player's.
class FocusTrainHelper {
 public:
  static constexpr std::array<cfg::AttrType, 6> AttrCycle = {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::射,
                                                             cfg::AttrType::御, cfg::AttrType::书, cfg::AttrType::数};

  static bool IsValidTrainAttr(cfg::AttrType attr);
  static cfg::AttrType DefaultAttr() { return cfg::AttrType::礼; }
  // An art outside the cycle counts as its first.
  static cfg::AttrType NextAttr(cfg::AttrType attr);

  static int GetUnlockedCapacity(const Family* family = nullptr);
  static std::vector<const cfg::FocusTrainSlot*> GetAllSlotsOrdered();
  static bool IsSlotUnlocked(const cfg::FocusTrainSlot* slot, const Family* family = nullptr);
  static std::string GetUnlockConditionText(const cfg::FocusTrainSlot* slot);

  static std::string BuildCostDisplayText(cfg::AttrType attr, int attrValue);
  // What the trainees' lessons ask of the household this year.
  static ItemCounts CollectAllFocusTrainHouseholdDemand(std::span<const msg::FocusTrainEntry> entries);

 private:
  // A year of training that art at that value.
  static ItemCounts CalcCostMap(cfg::AttrType attr, int attrValue);
  // By Id.
  static std::vector<const cfg::FocusTrainSlot*> GetUnlockedSlots(const Family* family = nullptr);
};

}  // namespace qelmara
