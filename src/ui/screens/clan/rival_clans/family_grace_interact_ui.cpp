/*
 * Feeds the shared popup flow with the grace rows, their handlers, the header and the cost text.
 * Rows and handlers are read from the config table and FamilyManager, so nothing is cached here.
 */
#include "ui/screens/clan/rival_clans/family_grace_interact_ui.h"

#include <fmt/format.h>

#include "views/family_grace_interact_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyGraceInteractUI);

// Returned by reference because the boxes keep pointers to these rows.
const std::vector<cfg::FamilyGraceInteract>& FamilyGraceInteractUI::Rows() {
  return Table<cfg::TbFamilyGraceInteract>().DataList();
}

const FamilyClanInteractActions& FamilyGraceInteractUI::Actions() {
  return FamilyManager::Instance().graceInteractActions();
}

void FamilyGraceInteractUI::FillHeader(FamilyGraceInteractUIView& view, const Family& clan) {
  view.textp档位.SetText(fmt::format("{} · {}", clan.graceStr(), clan.grace()));
  view.textp请托婚事次数.SetText(clan.proposeBonusCount());
}

// A row that consumes 30 shows 30 after the label.
std::string FamilyGraceInteractUI::FormatCost(const cfg::FamilyGraceInteract& row) {
  return fmt::format("消耗恩义:{}", row.ConsumeGrace);
}

}  // namespace qelmara
