/*
 * Supplies the texts of the two atmosphere popups, which the shared base reaches through Self. The
 * value line is built here, while the breakdown comes ready-made from NpcClanAtmospherePass.
 */
#include "ui/screens/clan/rival_clans/family_atmosphere_ui.h"

#include <fmt/format.h>

#include "gameplay/rival_clans/development/npc_clan_atmosphere_pass.h"
#include "views/family_decadence_interact_ui_view.h"
#include "views/family_harmony_interact_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyDecadenceInteractUI);
REGISTER_SCREEN(FamilyHarmonyInteractUI);

// Joins the tier's word and the raw number, so a decadence of 40 reads as the word, a dot and 40.
std::string FamilyDecadenceInteractUI::FormatTier(const Family& clan) {
  return fmt::format("{} · {}", clan.decadenceStr(), clan.decadence());
}

std::string FamilyDecadenceInteractUI::FormatBreakdown(const Family& clan) {
  return NpcClanAtmospherePass::FormatTargetDecadenceBreakdown(&clan);
}

std::string FamilyHarmonyInteractUI::FormatTier(const Family& clan) {
  return fmt::format("{} · {}", clan.harmonyStr(), clan.harmony());
}

std::string FamilyHarmonyInteractUI::FormatBreakdown(const Family& clan) {
  return NpcClanAtmospherePass::FormatTargetHarmonyBreakdown(&clan);
}

}  // namespace qelmara
