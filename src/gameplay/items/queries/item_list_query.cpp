/*
 * Filters the item table by kind, ownership and exclusion. Find returns pointers into the table
 * rather than copies, so they last only as long as its rows.
 */
#include "gameplay/items/queries/item_list_query.h"

#include "config/tables/tb_item.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_utils.h"

namespace qelmara {

std::vector<const cfg::Item*> ItemListQuery::Find(const ItemListQueryParam& param) {
  std::vector<const cfg::Item*> found;
  for (const cfg::Item& item : Table<cfg::TbItem>().DataList()) {
    if (Match(&item, param)) found.push_back(&item);
  }
  return found;
}

// Rows of kind None are never matched, even when the query accepts every kind.
bool ItemListQuery::Match(const cfg::Item* item, const ItemListQueryParam& param) {
  if (item == nullptr || item->Type == cfg::ItemType::None) return false;
  if (param.itemType != cfg::ItemType::None) {
    if (item->Type != param.itemType) return false;
    if (param.itemSubType != cfg::ItemSubType::None && !MatchesSubType(*item, param.itemType, param.itemSubType)) {
      return false;
    }
  }
  // Three states: unset ignores ownership, true asks for at least one held, false asks for none
  // held.
  if (param.mustOwn && *param.mustOwn != (ItemManager::Instance().GetCount(item->Id) >= 1)) return false;
  return !param.excludedItemIds.contains(item->Id);
}

// This one tab is decided by a rule of its own instead of the row's sub-kind.
bool ItemListQuery::MatchesSubType(const cfg::Item& itemCfg, cfg::ItemType itemType, cfg::ItemSubType itemSubType) {
  if (itemType == cfg::ItemType::珍品 && itemSubType == cfg::ItemSubType::奇珍)
    return ItemUtils::IsPreciousRareTab(&itemCfg);
  return itemCfg.SubType == itemSubType;
}

}  // namespace qelmara
