#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/ordered.h"

namespace qelmara {

class GameEventNodeBase;

// The short type name of a node class and its place in the authoring menu.
struct GameEventNodeTypeAttribute {
  std::string_view TypeId;
  std::string_view MenuPath;
};

// What a node class gives the registry about itself.
struct GameEventNodeClassBinding {
  std::type_index type;
  std::unique_ptr<GameEventNodeBase> (*create)();
};

// One concrete node class.
struct GameEventNodeClass {
  std::string_view className;
  GameEventNodeTypeAttribute attribute;
  GameEventNodeClassBinding binding;

  std::unique_ptr<GameEventNodeBase> Create() const { return binding.create(); }
};

// The node classes by short name and by class, built on first use.
class GameEventNodeRegistry {
 public:
  static const GameEventNodeClass* GetType(std::string_view typeId);
  static std::optional<std::string_view> GetTypeId(std::type_index type);
};

}  // namespace qelmara

// Binds a node class listed in the node table to its constructor.
#define GAME_EVENT_NODE_CLASS(Class)                                                                      \
  ::qelmara::GameEventNodeClassBinding Bind##Class() {                                                    \
    return {typeid(Class),                                                                                \
            []() -> std::unique_ptr<::qelmara::GameEventNodeBase> { return std::make_unique<Class>(); }}; \
  }                                                                                                       \
  static_assert(true)
