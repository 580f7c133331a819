/*
 * Lists the schemes that one clan offers on one line and starts the one the player accepts. OnShow
 * finds the clan, marks its offers seen and fills the rows; a tap leads to OnAcceptClick, which
 * checks for a refusal, activates the scheme and moves on to the main scheme screen. familyId_
 * links these steps, and the clan is looked up by it again, so the list closes once the clan can
 * no longer be found.
 */
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "config/enums/scheme_line.h"
#include "config/tables/tb_family_scheme.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_query.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/clan/rival_clans/npc_clan_param.h"
#include "ui/screens/clan/schemes/family_scheme_box.h"
#include "ui/screens/clan/schemes/family_scheme_main_ui.h"
#include "ui/screens/estate_economy/summary/summary_family_ui.h"
#include "ui/screens/main/main_ui.h"

namespace qelmara {

// The two twin lists of the schemes that one clan offers, one for each line. Self names its line, its busy tip, the
// clan value it shows and how it marks the offers seen.
template <typename Self>
class FamilySchemeListUI : public UIScreen<Self> {
 public:
 protected:
  void OnInit() override {
    // The base class depends on Self, so its members are found only through this->.
    auto& view = this->uiView();
    view.btnp关闭.OnClick([this] { this->Close(); });
  }

  void OnShow() override {
    Family* clan = NpcClanOf(this->uiParam());
    if (clan == nullptr) return this->Close();
    familyId_ = clan->familyId();
    // Marked before the refreshes below, so that those screens redraw with the offers already
    // seen.
    Self::MarkSeen(familyId_);
    // The clans' list marks those with unseen offers.
    if (auto* summary = UIManager::Instance().GetUI<SummaryFamilyUI>()) summary->RefreshDisplay();
    if (auto* clanScreen = UIManager::Instance().GetUI<FamilyMainUI>()) clanScreen->RefreshDisplay();
    RefreshContent();
  }

  void RefreshContent() {
    Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
    if (clan == nullptr) return this->Close();
    auto& view = this->uiView();
    view.textp档位.SetText(Self::FormatTier(*clan));
    // Read once, so the offers and the grey state of their buttons are judged by the same turn.
    const int turn = CurrentTurn();
    FamilySchemeQuery::CollectOfferedSchemeIds(clan, Self::kLine, turn, schemeIdList_);
    std::vector<const cfg::FamilyScheme*> rows;
    for (const int id : schemeIdList_) {
      if (const cfg::FamilyScheme* row = Table<cfg::TbFamilyScheme>().GetOrDefault(id)) rows.push_back(row);
    }
    // Counts rows, not ids: with ids 3 and 7 and no config row for 7, one box is shown; the empty
    // notice appears only when no row is left.
    view.go空.SetActive(rows.empty());
    view.goFamilySchemeBox.Fill(rows, [this, clan, turn](FamilySchemeBox& box, const cfg::FamilyScheme* row) {
      RenderSchemeBox(box, *row, clan, turn);
    });
  }

  void RenderSchemeBox(FamilySchemeBox& box, const cfg::FamilyScheme& scheme, Family* clan, int turn) {
    box.userData = scheme.Id;
    FamilySchemeBox::FillSchemeBox(box, scheme);
    box.gray接取.SetGray(!FamilySchemeQuery::CanAcceptScheme(clan, scheme.Id, turn));
    // Grey rows take the tap too, to say why.
    box.btnp接取.OnClick([this, &box] { OnAcceptClick(box); });
  }

  void OnAcceptClick(const FamilySchemeBox& box) {
    // The pointer form gives null instead of throwing when userData is empty or holds another
    // type. It matches int exactly, so the id stored in RenderSchemeBox must stay an int.
    const int* schemeId = std::any_cast<int>(&box.userData);
    if (schemeId == nullptr) return;
    if (const Refusal refusal = FamilySchemeRuntime::ActivateRefusal(*schemeId, familyId_)) {
      // With the clan gone the whole list is out of date, so it closes instead of showing a tip.
      if (FamilyManager::Instance().GetNpcFamily(familyId_) == nullptr) return this->Close();
      return ShowTips(*refusal);
    }
    if (!FamilySchemeRuntime::TryActivateScheme(*schemeId, familyId_)) return;
    AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
    if (MainUI* main = UIManager::Instance().GetUI<MainUI>(); main != nullptr && main->IsShow()) main->RefreshDisplay();
    if (auto* clanScreen = UIManager::Instance().GetUI<FamilyMainUI>()) clanScreen->RefreshDisplay();
    // Closed before the next screen opens; kLine is a static constant, so nothing of this object
    // is read after this.
    this->Close();
    UIManager::Instance().Show<FamilySchemeMainUI>({.line = Self::kLine});
  }

 private:
  FamilyId familyId_ = 0;
  std::vector<int> schemeIdList_;
};

}  // namespace qelmara
