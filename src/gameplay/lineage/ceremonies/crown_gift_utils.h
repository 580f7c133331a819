#pragma once

#include "config/enums/attr_type.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

namespace cfg {
struct Trait;
}

// How guests count at a crowning, and which education trait grows from which school trait. Any trait may be null.
class CrownGiftUtils {
 public:
  // The career schools span several arts, so their traits are matched by series.
  static constexpr int CareerSchoolSeriesMin = 17;
  static constexpr int CareerSchoolSeriesMax = 19;

  // The trait's own art, or else the guest's best among those that it binds.
  static cfg::AttrType ResolveGuestEffectiveAttr(const cfg::Trait* schoolTrait, const RoleBasic* guest);
  static cfg::AttrType GetGuestListSortAttr(const cfg::Trait* schoolTrait);
  // Only a career school changes the order.
  static void SortGuestsForAutoAssign(const cfg::Trait* schoolTrait, RoleList& guests);

  static bool IsCareerSchoolTrait(const cfg::Trait* trait);
  static const cfg::Trait* GetEducationTraitByQuality(const cfg::Trait* schoolTrait, int quality);
  static const cfg::Trait* GetSchoolTraitFromEducation(const cfg::Trait* educationTrait);
  static const cfg::Trait* FindEducationTraitBySeriesAndQuality(int series, int quality);

  // The item that stands for an art in the ceremony's animation.
  static int GetAttrItemId(cfg::AttrType art);

 private:
  static int GetGuestEffectiveAttrValue(const cfg::Trait* schoolTrait, const RoleBasic* guest);
  static const cfg::Trait* FindSchoolTraitBySeries(int series);
};

}  // namespace qelmara
