/*
 * Stores what a rival clan did as a compact record of ids and numbers, and later turns such a
 * record into a Chinese sentence. The Push methods resolve the building ids and the node's prefix
 * while the target is at hand, since only the record is there when the text is asked for.
 * FormatRecord picks the template by category, FillBody puts names and numbers in place of the
 * placeholders, and FormatEntry sets the year in front. Building names and labels are read from
 * the tables at that late point, while the stored prefix stays as it was when pushed.
 */
#include "gameplay/rival_clans/family_chronicle_utils.h"

#include <algorithm>

#include "base/text.h"
#include "config/config_table.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_family_border_war_chronicle.h"
#include "config/tables/tb_family_clan_behavior.h"
#include "core/misc_utils.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/families/family.h"
#include "gameplay/rival_clans/development/npc_clan_build_actions.h"

namespace qelmara {
namespace {

using cfg::FamilyBehavior;

// These two behaviours place a building on an industry node, so their records carry two ids: the
// node's own and that of the building added to it.
bool IsChainBuild(FamilyBehavior behavior) {
  return behavior == FamilyBehavior::新建原料建筑 || behavior == FamilyBehavior::新建加工建筑;
}

std::string PrefixOf(const BuildIndustryNode* node) { return node != nullptr ? node->prefixName() : std::string(); }

}  // namespace

void FamilyChronicleUtils::PushClanDevEntry(Family* clan, const ActionTarget& target, bool success) {
  // Only a clan with an Npc part gets entries; for others the call does nothing.
  if (clan == nullptr || clan->Npc() == nullptr) return;
  msg::FamilyChronicleEntry entry;
  entry.set_year(CurrentTurn());
  entry.set_category(msg::ChronicleCategory::ClanDev);
  msg::ClanDevChroniclePayload& payload = *entry.mutable_clan_dev();
  payload.set_behavior_id(static_cast<int>(target.Behavior));
  payload.set_success(success);
  payload.set_direction(target.Direction);
  payload.set_up_level(target.UpLevel);
  payload.set_build_id(ResolveBuildId(target));
  payload.set_sub_build_id(ResolveSubBuildId(target));
  // This one field also fills {family_name} later, which is why the victim's name is handed in and
  // wins over a node's prefix.
  payload.set_node_prefix_name(ResolveNodePrefixName(target, target.VictimFamilyName));
  clan->PushChronicleEntry(entry);
}

void FamilyChronicleUtils::PushBorderWarEntry(Family* clan, int chronicleId, const std::string& familyName,
                                              int landCount) {
  // A chronicle id of 0 or less names no template, so no entry is pushed that could not be told.
  if (clan == nullptr || chronicleId <= 0 || clan->Npc() == nullptr) return;
  msg::FamilyChronicleEntry entry;
  entry.set_year(CurrentTurn());
  entry.set_category(msg::ChronicleCategory::BorderWar);
  msg::BorderWarChroniclePayload& payload = *entry.mutable_border_war();
  payload.set_chronicle_id(chronicleId);
  payload.set_family_name(familyName);
  payload.set_land_count(std::max(0, landCount));
  clan->PushChronicleEntry(entry);
}

// For a chain build this is the template of the node that hosts it, not of the new building. With
// template 30 raised on a node of template 12, the record gets 12 here and 30 from
// ResolveSubBuildId. If the node cannot be found, the target's own template is used. Buying an
// unowned cell involves no building and gives 0.
int FamilyChronicleUtils::ResolveBuildId(const ActionTarget& target) {
  if (target.Behavior == FamilyBehavior::购无主邻格) return 0;
  if (IsChainBuild(target.Behavior) && target.NodeUnitId > 0) {
    if (const int nodeTemplate = GetIndustryNodeBuildId(target.NodeUnitId); nodeTemplate > 0) return nodeTemplate;
  }
  return target.BuildTemplateId;
}

// Gives 0 for behaviours that are not chain builds, which FillBody takes as a sign to use the main
// building id instead.
int FamilyChronicleUtils::ResolveSubBuildId(const ActionTarget& target) {
  if (!IsChainBuild(target.Behavior)) return 0;
  return target.SubBuildTemplateId > 0 ? target.SubBuildTemplateId : target.BuildTemplateId;
}

// Each behaviour finds its node by a different key: a chain build by the host's unit id, a new
// node by its cell, an upgrade by the unit id of the building upgraded. A new node has to stand on
// its cell before the entry is pushed, or the prefix stays empty. Other behaviours have no prefix
// unless a victim is named.
std::string FamilyChronicleUtils::ResolveNodePrefixName(const ActionTarget& target, const std::string& victimName) {
  if (!victimName.empty()) return victimName;
  const auto& builds = BuildManager::Instance();
  if (IsChainBuild(target.Behavior)) return PrefixOf(builds.GetIndustryNodeBuild(target.NodeUnitId));
  if (target.Behavior == FamilyBehavior::新建产业节点) return PrefixOf(builds.GetIndustryNodeBuild(target.Pos));
  if (target.Behavior == FamilyBehavior::升级产业节点) return PrefixOf(builds.GetIndustryNodeBuild(target.BuildUnitId));
  return {};
}

int FamilyChronicleUtils::GetIndustryNodeBuildId(std::int64_t nodeUnitId) {
  const BuildIndustryNode* node = BuildManager::Instance().GetIndustryNodeBuild(nodeUnitId);
  return node != nullptr ? node->buildId() : 0;
}

std::string FamilyChronicleUtils::FormatRecord(const msg::FamilyChronicleEntry* entry, const Family* clan) {
  if (entry == nullptr) return {};
  if (entry->category() == msg::ChronicleCategory::BorderWar) {
    // A border war entry without its payload is passed on as null, which FormatBorderWarRecord
    // answers with empty text.
    return FormatBorderWarRecord(entry->has_border_war() ? &entry->border_war() : nullptr);
  }
  if (entry->category() != msg::ChronicleCategory::ClanDev || !entry->has_clan_dev()) return {};
  const msg::ClanDevChroniclePayload& payload = entry->clan_dev();
  const auto behavior = static_cast<FamilyBehavior>(payload.behavior_id());
  const cfg::FamilyClanBehavior* row = Table<cfg::TbFamilyClanBehavior>().GetDataBybehavior(behavior);
  if (row == nullptr) return {};
  // A clan that feasts year after year is told in other words from one year to the next, so that its page does not
  // read one line three years running.
  const std::size_t told = static_cast<std::size_t>(std::max(entry->year(), 0)) % (row->ChronicleVariants.size() + 1);
  // Remainder 0 is the main body and the others are shifted down by one into the variants. With
  // two variants the year is taken modulo 3, so year 7 gives 1 and reads ChronicleVariants[0],
  // while year 9 gives 0 and reads ChronicleBody. A row without variants always gives 0.
  const std::string body = FillBody(told == 0 ? row->ChronicleBody : row->ChronicleVariants[told - 1], payload, clan);
  // Atmosphere behaviours are told without an outcome clause, so their stored success flag does
  // not show in the text.
  if (!NpcClanBuildActions::IsAtmosphereBehavior(behavior)) {
    return body + "，" + ResolveOutcome(payload.behavior_id(), payload.success()) + "。";
  }
  return body.empty() ? body : body + "。";
}

std::string FamilyChronicleUtils::FormatEntry(const msg::FamilyChronicleEntry* entry, const Family* clan) {
  const std::string record = FormatRecord(entry, clan);
  // Stops here so that a date never stands alone without a sentence after it.
  if (record.empty()) return {};
  return "第" + MiscUtils::NumberToChinese(entry->year()) + "年：" + record;
}

// A direction outside the eight gives empty text, so {direction} then vanishes from the sentence.
std::string FamilyChronicleUtils::GetDirectionLabel(msg::ChronicleDirection direction) {
  switch (direction) {
    case msg::ChronicleDirection::East:
      return "东面";
    case msg::ChronicleDirection::West:
      return "西面";
    case msg::ChronicleDirection::North:
      return "北面";
    case msg::ChronicleDirection::South:
      return "南面";
    case msg::ChronicleDirection::NorthEast:
      return "东北";
    case msg::ChronicleDirection::NorthWest:
      return "西北";
    case msg::ChronicleDirection::SouthEast:
      return "东南";
    case msg::ChronicleDirection::SouthWest:
      return "西南";
    default:
      return {};
  }
}

// Gives empty text for a null payload, an id of 0 or less, a missing row or an empty body. The
// closing full stop is added here, so the table's bodies should not carry one.
std::string FamilyChronicleUtils::FormatBorderWarRecord(const msg::BorderWarChroniclePayload* payload) {
  if (payload == nullptr || payload->chronicle_id() <= 0) return {};
  const cfg::FamilyBorderWarChronicle* row =
      Table<cfg::TbFamilyBorderWarChronicle>().GetOrDefault(payload->chronicle_id());
  if (row == nullptr || row->Body.empty()) return {};
  std::string text = ReplaceAll(row->Body, "{family_name}", payload->family_name());
  text = ReplaceAll(text, "{land_count}", std::to_string(payload->land_count()));
  return text.empty() ? text : text + "。";
}

std::string FamilyChronicleUtils::FillBody(const std::string& body, const msg::ClanDevChroniclePayload& payload,
                                           const Family* clan) {
  if (body.empty()) return {};
  std::string text = body;
  // The value comes as a callable so that its table or node lookup runs only if the body really
  // holds the placeholder.
  const auto fill = [&text](std::string_view placeholder, auto&& value) {
    if (text.find(placeholder) != std::string::npos) text = ReplaceAll(text, placeholder, value());
  };
  fill("{family_name}", [&] { return payload.node_prefix_name(); });
  fill("{direction}", [&] { return GetDirectionLabel(payload.direction()); });
  fill("{build_name}", [&] { return GetBuildName(payload.build_id()); });
  fill("{node_name}", [&] { return ResolveNodeName(payload, clan); });
  // A record whose sub-building id is 0 names the main building here.
  fill("{subsidiary_name}",
       [&] { return GetBuildName(payload.sub_build_id() >= 1 ? payload.sub_build_id() : payload.build_id()); });
  fill("{level}", [&] { return std::to_string(std::max(0, payload.up_level())); });
  return text;
}

// Hostile acts are told as a hit or a miss, all others as building work that was completed or
// failed.
std::string FamilyChronicleUtils::ResolveOutcome(int behaviorId, bool success) {
  if (NpcClanBuildActions::IsHostileBehavior(static_cast<FamilyBehavior>(behaviorId))) {
    return success ? "得手" : "未果";
  }
  return success ? "顺利落成" : "兴工未果";
}

std::string FamilyChronicleUtils::GetBuildName(int buildId) {
  if (buildId <= 0) return {};
  const cfg::BuildMain* row = Table<cfg::TbBuildMain>().GetOrDefault(buildId);
  return row != nullptr ? row->Name : std::string();
}

// Tries three sources, from the most exact to the plainest. The stored prefix with the table's
// label needs no living node, so it still works after the node is gone. Without a prefix or a
// label row, the clan's first present node of the same template lends its full name. Failing that,
// the plain building name is used, which is empty for an id of 0 or less.
std::string FamilyChronicleUtils::ResolveNodeName(const msg::ClanDevChroniclePayload& payload, const Family* clan) {
  const int buildId = payload.build_id();
  if (!payload.node_prefix_name().empty() && buildId > 0) {
    if (const auto* row = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(buildId)) {
      return payload.node_prefix_name() + row->Label;
    }
  }
  if (clan != nullptr && clan->HasEstate() && buildId > 0) {
    for (const BuildIndustryNode* node : clan->GetIndustryNodeBuildList()) {
      if (node->buildId() == buildId) return node->fullName();
    }
  }
  return GetBuildName(buildId);
}

}  // namespace qelmara
