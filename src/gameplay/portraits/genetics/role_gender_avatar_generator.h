#pragma once

#include "config/enums/gender_type.h"
#include "gameplay/lineage/generation/role_part_generator.h"

namespace qelmara {

// Gives a new person their sex, face, face genes and bloodline.
class RoleGenderAvatarGenerator : public IRolePartGenerator {
 public:
  void Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const override;

  // Colours and proportions from the parents. The four features that have genes are left at 0.
  static msg::RoleAvatar InheritedAvatar(const msg::RoleInfo& father, const msg::RoleInfo& mother,
                                         cfg::GenderType gender);
};

}  // namespace qelmara
