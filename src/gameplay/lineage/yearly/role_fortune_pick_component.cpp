/*
 * Rebuilds the list of the player's family's infants still awaiting a fortune pick, and gives
 * older children without a school trait the default one. Children of other families are passed to
 * NpcDirectionTraitUtils instead. The red dot is refreshed once, after the whole list is known.
 */
#include "gameplay/lineage/yearly/role_fortune_pick_component.h"

#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/generation/npc/npc_direction_trait_utils.h"
#include "gameplay/lineage/news/family_news_rules.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/default_trait.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_utils.h"

namespace qelmara {
namespace {

constexpr int kFirstPickAge = 1;
constexpr int kLastPickAge = 2;

void ListOrDefault(const RoleBasic& child) {
  // A nonzero fortunePickId means the pick is already made.
  if (child.yearAge() < kFirstPickAge || child.isAdult() || child.fortunePickId() != 0) return;
  // A child without a pick can be listed at 1 and again at 2. From 3 until adulthood the default
  // is granted instead, unless a school trait is already there.
  if (child.yearAge() <= kLastPickAge) {
    if (MakesFamilyNews(child)) JoyfulNewsManager::Instance().fortunePickList().push_back(child.id());
    return;
  }
  if (RoleUtils::GetRoleSchoolTraits(child.traitIdList()) == nullptr)
    GrantDefaultTrait(child.id(), cfg::TraitType::学前特质);
}

}  // namespace

void RoleFortunePickComponent::GameTurnStart(const RoleList& aliveRoles) {
  JoyfulNewsManager::Instance().fortunePickList().clear();
  for (RoleBasic* role : aliveRoles) {
    if (role->isDead()) continue;
    if (role->familyId() == FamilyManager::Instance().myFamilyId()) {
      ListOrDefault(*role);
    } else {
      NpcDirectionTraitUtils::TryGrantSchoolOnTurn(role);
    }
  }
  JoyfulNewsManager::Instance().NotifyFortunePickRedDotChanged();
}

}  // namespace qelmara
