/*
 * Fills the item panel from an id and an optional price on each showing; an id missing from the
 * item table leaves name and description blank.
 */
#include "ui/screens/estate_economy/items/item_ui.h"

#include <fmt/format.h>

#include "config/tables/tb_item.h"
#include "core/text/emoji_helper.h"
#include "ui/screens/estate_economy/items/item_box.h"
#include "views/item_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(ItemUI);

void ItemUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
}

void ItemUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  auto& view = uiView();
  const int itemId = uiParam()->itemId;
  view.go道具.ForceRefresh(itemId, 0);
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  view.textp道具名称.SetText(item != nullptr ? item->Name : std::string());
  // The caller's price wins over the table's, even for an unknown item. A price whose ItemId is 0
  // clears the text, so none lingers from an earlier showing.
  const cfg::ItemPrice price = uiParam()->price.value_or(item != nullptr ? item->Price : cfg::ItemPrice{});
  view.textp道具价格.SetText(price.ItemId != 0 ? fmt::format("{}{}", price.Count, EmojiHelper::GetEmoji(price.ItemId))
                                               : std::string());
  view.textp道具描述.SetText(item != nullptr ? item->Desc : std::string());
}

}  // namespace qelmara
