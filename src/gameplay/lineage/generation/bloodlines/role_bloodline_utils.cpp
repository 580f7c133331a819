/*
 * Fills the list of bloodline ids on a person's record and the three ornament indices that go with
 * it. Inheritance and ApplyBloodline both change the list first and then reroll the horn, tail and
 * forehead from it, since the ornaments are chosen among the bloodlines held at that moment. A
 * blessing draws an id that the child lacks and goes through ApplyBloodline.
 * GetInheritableBloodlineIds runs the same filter as real inheritance but writes nothing.
 */
#include "gameplay/lineage/generation/bloodlines/role_bloodline_utils.h"

#include <algorithm>

#include "base/ranges.h"
#include "config/tables/tb_role_bloodline.h"
#include "core/random/game_rng.h"
#include "core/random/pick_weighted.h"
#include "gameplay/portraits/avatar_type.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

// A bloodline passes from its own side, and from the other parent too when that one's family took the spouse in.
bool Passes(int bloodlineId, bool fromFather, MarriageForm form) {
  // An id without a row in the table is never passed on.
  const auto* row = Table<cfg::TbRoleBloodline>().GetOrDefault(bloodlineId);
  if (row == nullptr) return false;
  // A paternal bloodline passes from the father under every form, but from the mother only under
  // Uxorilocal. A maternal one mirrors this: always from the mother, and from the father only
  // under TakeWife.
  return row->IsPaternallyInherited == fromFather ||
         form == (fromFather ? MarriageForm::TakeWife : MarriageForm::Uxorilocal);
}

void CollectPassed(std::vector<int>& ids, const msg::RoleBloodline& parent, bool isFather, MarriageForm form) {
  for (const int id : parent.bloodline_id_list()) {
    if (Passes(id, isFather, form) && !Contains(ids, id)) ids.push_back(id);
  }
}

int RollOrnament(const msg::RoleBloodline& blood, AvatarType layer) {
  std::vector<int> styles;
  for (const auto* row : Table<cfg::TbRoleBloodline>().GetDataListByavatar_type(static_cast<int>(layer))) {
    // Two held bloodlines with the same AvatarIndex count as one style, so sharing a look does not
    // make it likelier. An index below 1 gives no style for this layer.
    if (row->AvatarIndex < 1 || Contains(styles, row->AvatarIndex)) continue;
    if (Contains(blood.bloodline_id_list(), row->Id)) styles.push_back(row->AvatarIndex);
  }
  return GameRng::Pick(styles);
}

void RerollOrnaments(msg::RoleBloodline& blood) {
  blood.set_front_horn_index(RollOrnament(blood, AvatarType::FrontHorn));
  blood.set_tail_index(RollOrnament(blood, AvatarType::Tail));
  blood.set_forehead_ornament_index(RollOrnament(blood, AvatarType::ForeheadOrnament));
}

}  // namespace

msg::RoleBloodline& RoleBloodlineUtils::EnsureInitialized(msg::RoleInfo& role) {
  return RoleInfoExtensions::EnsureBloodline(role);
}

void RoleBloodlineUtils::InheritFromParents(msg::RoleInfo& child, const msg::RoleInfo& father,
                                            const msg::RoleInfo& mother, MarriageForm form) {
  std::vector<int> ids;
  CollectPassed(ids, father.bloodline(), true, form);
  CollectPassed(ids, mother.bloodline(), false, form);

  msg::RoleBloodline& blood = EnsureInitialized(child);
  // Replaces whatever list the child had; the blood of the parents is the whole of it.
  blood.mutable_bloodline_id_list()->Assign(ids.begin(), ids.end());
  RerollOrnaments(blood);
}

void RoleBloodlineUtils::ApplyBloodline(msg::RoleInfo& role, int bloodlineId) {
  // An id of 0, as when no bloodline is forced on a clan's head, leaves the record untouched,
  // ornaments included.
  if (bloodlineId < 1 || Table<cfg::TbRoleBloodline>().GetOrDefault(bloodlineId) == nullptr) return;
  msg::RoleBloodline& blood = EnsureInitialized(role);
  if (!Contains(blood.bloodline_id_list(), bloodlineId)) blood.add_bloodline_id_list(bloodlineId);
  RerollOrnaments(blood);
}

int RoleBloodlineUtils::RollRandomBlessBloodlineId(std::span<const int> excludeIds) {
  const auto candidates = Filter(Table<cfg::TbRoleBloodline>().DataList(), [excludeIds](const auto& row) {
    return row.IsObtainedRandomly && !Contains(excludeIds, row.Id);
  });
  // When the weighted draw yields nothing, the pick ignores the weights.
  if (const auto* picked = PickWeighted(candidates, [](const auto& row) { return row.RandomWeight; }))
    return picked->Id;
  return GameRng::Pick(candidates).Id;
}

bool RoleBloodlineUtils::GrantRandomBlessBloodline(msg::RoleInfo& child) {
  const int id = RollRandomBlessBloodlineId(AsSpan(child.bloodline().bloodline_id_list()));
  ApplyBloodline(child, id);
  return id > 0;
}

std::vector<int> RoleBloodlineUtils::GetInheritableBloodlineIds(const RoleBasic* a, const RoleBasic* b,
                                                                MarriageForm form) {
  std::vector<int> ids;
  if (a == nullptr || b == nullptr) return ids;
  // Puts the man first, so the ids come out in the order that InheritFromParents gives them,
  // whichever way round the couple was passed.
  if (!a->isMale()) std::swap(a, b);
  for (const RoleBasic* carrier : {a, b}) CollectPassed(ids, carrier->bloodline(), carrier->isMale(), form);
  return ids;
}

}  // namespace qelmara
