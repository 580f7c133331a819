#include "gameplay/lineage/ceremonies/conception_bless_utils.h"

#include "base/unbuilt.h"

namespace qelmara {

bool ConceptionBlessUtils::CanBless(const RoleBasic*) {
  Unbuilt("pregnancy blessings");
  return false;
}

bool ConceptionBlessUtils::PerformBless(RoleBasic*, msg::ConceptionBlessType) {
  Unbuilt("pregnancy blessings");
  return false;
}

}  // namespace qelmara
