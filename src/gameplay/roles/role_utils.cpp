/*
 * Finds traits of a given type for one person and reads a gender off a portrait index. The trait
 * look-ups by id fetch the person's trait ids and pass them to the overload that takes a list, so
 * both give the same answer.
 */
#include "gameplay/roles/role_utils.h"

#include <algorithm>
#include <array>

#include "config/tables/tb_trait.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/traits/trait_utils.h"

namespace qelmara {
namespace {

// The first match in list order wins, and ids without a table row are passed over.
const cfg::Trait* FirstTraitOfType(std::span<const int> traitIds, cfg::TraitType type) {
  for (const int id : traitIds) {
    const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(id);
    if (trait != nullptr && trait->TraitType == type) return trait;
  }
  return nullptr;
}

// The span looks into the person's own record, so it must be used before the trait list changes.
// An unknown person gives an empty span, which ends as null in the callers.
std::span<const int> TraitIdsOf(RoleId id) {
  const RoleBasic* role = RoleManager::Instance().GetRole(id);
  return role != nullptr ? role->traitIdList() : std::span<const int>();
}

}  // namespace

const cfg::Trait* RoleUtils::GetRoleEducationTrait(RoleId id) { return GetRoleEducationTrait(TraitIdsOf(id)); }

const cfg::Trait* RoleUtils::GetRoleEducationTrait(std::span<const int> traitIdList) {
  return FirstTraitOfType(traitIdList, cfg::TraitType::教育特质);
}

const cfg::Trait* RoleUtils::GetRoleSchoolTraits(RoleId id) { return GetRoleSchoolTraits(TraitIdsOf(id)); }

const cfg::Trait* RoleUtils::GetRoleSchoolTraits(std::span<const int> traitIdList) {
  return FirstTraitOfType(traitIdList, cfg::TraitType::学前特质);
}

// Each id is turned into its type before the comparison. An id without a row has type None and is
// not counted.
int RoleUtils::GetInheritTraitCount(const msg::RoleInfo& info) {
  return static_cast<int>(
      std::ranges::count(info.vitals().trait_id_list(), cfg::TraitType::遗传特质, TraitUtils::GetTraitType));
}

cfg::GenderType RoleUtils::GetSeemingGender(int avatarIndex) {
  using enum cfg::GenderType;
  constexpr int kFirstSet = 11;
  constexpr std::array kBySet = {Male, Female, Male,   Female, Male,   Female, None,   Male, Female,
                                 None, Male,   Female, Male,   Female, Male,   Female, Male, Female};
  // The range is checked before the array is read. The 18 entries cover indexes 11 to 28: 11 gives
  // Male, 12 Female, and 17 and 20 None, as does an index outside the range.
  const bool isKnown = avatarIndex >= kFirstSet && avatarIndex - kFirstSet < std::ssize(kBySet);
  return isKnown ? kBySet[avatarIndex - kFirstSet] : None;
}

}  // namespace qelmara
