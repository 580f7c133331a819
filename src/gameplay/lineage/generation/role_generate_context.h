#pragma once

#include <optional>
#include <string>

#include "base/ids.h"
#include "config/enums/gender_type.h"
#include "config/enums/lifespan_type.h"
#include "gameplay/roles/role_types.h"
#include "messages/role.h"

namespace qelmara {

class RngScope;

// What the caller asks of a new person. The pointers need only outlive the call.
struct RoleGenerateContext {
  // The parents by blood. Nothing is inherited unless both are given.
  const msg::RoleInfo* CustomFather = nullptr;
  const msg::RoleInfo* CustomMother = nullptr;
  bool BindCustomParentsAsNominal = true;
  // Makes a nameless speaker for this rival clan.
  std::optional<FamilyId> SummariseFamilyId{};
  FamilyId CustomFamilyId = 0;
  std::string CustomSurname{};
  cfg::GenderType SpecifiedGender = cfg::GenderType::None;
  std::optional<msg::RoleAvatar> CustomAvatar{};
  std::optional<msg::SixArtsValues> CustomProperty{};
  std::optional<int> SpecifiedInheritTraitLevel{};
  std::optional<int> SpecifiedHouseholdTraitId{};
  bool AssignDirectionTraitsOnCreate = false;
  std::optional<int> CustomAge{};
  MarriageForm ParentMarriageForm = MarriageForm::None;
  int SpecifiedRolePropertyTemplateId = 0;
  cfg::LifespanType SpecifiedLifespanType = cfg::LifespanType::None;
  // The book whose generation character the name takes, and the parents as that book sees them.
  int CustomGenealogyId = 0;
  const msg::RoleInfo* GenerationNameFather = nullptr;
  const msg::RoleInfo* GenerationNameMother = nullptr;
  bool IsNoble = false;
  // Names, lifespans and heredity draw from the world's stream even when this is set.
  RngScope* Random = nullptr;

  bool HasFather() const { return CustomFather != nullptr; }
  bool HasMother() const { return CustomMother != nullptr; }
  bool HasParents() const { return HasFather() && HasMother(); }
};

}  // namespace qelmara
