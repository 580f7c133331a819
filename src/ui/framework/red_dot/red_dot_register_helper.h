#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "core/event_manager.h"

namespace qelmara {

// What the red dots know of the game: the shape of the tree, the events that reach it and each leaf's rules.
class RedDotRegisterHelper {
 public:
  struct RedDot {
    int id;
    std::vector<RedDot> sons;
  };

  // The roots.
  static std::vector<RedDot> InitTree();
  void InitEvent();

  static bool NeedShowVipOnlineRewardRedDot();
  static bool NeedShowVipUpgradeRedDot();
  static bool NeedShowAdRewardRedDot();
  static bool NeedShowFamilyLevelBreakthroughRedDot();

  // Rules need their event listened to first.
  bool IsListening(std::type_index eventType) const { return subscriptions_.contains(eventType); }

 private:
  // The leaves that the family's members drive, recounted together.
  static void RefreshFamilyMemberRedDots();

  // The handler passes the event to RedDotManager::EventNotify, at once or later.
  template <typename Event>
  void Listen(std::function<void(const Event&)> handler) {
    subscriptions_[typeid(Event)] = Subscribe<Event>(std::move(handler));
  }
  template <typename Event>
  void Forward();

  std::map<std::type_index, Subscription> subscriptions_;
};

}  // namespace qelmara
