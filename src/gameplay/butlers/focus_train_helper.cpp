/*
 * Works out which seats of focus training a family has unlocked and what a year of training costs
 * in goods. The seat queries read the slot table in Id order and compare a row's unlock level with
 * the family's level. The cost queries go through ForEachCost, so the text shown and the demand
 * collected rest on the same rows and the same rounding. Nothing is stored or deducted here.
 */
#include "gameplay/butlers/focus_train_helper.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "config/tables/tb_focus_train_cost.h"
#include "config/tables/tb_focus_train_slot.h"
#include "config/tables/tb_item.h"
#include "core/text/emoji_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// With no family to be found the level is 0, which still opens the rows whose unlock level is 0 or
// less.
int LevelOf(const Family* family) {
  if (family == nullptr) family = FamilyManager::Instance().myFamily();
  return family != nullptr ? family->level() : 0;
}

// The rows that cost something for that art, with their amounts at that value.
template <typename Visit>
void ForEachCost(cfg::AttrType attr, int attrValue, Visit visit) {
  if (!FocusTrainHelper::IsValidTrainAttr(attr)) return;
  // A value below 1 is charged as 1, so a trainee with nothing in the art still has a cost.
  const float value = static_cast<float>(std::max(attrValue, 1));
  for (const cfg::FocusTrainCost& row : Table<cfg::TbFocusTrainCost>().DataList()) {
    if (row.Attr != attr || row.ItemId <= 0 || !(row.Coef > 0)) continue;
    const float raw = row.Coef * value;
    // A fraction is charged as a whole unit: a Coef of 0.5 at value 5 gives 2.5, hence 3.
    const int amount = CeilToInt(std::ceil(raw));
    if (amount > 0) visit(row.ItemId, amount);
  }
}

}  // namespace

bool FocusTrainHelper::IsValidTrainAttr(cfg::AttrType attr) {
  return std::find(AttrCycle.begin(), AttrCycle.end(), attr) != AttrCycle.end();
}

cfg::AttrType FocusTrainHelper::NextAttr(cfg::AttrType attr) {
  const auto* it = std::find(AttrCycle.begin(), AttrCycle.end(), attr);
  // 数 at index 5 wraps to (5 + 1) % 6 = 0, which is 礼; an art outside the cycle takes index 0 and
  // so moves on to 乐.
  const std::size_t index = it == AttrCycle.end() ? 0 : static_cast<std::size_t>(it - AttrCycle.begin());
  return AttrCycle[(index + 1) % AttrCycle.size()];
}

std::vector<const cfg::FocusTrainSlot*> FocusTrainHelper::GetAllSlotsOrdered() {
  std::vector<const cfg::FocusTrainSlot*> slots;
  for (const cfg::FocusTrainSlot& row : Table<cfg::TbFocusTrainSlot>().DataList()) slots.push_back(&row);
  std::stable_sort(slots.begin(), slots.end(), [](const auto* a, const auto* b) { return a->Id < b->Id; });
  return slots;
}

std::vector<const cfg::FocusTrainSlot*> FocusTrainHelper::GetUnlockedSlots(const Family* family) {
  const int level = LevelOf(family);
  std::vector<const cfg::FocusTrainSlot*> slots = GetAllSlotsOrdered();
  // Erasing keeps the order that GetAllSlotsOrdered set.
  std::erase_if(slots, [level](const cfg::FocusTrainSlot* slot) { return slot->UnlockFamilyLevelId > level; });
  return slots;
}

int FocusTrainHelper::GetUnlockedCapacity(const Family* family) {
  return static_cast<int>(GetUnlockedSlots(family).size());
}

bool FocusTrainHelper::IsSlotUnlocked(const cfg::FocusTrainSlot* slot, const Family* family) {
  return slot != nullptr && LevelOf(family) >= slot->UnlockFamilyLevelId;
}

std::string FocusTrainHelper::GetUnlockConditionText(const cfg::FocusTrainSlot* slot) {
  // Empty means that there is no condition to word. The family's present level is not consulted,
  // so the caller has to ask IsSlotUnlocked for that.
  if (slot == nullptr || slot->UnlockFamilyLevelId <= 0) return {};
  const std::string name = DomesticStaffHelper::GetUnlockLevelName(slot->UnlockFamilyLevelId);
  return name.empty() ? "未解锁" : name + "解锁";
}

ItemCounts FocusTrainHelper::CalcCostMap(cfg::AttrType attr, int attrValue) {
  ItemCounts costs;
  // Rows for the same item add up: 3 and 2 of one item become 5.
  ForEachCost(attr, attrValue, [&](int itemId, int amount) { costs[itemId] += amount; });
  return costs;
}

std::string FocusTrainHelper::BuildCostDisplayText(cfg::AttrType attr, int attrValue) {
  std::string text;
  ForEachCost(attr, attrValue, [&](int itemId, int amount) {
    if (!text.empty()) text += "\n";
    // A bare icon of silk or paper is not read at this size: the goods are named beside it.
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
    text += std::to_string(amount) + EmojiHelper::GetEmoji(itemId) + (item != nullptr ? item->Name : std::string());
  });
  return text;
}

ItemCounts FocusTrainHelper::CollectAllFocusTrainHouseholdDemand(std::span<const msg::FocusTrainEntry> entries) {
  ItemCounts total;
  for (const msg::FocusTrainEntry& entry : entries) {
    // The entry carries a plain number, so the art must pass IsValidTrainAttr before it is used to
    // read the role.
    const auto attr = static_cast<cfg::AttrType>(entry.attr());
    if (entry.role_id() == 0 || !IsValidTrainAttr(attr)) continue;
    const RoleBasic* role = RoleManager::Instance().GetRole(entry.role_id());
    if (role == nullptr || role->isDead()) continue;
    // The price follows the trainee's value in the art at the time of the call.
    for (const auto& [itemId, count] : CalcCostMap(attr, role->GetAttr(attr))) {
      if (count >= 1) total[itemId] += count;
    }
  }
  return total;
}

}  // namespace qelmara
