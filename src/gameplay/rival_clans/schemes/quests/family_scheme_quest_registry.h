#pragma once

#include "config/enums/scheme_quest_kind.h"

namespace qelmara {

class IFamilySchemeQuestHandler;

// One stateless handler for each kind of step quest.
class FamilySchemeQuestRegistry {
 public:
  // Null for a kind without a handler.
  static const IFamilySchemeQuestHandler* Get(cfg::SchemeQuestKind kind);
};

}  // namespace qelmara
