/*
 * Draws one title for each active war and opens the war whose title is tapped. Each title item
 * carries its war's ids in userData, which a refresh rewrites and the tap reads back.
 */
#include "ui/screens/main/main_ui_war_component.h"

#include "config/tables/tb_family_war.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "ui/screens/main/main_ui.h"
#include "views/main_ui_view.h"

namespace qelmara {

void MainUI_WarComponent::RefreshContent() {
  auto& titles = mainUI_.uiView().goWarTitleBox;
  titles.StartRender();
  for (const auto& war : FamilyWarProtocol::CollectActiveWars()) {
    const WarTitleUser user{.npcFamilyId = war.npcFamilyId, .warTypeId = war.warTypeId};
    titles.Render([&user](WarTitleBoxView& item, bool isFirstUse) { RenderWarTitle(item, isFirstUse, user); });
  }
  titles.EndRender();
}

void MainUI_WarComponent::RenderWarTitle(WarTitleBoxView& item, bool isFirstUse, const WarTitleUser& user) {
  // Connected once per item and bound to the item, not to `user`, which lives only for the render
  // call. A reused item thus opens the war it shows now.
  if (isFirstUse) item.btnp战争.OnClick([&item] { OnWarClick(item); });
  item.userData = user;
  const cfg::FamilyWar* row = Table<cfg::TbFamilyWar>().GetOrDefault(user.warTypeId);
  const Family* clan = FamilyManager::Instance().GetFamily(user.npcFamilyId);
  item.textp战争名称.SetText((row != nullptr ? row->TitleName : std::string("战争")) + "-" +
                             (clan != nullptr ? clan->fullName() : std::string("—")));
}

void MainUI_WarComponent::OnWarClick(const WarTitleBoxView& item) {
  // The pointer form of any_cast gives null for empty or foreign data, and the tap then does
  // nothing.
  if (const auto* user = std::any_cast<WarTitleUser>(&item.userData))
    FamilyWarProtocol::OpenWarBattle(user->npcFamilyId);
}

}  // namespace qelmara
