#pragma once

namespace qelmara {

// The people of other clans grow in the arts.
class NpcAnnualAttrPass {
 public:
  static void Run();
};

}  // namespace qelmara
