/*
 * Judges whether the key role likes the player's clan well enough. OnAccept checks that the quest
 * has a threshold and a known key role, and writes nothing to the step. CompleteRefusal and
 * TryComplete share one test of the present favour, so favour lost between the two calls still
 * blocks completion.
 */
#include "gameplay/rival_clans/schemes/quests/family_scheme_relation_quest.h"

#include "config/tables/tb_family_scheme_quest.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family_scheme.h"

namespace qelmara {

bool FamilySchemeRelationQuestHandler::OnAccept(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress& step,
                                                const cfg::FamilySchemeQuest& quest) const {
  return quest.QuestKind == cfg::SchemeQuestKind::关系 && quest.MinFavor > 0 && step.key_role_id() > 0 &&
         RoleManager::Instance().GetRole(step.key_role_id()) != nullptr;
}

Refusal FamilySchemeRelationQuestHandler::CompleteRefusal(const FamilySchemeRuntimeContext&,
                                                          const msg::SchemeStepProgress& step,
                                                          const cfg::FamilySchemeQuest& quest) const {
  if (!FamilySchemeRelationUtil::IsRelationSatisfied(step, quest)) {
    return FamilySchemeRelationUtil::FormatInsufficientRelationTip(step);
  }
  return std::nullopt;
}

bool FamilySchemeRelationQuestHandler::TryComplete(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress& step,
                                                   const cfg::FamilySchemeQuest& quest) const {
  // Favour is only compared, never spent.
  return FamilySchemeRelationUtil::IsRelationSatisfied(step, quest);
}

bool FamilySchemeRelationUtil::IsRelationSatisfied(const msg::SchemeStepProgress& step,
                                                   const cfg::FamilySchemeQuest& quest) {
  // The bound is inclusive: with MinFavor 40, a favour of 40 passes and 39 does not. A MinFavor
  // below 1 never passes, or a missing role, whose favour reads 0, could meet it.
  return quest.MinFavor >= 1 && GetKeyRoleFavor(step) >= quest.MinFavor;
}

int FamilySchemeRelationUtil::GetKeyRoleFavor(const msg::SchemeStepProgress& step) {
  const RoleBasic* role = step.key_role_id() != 0 ? RoleManager::Instance().GetRole(step.key_role_id()) : nullptr;
  return role != nullptr ? role->favorToPlayerFamily() : 0;
}

std::string FamilySchemeRelationUtil::FormatInsufficientRelationTip(const msg::SchemeStepProgress& step) {
  const RoleBasic* role = RoleManager::Instance().GetRole(step.key_role_id());
  // A role who is not found is named 对方 in the tip.
  return "与" + (role != nullptr ? role->fullName() : std::string("对方")) + "情分尚浅，尚不足以托付此事";
}

}  // namespace qelmara
