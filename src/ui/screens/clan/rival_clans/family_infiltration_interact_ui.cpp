/*
 * Feeds the shared popup flow with the infiltration rows, their handlers, the header and the cost
 * text. Unlike its grace twin, it also rewrites the effect text to colour one phrase.
 */
#include "ui/screens/clan/rival_clans/family_infiltration_interact_ui.h"

#include <fmt/format.h>

#include "core/misc_utils.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "views/family_infiltration_interact_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyInfiltrationInteractUI);

const std::vector<cfg::FamilyInfiltrationInteract>& FamilyInfiltrationInteractUI::Rows() {
  return Table<cfg::TbFamilyInfiltrationInteract>().DataList();
}

const FamilyClanInteractActions& FamilyInfiltrationInteractUI::Actions() {
  return FamilyManager::Instance().infiltrationInteractActions();
}

void FamilyInfiltrationInteractUI::FillHeader(FamilyInfiltrationInteractUIView& view, const Family& clan) {
  view.textp档位.SetText(fmt::format("{} · {}", clan.infiltrationStr(), clan.infiltration()));
  // A clan without NPC data shows a reserve of 0.
  const int reserve = clan.Npc() != nullptr ? clan.Npc()->BuildReserve() : 0;
  view.textp资金储备.SetText("<sprite name=\"Emoji_2\"> " + MiscUtils::FormatThousands(reserve));
}

// Copies the text piece by piece and wraps each occurrence of the phrase in a colour tag. In UTF-8
// the phrase takes 12 bytes, so a match at offset 3 copies bytes 0 to 2, adds the tagged phrase
// and resumes at 15.
std::string FamilyInfiltrationInteractUI::FormatEffect(const std::string& desc) {
  constexpr std::string_view kPretext = "合法借口";
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = desc.find(kPretext); at != std::string::npos; at = desc.find(kPretext, from)) {
    out.append(desc, from, at - from).append("<color=#C92828>合法借口</color>");
    from = at + kPretext.size();
  }
  // Adds what follows the last match, or the whole text if there was none. If the phrase ends the
  // text, from equals its size, which append accepts and adds nothing.
  return out.append(desc, from);
}

std::string FamilyInfiltrationInteractUI::FormatCost(const cfg::FamilyInfiltrationInteract& row) {
  return fmt::format("消耗渗透:{}", row.ConsumeInfiltration);
}

}  // namespace qelmara
