#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "core/singleton.h"
#include "ui/framework/red_dot/red_dot_point.h"
#include "ui/framework/red_dot/red_dot_register_helper.h"

namespace qelmara {

// Owns the red-dot tree. Leaves are recounted as events are published; the rest follows once a frame.
class RedDotManager : public Singleton<RedDotManager> {
 public:
  // A counting rule. One that leaves the count alone keeps the leaf as it is.
  template <typename Event>
  using ChnageRedDotCount = std::function<void(const Event&, int& count)>;

  void Init();
  void Update();

  RedDotPoint* GetDot(int id);
  bool Contain(int id) const { return dots_.contains(id); }
  // Resetting the token unbinds the view. It is empty when there is no such dot.
  Subscription BindViewChange(std::function<void(int)> view, int id);

  template <typename Event>
  void AddEventListener(int id, ChnageRedDotCount<Event> rule) {
    AddListener(id, typeid(Event), [rule = std::move(rule)](const void* event, int& count) {
      rule(*static_cast<const Event*>(event), count);
    });
  }
  template <typename Event>
  void EventNotify(const Event& event) {
    Recount(typeid(Event), &event);
  }

 private:
  // Nothing when the id is taken.
  RedDotPoint* CreateDot(int id);

  using AnyRule = std::function<void(const void* event, int& count)>;
  struct RedDotListener {
    RedDotPoint* leaf;
    AnyRule rule;
  };

  RedDotPoint* InitRedDots(const RedDotRegisterHelper::RedDot& declared);
  void AddListener(int id, std::type_index eventType, AnyRule rule);
  void Recount(std::type_index eventType, const void* event);

  RedDotPoint::DirtyQueue dirtyQueue_;
  std::map<int, RedDotPoint> dots_;
  std::map<std::type_index, std::vector<RedDotListener>> event2Listeners_;
  RedDotRegisterHelper registerHelper_;
};

}  // namespace qelmara
