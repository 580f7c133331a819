#pragma once

namespace qelmara {

class RoleBasic;

// The player's antidotes save the family's poisoned without being asked.
class AntidoteAutoCure {
 public:
  static bool TryCureBeforePoisonSettle(const RoleBasic* role);

 private:
  static bool TryConsumeOneAntidote();
};

}  // namespace qelmara
