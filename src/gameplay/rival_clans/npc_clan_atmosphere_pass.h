#pragma once

namespace qelmara {

// The yearly drift of the rival clans' decadence and harmony.
class NpcClanAtmospherePass {
 public:
  static void DriftAll();
};

}  // namespace qelmara
