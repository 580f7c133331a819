#pragma once

#include <string>
#include <vector>

#include "config/enums/gender_type.h"
#include "gameplay/events/graph/game_event_node_base.h"
#include "gameplay/roles/life_stage/age_utils.h"

namespace qelmara {

class RoleBasic;

// A yes or no for a trigger check, an option or another condition, evaluated anew on every read of "result".
class GameEventConditionNodeBase : public GameEventNodeBase {
 public:
  GameEventConditionNodeBase();

  virtual bool Evaluate() const = 0;
  std::any GetValue(const NodePort& port) const override;
};

// A condition that can tell the player why it failed.
class GameEventTipConditionNodeBase : public GameEventConditionNodeBase {
 public:
  void ReadFields(GameEventNodeFields& fields) override;

  bool showTips = true;

 protected:
  void TryShowFailTips(const std::string& text) const;
};

// True when every operand is; true with none.
class GameEventAndCondition : public GameEventConditionNodeBase {
 public:
  GameEventAndCondition();
  bool Evaluate() const override;
};

// True when any operand is; false with none.
class GameEventOrCondition : public GameEventConditionNodeBase {
 public:
  GameEventOrCondition();
  bool Evaluate() const override;
};

// The negation of its operand; true with none.
class GameEventNotCondition : public GameEventConditionNodeBase {
 public:
  GameEventNotCondition();
  bool Evaluate() const override;
};

// Whether the current instance holds a value under the key.
class GameEventKeyExistsCondition : public GameEventConditionNodeBase {
 public:
  bool Evaluate() const override;
  void ReadFields(GameEventNodeFields& fields) override;

  std::string key;
};

// Whether two people are too near of kin to marry.
class GameEventCloseKinCondition : public GameEventConditionNodeBase {
 public:
  GameEventCloseKinCondition();
  bool Evaluate() const override;

 private:
  bool TryResolveRole(std::string_view port, const RoleBasic*& role) const;
};

enum class GameEventGenderCheckMode { None = 0, Static = 1, Input = 2 };

// Whether a person sent on an event fits it: exists, has the gender and age asked for, has room for a side partner.
class GameEventRoleCheckCondition : public GameEventTipConditionNodeBase {
 public:
  GameEventRoleCheckCondition();
  bool Evaluate() const override;
  void ReadFields(GameEventNodeFields& fields) override;

  GameEventGenderCheckMode genderCheck = GameEventGenderCheckMode::None;
  cfg::GenderType gender = cfg::GenderType::Male;
  bool checkEmptyConcubineSlot = false;
  // An event told of someone already known, as a wedding's couple, checks here that its words fit their years.
  RoleAgeGroups ageGroups = RoleAgeGroups::All;
  // Trait ids the person must not have: a story of hard work in the rain is not put to a woman with child.
  std::vector<int> withoutTraits;

 private:
  bool TryResolveRole(const RoleBasic*& role, std::string& failure) const;

  bool CheckGender(const RoleBasic& role, std::string& failure) const;
  cfg::GenderType ResolveExpectedGender() const;
};

}  // namespace qelmara
