#pragma once

#include <cstdint>
#include <vector>

#include "base/ids.h"
#include "config/enums/age_type.h"
#include "config/enums/gender_type.h"
#include "gameplay/events/graph/game_event_node_base.h"

namespace qelmara {

class GameEventCreateNodeBase : public GameEventNodeBase {};

enum class GameEventCreateNpcAgeMode { AgeBand = 0, ExactYear = 1 };
enum class GameEventCreateNpcSurnameMode { FollowFamily = 0, Random = 1 };

// Makes a new person when first read for an instance, and gives the same person to every later read for it.
class GameEventCreateNpcNode : public GameEventCreateNodeBase {
 public:
  GameEventCreateNpcNode();
  void ReadFields(GameEventNodeFields& fields) override;
  std::any GetValue(const NodePort& port) const override;

  // Static or Input, as the data nodes name their sources.
  int genderSource = 0;
  cfg::GenderType gender = cfg::GenderType::None;
  GameEventCreateNpcAgeMode ageMode = GameEventCreateNpcAgeMode::AgeBand;
  cfg::AgeType ageType = cfg::AgeType::None;
  int yearAge = 16;
  GameEventCreateNpcSurnameMode surnameMode = GameEventCreateNpcSurnameMode::FollowFamily;
  bool isNoble = false;
  bool isDead = false;
  int propertyTemplateId = 0;
  std::vector<int> extraTraitIds;

 private:
  RoleId Create() const;

  // The one piece of run-time state a node keeps; it lives with the loaded graph and is never saved.
  mutable bool hasMemory_ = false;
  mutable std::uint64_t memoryInstance_ = 0;
  mutable RoleId memoryRoleId_ = 0;
};

}  // namespace qelmara
