/*
 * Answers questions an event graph asks about the game: which person, clan, building, item or
 * place fits, and which gender or person follows from given ones. ReadFields loads a node's
 * filters, and GetValue runs when an output port is read. The query nodes turn those filters and
 * the wired inputs into a search, usually through BuildParam, and PickOne reduces the result to
 * one answer. An id of 0 means no answer, and inputs treat it as absent, so an empty result can
 * pass from node to node. GetValue stores nothing, so each call searches and draws again.
 */
#include "gameplay/events/nodes/game_event_query_nodes.h"

#include <string>

#include "base/diagnostics/log.h"
#include "config/tables/tb_item.h"
#include "core/random/game_rng.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/care/pill_interaction_handler.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

// Each node class whose members are defined below has a line here.
GAME_EVENT_NODE_CLASS(GameEventRoleQueryNode);
GAME_EVENT_NODE_CLASS(GameEventRelatedRoleQueryNode);
GAME_EVENT_NODE_CLASS(GameEventFamilyQueryNode);
GAME_EVENT_NODE_CLASS(GameEventRelatedFamilyQueryNode);
GAME_EVENT_NODE_CLASS(GameEventBuildQueryNode);
GAME_EVENT_NODE_CLASS(GameEventItemQueryNode);
GAME_EVENT_NODE_CLASS(GameEventLocationQueryNode);
GAME_EVENT_NODE_CLASS(GameEventResolveGenderNode);
GAME_EVENT_NODE_CLASS(GameEventResolveRoleByGenderNode);

namespace {

// One answer of n; an empty list draws nothing.
template <typename T>
std::optional<T> PickOne(const std::vector<T>& answers, PickStrategy pick) {
  // Has to come first: front() on an empty vector is undefined, and a random draw would have no
  // valid index.
  if (answers.empty()) return std::nullopt;
  if (pick == PickStrategy::First) return answers.front();
  // The upper bound is excluded, so three answers give index 0, 1 or 2. A list of one still makes
  // a draw here.
  const int index = GameRng::RangeExclusive(0, static_cast<int>(answers.size()));
  return answers[static_cast<std::size_t>(index)];
}

void ReadPick(GameEventNodeFields& fields, PickStrategy& pick) {
  fields.ReadEnum("pick", pick, {{"Random", PickStrategy::Random}, {"First", PickStrategy::First}});
}

void ReadTri(GameEventNodeFields& fields, std::string_view name, GameEventTriState& state) {
  fields.ReadEnum(
      name, state,
      {{"Any", GameEventTriState::Any}, {"True", GameEventTriState::True}, {"False", GameEventTriState::False}});
}

// A connected port's id when it is above zero.
template <typename T>
std::optional<T> ReadPositive(const GraphNode& node, std::string_view port) {
  // An unwired port and a wired one that delivers 0 or less give the same empty result, so callers
  // need not tell them apart.
  if (!node.IsPortConnected(port)) return std::nullopt;
  const T value = node.GetInputValue<T>(port);
  return value > 0 ? std::optional<T>(value) : std::nullopt;
}

// The cast matters because std::any remembers the exact type: a reader asking for std::int64_t
// would not get the value if another integer type were stored. No match gives 0. The list must
// hold no null pointers, as each entry is dereferenced.
std::any RoleAnswer(const RoleList& found, PickStrategy pick) {
  std::vector<RoleId> ids;
  ids.reserve(found.size());
  for (const RoleBasic* role : found) ids.push_back(role->id());
  return static_cast<std::int64_t>(PickOne(ids, pick).value_or(0));
}

}  // namespace

std::optional<bool> GameEventTriStateExt::ToNullableBool(GameEventTriState state) {
  switch (state) {
    case GameEventTriState::True:
      return true;
    case GameEventTriState::False:
      return false;
    // Any, like a value outside the enum, becomes an empty optional, which stands for "do not
    // filter on this" and differs from false.
    default:
      return std::nullopt;
  }
}

// ---- Person filters

void GameEventRoleFilters::Read(GameEventNodeFields& fields) {
  ReadTri(fields, "adult", adult);
  fields.ReadEnum("ageType", ageType, &cfg::ParseAgeType);
  // The flag set travels through an int because the fields are read as plain numbers. The int
  // starts from the current value, and the numeric values of RoleAgeGroups are part of the data
  // format, so renumbering them would change what existing events mean.
  int groups = static_cast<int>(ageGroups);
  fields.Read("ageGroups", groups);
  ageGroups = static_cast<RoleAgeGroups>(groups);
  ReadTri(fields, "male", male);
  ReadTri(fields, "married", married);
  ReadTri(fields, "official", official);
  ReadTri(fields, "leader", leader);
  ReadTri(fields, "leaderChild", leaderChild);
  ReadTri(fields, "mainHouse", mainHouse);
  ReadTri(fields, "estateFamily", estateFamily);
  ReadTri(fields, "inheritTrait", inheritTrait);
  ReadTri(fields, "hasEnemy", hasEnemy);
  ReadTri(fields, "hasFriend", hasFriend);
  ReadTri(fields, "hasSecretLover", hasSecretLover);
  ReadTri(fields, "hasChildhoodFriend", hasChildhoodFriend);
  ReadTri(fields, "hasJinLan", hasJinLan);
  ReadTri(fields, "hasChild", hasChild);
  ReadTri(fields, "away", away);
  ReadTri(fields, "resting", resting);
  ReadTri(fields, "spanEnding", spanEnding);
  fields.Read("pillsLeft", pillsLeft);
  // Ids are checked while the node loads, so a wrong one is reported with its field name and
  // number and does not just become a filter that matches oddly later. The same is done for
  // pillsTaken and withoutFlags, where ids start at 1.
  for (const int pillId : pillsLeft) {
    if (!PillInteractionHandler::IsPill(pillId)) fields.Fail("pillsLeft", "不是丹药: " + std::to_string(pillId));
  }
  fields.Read("pillsTaken", pillsTaken);
  for (const int pillId : pillsTaken) {
    if (!PillInteractionHandler::IsPill(pillId)) fields.Fail("pillsTaken", "不是丹药: " + std::to_string(pillId));
  }
  fields.Read("withoutFlags", withoutFlags);
  for (const int flagId : withoutFlags) {
    if (flagId < 1) fields.Fail("withoutFlags", "不是标记: " + std::to_string(flagId));
  }
  fields.Read("withoutTraits", withoutTraits);
  // Must follow the reads of adult, ageType and ageGroups, since it works from all three.
  MigrateLegacyAgeFilter();
}

void GameEventRoleFilters::MigrateLegacyAgeFilter() {
  // Converts only while ageGroups still holds the Legacy marker, so age groups given outright win
  // over adult and ageType.
  if (ageGroups == RoleAgeGroupsUtils::Legacy) {
    ageGroups = RoleAgeGroupsUtils::FromLegacy(GameEventTriStateExt::ToNullableBool(adult), ageType);
  }
}

RoleListQueryParam GameEventRoleFilters::ToParam() const {
  // This method is const, so the age conversion is made on a copy. It also covers filters that
  // were filled in code and never went through Read. The parameter object gets neither adult nor
  // ageType; those two act only through ageGroups.
  GameEventRoleFilters copy = *this;
  copy.MigrateLegacyAgeFilter();
  using E = GameEventTriStateExt;
  RoleListQueryParam param;
  // Set for every search built from these filters, with no field to change it: the dead are never
  // asked for.
  param.isDead = false;
  param.ageGroups = copy.ageGroups;
  param.isMale = E::ToNullableBool(male);
  param.isMarried = E::ToNullableBool(married);
  param.isOfficial = E::ToNullableBool(official);
  param.isLeader = E::ToNullableBool(leader);
  param.isLeaderChild = E::ToNullableBool(leaderChild);
  param.isMainHouse = E::ToNullableBool(mainHouse);
  param.isEstateFamily = E::ToNullableBool(estateFamily);
  param.hasInheritTrait = E::ToNullableBool(inheritTrait);
  param.hasEnemy = E::ToNullableBool(hasEnemy);
  param.hasFriend = E::ToNullableBool(hasFriend);
  param.hasSecretLover = E::ToNullableBool(hasSecretLover);
  param.hasChildhoodFriend = E::ToNullableBool(hasChildhoodFriend);
  param.hasJinLan = E::ToNullableBool(hasJinLan);
  param.isAwayFromHome = E::ToNullableBool(away);
  param.isHomeRest = E::ToNullableBool(resting);
  param.isSpanEnding = E::ToNullableBool(spanEnding);
  param.pillsLeft = pillsLeft;
  param.pillsTaken = pillsTaken;
  param.withoutFlags = withoutFlags;
  param.withoutTraits = withoutTraits;
  param.hasChild = E::ToNullableBool(hasChild);
  return param;
}

// ---- People

GameEventRoleQueryNode::GameEventRoleQueryNode() {
  AddInput<int>("inputFamilyId");
  AddInput<std::int64_t>("excludeRoleId");
  AddOutput<std::int64_t>("roleId");
}

void GameEventRoleQueryNode::Init() {
  GameEventNodeBase::Init();
  MigrateLegacyAgeFilter();
}

void GameEventRoleQueryNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  fields.Read("onlyMyFamily", onlyMyFamily);
  filters.Read(fields);
  ReadPick(fields, pick);
}

RoleListQueryParam GameEventRoleQueryNode::BuildParam() const {
  RoleListQueryParam param = filters.ToParam();
  // Several wires may feed this port, and each positive id is excluded. The test drops the 0 that
  // a query without an answer delivers.
  for (const std::int64_t id : GetInputValues<std::int64_t>("excludeRoleId")) {
    if (id > 0) param.excludedRoles.insert(id);
  }
  // The player's clan takes precedence over a wired one. With the switch off and no positive clan
  // id wired, familyId is left alone and the search is not narrowed to a clan.
  if (onlyMyFamily) {
    param.familyId = FamilyManager::Instance().myFamilyId();
  } else if (const std::optional<int> family = ReadPositive<int>(*this, "inputFamilyId")) {
    param.familyId = *family;
  }
  return param;
}

std::any GameEventRoleQueryNode::GetValue(const NodePort& port) const {
  // The fallback has the type of the port's normal answer.
  if (port.name() != "roleId") return std::int64_t{0};
  return RoleAnswer(RoleListQuery::Find(BuildParam()), pick);
}

GameEventRelatedRoleQueryNode::GameEventRelatedRoleQueryNode() {
  AddInput<std::int64_t>("inputRoleId");
  AddOutput<std::int64_t>("roleId");
}

void GameEventRelatedRoleQueryNode::Init() {
  GameEventNodeBase::Init();
  MigrateLegacyAgeFilter();
}

void GameEventRelatedRoleQueryNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  // Relation kinds are stored as a number too, so the values of RelatedRoleKind must stay stable
  // for existing data.
  int kinds = static_cast<int>(relationKinds);
  fields.Read("relationKinds", kinds);
  relationKinds = static_cast<RelatedRoleKind>(kinds);
  filters.Read(fields);
  ReadPick(fields, pick);
}

RoleListQueryParam GameEventRelatedRoleQueryNode::BuildParam() const { return filters.ToParam(); }

std::any GameEventRelatedRoleQueryNode::GetValue(const NodePort& port) const {
  if (port.name() != "roleId") return std::int64_t{0};
  const std::optional<std::int64_t> anchor = ReadPositive<std::int64_t>(*this, "inputRoleId");
  // Without a person to start from there is nobody to be related to, so the answer is 0 and no
  // search is made.
  if (!anchor.has_value()) return std::int64_t{0};
  const RoleListQueryParam param = BuildParam();
  // The ordinary person filters apply to the relatives found, so asking for friends with male set
  // to True yields only male friends.
  return RoleAnswer(RoleRelationQuery::Find(*anchor, relationKinds, &param), pick);
}

// ---- Clans

GameEventFamilyQueryNode::GameEventFamilyQueryNode() {
  AddInput<std::int64_t>("inputRoleId");
  AddInput<int>("excludeFamilyId");
  AddOutput<int>("familyId");
}

void GameEventFamilyQueryNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  using S = GameEventFamilyQueryScope;
  fields.ReadEnum("scope", scope,
                  {{"NpcEstateOnly", S::NpcEstateOnly},
                   {"EstateIncludingPlayer", S::EstateIncludingPlayer},
                   {"PlayerOnly", S::PlayerOnly},
                   {"FromRoleId", S::FromRoleId}});
  ReadPick(fields, pick);
  fields.Read("minLevel", minLevel);
  fields.Read("maxLevel", maxLevel);
  fields.Read("minCopper", minCopper);
  fields.Read("quietBelowLevel", quietBelowLevel);
  fields.Read("busyAt", busyAt);
  fields.Read("aloneAmong", aloneAmong);
}

// Holds the conditions the search itself can test. The upper level limit and the rules that
// concern only the player's clan are applied afterwards in GetValue.
FamilyListQueryParam GameEventFamilyQueryNode::BuildParam() const {
  FamilyListQueryParam param;
  param.isDestroyed = false;
  param.requireHasEstate = true;
  for (const int id : GetInputValues<int>("excludeFamilyId")) {
    if (id > 0) param.excludedFamilyIds.insert(id);
  }
  // EstateIncludingPlayer sets neither flag, which lets the player's clan and the others through
  // together.
  if (scope == GameEventFamilyQueryScope::NpcEstateOnly) param.isNpcEstate = true;
  if (scope == GameEventFamilyQueryScope::PlayerOnly) param.isPlayer = true;
  // The search compares strictly, so the limit is lowered by one: minLevel 3 becomes "greater than
  // 2", which admits level 3. A minLevel of 0 or less means no lower limit.
  if (minLevel > 0) param.levelGreaterThan = minLevel - 1;
  return param;
}

std::any GameEventFamilyQueryNode::GetValue(const NodePort& port) const {
  if (port.name() != "familyId") return 0;
  switch (scope) {
    // Takes the clan straight from the person. None of the level, copper or yearly conditions
    // below are applied, and a missing person gives 0.
    case GameEventFamilyQueryScope::FromRoleId: {
      const std::optional<std::int64_t> roleId = ReadPositive<std::int64_t>(*this, "inputRoleId");
      const RoleBasic* role = roleId.has_value() ? RoleManager::Instance().GetRole(*roleId) : nullptr;
      return role != nullptr ? static_cast<int>(role->familyId()) : 0;
    }
    case GameEventFamilyQueryScope::NpcEstateOnly:
    case GameEventFamilyQueryScope::EstateIncludingPlayer:
    case GameEventFamilyQueryScope::PlayerOnly: {
      // The copper in hand is the player's, so only the player's clan can fall short of it.
      const bool shortOfCopper = minCopper > 0 && ItemManager::Instance().copper() < minCopper;
      // The year's sudden events are the player's, so only the player's clan can have had one already.
      const GameEventManager& events = GameEventManager::Instance();
      // The count is fetched only if one of the two settings that use it is on. Otherwise it stays
      // 0, and both tests below are false anyway.
      const int startedThisYear = quietBelowLevel > 0 || busyAt > 0 ? events.CountSuddenStartedThisTurn() : 0;
      // With quietBelowLevel 5 and one event already started, a player's clan of level 4 is passed
      // over, while one of level 5 stays in.
      const bool busyYear = quietBelowLevel > 0 && startedThisYear > 0;
      // Unlike the quiet rule, this one ignores the clan's level: with busyAt 3, the third event
      // started rules the player's clan out, and two do not.
      const bool fullYear = busyAt > 0 && startedThisYear >= busyAt;
      // Looks only at the events listed in aloneAmong; one of them having started is enough. An
      // empty list turns the rule off.
      const bool kindMet = !aloneAmong.empty() && events.CountSuddenStartedThisTurn(aloneAmong) > 0;
      std::vector<FamilyId> ids;
      for (const Family* family : FamilyListQuery::Find(BuildParam())) {
        if (maxLevel > 0 && family->level() > maxLevel) continue;
        // This and the three tests after it concern the player's clan alone, so other clans stay
        // available. Under PlayerOnly, a single one of them that holds leaves the list empty and
        // the answer 0.
        if (shortOfCopper && family->IsPlayer()) continue;
        if (busyYear && family->IsPlayer() && family->level() < quietBelowLevel) continue;
        if (fullYear && family->IsPlayer()) continue;
        if (kindMet && family->IsPlayer()) continue;
        ids.push_back(family->familyId());
      }
      return static_cast<int>(PickOne(ids, pick).value_or(0));
    }
  }
  // Each case above returns, so only a scope that none of them names gets here.
  throw std::invalid_argument("scope");
}

GameEventRelatedFamilyQueryNode::GameEventRelatedFamilyQueryNode() {
  AddInput<int>("inputFamilyId");
  AddOutput<int>("familyId");
}

void GameEventRelatedFamilyQueryNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  fields.Read("useMyFamily", useMyFamily);
  int kinds = static_cast<int>(relationKinds);
  fields.Read("relationKinds", kinds);
  relationKinds = static_cast<RelatedFamilyKind>(kinds);
  ReadPick(fields, pick);
}

std::any GameEventRelatedFamilyQueryNode::GetValue(const NodePort& port) const {
  if (port.name() != "familyId") return 0;
  FamilyId anchor = 0;
  // The switch wins over the port, so a wired clan is ignored while useMyFamily is on.
  if (useMyFamily) {
    anchor = FamilyManager::Instance().myFamilyId();
  } else if (IsPortConnected("inputFamilyId")) {
    anchor = GetInputValue<int>("inputFamilyId");
  }
  // Covers an unwired port, a 0 from a query without an answer, and a negative id.
  if (anchor <= 0) return 0;
  return static_cast<int>(PickOne(FamilyRelationQuery::Find(anchor, relationKinds), pick).value_or(0));
}

// ---- Buildings, items and places

GameEventBuildQueryNode::GameEventBuildQueryNode() {
  AddInput<int>("inputNpcFamilyId");
  AddOutput<std::int64_t>("buildUnitId");
}

void GameEventBuildQueryNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  using O = BuildOwnershipFilter;
  fields.ReadEnum("ownership", ownership,
                  {{"任意建筑", O::任意建筑},
                   {"玩家建筑", O::玩家建筑},
                   {"任意NPC家族建筑", O::任意NPC家族建筑},
                   {"指定NPC家族建筑", O::指定NPC家族建筑},
                   {"无主建筑", O::无主建筑}});
  fields.ReadEnum("buildType", buildType, &cfg::ParseBuildType);
  fields.Read("buildIds", buildIds);
  ReadTri(fields, "isBuilt", isBuilt);
  ReadPick(fields, pick);
}

BuildListQueryParam GameEventBuildQueryNode::BuildParam() const {
  BuildListQueryParam param;
  param.ownership = ownership;
  param.buildType = buildType;
  param.buildIds = buildIds;
  param.isBuilt = GameEventTriStateExt::ToNullableBool(isBuilt);
  // This choice needs a clan that is wired, positive and not the player's own. If one of these
  // fails, forceEmpty asks for no result, so that the search does not go ahead with the clan left
  // unset.
  if (ownership == BuildOwnershipFilter::指定NPC家族建筑) {
    const std::optional<int> clan = ReadPositive<int>(*this, "inputNpcFamilyId");
    if (clan.has_value() && *clan != FamilyManager::Instance().myFamilyId()) {
      param.specificNpcFamilyId = *clan;
    } else {
      param.forceEmpty = true;
    }
  }
  return param;
}

std::any GameEventBuildQueryNode::GetValue(const NodePort& port) const {
  if (port.name() != "buildUnitId") return std::int64_t{0};
  std::vector<BuildUnitId> ids;
  for (const BuildBasic* build : BuildListQuery::Find(BuildParam())) ids.push_back(build->unitId());
  // The cast gives the answer the type declared for the output port, whatever integer type
  // BuildUnitId is.
  return static_cast<std::int64_t>(PickOne(ids, pick).value_or(0));
}

GameEventItemQueryNode::GameEventItemQueryNode() { AddOutput<int>("itemId"); }

void GameEventItemQueryNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  fields.ReadEnum("itemType", itemType, &cfg::ParseItemType);
  fields.ReadEnum("itemSubType", itemSubType, &cfg::ParseItemSubType);
  fields.Read("mustOwn", mustOwn);
  ReadPick(fields, pick);
}

ItemListQueryParam GameEventItemQueryNode::BuildParam() const {
  ItemListQueryParam param;
  param.itemType = itemType;
  param.itemSubType = itemSubType;
  // Only true is passed on. With mustOwn off the parameter is left untouched, which means "owned
  // or not" and never "must not be owned".
  if (mustOwn) param.mustOwn = true;
  return param;
}

std::any GameEventItemQueryNode::GetValue(const NodePort& port) const {
  if (port.name() != "itemId") return 0;
  std::vector<int> ids;
  for (const cfg::Item* row : ItemListQuery::Find(BuildParam())) ids.push_back(row->Id);
  return PickOne(ids, pick).value_or(0);
}

GameEventLocationQueryNode::GameEventLocationQueryNode() {
  AddInput<std::int64_t>("inputBuildUnitId");
  AddInput<int>("inputFamilyId");
  AddInput<std::int64_t>("inputRoleId");
  AddOutput<Cell>("location");
}

void GameEventLocationQueryNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  // The mode is stored as a number, so reordering LocationQueryMode would send existing events to
  // other places.
  int value = static_cast<int>(mode);
  fields.Read("mode", value);
  mode = static_cast<LocationQueryMode>(value);
  ReadPick(fields, pick);
}

// GetValue uses this to refuse a search whose clan is missing. A new mode that depends on
// inputFamilyId has to be added here, or it would be searched with clan 0.
bool GameEventLocationQueryNode::NeedFamilyIdInput() const {
  return mode == LocationQueryMode::指定Npc世家族宅位置 || mode == LocationQueryMode::指定Npc世家产业位置 ||
         mode == LocationQueryMode::与指定世家接壤的玩家地点;
}

// Written as a list of exceptions: the four modes named take the first cell, and a mode added
// later counts as random unless it is listed here too.
bool GameEventLocationQueryNode::IsRandomMode() const {
  return mode != LocationQueryMode::指定Npc世家族宅位置 && mode != LocationQueryMode::玩家族宅位置 &&
         mode != LocationQueryMode::指定建筑位置 && mode != LocationQueryMode::指定Npc所在世家族宅位置;
}

LocationListQueryParam GameEventLocationQueryNode::BuildParam() const {
  // Missing inputs become 0, the value GetValue tests for. Designated initialisers must keep the
  // order in which the struct declares its members.
  return {.mode = mode,
          .inputBuildUnitId = ReadPositive<std::int64_t>(*this, "inputBuildUnitId").value_or(0),
          .inputFamilyId = ReadPositive<int>(*this, "inputFamilyId").value_or(0),
          .inputRoleId = ReadPositive<std::int64_t>(*this, "inputRoleId").value_or(0)};
}

std::any GameEventLocationQueryNode::GetValue(const NodePort& port) const {
  if (port.name() != "location") return LocationListQuery::InvalidLocation;
  const LocationListQueryParam param = BuildParam();
  // Only the inputs the mode needs are demanded; a 0 in one of the others does not stop the
  // search.
  if ((NeedBuildUnitIdInput() && param.inputBuildUnitId == 0) || (NeedFamilyIdInput() && param.inputFamilyId == 0) ||
      (NeedRoleIdInput() && param.inputRoleId == 0)) {
    return LocationListQuery::InvalidLocation;
  }
  const std::vector<Cell> cells = LocationListQuery::Find(param);
  if (cells.empty()) return LocationListQuery::InvalidLocation;
  // The list is not empty here, so PickOne has a value to dereference. A single cell is taken as
  // First, which gives the same cell without using up a random number.
  return *PickOne(cells, IsRandomMode() && cells.size() > 1 ? pick : PickStrategy::First);
}

// ---- Derived values

GameEventResolveGenderNode::GameEventResolveGenderNode() {
  AddInput<std::int64_t>("roleId");
  AddOutput<cfg::GenderType>("gender");
}

void GameEventResolveGenderNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  fields.ReadEnum("relation", relation,
                  {{"Same", GameEventGenderRelation::Same}, {"Opposite", GameEventGenderRelation::Opposite}});
}

std::any GameEventResolveGenderNode::GetValue(const NodePort& port) const {
  if (port.name() != "gender" || !IsPortConnected("roleId")) return cfg::GenderType::None;
  const RoleId id = GetInputValue<std::int64_t>("roleId");
  // An input of 0 means nobody was chosen and gives None quietly, whereas a nonzero id that finds
  // nobody is logged as an error below.
  if (id == 0) return cfg::GenderType::None;
  const RoleBasic* role = RoleManager::Instance().GetRole(id);
  if (role == nullptr) {
    LogError("[ResolveGender] 角色不存在: {}", id);
    return cfg::GenderType::None;
  }
  // Comparing the two booleans covers all four cases: a man with Same gives true and so Male, a
  // woman with Opposite compares false with false and gives Male as well, and the two mixed cases
  // give Female.
  const bool male = role->isMale() == (relation == GameEventGenderRelation::Same);
  return male ? cfg::GenderType::Male : cfg::GenderType::Female;
}

GameEventResolveRoleByGenderNode::GameEventResolveRoleByGenderNode() {
  AddInput<std::int64_t>("roleIds");
  AddOutput<std::int64_t>("roleId");
}

void GameEventResolveRoleByGenderNode::ReadFields(GameEventNodeFields& fields) {
  GameEventNodeBase::ReadFields(fields);
  fields.ReadEnum("gender", gender, &cfg::ParseGenderType);
}

std::any GameEventResolveRoleByGenderNode::GetValue(const NodePort& port) const {
  if (port.name() != "roleId" || gender == cfg::GenderType::None || !IsPortConnected("roleIds")) return std::int64_t{0};
  // The first person of the wanted gender wins, so the order in which the ids arrive decides
  // between several. Ids of 0 and ids that find nobody are passed over without a log entry.
  for (const std::int64_t id : GetInputValues<std::int64_t>("roleIds")) {
    const RoleBasic* role = id != 0 ? RoleManager::Instance().GetRole(id) : nullptr;
    if (role != nullptr && role->isMale() == (gender == cfg::GenderType::Male)) return id;
  }
  // Nobody of that gender was among the wired people.
  return std::int64_t{0};
}

}  // namespace qelmara
