#pragma once

#include <string>

#include "messages/role.h"

namespace qelmara {

namespace cfg {
struct MatchmakingTemplate;
}

// Makes up a person to marry, for the matchmaker's lists and for those who find nobody in the world.
class SpouseGenerator {
 public:
  // Null for an empty table.
  static const cfg::MatchmakingTemplate* SelectTemplateByWeight();
  // Without a recipe, the plainest.
  static int RollPropertyTemplateId(const cfg::MatchmakingTemplate* recipe);
  // Near the partner's age, and never a child's.
  static int RollAge(int partnerAge);

  // What has been drawn for the person. An empty surname leaves the choice to the name generator.
  struct Draft {
    bool isMale = false;
    int age = 0;
    int inheritTraitLevel = 0;
    int propertyTemplateId = 0;
    std::string surname;
  };
  // The caller registers the record, if it is wanted.
  static msg::RoleInfo Generate(const Draft& draft);
};

}  // namespace qelmara
