/*
 * Turns the node table into two lookups, from short name to class and from C++ type to short name.
 * The table is expanded twice: first to declare a Bind function per class, then to call each one
 * while the registry is built.
 */
#include "gameplay/events/graph/game_event_node_registry.h"

#include <unordered_map>

#include "base/diagnostics/log.h"
#include "gameplay/events/graph/game_event_node_base.h"
#include "gameplay/events/graph/game_event_node_table.h"

namespace qelmara {

// The definitions come from GAME_EVENT_NODE_CLASS, so a table entry whose class lacks it fails at
// link time.
#define QELMARA_DECLARE_NODE_BINDING(Class, TypeId, MenuPath) GameEventNodeClassBinding Bind##Class();
QELMARA_EVENT_NODE_TABLE(QELMARA_DECLARE_NODE_BINDING)
#undef QELMARA_DECLARE_NODE_BINDING

namespace {

struct Registry {
  std::vector<GameEventNodeClass> classes;
  OrderedMap<std::string, const GameEventNodeClass*> byId;
  std::unordered_map<std::type_index, std::string_view> byType;

  // The list is completed before it is indexed, because byId keeps addresses of its elements and a
  // growing vector could move them.
  Registry() {
#define QELMARA_LIST_NODE_CLASS(Class, TypeId, MenuPath) classes.push_back({#Class, {TypeId, MenuPath}, Bind##Class()});
    QELMARA_EVENT_NODE_TABLE(QELMARA_LIST_NODE_CLASS)
#undef QELMARA_LIST_NODE_CLASS
    for (const GameEventNodeClass& nodeClass : classes) {
      const std::string typeId(nodeClass.attribute.TypeId);
      if (byId.contains(typeId)) {
        LogError("[GameEventNodeRegistry] 短名重复: {} ({})", typeId, nodeClass.className);
      }
      // For a repeated id the later table entry wins the name lookup, while both classes keep
      // their own byType entry.
      byId[typeId] = &nodeClass;
      byType.insert_or_assign(nodeClass.binding.type, nodeClass.attribute.TypeId);
    }
  }
};

const Registry& TheRegistry() {
  static const Registry registry;
  return registry;
}

}  // namespace

const GameEventNodeClass* GameEventNodeRegistry::GetType(std::string_view typeId) {
  const auto& byId = TheRegistry().byId;
  const auto it = byId.find(std::string(typeId));
  return it != byId.end() ? it->second : nullptr;
}

std::optional<std::string_view> GameEventNodeRegistry::GetTypeId(std::type_index type) {
  const auto& byType = TheRegistry().byType;
  const auto it = byType.find(type);
  if (it == byType.end()) return std::nullopt;
  return it->second;
}

}  // namespace qelmara
