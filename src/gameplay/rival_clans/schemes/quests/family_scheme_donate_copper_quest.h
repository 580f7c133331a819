/*
 * Declares the quest paid in copper and the helpers that price it, test the player's holding and
 * word the shortfall.
 */
#pragma once

#include <string>

#include "gameplay/rival_clans/schemes/quests/family_scheme_quest_handler.h"

namespace qelmara {

// Copper priced by the target clan's level at the moment of giving.
class FamilySchemeDonateCopperQuestHandler : public IFamilySchemeQuestHandler {
 public:
  bool OnAccept(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                const cfg::FamilySchemeQuest& quest) const override;
  Refusal CompleteRefusal(const FamilySchemeRuntimeContext& ctx, const msg::SchemeStepProgress& step,
                          const cfg::FamilySchemeQuest& quest) const override;
  // Prices the quest again instead of relying on an earlier CompleteRefusal.
  bool TryComplete(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                   const cfg::FamilySchemeQuest& quest) const override;
  // Empty because this quest never sets a bubble on its step.
  void ClearBubble(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress&) const override {}
};

class FamilySchemeDonateCopperUtil {
 public:
  // 0 when the level has no price.
  static int CalcRequiredCopper(const cfg::FamilySchemeQuest* quest, int familyLevel);
  // False for a price below 1, whatever the player holds.
  static bool HasEnoughCopper(int copper);
  static std::string FormatInsufficientCopperTip(int copper);
};

}  // namespace qelmara
