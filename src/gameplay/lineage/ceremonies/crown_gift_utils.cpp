/*
 * Matches a guest to the art that a school trait asks for, and converts school traits to education
 * traits and back. Both the ranking and the conversion branch on whether the trait belongs to a
 * career school. For a career school the guests are ranked by their own best bound art and the
 * traits are matched by series. For the others the trait's own art decides, and it is also the
 * table key that links the two kinds of trait.
 */
#include "gameplay/lineage/ceremonies/crown_gift_utils.h"

#include <utility>

#include "base/ranges.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

cfg::AttrType CrownGiftUtils::ResolveGuestEffectiveAttr(const cfg::Trait* schoolTrait, const RoleBasic* guest) {
  if (schoolTrait == nullptr || guest == nullptr) return cfg::AttrType::None;
  if (SixArts::IsArt(schoolTrait->AttrType)) return schoolTrait->AttrType;

  cfg::AttrType best = cfg::AttrType::None;
  for (const auto& [art, rate] : schoolTrait->BindAttrExpRate) {
    // The first bound art is taken whatever its value, and a later one replaces it only when
    // strictly higher. Bound arts worth 40, 55 and 55 to the guest therefore give the second.
    if (SixArts::IsArt(art) && (best == cfg::AttrType::None || guest->GetAttr(art) > guest->GetAttr(best))) best = art;
  }
  return best;
}

int CrownGiftUtils::GetGuestEffectiveAttrValue(const cfg::Trait* schoolTrait, const RoleBasic* guest) {
  return guest != nullptr ? guest->GetAttr(ResolveGuestEffectiveAttr(schoolTrait, guest)) : 0;
}

cfg::AttrType CrownGiftUtils::GetGuestListSortAttr(const cfg::Trait* schoolTrait) {
  if (schoolTrait == nullptr) return cfg::AttrType::礼;
  if (SixArts::IsArt(schoolTrait->AttrType)) return schoolTrait->AttrType;
  // No guest is known here, so the first art in the bind list stands in for the guest's best one.
  for (const auto& [art, rate] : schoolTrait->BindAttrExpRate) {
    if (SixArts::IsArt(art)) return art;
  }
  return cfg::AttrType::礼;
}

void CrownGiftUtils::SortGuestsForAutoAssign(const cfg::Trait* schoolTrait, RoleList& guests) {
  if (!IsCareerSchoolTrait(schoolTrait)) return;
  SortBy(guests, [&](const RoleBasic* guest) {
    // The value is negated so that an ascending sort puts the highest first, and the age then puts
    // the younger first. Guests of (80, age 30), (60, age 20) and (80, age 25) come out as 80/25,
    // 80/30, 60/20.
    return std::pair(-GetGuestEffectiveAttrValue(schoolTrait, guest), guest->yearAge());
  });
}

bool CrownGiftUtils::IsCareerSchoolTrait(const cfg::Trait* trait) {
  return trait != nullptr && trait->Series >= CareerSchoolSeriesMin && trait->Series <= CareerSchoolSeriesMax;
}

const cfg::Trait* CrownGiftUtils::GetEducationTraitByQuality(const cfg::Trait* schoolTrait, int quality) {
  if (schoolTrait == nullptr) return nullptr;
  if (IsCareerSchoolTrait(schoolTrait)) return FindEducationTraitBySeriesAndQuality(schoolTrait->Series, quality);
  return Table<cfg::TbTrait>().GetDataBylevel_traitType_attrType(quality, cfg::TraitType::教育特质,
                                                                 schoolTrait->AttrType);
}

const cfg::Trait* CrownGiftUtils::GetSchoolTraitFromEducation(const cfg::Trait* educationTrait) {
  if (educationTrait == nullptr) return nullptr;
  if (IsCareerSchoolTrait(educationTrait)) return FindSchoolTraitBySeries(educationTrait->Series);
  return Table<cfg::TbTrait>().GetDataBylevel_traitType_attrType(1, cfg::TraitType::学前特质, educationTrait->AttrType);
}

const cfg::Trait* CrownGiftUtils::FindEducationTraitBySeriesAndQuality(int series, int quality) {
  for (const cfg::Trait* trait : Table<cfg::TbTrait>().GetDataListByseries(series)) {
    if (trait->TraitType == cfg::TraitType::教育特质 && trait->Level == quality) return trait;
  }
  return nullptr;
}

const cfg::Trait* CrownGiftUtils::FindSchoolTraitBySeries(int series) {
  for (const cfg::Trait* trait : Table<cfg::TbTrait>().GetDataListByseries(series)) {
    if (trait->TraitType == cfg::TraitType::学前特质) return trait;
  }
  return nullptr;
}

int CrownGiftUtils::GetAttrItemId(cfg::AttrType art) {
  // The item ids of the arts must run on from that of 礼 in the order of SixArts::IndexOf: index 2
  // gives item_礼_ID + 2.
  return SixArts::IsArt(art) ? GlobalDefines::item_礼_ID + SixArts::IndexOf(art) : GlobalDefines::item_数_ID;
}

}  // namespace qelmara
