#pragma once

#include "base/signal.h"

namespace qelmara {

// The affair screen's commands on industry orders.
class IndustryOrderProtocol {
 public:
  // Asks before handing the goods over; when they are short, offers a market that sells them.
  static bool TryCompleteFromUI(int instanceId, Action onCompleted = {});

 private:
  static bool NavigateToMarket(int tradeAreaId);
};

}  // namespace qelmara
