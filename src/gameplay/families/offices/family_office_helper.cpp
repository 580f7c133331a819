/*
 * Answers questions about family offices from the family's slots, the holders' state and the
 * config tables, and changes nothing. Vacancy and bonuses both go through FindLivingHolder, so a
 * dead holder neither fills an office nor earns its bonus. Bonuses are worked out afresh on each
 * call from the holder's attribute, with nothing cached here.
 */
#include "gameplay/families/offices/family_office_helper.h"

#include <algorithm>
#include <tuple>

#include "base/text.h"
#include "config/tables/tb_family_office.h"
#include "config/tables/tb_family_office_bonus.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Null covers a missing family, an unknown holder and a dead one alike.
const RoleBasic* FindLivingHolder(const Family* family, cfg::FamilyOfficeType office) {
  if (family == nullptr) return nullptr;
  const RoleBasic* holder = RoleManager::Instance().GetRole(family->GetOfficeRoleId(office));
  return holder != nullptr && !holder->isDead() ? holder : nullptr;
}

}  // namespace

bool FamilyOfficeHelper::IsOfficeUnlocked(const Family* family) {
  if (family == nullptr) family = FamilyManager::Instance().myFamily();
  return family != nullptr && family->HasEstate() &&
         FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::Office);
}

bool FamilyOfficeHelper::IsOfficeVacant(const Family* family, cfg::FamilyOfficeType office) {
  return FindLivingHolder(family, office) == nullptr;
}

// One living adult without a duty and outside the servant houses is enough. Attributes play no
// part.
bool FamilyOfficeHelper::HasIdleAssignableOfficeMember(const Family* family) {
  if (family == nullptr) return false;
  return std::ranges::any_of(family->livingRoleList(), [](RoleId id) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    return role != nullptr && !role->isDead() && role->isAdult() && !role->hasDuty() &&
           !FamilyFactionHelper::IsServantHouseMember(role);
  });
}

bool FamilyOfficeHelper::NeedShowFamilyOfficeRedDot() {
  const Family* family = FamilyManager::Instance().myFamily();
  const auto isVacant = [family](const auto& row) { return IsOfficeVacant(family, row.OfficeType); };
  // The unlock test comes first and is false without a player family, so the later tests do not
  // run on a null one.
  return IsOfficeUnlocked(family) && std::ranges::any_of(Table<cfg::TbFamilyOffice>().DataList(), isVacant) &&
         HasIdleAssignableOfficeMember(family);
}

bool FamilyOfficeHelper::IsOfficeVacantRedDot(cfg::FamilyOfficeType office) {
  const Family* family = FamilyManager::Instance().myFamily();
  return IsOfficeUnlocked(family) && IsOfficeVacant(family, office) && HasIdleAssignableOfficeMember(family);
}

const cfg::FamilyOfficeBonus* FamilyOfficeHelper::GetActiveBonus(const Family* family, cfg::FamilyOfficeType office) {
  const RoleBasic* holder = FindLivingHolder(family, office);
  const auto* row = Table<cfg::TbFamilyOffice>().GetDataByoffice_type(office);
  // The row names the attribute that counts for this office, so without it there is nothing to
  // measure the holder by.
  if (holder == nullptr || row == nullptr) return nullptr;
  return GetHighestBonus(office, holder->GetAttr(row->AttrType));
}

// With steps of level 1 from 40, level 2 from 60 and level 3 from 80, a value of 65 gives level 2
// and 39 gives null. Comparing level first and threshold second makes the table's row order
// irrelevant, except that the first of two equal rows stays.
const cfg::FamilyOfficeBonus* FamilyOfficeHelper::GetHighestBonus(cfg::FamilyOfficeType office, int attrVal) {
  const cfg::FamilyOfficeBonus* best = nullptr;
  for (const auto* step : Table<cfg::TbFamilyOfficeBonus>().GetDataListByoffice_type(office)) {
    if (step->NeedMinAttr > attrVal) continue;
    if (best == nullptr || std::tie(step->Level, step->NeedMinAttr) > std::tie(best->Level, best->NeedMinAttr)) {
      best = step;
    }
  }
  return best;
}

// Each office gives at most its one best step, not the sum of the steps reached. Two offices
// adding 5 and 3 to the same effect give 8, and a null family gives 0.
int FamilyOfficeHelper::GetEffectAddValue(const Family* family, cfg::FamilyOfficeEffectType effect) {
  int sum = 0;
  for (const auto& office : Table<cfg::TbFamilyOffice>().DataList()) {
    const auto* bonus = GetActiveBonus(family, office.OfficeType);
    if (bonus != nullptr && bonus->EffectType == effect) sum += bonus->AddValue;
  }
  return sum;
}

// The first step with a text speaks for all levels of the office, as the number is filled in
// separately.
std::string FamilyOfficeHelper::GetEffectDescTemplate(cfg::FamilyOfficeType office) {
  for (const auto* step : Table<cfg::TbFamilyOfficeBonus>().GetDataListByoffice_type(office)) {
    if (!step->EffectDesc.empty()) return step->EffectDesc;
  }
  return "";
}

// A template "收入+[value]" with 5 gives "效果：收入+5". With no template the bare number follows the
// label.
std::string FamilyOfficeHelper::FormatEffectText(cfg::FamilyOfficeType office, int addValue) {
  const std::string text = GetEffectDescTemplate(office);
  const std::string value = std::to_string(addValue);
  return "效果：" + (text.empty() ? value : ReplaceAll(text, "[value]", value));
}

}  // namespace qelmara
