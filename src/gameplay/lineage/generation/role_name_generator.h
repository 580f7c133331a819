#pragma once

#include <string_view>

#include "base/ids.h"
#include "gameplay/lineage/generation/role_part_generator.h"
#include "gameplay/lineage/names/chinese_name_generator.h"

namespace qelmara {

// Names a new person, with the generation's character where the book has one.
class RoleNameGenerator : public IRolePartGenerator {
 public:
  void Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const override;

  // The names of this generation that the clan's living already bear.
  static ReservedNames CollectLivingGenerationGivenNames(FamilyId familyId, std::string_view surname,
                                                         std::string_view generationChar);

 private:
  // The given names that the clan's living of this surname already bear.
  static ReservedNames CollectLivingGivenNames(FamilyId familyId, std::string_view surname);
  static void RememberGenerationChar(ReservedNames& reserved, std::string_view givenName,
                                     std::string_view generationChar);
};

}  // namespace qelmara
