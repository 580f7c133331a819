/*
 * Lists the wars marked as showable for one rival clan and lets the player declare one of them.
 * Showing the screen resolves the clan once and keeps its id; the list and the tap handler look
 * the clan up again by that id. Each row carries its table row in userData, which is how the tap
 * knows its war. A declaration that succeeds closes this screen and the clan's main screen, then
 * opens the battle.
 */
#include "ui/screens/clan/war/family_war_ui.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "config/tables/tb_family_war.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/rival_clans/war/family_war_runtime_config.h"
#include "ui/screens/clan/rival_clans/family_infiltration_interact_ui.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/clan/rival_clans/npc_clan_param.h"
#include "views/family_war_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyWarUI);

namespace {

// The caller picks the answer for a war type with no runtime rule. The label passes true, so such
// a war shows its pretext state; the tap passes false, so it goes straight to TryDeclareWar and
// not to the infiltration screen.
bool NeedsPretext(int warTypeId, bool whenNoRule) {
  const FamilyWarRuntimeConfig* rule = FamilyWarRuntimeConfigRegistry::Get(warTypeId);
  return rule != nullptr ? rule->RequiresCasusBelli() : whenNoRule;
}

}  // namespace

bool FamilyWarUI::IsDeclarable(const Family* clan, int warTypeId) {
  if (clan == nullptr) return false;
  return !FamilyWarProtocol::DeclareWarRefusal(*clan, warTypeId);
}

std::string FamilyWarUI::FormatPretextState(const Family* clan, int warTypeId) {
  if (NeedsPretext(warTypeId, true)) {
    return FamilyWarProtocol::HasCasusBelli(clan, warTypeId) ? "<color=#2CC928>拥有合法借口</color>"
                                                             : "<color=#C92828>无合法借口（可在渗透界面伪造）</color>";
  }
  // Without a need for a pretext, red stands for whatever other refusal the protocol gives.
  return IsDeclarable(clan, warTypeId) ? "<color=#2CC928>无需借口</color>" : "<color=#C92828>条件未满足</color>";
}

void FamilyWarUI::OnInit() {
  uiView().btnp关闭.OnClick([this] { Close(); });
}

void FamilyWarUI::OnShow() {
  const Family* clan = NpcClanOf(uiParam());
  if (clan == nullptr) return Close();
  familyId_ = clan->familyId();
  RefreshContent();
}

void FamilyWarUI::RefreshContent() {
  // A clan that no longer resolves closes the screen, so the rows below can rely on a non-null
  // clan.
  const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId_);
  if (clan == nullptr) return Close();
  std::vector<const cfg::FamilyWar*> wars;
  for (const cfg::FamilyWar& war : Table<cfg::TbFamilyWar>().DataList()) {
    if (war.CanShow) wars.push_back(&war);
  }
  // Rows of the same rank keep the table's order.
  std::ranges::stable_sort(wars, [](const cfg::FamilyWar* a, const cfg::FamilyWar* b) { return a->Sort < b->Sort; });
  uiView().goFamilyWarBox.Fill(
      wars, [this, clan](FamilyWarBoxView& box, const cfg::FamilyWar* war) { RenderWarBox(box, clan, *war); });
}

void FamilyWarUI::RenderWarBox(FamilyWarBoxView& box, const Family* clan, const cfg::FamilyWar& war) {
  // Grey rows take the tap too: a missing pretext leads to where it can be forged.
  box.btnp宣战.OnClick([this, &box] { OnDeclareClick(box); });
  box.userData = &war;
  box.textp名称.SetText(war.Name);
  box.textp描述.SetText(war.Desc);
  box.img行为图标.SetActive(!war.IconResName.empty());
  if (!war.IconResName.empty()) box.img行为图标.SetSprite(war.IconResName);
  box.textp合法借口.SetText(FormatPretextState(clan, war.Id));
  box.gray宣战.SetGray(!IsDeclarable(clan, war.Id));
}

void FamilyWarUI::OnDeclareClick(const FamilyWarBoxView& box) {
  const cfg::FamilyWar* const* war = std::any_cast<const cfg::FamilyWar*>(&box.userData);
  if (war == nullptr || *war == nullptr) return;
  const int warTypeId = (*war)->Id;
  const FamilyId familyId = familyId_;
  const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId);
  // The detour is taken when the pretext is the thing to fix. With a war already under way a
  // forged pretext would not help, so that case falls through to TryDeclareWar, as does a clan
  // that is not found.
  if (clan != nullptr && NeedsPretext(warTypeId, false) && !FamilyWarProtocol::HasActiveWar(clan) &&
      !FamilyWarProtocol::HasCasusBelli(clan, warTypeId)) {
    Close();
    UIManager::Instance().Show<FamilyInfiltrationInteractUI>({.familyId = familyId});
    return;
  }
  // On failure the screen stays open, so the player can pick another war.
  if (!FamilyWarProtocol::TryDeclareWar(familyId, warTypeId)) return;
  Close();
  UIManager::Instance().Close<FamilyMainUI>();
  FamilyWarProtocol::OpenWarBattle(familyId);
}

}  // namespace qelmara
