#pragma once

namespace qelmara {

// How many the Nian beast killed.
struct NianCalamityResult {
  int TotalDead = 0;
  int MainHouseDead = 0;
  int OuterServantDead = 0;
};

}  // namespace qelmara
