/*
 * Rebuilds the list of the player's family members due for crowning and gives an education to
 * adults who lack one. Each turn the list is emptied, the living are sorted by family, and the red
 * dot is refreshed once at the end. Other families never enter the list; NpcDirectionTraitUtils
 * handles their education.
 */
#include "gameplay/lineage/yearly/role_crown_gift_component.h"

#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_utils.h"
#include "gameplay/lineage/generation/npc/npc_direction_trait_utils.h"
#include "gameplay/lineage/news/family_news_rules.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/default_trait.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/role_utils.h"

namespace qelmara {
namespace {

constexpr int kLowestQuality = 1;

// It neither marks the person as crowned nor writes a chronicle line.
void GrantLowestEducation(const RoleBasic& role) {
  const cfg::Trait* school = RoleUtils::GetRoleSchoolTraits(role.traitIdList());
  if (school == nullptr) return GrantDefaultTrait(role.id(), cfg::TraitType::教育特质);
  // The education takes the place of the school trait. If the school has none of this quality, the
  // role keeps its traits unchanged.
  if (const cfg::Trait* education = CrownGiftUtils::GetEducationTraitByQuality(school, kLowestQuality)) {
    RoleProtocol::ModifyTrait(role.id(), school->Id, education->Id);
  }
}

void ListOrDefault(const RoleBasic& role) {
  if (role.isCrownGift()) return;
  // Only the last year before adulthood matches: if ADULT_AGE_YEAR were 16, a youth would be
  // listed at 15, and from adulthood on would get the lowest education if still without one.
  if (role.yearAge() == GlobalDefines::ADULT_AGE_YEAR - 1) {
    if (RoleUtils::GetRoleSchoolTraits(role.traitIdList()) != nullptr && MakesFamilyNews(role)) {
      JoyfulNewsManager::Instance().crownGiftList().push_back(role.id());
    }
  } else if (role.isAdult() && RoleUtils::GetRoleEducationTrait(role.traitIdList()) == nullptr) {
    GrantLowestEducation(role);
  }
}

}  // namespace

void RoleCrownGiftComponent::GameTurnStart(const RoleList& aliveRoles) {
  JoyfulNewsManager::Instance().crownGiftList().clear();
  for (RoleBasic* role : aliveRoles) {
    if (role->isDead()) continue;
    if (role->familyId() == FamilyManager::Instance().myFamilyId()) {
      ListOrDefault(*role);
    } else {
      NpcDirectionTraitUtils::TryGrantEducationOnTurn(role);
    }
  }
  JoyfulNewsManager::Instance().NotifyCrownGiftRedDotChanged();
}

}  // namespace qelmara
