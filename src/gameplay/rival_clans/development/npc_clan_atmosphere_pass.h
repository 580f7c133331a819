#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qelmara {

class Family;

// The yearly drift of the rival clans' decadence and harmony, towards a base that the leader's traits shift.
class NpcClanAtmospherePass {
 public:
  struct TraitDeltas {
    int decadence = 0;
    int harmony = 0;
  };
  // Where one of the two values is heading, and why.
  struct TargetParts {
    int base = 0;
    int target = 0;
    std::vector<std::string> parts;
  };

  static void DriftAll();

  // Empty for anything but a rival clan.
  static std::string FormatTargetDecadenceBreakdown(const Family* clan);
  static std::string FormatTargetHarmonyBreakdown(const Family* clan);

 private:
  static int StepToward(int current, int target, int maxStep);
  static void DriftFamily(const Family* clan);
  static TraitDeltas SumLeaderTraitDeltas(const Family& clan);
  static TargetParts CollectLeaderTraitParts(const Family& clan, bool isDecadence);
  static std::string FormatTargetBreakdown(std::string_view label, const TargetParts& breakdown);
  static std::string FormatSigned(int value);
};

}  // namespace qelmara
