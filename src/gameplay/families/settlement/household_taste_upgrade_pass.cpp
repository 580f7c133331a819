/*
 * Walks the living members of the player's family and gives each a chance to trade a level 1
 * household trait for the level 2 trait of the processed good. A shortage in the year's ledger
 * cancels the whole pass, and a cap on successes ends it early.
 */
#include "gameplay/families/settlement/household_taste_upgrade_pass.h"

#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr int kPlainLevel = 1;
constexpr int kRefinedLevel = 2;

}  // namespace

void HouseholdTasteUpgradePass::Run() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || !family->IsPlayer()) return;
  if (YearLedgerSnapshot::HasPlayerHouseholdShortage()) return;

  int upgrades = 0;
  for (const RoleId id : family->aliveRoleList()) {
    // Only a successful upgrade raises the count, so with a cap of 2 the walk stops at the second
    // success, however many rolls failed before it.
    if (TryRollAndUpgrade(id) && ++upgrades == GlobalDefines::家用口味升级每年上限) return;
  }
}

bool HouseholdTasteUpgradePass::TryRollAndUpgrade(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr || role->isDead()) return false;
  if (FamilyFactionHelper::IsServantHouseMember(role)) return false;

  const cfg::Trait* plain = TryFindLevel1HouseholdTrait(*role);
  const cfg::Trait* refined = plain != nullptr ? TryResolveLevel2HouseholdTrait(*plain) : nullptr;
  // The roll comes last, so a member with no matching refined trait uses up no chance.
  if (refined == nullptr || !GameRng::ChancePercent(GlobalDefines::家用口味升级概率)) return false;
  if (!RoleProtocol::ModifyTrait(roleId, 0, refined->Id)) return false;

  JoyfulNewsManager::Instance().TryAddHouseholdTasteUpgradeBrief(roleId, refined->Id, plain->Name);
  return true;
}

const cfg::Trait* HouseholdTasteUpgradePass::TryFindLevel1HouseholdTrait(const RoleBasic& role) {
  // The first match in the role's own order wins; ids the table does not know are skipped.
  for (const int traitId : role.traitIdList()) {
    const auto* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
    if (trait != nullptr && trait->TraitType == cfg::TraitType::家用特质 && trait->Level == kPlainLevel) {
      return trait;
    }
  }
  return nullptr;
}

const cfg::Trait* HouseholdTasteUpgradePass::TryResolveLevel2HouseholdTrait(const cfg::Trait& plainTaste) {
  if (plainTaste.HouseholdItems.empty()) return nullptr;
  // Only the first listed good decides what the taste can turn into.
  const int rawItemId = plainTaste.HouseholdItems.begin()->first;
  if (rawItemId < 1) return nullptr;

  for (const auto* trait : Table<cfg::TbTrait>().GetDataListBytraitType(cfg::TraitType::家用特质)) {
    // A raw good with id 12 matches a level 2 trait that lists 10012.
    if (trait->Level == kRefinedLevel && trait->HouseholdItems.contains(rawItemId + RawToProcessedItemOffset)) {
      return trait;
    }
  }
  return nullptr;
}

}  // namespace qelmara
