/*
 * Draws one cell per reward, with an optional line of extra text below its own switch. It only
 * displays the list and grants nothing itself; both of its buttons just close it.
 */
#include "ui/screens/popups/reward_ui.h"

#include <fmt/format.h>

#include "config/tables/tb_item.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "views/reward_ui_view.h"

namespace qelmara {
namespace {

void RenderReward(RewardUIView::goItemBoxBox& cell, const cfg::IdCount& reward) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(reward.Id);
  // Set both ways, so a cell that was hidden for an unknown item comes back when it is filled with
  // a known one.
  cell.SetActive(item != nullptr);
  if (item == nullptr) return;
  cell.imgFrame.SetSprite(fmt::format("frame_quality_{}", item->Quality));
  cell.imgIcon.SetSprite(AtlasEngine::Instance().GetItemSprite(reward.Id));
  cell.textpCount.SetText(reward.Count);
  cell.textpName.SetText(item->Name);
  // The id is copied into the handler, which therefore does not depend on the reward list staying
  // alive.
  cell.root.OnClick([id = reward.Id] { UIManager::Instance().Show<ItemUI>({id}); });
}

}  // namespace

REGISTER_SCREEN(RewardUI);

void RewardUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().btnp收下.OnClick([this] { Close(); });
}

void RewardUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  uiView().goItemBox.Fill(uiParam()->rewards, RenderReward);
  uiView().textp额外奖励.SetText(uiParam()->extraStr);
  // An empty extra text hides its label altogether.
  uiView().textp额外奖励.SetActive(!uiParam()->extraStr.empty());
}

}  // namespace qelmara
