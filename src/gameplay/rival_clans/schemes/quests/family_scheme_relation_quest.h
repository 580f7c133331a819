/*
 * Declares the quest that asks for favour, and the helpers that read it, compare it and word the
 * refusal.
 */
#pragma once

#include <string>

#include "gameplay/rival_clans/schemes/quests/family_scheme_quest_handler.h"

namespace qelmara {

// The key role's favour towards the player's clan must reach the quest's MinFavor.
class FamilySchemeRelationQuestHandler : public IFamilySchemeQuestHandler {
 public:
  // Refuses a quest whose MinFavor is 0 or below.
  bool OnAccept(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                const cfg::FamilySchemeQuest& quest) const override;
  Refusal CompleteRefusal(const FamilySchemeRuntimeContext& ctx, const msg::SchemeStepProgress& step,
                          const cfg::FamilySchemeQuest& quest) const override;
  // Changes neither the step nor the favour.
  bool TryComplete(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                   const cfg::FamilySchemeQuest& quest) const override;
  // Empty because this quest never sets a bubble.
  void ClearBubble(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress&) const override {}
};

class FamilySchemeRelationUtil {
 public:
  static bool IsRelationSatisfied(const msg::SchemeStepProgress& step, const cfg::FamilySchemeQuest& quest);
  // 0 when the key role is unset or not found, the same as a real favour of 0.
  static int GetKeyRoleFavor(const msg::SchemeStepProgress& step);
  static std::string FormatInsufficientRelationTip(const msg::SchemeStepProgress& step);
};

}  // namespace qelmara
