#pragma once

#include <optional>
#include <string>

#include "base/ids.h"
#include "config/enums/scheme_line.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_quest_handler.h"

namespace qelmara {

namespace cfg {
struct FamilySchemeStep;
}

// The player's schemes against rival clans as they run. Every command changes nothing when it returns false.
class FamilySchemeRuntime {
 public:
  static constexpr char CannotClaimTip[] = "无法领取奖励";
  static constexpr char SubmitFailedTip[] = "提交失败";

  enum class SchemeAbandonReason { Manual = 0, Expired = 1, KeyRoleDead = 2, WarDeclared = 3 };

  // Why no scheme of the line can be worked against the clan: a war with it, or the line busy against another clan.
  // The clan's screen asks it before it opens the line's list, or the running scheme when that is against this clan.
  static Refusal OpenLineRefusal(cfg::SchemeLine line, FamilyId targetFamilyId);
  // Why the scheme cannot be taken up against the clan now; the scheme lists ask it before they call.
  static Refusal ActivateRefusal(int schemeId, FamilyId targetFamilyId);
  static bool TryActivateScheme(int schemeId, FamilyId targetFamilyId);
  static bool TryAcceptStepQuest(cfg::SchemeLine line);
  // Why the current step's deed cannot be handed in, in its handler's words; the screen asks it before a picker.
  static Refusal CompleteStepRefusal(cfg::SchemeLine line);
  // Hands in the current step's deed.
  static bool TryCompleteStep(cfg::SchemeLine line);
  // What the reward did, worded for the player; nothing when the claim was refused, which has shown why.
  static std::optional<std::string> TryClaimReward(cfg::SchemeLine line);
  static bool TryAbandonScheme(cfg::SchemeLine line);
  static bool TryClickBubble(cfg::SchemeLine line, int stepOrder);

  // Whether any scheme was ended.
  static bool AbandonActiveSchemesOnWarDeclared(FamilyId targetFamilyId, bool writeBrief);
  // Before the clan is absorbed; the scheme to keep only loses its bubbles.
  static void AbandonActiveSchemesTargetingFamily(FamilyId targetFamilyId, std::optional<int> keepSchemeId);
  // A running scheme lapses, or fails with a key role who died.
  static void OnTurnStart();

  static msg::SchemeStepProgress* FindStep(msg::ActiveScheme& active, int stepOrder);

 private:
  static FamilySchemeRuntimeContext BuildContext(cfg::SchemeLine line, msg::ActiveScheme* active);
  // The smallest order after the given one of a step still to be done; 0 for none.
  static int FindNextStepOrder(const msg::ActiveScheme& active, int afterOrder);
  static int PickQuestId(int poolId, RoleId keyRoleId);
  static bool ShouldSkipAtActivate(cfg::SchemeLine line, const cfg::FamilySchemeStep& step, int grace,
                                   int infiltration);
  static bool TryGetRunningContext(cfg::SchemeLine line, FamilySchemeRuntimeContext& ctx,
                                   msg::SchemeStepProgress*& step);
  static void AbandonActive(cfg::SchemeLine line, SchemeAbandonReason reason, RoleId deadRoleId);
  static void ClearAllBubbles(const FamilySchemeRuntimeContext& ctx);
  static void CheckPassiveAbandon(cfg::SchemeLine line, int turn);
};

}  // namespace qelmara
