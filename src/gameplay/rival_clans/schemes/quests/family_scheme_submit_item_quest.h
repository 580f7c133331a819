#pragma once

#include <vector>

#include "config/enums/scheme_submit_item_kind.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_quest_handler.h"

namespace qelmara {

// Find a treasure, perhaps at a scenic site whose bubble starts an event, and hand it over.
class FamilySchemeSubmitItemQuestHandler : public IFamilySchemeQuestHandler {
 public:
  bool OnAccept(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                const cfg::FamilySchemeQuest& quest) const override;
  // Nothing of the item is in the bags.
  Refusal CompleteRefusal(const FamilySchemeRuntimeContext& ctx, const msg::SchemeStepProgress& step,
                          const cfg::FamilySchemeQuest& quest) const override;
  bool TryComplete(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                   const cfg::FamilySchemeQuest& quest) const override;
  void ClearBubble(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step) const override;
  // The bubble is used up whether or not its event starts.
  bool TryClickBubble(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                      const cfg::FamilySchemeQuest& quest) const;
};

class FamilySchemeSubmitItemResolver {
 public:
  static int RollItemId(cfg::SchemeSubmitItemKind kind);

 private:
  // 0 when the item table has no precious item.
  static int PickRandomPreciousItemId();
  static void EnsurePreciousItemIds();
  // Built once, in the order of the item table.
  static std::vector<int>& PreciousItemIds();
};

}  // namespace qelmara
