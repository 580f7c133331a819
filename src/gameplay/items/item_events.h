#pragma once

#include <algorithm>
#include <vector>

namespace qelmara {

// Goods entered or left a bag. Never published for currencies.
struct ItemEvent {
  enum class EventType { Add, Remove };

  struct Data {
    int id;
    int count;
  };

  EventType eventType;
  std::vector<Data> dataList;
};

// A currency's count changed.
struct MoneyEvent {};

// A bag gained slots.
struct BagGridUnlockEvent {};

}  // namespace qelmara
