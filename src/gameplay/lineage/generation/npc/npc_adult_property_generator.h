#pragma once

#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct RolePropertyTemplate;
}

class RngScope;
struct RoleGenerateContext;

// Rolls six arts that fit a life already lived: talent sets the peak, a template the spread.
class NpcAdultPropertyGenerator {
 public:
  static msg::SixArtsValues Generate(const RoleGenerateContext& context);
  static msg::SixArtsValues RollFromTemplate(const cfg::RolePropertyTemplate& row, RngScope* rng = nullptr);
};

}  // namespace qelmara
