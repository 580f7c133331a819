/*
 * Checks the event bus when listeners subscribe, unsubscribe, publish or throw during a delivery,
 * and when a subscription outlives the bus. The trace holds a letter for the listener and the
 * depth of the ping it heard.
 */
#include "core/event_manager.h"

#include <gmock/gmock.h>

#include "base/game_reset.h"
#include "support/recorders/log_capture.h"

namespace qelmara {
namespace {

struct Ping {
  int depth = 0;
};

TEST(EventManager, ADeliveryKeepsItsListAndNestsInOrder) {
  std::string trace;
  Subscription second, late;
  const Subscription first = Subscribe<Ping>([&](const Ping& ping) {
    trace += "a" + std::to_string(ping.depth);
    // The nested ping stops here, or each delivery would publish another without end.
    if (ping.depth > 0) return;
    second.Reset();
    late = Subscribe<Ping>([&](const Ping& inner) { trace += "c" + std::to_string(inner.depth); });
    Publish(Ping{1});
  });
  second = Subscribe<Ping>([&](const Ping& ping) { trace += "b" + std::to_string(ping.depth); });
  Publish(Ping{});
  // The outer delivery keeps the list it began with, so "b" still hears ping 0 after its reset and
  // "c" does not. The nested one uses the new list, "a" and "c".
  EXPECT_EQ(trace, "a0a1c1b0");
}

TEST(EventManager, ThousandsOfListenersSurviveOneThatThrows) {
  const LogCapture log;
  int heard = 0;
  // Detach keeps the listener on the bus although the returned Subscription is gone at the end of
  // the statement.
  Subscribe<Ping>([](const Ping&) { throw std::runtime_error("deaf"); }).Detach();
  for (int i = 0; i < 2000; ++i) Subscribe<Ping>([&](const Ping&) { ++heard; }).Detach();
  Publish(Ping{});
  EXPECT_EQ(heard, 2000);
  EXPECT_TRUE(log.Has("deaf"));
}

// A fresh game destroys the bus before what the last game left behind lets go of its subscriptions.
TEST(EventManager, ASubscriptionMayOutliveItsBus) {
  Subscription late = Subscribe<Ping>([](const Ping&) {});
  ForgetGame();
  late.Reset();
  EventManager::Instance().Init();
  int heard = 0;
  const Subscription fresh = Subscribe<Ping>([&](const Ping&) { ++heard; });
  Publish(Ping{});
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace qelmara
