#pragma once

#include "base/signal.h"

namespace qelmara {

// Stands between a debt and the end of the year. Insisting arms a starvation, which that same
// year's settlement carries out.
class NegativeCopperCrossYearGate {
 public:
  static bool IsCopperNegative();
  // Runs `onContinue` at once without a debt, and otherwise only if the player insists.
  static void TryConfirmInsistCrossYear(Action onContinue);

  static bool PendingStarvationPenalty();
  static void MarkPendingStarvationPenalty();
  // Whoever gives up ending the year after passing the gate calls this.
  static void ClearPendingStarvationPenalty();
};

}  // namespace qelmara
