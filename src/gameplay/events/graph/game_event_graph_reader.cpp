/*
 * Builds an event graph from the text of its JSON file, or gives null and a message about the
 * first fault found. The graph's settings are read first, then every node with its fields, then
 * the links between the nodes, and last the whole graph is searched for loops that never wait for
 * the player. The steps report a fault by throwing one private type, which the entry point
 * catches. Unknown settings, fields and ports are faults too, so a misspelt name is reported and
 * not passed over.
 */
#include "gameplay/events/graph/game_event_graph_reader.h"

#include <fmt/format.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "gameplay/events/flow/game_event_flow_walk.h"
#include "gameplay/events/game_event_port_values.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/graph/game_event_node_base.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"

namespace qelmara {
namespace {

using Json = nlohmann::ordered_json;

// Thrown for the first fault of a file; the reader turns it into the refusal.
struct GraphFault {
  std::string message;
};

// Since this never returns, the code after a check may rely on it, such as using an iterator that
// was just tested against the end.
[[noreturn]] void Fault(std::string message) { throw GraphFault{std::move(message)}; }

// Offers one node's JSON object to the node's own ReadFields and remembers each name asked for. A
// name the object lacks leaves the node's default in place; a value of the wrong kind is a fault.
// The object is held by reference, so the parsed document must outlive this reader.
class JsonNodeFields : public GameEventNodeFields {
 public:
  JsonNodeFields(const Json& object, std::string nodeId) : object_(object), nodeId_(std::move(nodeId)) {}

  void Read(std::string_view name, int& field) override {
    ReadScalar(name, field, &Json::is_number_integer, "应为整数");
  }
  void Read(std::string_view name, std::int64_t& field) override {
    ReadScalar(name, field, &Json::is_number_integer, "应为整数");
  }
  void Read(std::string_view name, bool& field) override {
    ReadScalar(name, field, &Json::is_boolean, "应为 true 或 false");
  }
  // Whole numbers pass here too: 3 and 3.5 are both accepted, while an integer field refuses 3.0.
  void Read(std::string_view name, float& field) override { ReadScalar(name, field, &Json::is_number, "应为数"); }
  void Read(std::string_view name, std::string& field) override {
    ReadScalar(name, field, &Json::is_string, "应为文字");
  }
  void Read(std::string_view name, Cell& field) override {
    if (const Json* value = Take(name)) {
      // The size is tested before the elements are reached, because indexing a constant array past
      // its end is undefined.
      if (!value->is_array() || value->size() != 2 || !(*value)[0].is_number_integer() ||
          !(*value)[1].is_number_integer()) {
        return Fail(name, "应为 [x, y]");
      }
      field = Cell{(*value)[0].get<int>(), (*value)[1].get<int>(), 0};
    }
  }
  void Read(std::string_view name, std::vector<int>& field) override {
    if (const Json* value = Take(name)) {
      if (!value->is_array()) return Fail(name, "应为整数列表");
      // Gathered aside and moved in at the end, so the list replaces the default instead of adding
      // to it, and an empty list clears it.
      std::vector<int> numbers;
      for (const Json& entry : *value) {
        if (!entry.is_number_integer()) return Fail(name, "应为整数列表");
        numbers.push_back(entry.get<int>());
      }
      field = std::move(numbers);
    }
  }
  void Read(std::string_view name, std::vector<std::string>& field) override {
    if (const Json* value = Take(name)) {
      if (!value->is_array()) return Fail(name, "应为文字列表");
      std::vector<std::string> texts;
      for (const Json& entry : *value) {
        if (!entry.is_string()) return Fail(name, "应为文字列表");
        texts.push_back(entry.get<std::string>());
      }
      field = std::move(texts);
    }
  }
  void Read(std::string_view name, std::vector<GameEventSixArtsReq>& field) override {
    const Json* value = Take(name);
    if (value == nullptr) return;
    if (!value->is_array()) return Fail(name, "应为 [[六艺, 数值], ...]");
    std::vector<GameEventSixArtsReq> reqs;
    for (const Json& entry : *value) {
      if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_number_integer()) {
        return Fail(name, "应为 [[六艺, 数值], ...]");
      }
      // The name is looked up among the attribute types, and an unknown one is a fault that quotes
      // it.
      const std::optional<cfg::AttrType> art = cfg::ParseAttrType(entry[0].get<std::string>());
      if (!art) return Fail(name, "不认得六艺 " + entry[0].get<std::string>());
      reqs.push_back({*art, entry[1].get<int>()});
    }
    field = std::move(reqs);
  }

  // A plain value: the field keeps its default when the node leaves it out.
  template <typename T>
  void ReadScalar(std::string_view name, T& field, bool (Json::*isKind)() const noexcept, std::string_view problem) {
    if (const Json* value = Take(name)) {
      // The kind is tested before get, which would otherwise convert quietly and turn 2.7 into 2
      // for an int.
      if (!(value->*isKind)()) return Fail(name, problem);
      field = value->get<T>();
    }
  }

  // Throws although its type is void, which is why callers can return it as a value or go on
  // without a return after it.
  void Fail(std::string_view name, std::string_view problem) override {
    Fault(fmt::format("节点 {} 的字段 {} {}", nodeId_, name, problem));
  }

  // Every field that the node did not read is a mistake of the file.
  void RequireAllRead() const {
    for (const auto& [key, value] : object_.items()) {
      // ReadNodes handles these three keys itself, so no node asks for them.
      if (key == "id" || key == "type" || key == "links") continue;
      if (!read_.contains(key)) Fault(fmt::format("节点 {} 没有字段 {}", nodeId_, key));
    }
  }

 protected:
  // Has three outcomes: text is returned; a number goes into the second argument and nothing is
  // returned; an absent field returns nothing and leaves the number alone. A caller therefore has
  // to look at the number to tell the last two apart.
  std::optional<std::string> TakeNameOrNumber(std::string_view name, std::optional<std::int64_t>& number) override {
    const Json* value = Take(name);
    if (value == nullptr) return std::nullopt;
    if (value->is_number_integer()) {
      number = value->get<std::int64_t>();
      return std::nullopt;
    }
    if (!value->is_string()) Fail(name, "应为取值的名字");
    return value->get<std::string>();
  }

 private:
  // Marks the name as asked for even when the object lacks it, which does no harm because
  // RequireAllRead goes through the keys that are present.
  const Json* Take(std::string_view name) {
    const std::string key(name);
    read_.insert(key);
    const auto it = object_.find(key);
    return it != object_.end() ? &*it : nullptr;
  }

  const Json& object_;
  std::string nodeId_;
  std::unordered_set<std::string> read_;
};

// Takes either the member's name or its number: for triggerProbability, "Custom" and 99 mean the
// same. A number is not held against the list of names, and an absent setting keeps the default.
template <typename E>
void ReadGraphEnum(const Json& root, const char* name, E& field,
                   std::initializer_list<std::pair<std::string_view, E>> names) {
  const auto it = root.find(name);
  if (it == root.end()) return;
  if (it->is_number_integer()) {
    field = static_cast<E>(it->get<int>());
    return;
  }
  if (it->is_string()) {
    for (const auto& [member, value] : names) {
      if (member == it->get<std::string>()) {
        field = value;
        return;
      }
    }
  }
  Fault(fmt::format("图的 {} 不是可用的取值", name));
}

template <typename T>
void ReadGraphValue(const Json& root, const char* name, T& field) {
  const auto it = root.find(name);
  if (it == root.end()) return;
  try {
    // The get throws when the kinds cannot be converted, such as text for a number, and that
    // becomes a fault naming the setting.
    field = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    Fault(fmt::format("图的 {} 类型不对", name));
  }
}

// One theme's name, or a list of them.
void ReadGraphThemes(const Json& root, std::vector<std::string>& themes) {
  const auto it = root.find("theme");
  if (it == root.end()) return;
  const auto add = [&themes](const Json& value) {
    if (!value.is_string() || value.get<std::string>().empty()) Fault("图的 theme 应为主题名或主题名列表");
    // Repeats are dropped, so a, b, a gives a, b in the order of first mention.
    if (std::ranges::find(themes, value.get<std::string>()) == themes.end()) themes.push_back(value.get<std::string>());
  };
  if (!it->is_array()) return add(*it);
  // An empty list is a fault; a graph without a theme leaves the setting out.
  if (it->empty()) Fault("图的 theme 应为主题名或主题名列表");
  for (const Json& value : *it) add(value);
}

void ReadGraphSettings(const Json& root, GameEventGraph& graph) {
  // Must name every setting read below. A new setting that is missing here makes each file that
  // uses it fail.
  static const std::unordered_set<std::string> kKnown{
      "graphId",        "graphName",          "lifecycle",
      "affairType",     "affairBrief",        "triggerMode",
      "triggerPool",    "triggerProbability", "customProbabilityPermyriad",
      "countdownTurns", "allowRepeatTrigger", "restTurns",
      "theme",          "themeRestTurns",     "nodes"};
  for (const auto& [key, value] : root.items()) {
    if (!kKnown.contains(key)) Fault(fmt::format("图没有设置 {}", key));
  }
  const auto id = root.find("graphId");
  // The tests run from left to right, so the number is only taken once the key is known to exist
  // and to hold an integer.
  if (id == root.end() || !id->is_number_integer() || id->get<int>() <= 0) Fault("graphId 应为正整数");
  graph.graphId = id->get<int>();
  ReadGraphValue(root, "graphName", graph.graphName);
  ReadGraphEnum(root, "lifecycle", graph.lifecycle,
                {{"Task", msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK},
                 {"Sudden", msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN}});
  ReadGraphEnum(root, "affairType", graph.affairType,
                {{"Opportunity", GameEventAffairType::Opportunity}, {"Commission", GameEventAffairType::Commission}});
  ReadGraphValue(root, "affairBrief", graph.affairBrief);
  ReadGraphEnum(root, "triggerMode", graph.triggerMode,
                {{"AutoPoll", GameEventTriggerMode::AutoPoll}, {"ManualOnly", GameEventTriggerMode::ManualOnly}});
  ReadGraphEnum(root, "triggerPool", graph.triggerPool,
                {{"General", GameEventTriggerPool::General}, {"MainRole", GameEventTriggerPool::MainRole}});
  using P = GameEventTriggerProbability;
  ReadGraphEnum(root, "triggerProbability", graph.triggerProbability,
                {{"Never", P::Never},
                 {"One", P::One},
                 {"Ten", P::Ten},
                 {"Hundred", P::Hundred},
                 {"FiveHundred", P::FiveHundred},
                 {"Thousand", P::Thousand},
                 {"FiveThousand", P::FiveThousand},
                 {"Always", P::Always},
                 {"Custom", P::Custom}});
  ReadGraphValue(root, "customProbabilityPermyriad", graph.customProbabilityPermyriad);
  ReadGraphValue(root, "countdownTurns", graph.countdownTurns);
  ReadGraphValue(root, "allowRepeatTrigger", graph.allowRepeatTrigger);
  ReadGraphValue(root, "restTurns", graph.restTurns);
  ReadGraphThemes(root, graph.themes);
  ReadGraphValue(root, "themeRestTurns", graph.themeRestTurns);
  // A theme's rest is read from its graphs' own last starts, which only a graph with a rest of its own keeps.
  if (graph.themeRestTurns > 0 && (graph.themes.empty() || graph.restTurns <= 0)) {
    Fault("themeRestTurns 须有 theme 与 restTurns");
  }
}

// "node" or "node.port".
std::pair<std::string, std::string> SplitEnd(const std::string& text) {
  // The first dot ends the node's id, because ids may not contain one: "ask" gives "ask" and an
  // empty port, "ask.yes" gives "ask" and "yes".
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos) return {text, ""};
  return {text.substr(0, dot), text.substr(dot + 1)};
}

// The one output that carries a value, which an input names when it leaves the port out.
NodePort* SoleValueOutput(const GraphNode& node) {
  // Null means either no such output or more than one; the caller refuses both, since the link
  // must then name its port.
  NodePort* found = nullptr;
  for (const auto& port : node.ports()) {
    if (!port->isOutput() || port->valueType() == typeid(GameEventEmpty)) continue;
    if (found != nullptr) return nullptr;
    found = port.get();
  }
  return found;
}

struct PendingLink {
  NodePort* own;
  std::string target;
};

// Connects one port of a node to the end written in its links. When the end names no port, an
// output goes to the target's port called input, and an input takes the target's sole value
// output. All checks come before the connection is made, and each failure is a fault that names
// the nodes and ports.
void Link(const std::unordered_map<std::string, GameEventNodeBase*>& byId, const std::string& nodeId, NodePort& own,
          const std::string& end) {
  const auto [targetId, targetPortName] = SplitEnd(end);
  const auto it = byId.find(targetId);
  if (it == byId.end()) Fault(fmt::format("{}.{} 连向的节点 {} 不存在", nodeId, own.name(), targetId));
  GameEventNodeBase& target = *it->second;
  NodePort* other = nullptr;
  if (!targetPortName.empty()) {
    other = target.GetPort(targetPortName);
    if (other == nullptr) Fault(fmt::format("节点 {} 没有端口 {}", targetId, targetPortName));
  } else if (own.isOutput()) {
    other = target.GetInputPort("input");
    if (other == nullptr) Fault(fmt::format("节点 {} 没有端口 input", targetId));
  } else {
    other = SoleValueOutput(target);
    if (other == nullptr) Fault(fmt::format("{}.{} 须写明连向 {} 的哪个端口", nodeId, own.name(), targetId));
  }
  // A link may be written at either end, so the pair is put in order first and the checks below
  // serve both cases. Two outputs leave an output in the input's place, two inputs the reverse,
  // and the direction test refuses both.
  NodePort& output = own.isOutput() ? own : *other;
  NodePort& input = own.isOutput() ? *other : own;
  const std::string described = fmt::format("{}.{} 与 {}.{}", nodeId, own.name(), targetId, other->name());
  if (!output.isOutput() || !input.isInput()) Fault(described + " 方向不合");
  // A link written at both of its ends counts as a repeat as well. This comes before the tests for
  // single ports, so that such a link is reported as repeated and not as one too many.
  if (std::ranges::find(output.connections(), &input) != output.connections().end()) Fault(described + " 重复连接");
  // The types must be equal, with no conversion, so an output that carries nothing cannot feed an
  // input that wants a value.
  if (output.valueType() != input.valueType()) Fault(described + " 类型不合");
  const auto single = [](const NodePort& port) {
    return fmt::format("{}.{} 只能连一个节点", static_cast<const GameEventNodeBase&>(port.node()).NodeId(),
                       port.name());
  };
  if (output.isSingle() && output.IsConnected()) Fault(single(output));
  if (input.isSingle() && input.IsConnected()) Fault(single(input));
  if (!NodeGraph::Connect(output, input)) Fault(described + " 无法相连");
}

// Goes over the list twice: the first pass makes the nodes and reads their fields, the second
// connects them. The pointers kept in between lead into the document and the graph, which both
// outlast this call.
void ReadNodes(const Json& root, GameEventGraph& graph) {
  const auto nodes = root.find("nodes");
  if (nodes == root.end() || !nodes->is_array()) Fault("nodes 应为节点列表");
  std::unordered_map<std::string, GameEventNodeBase*> byId;
  std::vector<std::pair<const Json*, GameEventNodeBase*>> read;
  int index = 0;
  for (const Json& object : *nodes) {
    // Counted from 1 for the messages, since a node without an id can only be named by its place.
    ++index;
    if (!object.is_object()) Fault(fmt::format("第 {} 个节点不是对象", index));
    const auto id = object.find("id");
    if (id == object.end() || !id->is_string() || id->get<std::string>().empty()) {
      Fault(fmt::format("第 {} 个节点缺少 id", index));
    }
    const std::string nodeId = id->get<std::string>();
    // With a dot in an id, "a.b" could mean that node or the port b of node a.
    if (nodeId.find('.') != std::string::npos) Fault(fmt::format("节点 id {} 不能含有点", nodeId));
    if (byId.contains(nodeId)) Fault(fmt::format("节点 id {} 重复", nodeId));
    const auto type = object.find("type");
    const GameEventNodeClass* nodeClass =
        type != object.end() && type->is_string() ? GameEventNodeRegistry::GetType(type->get<std::string>()) : nullptr;
    if (nodeClass == nullptr) {
      Fault(fmt::format("节点 {} 的类型 {} 不存在", nodeId, type != object.end() ? type->dump() : "(未写)"));
    }
    auto& node = static_cast<GameEventNodeBase&>(graph.AddNode(nodeClass->Create()));
    node.AssignNodeId(nodeId);
    JsonNodeFields fields(object, nodeId);
    node.ReadFields(fields);
    // Has to follow ReadFields, which marks the names; before it, every field would seem unknown.
    fields.RequireAllRead();
    byId[nodeId] = &node;
    read.emplace_back(&object, &node);
  }
  // Connections are made in file order once every node exists, so that a link may point forwards.
  for (const auto& [object, node] : read) {
    const auto links = object->find("links");
    if (links == object->end()) continue;
    const std::string nodeId = node->NodeId();
    if (!links->is_object()) Fault(fmt::format("节点 {} 的 links 应为对象", nodeId));
    for (const auto& [portName, ends] : links->items()) {
      NodePort* own = node->GetPort(portName);
      if (own == nullptr) Fault(fmt::format("节点 {} 没有端口 {}", nodeId, portName));
      // A port takes one end or a list of them, and the ends of a list are connected in the order
      // written.
      if (ends.is_string()) {
        Link(byId, nodeId, *own, ends.get<std::string>());
        continue;
      }
      if (!ends.is_array()) Fault(fmt::format("{}.{} 应连向节点名或其列表", nodeId, portName));
      for (const Json& end : ends) {
        if (!end.is_string()) Fault(fmt::format("{}.{} 应连向节点名或其列表", nodeId, portName));
        Link(byId, nodeId, *own, end.get<std::string>());
      }
    }
  }
}

// Goes by the port's name alone, using the list that the flow walk holds.
bool IsFlowPort(const NodePort& port) {
  return std::ranges::find(GameEventFlowWalk::FlowOutputPorts, port.name()) != GameEventFlowWalk::FlowOutputPorts.end();
}

// Which nodes evaluating a node runs without the player: what it reads, what it owns, and its flow step unless it
// is a flow node, where the walk waits.
std::vector<const GraphNode*> AutomaticSteps(const GraphNode& node) {
  std::vector<const GraphNode*> steps;
  for (const auto& port : node.ports()) {
    const bool carriesValue = port->valueType() != typeid(GameEventEmpty);
    for (const NodePort* other : port->connections()) {
      if (port->isInput()) {
        // The node on the other side of a value input is run to supply that value, so the step
        // leads backwards along the link.
        if (carriesValue) steps.push_back(&other->node());
        continue;
      }
      // A value output starts nothing by itself; its reader pulls the value, and that step is
      // counted from the reader's input.
      if (carriesValue) continue;
      // This is where a loop may lawfully close: a flow node's flow outputs are not followed, but
      // its other outputs without a value are.
      if (IsFlowPort(*port) && dynamic_cast<const GameEventFlowNodeBase*>(&node) != nullptr) continue;
      steps.push_back(&other->node());
    }
  }
  return steps;
}

std::string NameOf(const GraphNode& node) {
  const auto* eventNode = dynamic_cast<const GameEventNodeBase*>(&node);
  return eventNode != nullptr ? eventNode->NodeId() : std::string("?");
}

}  // namespace

// Searches depth first along the automatic steps. Open marks the nodes on the current path, so
// reaching one again is a loop; Done marks nodes whose steps all proved free of loops, and these
// are not searched again.
bool GameEventGraphReader::CheckCycles(const GameEventGraph& graph, std::string& error) {
  enum class Mark { New, Open, Done };
  std::unordered_map<const GraphNode*, Mark> marks;
  std::vector<const GraphNode*> path;
  std::function<bool(const GraphNode&)> visit = [&](const GraphNode& node) {
    marks[&node] = Mark::Open;
    path.push_back(&node);
    for (const GraphNode* next : AutomaticSteps(node)) {
      const Mark mark = marks.contains(next) ? marks[next] : Mark::New;
      if (mark == Mark::Open) {
        std::string loop;
        // The message starts at the repeated node, not at the start of the path: with the path a,
        // b, c and a step from c to b it reads b → c → b.
        const auto start = std::ranges::find(path, next);
        for (auto it = start; it != path.end(); ++it) loop += NameOf(**it) + " → ";
        error = "环路不经等待: " + loop + NameOf(*next);
        return false;
      }
      // A Done node is passed over, so two branches that meet again in one node do not count as a
      // loop.
      if (mark == Mark::New && !visit(*next)) return false;
    }
    path.pop_back();
    marks[&node] = Mark::Done;
    return true;
  };
  // Every node serves as a start unless already visited, because parts of a graph need not be
  // connected to each other.
  for (const auto& node : graph.nodes()) {
    if (!marks.contains(node.get()) && !visit(*node)) return false;
  }
  return true;
}

std::unique_ptr<GameEventGraph> GameEventGraphReader::Read(std::string_view text, std::string& error) {
  // Comments in the file are allowed. Text that is not JSON gives a discarded value here and no
  // exception.
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (root.is_discarded() || !root.is_object()) {
    error = "不是合式的 JSON 对象";
    return nullptr;
  }
  // Owned from the start, so a half-built graph is freed when a fault ends the reading.
  auto graph = std::make_unique<GameEventGraph>();
  try {
    ReadGraphSettings(root, *graph);
    ReadNodes(root, *graph);
  } catch (const GraphFault& fault) {
    error = fault.message;
    return nullptr;
  }
  // Comes last because it needs all links in place. The error text is written only on failure, so
  // on success it keeps what the caller put in.
  if (!CheckCycles(*graph, error)) return nullptr;
  return graph;
}

}  // namespace qelmara
