#pragma once

namespace qelmara {

// What resting at home does for a person.
class HomeRestHelper {
 public:
  static constexpr float HealthBonus = 0.1f;
  static constexpr float FertilityRateBonus = 0.2f;
};

}  // namespace qelmara
