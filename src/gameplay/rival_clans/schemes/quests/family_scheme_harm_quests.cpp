/*
 * Handles the quests that end with someone close to the key role injured or dead, all driven by
 * the rows of one table. A handler looks up its row once, when it is built; OnAccept uses the row
 * to pick a living target and stores the id in the step. CompleteRefusal and TryComplete later
 * look that id up again and judge the role's present state, so nothing has to report how or by
 * whom the harm was done. OnAccept must therefore succeed before the other two can be satisfied.
 */
#include "gameplay/rival_clans/schemes/quests/family_scheme_harm_quests.h"

#include <algorithm>
#include <array>

#include "config/tables/tb_family_scheme_quest.h"
#include "core/global_defines.h"
#include "gameplay/rival_clans/schemes/family_scheme_role_pick_util.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family_scheme.h"

namespace qelmara {
namespace {

using K = cfg::SchemeQuestKind;
using T = FamilySchemeHarmKind::Target;

// Each row gives the kind, which relation to search, whether death is required, and the two names.
// The array size must be raised with a new row; rows short of the size would be filled with
// defaults, whose kind is None.
constexpr std::array<FamilySchemeHarmKind, 11> kHarmKinds{{
    {K::击伤仇敌, T::Enemy, false, "仇敌", "目标仇敌"},
    {K::诛灭仇敌, T::Enemy, true, "仇敌", "目标仇敌"},
    {K::杀死暗侣, T::SecretLover, true, "暗侣", "目标暗侣"},
    {K::重伤朋友, T::Friend, false, "朋友", "目标朋友"},
    {K::杀死朋友, T::Friend, true, "朋友", "目标朋友"},
    {K::重伤手足, T::Sibling, false, "手足", "目标手足"},
    {K::杀死手足, T::Sibling, true, "手足", "目标手足"},
    {K::杀死父亲, T::Father, true, "父亲", "目标父亲"},
    {K::杀死族长, T::Leader, true, "族长", "目标族长"},
    {K::杀死女配偶暗侣, T::SpouseSecretLover, true, "暗侣", "目标暗侣"},
    {K::杀死男配偶暗侣, T::SpouseSecretLover, true, "暗侣", "目标暗侣"},
}};

const RoleBasic* TargetOf(const msg::SchemeStepProgress& step) {
  return RoleManager::Instance().GetRole(step.target_role_id());
}

}  // namespace

std::optional<FamilySchemeHarmKind> FamilySchemeHarmQuestUtil::Find(cfg::SchemeQuestKind kind) {
  // None never matches, so a default row cannot be taken for a quest.
  const auto found = std::ranges::find_if(
      kHarmKinds, [kind](const FamilySchemeHarmKind& harm) { return harm.kind == kind && kind != K::None; });
  if (found == kHarmKinds.end()) return std::nullopt;
  return *found;
}

RoleId FamilySchemeHarmQuestUtil::PickTarget(const FamilySchemeHarmKind& harm, const RoleBasic* keyRole) {
  using Pick = FamilySchemeRolePickUtil;
  switch (harm.target) {
    case T::Enemy:
      return Pick::PickRandomAliveEnemyId(keyRole);
    case T::Friend:
      return Pick::PickRandomAliveFriendId(keyRole);
    case T::SecretLover:
      return Pick::PickRandomAliveSecretLoverId(keyRole);
    case T::Sibling:
      return Pick::PickRandomAliveSiblingId(keyRole);
    case T::Father:
      return Pick::GetAliveFatherId(keyRole);
    case T::Leader:
      // A key role who fails this test gives 0, which makes OnAccept refuse the step.
      return Pick::IsNotFamilyLeader(keyRole) ? Pick::GetAliveFamilyLeaderId(keyRole) : 0;
    case T::SpouseSecretLover:
      return Pick::PickRandomAliveSpouseSecretLoverId(keyRole);
  }
  // Reached only by a value outside the enumerators.
  return 0;
}

bool FamilySchemeHarmQuestUtil::IsInjurySatisfied(const msg::SchemeStepProgress& step) {
  // A role that is not found counts as satisfied below, so a step without a target must be turned
  // away first or it could pass at once.
  if (step.target_role_id() < 1) return false;
  const RoleBasic* target = TargetOf(step);
  return target == nullptr || target->isDead() || target->HasTrait(GlobalDefines::特质_身受重伤);
}

bool FamilySchemeHarmQuestUtil::IsDeathSatisfied(const msg::SchemeStepProgress& step) {
  if (step.target_role_id() < 1) return false;
  const RoleBasic* target = TargetOf(step);
  return target == nullptr || target->isDead();
}

bool FamilySchemeHarmQuestUtil::IsSatisfied(const FamilySchemeHarmKind& harm, const msg::SchemeStepProgress& step) {
  return harm.kill ? IsDeathSatisfied(step) : IsInjurySatisfied(step);
}

std::string FamilySchemeHarmQuestUtil::FormatInsufficientTip(const FamilySchemeHarmKind& harm,
                                                             const msg::SchemeStepProgress& step) {
  return harm.kill ? FormatInsufficientDeathTip(harm, step) : FormatInsufficientInjuryTip(harm, step);
}

std::string FamilySchemeHarmQuestUtil::FormatInsufficientInjuryTip(const FamilySchemeHarmKind& harm,
                                                                   const msg::SchemeStepProgress& step) {
  const RoleBasic* target = TargetOf(step);
  return "尚未使" + (target != nullptr ? target->fullName() : std::string(harm.missingName)) + "身受重伤";
}

std::string FamilySchemeHarmQuestUtil::FormatInsufficientDeathTip(const FamilySchemeHarmKind& harm,
                                                                  const msg::SchemeStepProgress& step) {
  const RoleBasic* target = TargetOf(step);
  return "尚未使" + (target != nullptr ? target->fullName() : std::string(harm.missingName)) + "殁命";
}

// A kind without a row falls back to a default whose kind is None, which OnAccept rejects.
FamilySchemeHarmQuestHandler::FamilySchemeHarmQuestHandler(cfg::SchemeQuestKind kind)
    : harm_(FamilySchemeHarmQuestUtil::Find(kind).value_or(FamilySchemeHarmKind{})) {}

bool FamilySchemeHarmQuestHandler::OnAccept(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress& step,
                                            const cfg::FamilySchemeQuest& quest) const {
  if (quest.QuestKind != harm_.kind || harm_.kind == K::None || step.key_role_id() <= 0) return false;
  const RoleBasic* keyRole = RoleManager::Instance().GetRole(step.key_role_id());
  // Only the key role's state at this moment matters; the later tests look at the target alone.
  if (keyRole == nullptr || keyRole->isDead()) return false;
  const RoleId target = FamilySchemeHarmQuestUtil::PickTarget(harm_, keyRole);
  // Nobody suitable was found, and the step keeps its old target.
  if (target == 0) return false;
  step.set_target_role_id(target);
  return true;
}

Refusal FamilySchemeHarmQuestHandler::CompleteRefusal(const FamilySchemeRuntimeContext&,
                                                      const msg::SchemeStepProgress& step,
                                                      const cfg::FamilySchemeQuest&) const {
  if (!FamilySchemeHarmQuestUtil::IsSatisfied(harm_, step))
    return FamilySchemeHarmQuestUtil::FormatInsufficientTip(harm_, step);
  return std::nullopt;
}

bool FamilySchemeHarmQuestHandler::TryComplete(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress& step,
                                               const cfg::FamilySchemeQuest&) const {
  // Tests again without taking anything, so an injury quest fails here if the target was cured
  // after CompleteRefusal passed.
  return FamilySchemeHarmQuestUtil::IsSatisfied(harm_, step);
}

}  // namespace qelmara
