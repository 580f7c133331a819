/*
 * Draws a random positive or negative trait and gives it to a person, by one of two paths.
 * Registered people go through RoleProtocol::ModifyTrait, which applies the series rules and
 * reports the change, and a success is then written to the chronicle. A record still being made
 * has its id list edited directly. Both paths share the same draw of side and trait.
 */
#include "gameplay/roles/traits/role_temperament_utils.h"

#include <algorithm>

#include "base/ranges.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/traits/trait_utils.h"

namespace qelmara {
namespace {

// Plain multiplication gives the same bits on every platform, which std::pow does not promise.
float Pow(float value, int exponent) {
  // An exponent of 0 gives 1, so someone without temperaments keeps the full base rate.
  float result = 1;
  for (int i = 0; i < exponent; ++i) result *= value;
  return result;
}

}  // namespace

bool RoleTemperamentUtils::IsTemperament(cfg::TraitType type) {
  return type == cfg::TraitType::正面特质 || type == cfg::TraitType::负面特质;
}

int RoleTemperamentUtils::CountTemperamentTraits(std::span<const int> traitIdList) {
  return static_cast<int>(std::ranges::count_if(traitIdList, IsTemperament, TraitUtils::GetTraitType));
}

cfg::TraitType RoleTemperamentUtils::PickRandomTemperamentSide() {
  return GameRng::Range(0, 1) == 1 ? cfg::TraitType::负面特质 : cfg::TraitType::正面特质;
}

int RoleTemperamentUtils::PickRandomTemperamentId(cfg::TraitType traitType) {
  const cfg::TraitType side = traitType == cfg::TraitType::正面特质 ? traitType : cfg::TraitType::负面特质;
  const auto& traits = Table<cfg::TbTrait>().GetDataListBytraitType(side);
  // The empty check also guards the draw, which would otherwise ask for a range from 0 to -1. Both
  // receivers of the resulting 0 refuse it, so nothing is granted.
  return traits.empty() ? 0 : traits[GameRng::Range(0, CountOf(traits) - 1)]->Id;
}

// The age is left to the caller: nothing here compares it with EnlightenmentAge.
void RoleTemperamentUtils::ApplyEnlightenment(RoleBasic* role) {
  if (role == nullptr || role->isDead()) return;
  TryGrantRandomTemperament(role, PickRandomTemperamentSide(), GlobalDefines::角色编年史_性情_启蒙);
}

void RoleTemperamentUtils::TryYearlyGrowth(RoleBasic* role) {
  if (role == nullptr || role->isDead() || role->yearAge() < YearlyGrowthMinAge) return;

  // Most rolls fail before the person's traits need counting.
  const float roll = GameRng::Range(0.0f, 1.0f);
  if (roll >= YearlyBaseRate) return;
  // The same roll is tested again, so the early exit does not alter the odds. They are 0.05 with
  // no temperament, 0.0175 with one and about 0.0061 with two: a roll of 0.02 passes the first
  // test but fails here for someone who holds one.
  if (roll >= YearlyBaseRate * Pow(YearlyDecayK, CountTemperamentTraits(role->traitIdList()))) return;
  TryGrantRandomTemperament(role, PickRandomTemperamentSide(), GlobalDefines::角色编年史_性情_年度增长);
}

void RoleTemperamentUtils::TryGrantRandomTemperament(RoleBasic* role, cfg::TraitType traitType, int chronicleSource) {
  if (role == nullptr) return;
  const RoleId roleId = role->id();
  const int traitId = PickRandomTemperamentId(traitType);
  // The first 0 means that no trait is to be removed. The draw may hit a trait already held; it is
  // then refused without a second draw, and the chronicle gets no line.
  if (RoleProtocol::ModifyTrait(roleId, 0, traitId))
    RoleChronicleService::PushTemperament(roleId, traitId, chronicleSource);
}

void RoleTemperamentUtils::ApplyEnlightenment(msg::RoleInfo& roleInfo) {
  TryGrantRandomTemperament(*RoleInfoExtensions::EnsureVitals(roleInfo).mutable_trait_id_list(),
                            PickRandomTemperamentSide());
}

void RoleTemperamentUtils::TryGrantRandomTemperament(TraitIds& traitIdList, cfg::TraitType traitType) {
  AddTemperamentTrait(traitIdList, PickRandomTemperamentId(traitType));
}

void RoleTemperamentUtils::AddTemperamentTrait(TraitIds& traitIdList, int addTraitId) {
  const cfg::Trait* trait = Table<cfg::TbTrait>().GetOrDefault(addTraitId);
  // A repeated id is turned away before anything is erased, so a refused trait costs the person
  // nothing.
  if (addTraitId == 0 || trait == nullptr || Contains(traitIdList, addTraitId)) return;
  // Only the new trait's Mutex list is consulted, as for registered people; a held trait that
  // names the newcomer stays.
  EraseIf(traitIdList, [&](int held) { return Contains(trait->Mutex, held); });
  traitIdList.Add(addTraitId);
}

}  // namespace qelmara
