/*
 * Answers questions about household posts by joining the config tables with the rosters kept in
 * the family's estate. A holder's art value picks a contribution tier, the tiers' amounts are
 * summed over the living holders, and the sum is held against the target for the estate's level.
 * No roster is changed here. Where the family, estate or table row is absent, the answer is null,
 * 0, false or empty, except for the tier numeral, which is then Ⅰ.
 */
#include "gameplay/branches/household_posts/domestic_staff_helper.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/tables/tb_family_level.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_internal_post_contribute.h"
#include "config/tables/tb_internal_post_slot.h"
#include "config/tables/tb_internal_post_target.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_estate.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// Art values at or above this bound the last tier from below only.
constexpr int kOpenEndedMaxAttr = 999;

// Gives 0 without an estate. Estate() is reached only after HasEstate(), an order the other
// functions here keep too.
int EstateLevelId(const Family* family) {
  return family != nullptr && family->HasEstate() ? family->Estate()->FamilyLevelId() : 0;
}

// Sorts its own copy of the table's list. Callers depend on the order: the numeral is read from a
// tier's position, and the intro text takes each lower bound from the tier before.
std::vector<const cfg::InternalPostContribute*> TiersByMaxAttr(int postId) {
  std::vector<const cfg::InternalPostContribute*> tiers =
      Table<cfg::TbInternalPostContribute>().GetDataListBypost_id(postId);
  std::ranges::stable_sort(tiers, {}, &cfg::InternalPostContribute::MaxAttr);
  return tiers;
}

template <typename Value>
Value SumOverHolders(int postId, const Family* family, Value (*of)(const RoleBasic*, int)) {
  Value sum{};
  for (const RoleBasic* holder : DomesticStaffHelper::GetAliveAssignees(postId, family)) sum += of(holder, postId);
  return sum;
}

}  // namespace

const cfg::InternalPost* DomesticStaffHelper::GetPostCfg(int postId) {
  return postId != 0 ? Table<cfg::TbInternalPost>().GetOrDefault(postId) : nullptr;
}

std::vector<const cfg::InternalPostSlot*> DomesticStaffHelper::GetAllSlotCfgs(int postId) {
  if (postId == 0) return {};
  std::vector<const cfg::InternalPostSlot*> slots = Table<cfg::TbInternalPostSlot>().GetDataListBypost_id(postId);
  // Slots that open at a lower family level come first and the id settles ties, so the order does
  // not hang on that of the table.
  std::ranges::stable_sort(slots, [](const cfg::InternalPostSlot* a, const cfg::InternalPostSlot* b) {
    return a->UnlockFamilyLevelId != b->UnlockFamilyLevelId ? a->UnlockFamilyLevelId < b->UnlockFamilyLevelId
                                                            : a->Id < b->Id;
  });
  return slots;
}

// The estate needs its own test: without one EstateLevelId gives 0, which would open a slot whose
// unlock level is 0.
bool DomesticStaffHelper::IsSlotUnlocked(const cfg::InternalPostSlot* slot, const Family* family) {
  family = OrPlayerFamily(family);
  return slot != nullptr && family != nullptr && family->HasEstate() &&
         EstateLevelId(family) >= slot->UnlockFamilyLevelId;
}

std::vector<const cfg::InternalPostSlot*> DomesticStaffHelper::GetUnlockedSlotCfgs(int postId, const Family* family) {
  std::vector<const cfg::InternalPostSlot*> open;
  for (const cfg::InternalPostSlot* slot : GetAllSlotCfgs(postId)) {
    if (IsSlotUnlocked(slot, family)) open.push_back(slot);
  }
  return open;
}

// Counts the places the level opens, whether or not anyone holds them.
int DomesticStaffHelper::GetUnlockedSlotCount(int postId, const Family* family) {
  return static_cast<int>(GetUnlockedSlotCfgs(postId, family).size());
}

// The first roster with the id is taken. The pointer leads into the family's own data, so do not
// keep it across a change to the rosters.
const msg::FamilyInternalPostRoster* DomesticStaffHelper::GetRoster(int postId, const Family* family) {
  family = OrPlayerFamily(family);
  if (family == nullptr || !family->HasEstate() || postId == 0) return nullptr;
  for (const msg::FamilyInternalPostRoster& roster : family->Estate()->Assets().internal_posts()) {
    if (roster.post_id() == postId) return &roster;
  }
  return nullptr;
}

// Gives 0 for an empty place and also for an index outside the roster, so callers need not know
// its size.
RoleId DomesticStaffHelper::GetAssigneeRoleId(int postId, int rosterIndex, const Family* family) {
  const msg::FamilyInternalPostRoster* roster = GetRoster(postId, family);
  if (roster == nullptr || rosterIndex < 0 || rosterIndex >= roster->role_ids_size()) return 0;
  return roster->role_ids(rosterIndex);
}

// Empty places and the dead are left out, so a position in the result is not a roster index. A
// roster of 12, 0, 15 with both alive gives two people, and the second of them sits at roster
// index 2.
RoleList DomesticStaffHelper::GetAliveAssignees(int postId, const Family* family) {
  RoleList holders;
  const msg::FamilyInternalPostRoster* roster = GetRoster(postId, family);
  if (roster == nullptr) return holders;
  for (const RoleId id : roster->role_ids()) {
    RoleBasic* role = id != 0 ? RoleManager::Instance().GetRole(id) : nullptr;
    if (role != nullptr && !role->isDead()) holders.push_back(role);
  }
  return holders;
}

// Picks the tier with the lowest ceiling that still covers the art value. With ceilings 40, 70 and
// 999, a value of 40 takes the first tier, 41 the second and 71 the third. A value above all
// ceilings has no tier and so contributes 0.
const cfg::InternalPostContribute* DomesticStaffHelper::GetRoleContributeRow(const RoleBasic* role, int postId) {
  const cfg::InternalPost* post = GetPostCfg(postId);
  if (role == nullptr || post == nullptr) return nullptr;
  const int value = role->GetAttr(post->AttrType);
  const cfg::InternalPostContribute* chosen = nullptr;
  for (const cfg::InternalPostContribute* tier : Table<cfg::TbInternalPostContribute>().GetDataListBypost_id(postId)) {
    // Comparing ceilings makes the order of the rows irrelevant, unless two are equal, when the
    // earlier row stays.
    if (tier->MaxAttr >= value && (chosen == nullptr || tier->MaxAttr < chosen->MaxAttr)) chosen = tier;
  }
  return chosen;
}

int DomesticStaffHelper::GetRoleContribute(const RoleBasic* role, int postId) {
  const cfg::InternalPostContribute* tier = GetRoleContributeRow(role, postId);
  return tier != nullptr ? tier->Contribute : 0;
}

int DomesticStaffHelper::GetRoleContribute2(const RoleBasic* role, int postId) {
  const cfg::InternalPostContribute* tier = GetRoleContributeRow(role, postId);
  return tier != nullptr ? tier->Contribute2 : 0;
}

// The third tier and those after it share Ⅲ. Someone without a tier gets Ⅰ, so the numeral alone
// does not show that they contribute.
std::string DomesticStaffHelper::GetRoleContributeTierRoman(const RoleBasic* role, int postId) {
  const cfg::InternalPostContribute* tier = GetRoleContributeRow(role, postId);
  if (tier == nullptr) return "Ⅰ";
  const std::vector<const cfg::InternalPostContribute*> tiers = TiersByMaxAttr(postId);
  // Compares row pointers, so it relies on both table lookups giving the same row objects.
  const auto position = std::ranges::find(tiers, tier) - tiers.begin();
  return position == 0 ? "Ⅰ" : position == 1 ? "Ⅱ" : "Ⅲ";
}

int DomesticStaffHelper::GetTotalContribute(int postId, const Family* family) {
  return SumOverHolders<int>(postId, family, &GetRoleContribute);
}

int DomesticStaffHelper::GetTotalContribute2(int postId, const Family* family) {
  return SumOverHolders<int>(postId, family, &GetRoleContribute2);
}

// Adds up the raw art values, whereas GetTotalContribute adds what the tiers make of them; the
// threshold is checked against the latter.
int DomesticStaffHelper::GetTotalAttr(int postId, const Family* family) {
  const cfg::InternalPost* post = GetPostCfg(postId);
  if (post == nullptr) return 0;
  int sum = 0;
  for (const RoleBasic* holder : GetAliveAssignees(postId, family)) sum += holder->GetAttr(post->AttrType);
  return sum;
}

// The level must match exactly: one without a row of its own gets 0, not the target of a lower
// level.
int DomesticStaffHelper::GetTargetValue(int postId, const Family* family) {
  family = OrPlayerFamily(family);
  if (postId == 0 || family == nullptr || !family->HasEstate()) return 0;
  const int levelId = EstateLevelId(family);
  for (const cfg::InternalPostTarget* target : Table<cfg::TbInternalPostTarget>().GetDataListBypost_id(postId)) {
    if (target->FamilyLevelId == levelId) return target->TargetValue;
  }
  return 0;
}

bool DomesticStaffHelper::IsThresholdMet(int postId, const Family* family) {
  const int target = GetTargetValue(postId, family);
  // A target of 0 means there is nothing to reach; without the first test a post with no holders
  // would pass, as 0 >= 0.
  return target >= 1 && GetTotalContribute(postId, family) >= target;
}

std::string DomesticStaffHelper::GetUnlockLevelName(int familyLevelId) {
  const cfg::FamilyLevel* level = Table<cfg::TbFamilyLevel>().GetOrDefault(familyLevelId);
  return level != nullptr ? level->Name : std::string();
}

// Each range starts where the one before it ended. With ceilings 40, 70 and 999 the three lines
// read art ≤ 40, 40 < art ≤ 70 and art > 70. A post in the 提示 mode shows its own description
// instead.
std::string DomesticStaffHelper::BuildAbilityIntroContent(int postId) {
  const cfg::InternalPost* post = GetPostCfg(postId);
  if (post == nullptr) return {};
  if (post->Mode == cfg::DomesticStaffMode::提示) return post->Desc;
  const std::string art = cfg::ToString(post->AttrType);
  std::string text = "考核能力：" + art;
  const cfg::InternalPostContribute* previous = nullptr;
  for (const cfg::InternalPostContribute* tier : TiersByMaxAttr(postId)) {
    // The first tier is handled before the others because it has no previous ceiling to read; it
    // shows its own ceiling even if that is 999 or more.
    const std::string range = previous == nullptr ? fmt::format("{} ≤ {}", art, tier->MaxAttr)
                              : tier->MaxAttr < kOpenEndedMaxAttr
                                  ? fmt::format("{} < {} ≤ {}", previous->MaxAttr, art, tier->MaxAttr)
                                  : fmt::format("{} > {}", art, previous->MaxAttr);
    text += "\n· " + range + "：" +
            FormatContributeEffectText(postId, static_cast<int>(post->Mode), tier->Contribute, tier->Contribute2);
    previous = tier;
  }
  return text;
}

// The post is looked at first, and the mode matters only for posts without a case of their own.
// The second amount appears just for 商运领队 and for the 加成 mode, and only when it is not 0.
std::string DomesticStaffHelper::FormatContributeEffectText(int postId, int mode, int contribute, int contribute2) {
  switch (postId) {
    case DomesticStaffDefines::PostId_车夫:
      return fmt::format("货运量 +{}", contribute);
    case DomesticStaffDefines::PostId_商运领队:
      return contribute2 != 0 ? fmt::format("货运量 +{}，安全率 +{}%", contribute, contribute2)
                              : fmt::format("货运量 +{}", contribute);
    case DomesticStaffDefines::PostId_趟子手:
      return fmt::format("安全率 +{}%", contribute);
    case DomesticStaffDefines::PostId_大将:
    case DomesticStaffDefines::PostId_先锋:
      return "任命后参战";
    case DomesticStaffDefines::PostId_募兵:
      return fmt::format("部曲上限 +{}", contribute);
    case DomesticStaffDefines::PostId_教习:
      return fmt::format("部曲恢复率 +{}%", contribute);
    default:
      if (mode == static_cast<int>(cfg::DomesticStaffMode::加成)) {
        return contribute2 != 0 ? fmt::format("效果 +{}，效果2 +{}", contribute, contribute2)
                                : fmt::format("效果 +{}", contribute);
      }
      return fmt::format("贡献 +{}", contribute);
  }
}

}  // namespace qelmara
