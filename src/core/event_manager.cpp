/*
 * Keeps a list of type-erased handlers for each event type and calls them in turn. Add and the
 * Subscription it returns both change a list by swapping in an edited copy, while Deliver walks
 * the copy it holds.
 */
#include "core/event_manager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "base/diagnostics/log.h"

namespace qelmara {
namespace {

std::string NameOf(std::type_index type) {
  // The demangled name is allocated with malloc, so it needs std::free.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

}  // namespace

Subscription EventManager::Add(std::type_index type, Handler handler) {
  if (!init_) {
    LogError("AddListener Error, init = false, listener={}", NameOf(type));
    return {};
  }
  const auto edit = [type](Lists& lists, auto change) {
    HandlerList& list = lists[type];
    auto edited = list ? *list : std::vector<std::shared_ptr<Handler>>();
    change(edited);
    list = std::make_shared<const decltype(edited)>(std::move(edited));
  };
  const auto entry = std::make_shared<Handler>(std::move(handler));
  edit(*type2EventListeners_, [&](auto& list) { list.push_back(entry); });
  // Functions cannot be compared, so the shared entry identifies what to erase. The weak pointer
  // turns a late unsubscribe into a no-op.
  return Subscription([edit, entry, lists = std::weak_ptr(type2EventListeners_)] {
    if (const auto alive = lists.lock()) edit(*alive, [&](auto& list) { std::erase(list, entry); });
  });
}

void EventManager::AddKeyed(const void* listener, std::type_index type, Handler handler) {
  // The key is the address of the IListener base, which differs for each event type an object
  // listens to.
  if (keyedListeners_.contains(listener)) return;
  if (Subscription subscription = Add(type, std::move(handler))) keyedListeners_[listener] = std::move(subscription);
}

void EventManager::Deliver(std::type_index type, const void* event) {
  const auto found = type2EventListeners_->find(type);
  if (found == type2EventListeners_->end()) return;
  const HandlerList snapshot = found->second;
  for (const auto& handler : *snapshot) {
    try {
      (*handler)(event);
    } catch (const std::exception& error) {
      LogError("Pubish Event {} Error\n{}", NameOf(type), error.what());
    }
  }
}

}  // namespace qelmara
