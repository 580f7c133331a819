#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/ordered.h"
#include "base/signal.h"
#include "core/singleton.h"

namespace qelmara {

template <typename Event>
class IListener {
 public:
  virtual void OnEvent(const Event& event) = 0;

 protected:
  ~IListener() = default;
};

// The typed event bus. An event goes to the listeners of its exact type, in the order they subscribed.
// A delivery works on the list as it stood when it began: a listener that unsubscribes meanwhile still gets it.
class EventManager : public Singleton<EventManager> {
 public:
  // Switches the bus on. Subscribing before this is an error.
  void Init() { init_ = true; }

  template <typename Event>
  Subscription Subscribe(std::function<void(const Event&)> handler) {
    return Add(typeid(Event), Erase(std::move(handler)));
  }

  // For objects that live as long as the process. Adding one twice is harmless.
  template <typename Event>
  void AddListener(IListener<Event>& listener) {
    AddKeyed(&listener, typeid(Event), Erase<Event>([&listener](const Event& event) { listener.OnEvent(event); }));
  }

  // A listener that throws is logged, and the others still run.
  template <typename Event>
  void Publish(const Event& event) {
    Deliver(typeid(Event), &event);
  }

 private:
  using Handler = std::function<void(const void*)>;
  // Replaced on every change and never edited, so a delivery's snapshot costs no allocation.
  using HandlerList = std::shared_ptr<const std::vector<std::shared_ptr<Handler>>>;

  template <typename Event>
  static Handler Erase(std::function<void(const Event&)> handler) {
    return [handler = std::move(handler)](const void* event) { handler(*static_cast<const Event*>(event)); };
  }

  Subscription Add(std::type_index type, Handler handler);
  void AddKeyed(const void* listener, std::type_index type, Handler handler);
  void Deliver(std::type_index type, const void* event);

  using Lists = OrderedMap<std::type_index, HandlerList>;

  // Shared with the subscriptions, which may outlive the bus.
  std::shared_ptr<Lists> type2EventListeners_ = std::make_shared<Lists>();
  std::unordered_map<const void*, Subscription> keyedListeners_;
  bool init_ = false;
};

template <typename Event>
void Publish(const Event& event) {
  EventManager::Instance().Publish(event);
}

template <typename Event>
Subscription Subscribe(std::function<void(const Event&)> handler) {
  return EventManager::Instance().Subscribe<Event>(std::move(handler));
}

}  // namespace qelmara
