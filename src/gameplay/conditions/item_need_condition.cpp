/*
 * Compares the player's stock of one item with a required count; Deserialization sets both
 * numbers, which Check and GetDescription then read.
 */
#include "gameplay/conditions/item_need_condition.h"

#include <fmt/format.h>

#include "base/text.h"
#include "config/tables/tb_item.h"
#include "gameplay/items/item_manager.h"

namespace qelmara {
namespace {

std::optional<int> NumberOf(const ConditionParameters& parameters, const std::string& key) {
  const auto found = parameters.find(key);
  // An absent key gives no number, which lets the caller fall back with value_or.
  return found == parameters.end() ? std::nullopt : ParseInt(found->second);
}

}  // namespace

bool ItemNeedCondition::Check() const { return ItemManager::Instance().GetCount(itemId_) >= itemCount_; }

std::string ItemNeedCondition::GetDescription() const {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId_);
  const std::string name = item == nullptr ? "未知物品" : item->Name;
  // A count of 1 is left out of the wording; 3 is shown as "x3".
  return itemCount_ == 1 ? "需要：" + name : fmt::format("需要：{0} x{1}", name, itemCount_);
}

void ItemNeedCondition::Deserialization(const ConditionParameters& parameters) {
  itemId_ = NumberOf(parameters, "itemId").value_or(itemId_);
  itemCount_ = NumberOf(parameters, "itemCount").value_or(itemCount_);
}

}  // namespace qelmara
