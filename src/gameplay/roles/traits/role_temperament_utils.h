#pragma once

#include <google/protobuf/repeated_field.h>
#include <span>

#include "config/enums/trait_type.h"
#include "messages/fwd.h"

namespace qelmara {

class RoleBasic;

// How people come by their good and bad traits of character: one at six, and ever more rarely after that.
class RoleTemperamentUtils {
 public:
  using TraitIds = google::protobuf::RepeatedField<int>;

  static constexpr int EnlightenmentAge = 6;
  static constexpr int YearlyGrowthMinAge = 7;
  static constexpr float YearlyBaseRate = 0.05f;
  // Each temperament already held multiplies the yearly chance by this.
  static constexpr float YearlyDecayK = 0.35f;

  // For registered people, with the trait event and a chronicle line.
  static void ApplyEnlightenment(RoleBasic* role);
  static void TryYearlyGrowth(RoleBasic* role);

  // For a person who is still being made: silent, and blind to series.
  static void ApplyEnlightenment(msg::RoleInfo& roleInfo);

 private:
  static int CountTemperamentTraits(std::span<const int> traitIdList);
  static void AddTemperamentTrait(TraitIds& traitIdList, int addTraitId);
  static bool IsTemperament(cfg::TraitType type);
  static cfg::TraitType PickRandomTemperamentSide();
  // Any type but the positive one picks a negative trait. 0 when there is none to pick.
  static int PickRandomTemperamentId(cfg::TraitType traitType);
  static void TryGrantRandomTemperament(RoleBasic* role, cfg::TraitType traitType, int chronicleSource);
  static void TryGrantRandomTemperament(TraitIds& traitIdList, cfg::TraitType traitType);
};

}  // namespace qelmara
