/*
 * Gives people their pre-school trait as children and swaps it for an education trait when they
 * come of age. The rolls only read the traits held and return ids or rows; the callers then apply
 * them. For a record being made, ApplyTraitChange edits the list directly, while the yearly steps
 * go through RoleProtocol and add a chronicle entry. Someone who already has an education is
 * passed over in both ways.
 */
#include "gameplay/lineage/generation/npc/npc_direction_trait_utils.h"

#include <algorithm>

#include "base/ranges.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_utils.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/generation/talent_tier.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/role_utils.h"

namespace qelmara {
namespace {

constexpr int ProtagonistStarterEducationTraitIds[] = {5102, 5107, 5112, 5117, 5122, 5127};
constexpr int CareerSeries[] = {17, 18, 19};
constexpr int kSchoolAge = 1;

// What each TalentTier can expect of its schooling.
struct Prospects {
  int careerPercent;
  int minLevel;
  int maxLevel;
};

// Indexed by TalentTier, so the rows must follow its order.
constexpr Prospects kProspects[] = {{0, 1, 2}, {5, 2, 4}, {15, 3, 5}};

// Every call rolls a fresh tier. RollGraduation therefore keeps one result, so that the level and
// the career chance come from the same tier.
const Prospects& RollProspects() { return kProspects[static_cast<int>(RollTalentTier(GameRng::World()))]; }

// A chance of 5 succeeds on 0 to 4 out of 0 to 99. A chance of 0 makes no draw here.
bool RollCareerPath(const Prospects& prospects) {
  return prospects.careerPercent > 0 && GameRng::Range(0, 99) < prospects.careerPercent;
}

// Null when the person has had some schooling already.
const cfg::Trait* RollSchoolTrait(std::span<const int> held) {
  if (RoleUtils::GetRoleEducationTrait(held) != nullptr || RoleUtils::GetRoleSchoolTraits(held) != nullptr)
    return nullptr;
  // Settled before the pick, so the number of career traits in the table does not affect how often
  // one is given.
  const bool isCareer = RollCareerPath(RollProspects());
  return GameRng::Pick(
      Filter(Table<cfg::TbTrait>().GetDataListBytraitType(cfg::TraitType::学前特质),
             [isCareer](const cfg::Trait* row) { return CrownGiftUtils::IsCareerSchoolTrait(row) == isCareer; }));
}

// A career takes one of its series at this level, and otherwise one of the six arts does. The
// lookup may come back null, which RollGraduation turns into no graduation.
const cfg::Trait* RollEducationTraitWithoutSchool(const Prospects& prospects, int level) {
  if (RollCareerPath(prospects))
    return CrownGiftUtils::FindEducationTraitBySeriesAndQuality(GameRng::Pick(CareerSeries), level);
  return Table<cfg::TbTrait>().GetDataBylevel_traitType_attrType(level, cfg::TraitType::教育特质,
                                                                 GameRng::Pick(SixArts::All));
}

// The education that takes the place of a pre-school trait, if there is one.
struct Graduation {
  int schoolId;
  int educationId;
};

std::optional<Graduation> RollGraduation(std::span<const int> held) {
  if (RoleUtils::GetRoleEducationTrait(held) != nullptr) return std::nullopt;
  const cfg::Trait* school = RoleUtils::GetRoleSchoolTraits(held);
  const Prospects& prospects = RollProspects();
  const int level = GameRng::Range(prospects.minLevel, prospects.maxLevel);
  // With a pre-school trait the education follows from it and no career is rolled; the prospects
  // then supply only the level.
  const cfg::Trait* education = school != nullptr ? CrownGiftUtils::GetEducationTraitByQuality(school, level)
                                                  : RollEducationTraitWithoutSchool(prospects, level);
  if (education == nullptr) return std::nullopt;
  // A school id of 0 means that there is no trait to take away.
  return Graduation{school != nullptr ? school->Id : 0, education->Id};
}

void Graduate(msg::RoleInfo& role, Graduation graduation) {
  NpcDirectionTraitUtils::ApplyTraitChange(role, graduation.schoolId, graduation.educationId);
  role.mutable_life_stage()->set_is_crown_gift(true);
}

bool IsNpcAged(const RoleBasic* role, int age) {
  // The age must match exactly, so the yearly steps do not make up for a year that was passed
  // over.
  return role != nullptr && role->yearAge() == age && role->familyId() != FamilyManager::Instance().myFamilyId();
}

}  // namespace

void NpcDirectionTraitUtils::AssignOnCreate(msg::RoleInfo& role) {
  // A view of the very list that ApplyTraitChange edits, so it must not be read after that call.
  // The rolls finish with it first.
  const std::span<const int> held = AsSpan(role.vitals().trait_id_list());
  const int age = role.vitals().year_age();
  if (age >= GlobalDefines::ADULT_AGE_YEAR) {
    // Someone made as an adult gets the education at once, without first receiving a pre-school
    // trait. A child below school age gets nothing.
    if (const auto graduation = RollGraduation(held)) Graduate(role, *graduation);
  } else if (age >= kSchoolAge) {
    if (const cfg::Trait* school = RollSchoolTrait(held)) ApplyTraitChange(role, 0, school->Id);
  }
}

void NpcDirectionTraitUtils::AssignProtagonistStarterEducation(msg::RoleInfo& role) {
  Graduate(role, {0, GameRng::Pick(ProtagonistStarterEducationTraitIds)});
}

void NpcDirectionTraitUtils::ApplyTraitChange(msg::RoleInfo& role, int removeTraitId, int addTraitId) {
  auto& held = *role.mutable_vitals()->mutable_trait_id_list();
  // The old trait goes even if the new one turns out to be unknown or already held.
  if (const auto old = std::find(held.begin(), held.end(), removeTraitId); removeTraitId != 0 && old != held.end())
    held.erase(old);

  const cfg::Trait* added = Table<cfg::TbTrait>().GetOrDefault(addTraitId);
  if (added == nullptr || Contains(held, addTraitId)) return;
  // Only the new trait's own Mutex list is consulted. This runs after the check for a duplicate,
  // so adding a held trait again drives nothing out.
  EraseIf(held, [added](int id) { return Contains(added->Mutex, id); });
  held.Add(addTraitId);
}

void NpcDirectionTraitUtils::TryGrantSchoolOnTurn(const RoleBasic* role) {
  // The age test comes first, so a null person is never read and nobody else uses up a roll.
  const cfg::Trait* school = IsNpcAged(role, kSchoolAge) ? RollSchoolTrait(role->traitIdList()) : nullptr;
  if (school == nullptr) return;
  RoleProtocol::ModifyTrait(role->id(), 0, school->Id);
  RoleChronicleService::PushFortunePick(role->id(), 0, 0, school->Id);
}

void NpcDirectionTraitUtils::TryGrantEducationOnTurn(RoleBasic* role) {
  const auto graduation =
      IsNpcAged(role, GlobalDefines::ADULT_AGE_YEAR) ? RollGraduation(role->traitIdList()) : std::nullopt;
  if (!graduation) return;
  RoleProtocol::ModifyTrait(role->id(), graduation->schoolId, graduation->educationId);
  // The yearly counterpart of the flag that Graduate sets on a record.
  role->SetCrownGift();
  RoleChronicleService::PushCrown(role->id(), graduation->educationId, 0);
}

}  // namespace qelmara
