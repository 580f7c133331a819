/*
 * Gathers the map bubbles of the player's running schemes into a list and passes clicks on to the
 * runtime. Both lines go through one collector, which walks the steps in the line's slot and ties
 * each waiting step to its building and its quest text. The list is a copy that is not updated
 * after a click, so it has to be collected again.
 */
#include "gameplay/rival_clans/schemes/family_scheme_bubble_service.h"

#include "config/tables/tb_family_scheme_quest.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_build_unit_resolver.h"
#include "messages/family_scheme.h"

namespace qelmara {

void FamilySchemeBubbleService::CollectVisibleBubbles(std::vector<FamilySchemeMapBubbleInfo>& bubbles) {
  bubbles.clear();
  CollectLineBubbles(cfg::SchemeLine::交好, bubbles);
  CollectLineBubbles(cfg::SchemeLine::阴谋, bubbles);
}

void FamilySchemeBubbleService::CollectLineBubbles(cfg::SchemeLine line,
                                                   std::vector<FamilySchemeMapBubbleInfo>& bubbles) {
  const msg::ActiveScheme* active = FamilySchemeManager::Instance().GetActive(line);
  // A freed line can still have a record, so a null check alone would let an empty one through.
  if (!FamilySchemeManager::IsSlotOccupied(active)) return;
  for (const msg::SchemeStepProgress& step : active->steps()) {
    if (!step.bubble_active() || step.bubble_consumed()) continue;
    const BuildBasic* build = FamilySchemeBuildUnitResolver::GetBuild(step.build_unit_id());
    // Without its building a step has no cell to be placed on, so it gets no bubble.
    if (build == nullptr) continue;
    // A missing quest row costs only the text: the bubble is still listed, with an empty label.
    const cfg::FamilySchemeQuest* quest = Table<cfg::TbFamilySchemeQuest>().GetOrDefault(step.quest_id());
    bubbles.push_back({.Line = line,
                       .StepOrder = step.step_order(),
                       .BuildUnitId = step.build_unit_id(),
                       .Label = quest != nullptr ? quest->BubbleLabel : std::string(),
                       .WorldPosition = HexMetrics::CellToWorld(build->pos())});
  }
}

bool FamilySchemeBubbleService::TryClickBubble(cfg::SchemeLine line, int stepOrder) {
  return FamilySchemeRuntime::TryClickBubble(line, stepOrder);
}

}  // namespace qelmara
