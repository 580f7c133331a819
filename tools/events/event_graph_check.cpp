// Reads every event graph with the game's own reader, then checks what only play would find out: rows that a node
// names and placeholders that no text fills. Prints each fault with its file and node; any fault fails the build.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "config/tables.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_role_chronicle_story.h"
#include "config/tables/tb_role_favor.h"
#include "config/tables/tb_role_flag.h"
#include "config/tables/tb_role_property_template.h"
#include "config/tables/tb_trait.h"
#include "gameplay/events/game_event_text_resolver.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/graph/game_event_graph_reader.h"

namespace qelmara {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
bool HasRow(int id) {
  return Table<T>().GetOrDefault(id) != nullptr;
}

bool HasLadderGroup(int group) { return !Table<cfg::TbRoleFlag>().GetDataListByladder_group(group).empty(); }

// The node fields that name a row of a table; 0 names none.
struct RowField {
  std::string_view type;
  std::string_view field;
  std::string_view table;
  bool (*has)(int id);
};

constexpr RowField kRowFields[] = {
    {"ModifyItem", "itemId", "TbItem", HasRow<cfg::TbItem>},
    {"QueryBuild", "buildIds", "TbBuildMain", HasRow<cfg::TbBuildMain>},
    {"SetData", "staticItemTemplateId", "TbItem", HasRow<cfg::TbItem>},
    {"ModifyTrait", "traitId", "TbTrait", HasRow<cfg::TbTrait>},
    {"CreateNpc", "extraTraitIds", "TbTrait", HasRow<cfg::TbTrait>},
    {"RoleCheck", "withoutTraits", "TbTrait", HasRow<cfg::TbTrait>},
    {"QueryRole", "withoutTraits", "TbTrait", HasRow<cfg::TbTrait>},
    {"QueryRelatedRole", "withoutTraits", "TbTrait", HasRow<cfg::TbTrait>},
    {"CreateNpc", "propertyTemplateId", "TbRolePropertyTemplate", HasRow<cfg::TbRolePropertyTemplate>},
    {"ModifyRoleFavor", "favorId", "TbRoleFavor", HasRow<cfg::TbRoleFavor>},
    {"ModifyRoleFlag", "flagId", "TbRoleFlag", HasRow<cfg::TbRoleFlag>},
    {"ModifyRoleFlagLadder", "ladderGroup", "TbRoleFlag", HasLadderGroup},
    {"ModifyRoleChronicle", "templateId", "TbRoleChronicleStory", HasRow<cfg::TbRoleChronicleStory>},
};

void LoadTables() {
  std::optional<std::string> bytes;
  Tables::Build([&bytes](std::string_view name) {
    bytes = ReadFile(AssetPath("Assets/ABs/Config/" + std::string(name) + ".bytes"));
    return bytes ? std::optional(ConfigReader(*bytes)) : std::nullopt;
  });
}

class GraphFile {
 public:
  explicit GraphFile(std::filesystem::path path) : path_(std::move(path)) {}

  void Check() {
    const std::optional<std::string> text = ReadFile(path_);
    if (!text) return Fail("无法读取");
    std::string error;
    const std::unique_ptr<GameEventGraph> graph = GameEventGraphReader::Read(*text, error);
    if (graph == nullptr) return Fail(error);
    name_ = graph->graphName;
    kind_ = {static_cast<int>(graph->lifecycle), static_cast<int>(graph->triggerMode),
             static_cast<int>(graph->triggerPool)};
    if (std::to_string(graph->graphId) != path_.stem().string())
      Fail(fmt::format("图号 {} 与文件名不合", graph->graphId));
    // The reader has accepted the file, so it is an object with a list of nodes.
    const Json root = Json::parse(*text, nullptr, false, true);
    CheckTexts(root, "图");
    std::size_t openingTellings = 0;
    for (const Json& node : root["nodes"]) {
      if (node["type"] == "Entry" && node.contains("tellings")) openingTellings = node["tellings"].size();
    }
    for (const Json& node : root["nodes"]) {
      const std::string where = fmt::format("节点 {}", node["id"].get<std::string>());
      // An instance reads the telling that its opening was told in, so one the opening lacks is never read.
      if (node.contains("tellings") && node["tellings"].size() > openingTellings)
        Fail(fmt::format("{} 的讲法多于入口的 {} 种", where, openingTellings));
      for (const auto& [key, value] : node.items()) {
        if (key != "links") CheckTexts(value, fmt::format("{} 的字段 {}", where, key));
      }
      CheckRows(node, where);
    }
  }

  const std::vector<std::string>& faults() const { return faults_; }
  const std::string& name() const { return name_; }
  const std::array<int, 3>& kind() const { return kind_; }
  void Fail(std::string_view message) { faults_.push_back(fmt::format("{}: error: {}", path_.string(), message)); }

 private:
  std::string name_;
  std::array<int, 3> kind_{};

  // A bracketed name that no resolver fills would reach the player as written.
  void CheckTexts(const Json& value, const std::string& where) {
    static const std::regex kBracketed(R"(\[[A-Za-z][A-Za-z0-9]*\])");
    if (value.is_string()) {
      const std::string text = value.get<std::string>();
      for (auto it = std::sregex_iterator(text.begin(), text.end(), kBracketed); it != std::sregex_iterator(); ++it) {
        if (!GameEventTextResolver::IsPlaceholder(it->str()))
          Fail(fmt::format("{} 的占位符 {} 无人填写", where, it->str()));
      }
      // A clan's name is filled as "刁家", so a 家 written after it reads "刁家家后院".
      for (const std::string_view family : {"[Family1Name]家", "[Family2Name]家"}) {
        if (text.find(family) != std::string::npos)
          Fail(fmt::format("{} 的 {} 重出「家」字：占位符已是某家", where, family));
      }
    } else if (value.is_array()) {
      for (const Json& item : value) CheckTexts(item, where);
    } else if (value.is_object()) {
      for (const auto& [key, item] : value.items()) {
        if (key != "nodes") CheckTexts(item, where);
      }
    }
  }

  void CheckRows(const Json& node, const std::string& where) {
    const std::string type = node["type"].get<std::string>();
    for (const RowField& rows : kRowFields) {
      if (rows.type != type) continue;
      const auto found = node.find(std::string(rows.field));
      if (found == node.end()) continue;
      std::vector<int> ids;
      if (found->is_array()) {
        for (const Json& id : *found) ids.push_back(id.get<int>());
      } else {
        ids.push_back(found->get<int>());
      }
      for (const int id : ids) {
        if (id != 0 && !rows.has(id)) Fail(fmt::format("{} 的字段 {}: {} 没有 {}", where, rows.field, rows.table, id));
      }
    }
  }

  std::filesystem::path path_;
  std::vector<std::string> faults_;
};

}  // namespace
}  // namespace qelmara

int main(int argc, char** argv) {
  using namespace qelmara;
  if (argc != 2) {
    fmt::print(stderr, "usage: qelmara-event-check EVENTS_DIR\n");
    return 2;
  }
  LoadTables();
  // The graphs sit in folders by their kind; the game reads them in the order of their file names.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[1])) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::ranges::sort(files, {}, [](const std::filesystem::path& path) { return std::pair(path.filename(), path); });
  int faults = 0;
  // Graphs of one name rest together, so that the tellings of one story do not follow each other; a graph of another
  // kind under the same name would keep the story resting whenever it is offered.
  std::map<std::string, std::pair<std::array<int, 3>, std::filesystem::path>> kinds;
  for (std::size_t index = 0; index < files.size(); ++index) {
    const std::filesystem::path& path = files[index];
    GraphFile file(path);
    file.Check();
    // One id in two folders would leave the game only one of them.
    if (index > 0 && files[index - 1].filename() == path.filename())
      file.Fail(fmt::format("图号 {} 已见于 {}", path.stem().string(), files[index - 1].string()));
    if (!file.name().empty()) {
      const auto [seen, first] = kinds.try_emplace(file.name(), file.kind(), path);
      if (!first && seen->second.first != file.kind())
        file.Fail(fmt::format("事件名 {} 已见于另一类事件 {}", file.name(), seen->second.second.string()));
    }
    for (const std::string& fault : file.faults()) fmt::print(stderr, "{}\n", fault);
    faults += static_cast<int>(file.faults().size());
  }
  return faults == 0 ? 0 : 1;
}
