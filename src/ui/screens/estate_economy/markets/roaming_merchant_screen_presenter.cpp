/*
 * Opens the item screen on the bag type it is given, through the UI manager.
 */
#include "ui/screens/estate_economy/markets/roaming_merchant_screen_presenter.h"

#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/items/item_main_ui.h"

namespace qelmara {

void RoamingMerchantScreenPresenter::OpenInventory(cfg::ItemType bag) {
  UIManager::Instance().Show<ItemMainUI>({.openItemType = bag});
}

}  // namespace qelmara
