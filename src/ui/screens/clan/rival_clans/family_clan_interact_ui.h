/*
 * Runs both popups in which the player spends grace or infiltration on a rival clan. OnShow
 * resolves the clan and keeps its id, RefreshContent draws one box per config row, and a tap goes
 * through OnExecuteClick, which checks again, executes and redraws. Self must supply Rows,
 * Actions, FillHeader, FormatEffect, FormatCost and Costs as statics.
 */
#pragma once

#include <any>
#include <string>

#include "core/notify/notify_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_cond_util.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_handlers.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/clan/rival_clans/npc_clan_param.h"

namespace qelmara {

// The twin popups of the dealings that spend a rival clan's grace or its infiltration. Self names its rows, their
// cost and header, and the handlers that run them.
template <typename Self, typename Row>
class FamilyClanInteractUI : public UIScreen<Self> {
 public:
 protected:
  void OnInit() override {
    this->uiView().btnp关闭.OnClick([this] { this->Close(); });
  }

  // Only the id is kept, so later redraws and taps look the clan up anew instead of holding a
  // pointer to it.
  void OnShow() override {
    Family* clan = NpcClanOf(this->uiParam());
    if (clan == nullptr) return this->Close();
    familyId_ = clan->familyId();
    RefreshContent();
  }

  void RefreshContent() {
    Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
    if (clan == nullptr) return this->Close();
    auto& view = this->uiView();
    Self::FillHeader(view, *clan);
    const auto& rows = Self::Rows();
    view.goFamilyInteractBox.Fill(rows,
                                  [this, clan](auto& box, const Row& row) { RenderInteractBox(box, *clan, row); });
  }

  template <typename Box>
  void RenderInteractBox(Box& box, const Family& clan, const Row& row) {
    // Grey rows take the tap too, to say why.
    box.btnp执行.OnClick([this, &box] { OnExecuteClick(box); });
    // The box carries a pointer to its row, not a copy, so Rows must return storage that outlives
    // the boxes.
    box.userData = &row;
    box.textp行为名称.SetText(row.Name);
    box.textp效果.SetText(Self::FormatEffect(row.Desc));
    box.textp条件.SetText(FamilyClanInteractCondUtil::FormatTriggerCond(row.TriggerCond));
    box.textp消耗.SetText(Self::FormatCost(row));
    // A row without an icon name hides the image, and the sprite lookup is skipped.
    box.img行为图标.SetActive(!row.IconResName.empty());
    if (!row.IconResName.empty()) box.img行为图标.SetSprite(row.IconResName);
    const auto [infiltration, grace] = Self::Costs(row);
    box.gray执行.SetGray(!FamilyClanInteractCondUtil::CanExecute(&clan, row.TriggerCond, infiltration, grace,
                                                                 Self::Actions().GetHandler(row.Id)));
  }

  template <typename Box>
  void OnExecuteClick(const Box& box) {
    // The any_cast must name exactly the stored type, const Row*; with another type it yields null
    // and the tap does nothing.
    const Row* const* row = std::any_cast<const Row*>(&box.userData);
    if (row == nullptr || *row == nullptr) return;
    const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
    if (clan == nullptr) return;
    const int id = (*row)->Id;
    const auto [infiltration, grace] = Self::Costs(**row);
    // The state may have changed since the box was drawn, so the conditions are tested again here,
    // this time for a reason to show.
    if (const Refusal refusal = FamilyClanInteractCondUtil::InteractRefusal(clan, (*row)->TriggerCond, infiltration,
                                                                            grace, Self::Actions().GetHandler(id))) {
      return ShowTips(*refusal);
    }
    // A failed execution leaves both screens as they are.
    if (!Self::Actions().TryExecute(id, familyId_)) return;
    RefreshContent();
    // The clan's page may lie open beneath this popup with the values from before the deal, so it
    // is redrawn too.
    if (auto* main = UIManager::Instance().GetUI<FamilyMainUI>()) main->RefreshDisplay();
  }

 private:
  FamilyId familyId_ = 0;
};

}  // namespace qelmara
