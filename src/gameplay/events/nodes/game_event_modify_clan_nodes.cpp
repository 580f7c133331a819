/*
 * Carries out the event effects on items, clans, wars, branch loyalty, buildings, land, feature
 * unlocks, guides and plain tips. A typical Execute resolves its target from the node's fields and
 * connected ports, leaves when something is missing, calls the protocol or manager that makes the
 * change and then hands a line of text to TryShowModifyTips. GetModifyText builds that line
 * through the same resolvers without changing the game, so it also serves when the effect has not
 * run. Where the change would remove what the line speaks of, the text is built first.
 */
#include "gameplay/events/nodes/game_event_modify_clan_nodes.h"

#include <fmt/format.h>

#include "base/diagnostics/log.h"
#include "base/rounding.h"
#include "config/tables/tb_item.h"
#include "core/event_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/branches/family_faction_events.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/branches/rebellion/outer_faction_rebellion_chronicle.h"
#include "gameplay/branches/rebellion/outer_faction_secession_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/map/location_list_query.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

GAME_EVENT_NODE_CLASS(GameEventModifyItemNode);
GAME_EVENT_NODE_CLASS(GameEventModifyMyFamilyInfluenceNode);
GAME_EVENT_NODE_CLASS(GameEventModifyNpcFamilyDecadenceNode);
GAME_EVENT_NODE_CLASS(GameEventModifyNpcFamilyGraceNode);
GAME_EVENT_NODE_CLASS(GameEventModifyNpcFamilyHarmonyNode);
GAME_EVENT_NODE_CLASS(GameEventModifyNpcFamilyInfiltrationNode);
GAME_EVENT_NODE_CLASS(GameEventModifyNeighborInvasionNode);
GAME_EVENT_NODE_CLASS(GameEventModifyOuterFactionRebellionNode);
GAME_EVENT_NODE_CLASS(GameEventModifyFamilyFactionLoyaltyNode);
GAME_EVENT_NODE_CLASS(GameEventModifyClearSurfaceBuildNode);
GAME_EVENT_NODE_CLASS(GameEventModifyDestroyBuildNode);
GAME_EVENT_NODE_CLASS(GameEventModifyTransferLandToNpcNode);
GAME_EVENT_NODE_CLASS(GameEventModifyFeatureUnlockNode);
GAME_EVENT_NODE_CLASS(GameEventModifyStartGuideNode);
GAME_EVENT_NODE_CLASS(GameEventShowTipsNode);

namespace {

// Shared by the influence, NPC clan and loyalty nodes, so that one spelling of the keys and words
// serves them all.
void ReadTier(GameEventNodeFields& fields, GameEventModifyAmountTier& tier, GameEventModifyAmountSign& sign) {
  using T = GameEventModifyAmountTier;
  using S = GameEventModifyAmountSign;
  fields.ReadEnum("tier", tier, {{"Small", T::Small}, {"Medium", T::Medium}, {"Large", T::Large}});
  fields.ReadEnum("sign", sign, {{"Increase", S::Increase}, {"Decrease", S::Decrease}});
}

// A negative number brings its own minus sign, so a plus is written just for the rest: 10 gives
// "+10", -10 gives "-10" and 0 gives "+0".
std::string FormatSigned(const std::string& label, int amount) {
  return amount >= 0 ? fmt::format("{} +{}", label, amount) : fmt::format("{} {}", label, amount);
}

// The branch's surname, or a word for a branch without one.
std::string BranchSurname(std::optional<int> factionId) {
  if (factionId.has_value()) {
    // A branch without a book and a book with an empty surname both fall through to the common
    // word below.
    if (const GenealogyBook* book = GenealogyManager::Instance().Get(*factionId); book && !book->surname().empty()) {
      return book->surname();
    }
  }
  return "某外家";
}

// Gives null both for an id that is not found and for a clan that holds no land, so callers need a
// single test. The stat nodes use it for wording, while the invasion node refuses the war on it.
const Family* LiveNpcEstateClan(FamilyId id) {
  const Family* family = FamilyManager::Instance().GetNpcFamily(id);
  return family != nullptr && family->HoldsLand() ? family : nullptr;
}

// The name of a building with its owner in front, built before it goes.
std::string BuildingText(const BuildBasic* build) {
  if (build == nullptr) return {};
  // An industry node is named by its fullName; for other kinds the cast gives null and buildName
  // is used.
  const auto* node = dynamic_cast<const BuildIndustryNode*>(build);
  const std::string name = node != nullptr ? node->fullName() : build->buildName();
  if (name.empty()) return {};
  FamilyId owner = build->familyId();
  // The building's own family id comes first. When that is 0 the family manager is asked by unit
  // id, and no answer there counts as no owner.
  if (owner == 0) owner = FamilyManager::Instance().IsBuildHasOwner(build->unitId()).value_or(0);
  const Family* family = owner != 0 ? FamilyManager::Instance().GetFamily(owner) : nullptr;
  const std::string ownerName = family != nullptr ? family->fullName() : std::string();
  // Without a named owner the line starts with the building itself, so no stray space is left in
  // front.
  return ownerName.empty() ? name + " 被摧毁" : ownerName + " " + name + " 被摧毁";
}

// An unconnected port or the invalid cell gives none, with the node's log line.
std::optional<Cell> ResolveLocation(const GraphNode& node, std::string_view tag) {
  // Tested apart from the value, so that the log tells a port nobody wired from a wired port that
  // delivered a bad cell.
  if (!node.IsPortConnected("location")) {
    LogError("[{}] 未连接地点", tag);
    return std::nullopt;
  }
  // The invalid cell is also the fallback of the read, so a port that yields nothing ends in the
  // refusal below.
  const Cell cell = node.GetInputValue<Cell>("location", LocationListQuery::InvalidLocation);
  // The comparison uses x and y alone; a differing third coordinate does not make an invalid cell
  // valid.
  if (cell.x == LocationListQuery::InvalidLocation.x && cell.y == LocationListQuery::InvalidLocation.y) {
    LogError("[{}] 地点无效", tag);
    return std::nullopt;
  }
  // The third coordinate is set to 0 whatever the port carried, so the clearing and land nodes
  // address the same cell for the same x and y.
  return Cell{cell.x, cell.y, 0};
}

}  // namespace

// ---- Items

GameEventModifyItemNode::GameEventModifyItemNode() { AddInput<GameEventItemValue>("inputItem"); }

void GameEventModifyItemNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.ReadEnum("source", source,
                  {{"Static", GameEventItemModifySource::Static}, {"Input", GameEventItemModifySource::Input}});
  fields.Read("itemId", itemId);
  fields.Read("count", count);
}

bool GameEventModifyItemNode::TryResolveItem(int& templateId, int& resolvedCount) const {
  templateId = 0;
  resolvedCount = 0;
  int id = 0;
  int amount = 0;
  // Static uses the node's own fields and ignores the port; Input needs the port to be wired. In
  // other cases both locals stay 0 and the test below refuses.
  if (source == GameEventItemModifySource::Static) {
    id = itemId;
    amount = count;
  } else if (source == GameEventItemModifySource::Input && IsPortConnected("inputItem")) {
    const auto value = GetInputValue<GameEventItemValue>("inputItem");
    id = value.templateId;
    amount = value.count;
  }
  // The out values are written after both parts are known to be non-zero, so a caller does not see
  // an item without a count. Item 5 with count 0 is refused and leaves 0 and 0.
  if (id == 0 || amount == 0) return false;
  templateId = id;
  resolvedCount = amount;
  return true;
}

void GameEventModifyItemNode::Execute() const {
  int id = 0;
  int amount = 0;
  if (!TryResolveItem(id, amount)) return;
  // Zero was refused by TryResolveItem, so the other branch handles negative counts alone.
  if (amount > 0) {
    ItemProtocol::AddItem(id, amount);
  } else {
    const cfg::Item* row = Table<cfg::TbItem>().GetOrDefault(id);
    // The minus is applied in 64 bits because the smallest int has no positive counterpart:
    // -2147483648 becomes 2147483648, which SaturateToInt then brings back into the range of int.
    const int lost = SaturateToInt(-std::int64_t{amount});
    // The forced removal is for rows of the currency type. An id without a config row takes the
    // other path, like goods.
    if (row != nullptr && row->Type == cfg::ItemType::货币) {
      ItemProtocol::ForceRemoveMoney(id, lost);
    } else {
      ItemManager::Instance().TryRemoveItem(id, lost);
    }
  }
  TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyItemNode::GetModifyText() const {
  int id = 0;
  int amount = 0;
  if (!TryResolveItem(id, amount)) return {};
  // Widened before the minus sign for the same reason as in Execute; the text then shows the full
  // 2147483648 for the smallest int.
  const std::int64_t abs = amount < 0 ? -std::int64_t{amount} : amount;
  return amount > 0 ? fmt::format("获得 {} x{}", EmojiHelper::GetEmoji(id), abs)
                    : fmt::format("失去 {} x{}", EmojiHelper::GetEmoji(id), abs);
}

// ---- Influence

void GameEventModifyMyFamilyInfluenceNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  ReadTier(fields, tier, sign);
}

int GameEventModifyMyFamilyInfluenceNode::ResolveCount() const {
  // The last argument picks the influence scale, so Large with Decrease gives -20 and Small with
  // Increase gives 10.
  return GameEventModifyAmountTierExt::ToSignedValue(tier, sign, true);
}

void GameEventModifyMyFamilyInfluenceNode::Execute() const {
  Family* family = FamilyManager::Instance().myFamily();
  // Without a player clan there is nothing to change, and no tip is shown either.
  if (family == nullptr) return;
  // Told before the change, so that a gain that fills the cap still reads as a gain.
  const std::string text = GetModifyText();
  family->ModifyInfluence(ResolveCount());
  TryShowModifyTips(text);
}

std::string GameEventModifyMyFamilyInfluenceNode::GetModifyText() const {
  const int amount = ResolveCount();
  // A gain at the cap lands nowhere, and is not to be told as one.
  const Family* family = FamilyManager::Instance().myFamily();
  // A non-empty cap text takes the place of the gain line. A loss skips this test, as the cap does
  // not stand in its way.
  if (amount > 0 && family != nullptr && !family->DescribeInfluenceCap().empty()) return family->DescribeInfluenceCap();
  // The loss wording carries the direction, so the number is turned positive: -15 is told as a
  // loss of 15.
  return amount >= 0 ? fmt::format("获得 {} 点家族威望", amount) : fmt::format("失去 {} 点家族威望", -amount);
}

// ---- NPC clan values

void GameEventModifyNpcFamilyStatNodeBase::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  ReadTier(fields, tier, sign);
}

int GameEventModifyNpcFamilyStatNodeBase::ResolveCount() const {
  // The last argument picks the NPC clan scale of 5, 10 and 20, the same for all four values;
  // Large with Decrease gives -20.
  return GameEventModifyAmountTierExt::ToSignedValue(tier, sign, false);
}

// An unconnected port and an id of 0 both mean no clan, and the effect then ends without a log
// line. It is virtual so that the grace node can add a second way to find the clan.
std::optional<FamilyId> GameEventModifyNpcFamilyStatNodeBase::ResolveFamilyId() const {
  if (!IsPortConnected("familyId")) return std::nullopt;
  const FamilyId id = GetInputValue<int>("familyId");
  return id != 0 ? std::optional<FamilyId>(id) : std::nullopt;
}

// The common run of the four value nodes: find the clan, pass the signed amount to the subclass's
// Apply, and tell the player when Apply returns true.
void GameEventModifyNpcFamilyStatNodeBase::Execute() const {
  const std::optional<FamilyId> id = ResolveFamilyId();
  if (!id.has_value()) return;
  if (Apply(*id, ResolveCount())) TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyNpcFamilyStatNodeBase::GetModifyText() const {
  std::string label = Word();
  if (const std::optional<FamilyId> id = ResolveFamilyId()) {
    // The clan's name goes in front when the clan is found, holds land and has a name. Otherwise
    // the bare word stays, so an unwired preview still reads, for example "恩义 +5".
    if (const Family* clan = LiveNpcEstateClan(*id); clan != nullptr && !clan->name().empty()) {
      label = clan->name() + "氏" + Word();
    }
  }
  return FormatSigned(label, ResolveCount());
}

// The base class reads the familyId port but does not declare it, so a subclass has to add it in
// its constructor.
GameEventModifyNpcFamilyDecadenceNode::GameEventModifyNpcFamilyDecadenceNode() { AddInput<int>("familyId"); }

bool GameEventModifyNpcFamilyDecadenceNode::Apply(FamilyId familyId, int delta) const {
  return FamilyProtocol::ModifyDecadence(familyId, delta, true);
}

GameEventModifyNpcFamilyGraceNode::GameEventModifyNpcFamilyGraceNode() {
  AddInput<int>("familyId");
  AddInput<std::int64_t>("roleId");
}

bool GameEventModifyNpcFamilyGraceNode::Apply(FamilyId familyId, int delta) const {
  return FamilyProtocol::ModifyGrace(familyId, delta, true);
}

// A wired clan wins. The person is tried when the base finds none, which includes a wired familyId
// of 0, and must exist and belong to a family. Execute and GetModifyText of the base both come
// through this override, so the change and its text concern the same clan.
std::optional<FamilyId> GameEventModifyNpcFamilyGraceNode::ResolveFamilyId() const {
  if (const std::optional<FamilyId> id = GameEventModifyNpcFamilyStatNodeBase::ResolveFamilyId()) return id;
  if (!IsPortConnected("roleId")) return std::nullopt;
  const RoleId roleId = GetInputValue<std::int64_t>("roleId");
  const RoleBasic* role = roleId > 0 ? RoleManager::Instance().GetRole(roleId) : nullptr;
  if (role == nullptr || role->familyId() == 0) return std::nullopt;
  return role->familyId();
}

GameEventModifyNpcFamilyHarmonyNode::GameEventModifyNpcFamilyHarmonyNode() { AddInput<int>("familyId"); }

bool GameEventModifyNpcFamilyHarmonyNode::Apply(FamilyId familyId, int delta) const {
  return FamilyProtocol::ModifyHarmony(familyId, delta, true);
}

GameEventModifyNpcFamilyInfiltrationNode::GameEventModifyNpcFamilyInfiltrationNode() { AddInput<int>("familyId"); }

bool GameEventModifyNpcFamilyInfiltrationNode::Apply(FamilyId familyId, int delta) const {
  return FamilyProtocol::ModifyInfiltration(familyId, delta, true);
}

// ---- Wars

namespace {

// The war type goes to SystemWarRefusal and then to StartSystemWar; both calls must get the same
// one, or the check would speak of another war than the one started.
constexpr int kOuterFactionRebellionWarType = 3;
constexpr int kNeighborInvasionWarType = 4;
// Handed to PushToAliveMembers as the story for the living members of the new clan.
constexpr int kRebellionRisingStory = 210251;

// Zero and negative ids count as unset, just like an unconnected port, so the war nodes have one
// empty case to handle.
std::optional<int> ReadPositiveInt(const GraphNode& node, std::string_view port) {
  if (!node.IsPortConnected(port)) return std::nullopt;
  const int value = node.GetInputValue<int>(port);
  return value > 0 ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

GameEventModifyNeighborInvasionNode::GameEventModifyNeighborInvasionNode() { AddInput<int>("familyId"); }

void GameEventModifyNeighborInvasionNode::Execute() const {
  const std::optional<int> id = ReadPositiveInt(*this, "familyId");
  // Returning the log call is allowed in a void function because the call is void itself; it logs
  // and leaves in one statement.
  if (!id.has_value()) return LogError("[ModifyNeighborInvasion] 未解析到有效 FamilyId");
  if (LiveNpcEstateClan(*id) == nullptr) return LogError("[ModifyNeighborInvasion] 找不到 NPC 世家 familyId={}", *id);
  // A refusal that tests true holds the reason, which goes into the log. The node then leaves
  // before the tip, as no war has begun.
  if (const Refusal refusal = FamilyWarProtocol::SystemWarRefusal(*id, kNeighborInvasionWarType)) {
    return LogWarning("[ModifyNeighborInvasion] 开战失败 familyId={}: {}", *id, *refusal);
  }
  FamilyWarProtocol::StartSystemWar(*id, kNeighborInvasionWarType);
  TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyNeighborInvasionNode::GetModifyText() const {
  const std::optional<int> id = ReadPositiveInt(*this, "familyId");
  const Family* clan = id.has_value() ? LiveNpcEstateClan(*id) : nullptr;
  // Without a clan that can be named the sentence speaks of a neighbouring clan in general, so a
  // preview is not left empty.
  if (clan == nullptr || clan->fullName().empty()) return "邻族因边界冲突向本族宣战";
  return clan->fullName() + "因边界冲突向本族宣战";
}

GameEventModifyOuterFactionRebellionNode::GameEventModifyOuterFactionRebellionNode() { AddInput<int>("factionId"); }

// The steps build on one another: secession makes the new clan, the clan gets its troops, the war
// is checked and started, and the chronicles, the event and the tip follow. A refused war comes
// after the secession, so by then the new clan and its troops are in place, but nothing is
// published or told.
void GameEventModifyOuterFactionRebellionNode::Execute() const {
  const std::optional<int> factionId = ReadPositiveInt(*this, "factionId");
  if (!factionId.has_value()) return LogError("[ModifyOuterFactionRebellion] 未解析到有效 FactionId");
  const OuterFactionSecessionHelper::Outcome secession = OuterFactionSecessionHelper::Secede(*factionId);
  if (secession.failure) {
    return LogWarning("[ModifyOuterFactionRebellion] 独立失败 factionId={}: {}", *factionId, *secession.failure);
  }
  const FamilyId newFamilyId = secession.newFamilyId;
  FamilyManager& families = FamilyManager::Instance();
  Family* rebels = families.GetNpcFamily(newFamilyId);
  // The outcome carries an id, so the clan is fetched and checked here before its pointer is used
  // for troops and chronicles.
  if (rebels == nullptr || !rebels->HoldsLand()) {
    return LogError("[ModifyOuterFactionRebellion] 独立后找不到新族 familyId={}", newFamilyId);
  }
  const Family* mine = families.myFamily();
  // Troops follow the level of the player's clan: level 4 gives 4 * 50 = 200. A missing player
  // clan or a negative level gives 0. They are set before the war starts.
  FamilyArmyHelper::SetTroopCount(rebels, mine != nullptr ? std::max(0, mine->level() * TroopPerPlayerLevelId) : 0);
  if (const Refusal refusal = FamilyWarProtocol::SystemWarRefusal(newFamilyId, kOuterFactionRebellionWarType)) {
    return LogWarning("[ModifyOuterFactionRebellion] 开战失败 familyId={}: {}", newFamilyId, *refusal);
  }
  FamilyWarProtocol::StartSystemWar(newFamilyId, kOuterFactionRebellionWarType);
  OuterFactionRebellionChronicle::PushToAliveMembers(*rebels, kRebellionRisingStory);
  // Sent after StartSystemWar, so a listener does not hear of a rebellion whose war was refused.
  Publish(OuterFactionRebellionStartedEvent{.FactionId = *factionId, .NewFamilyId = newFamilyId});
  TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyOuterFactionRebellionNode::GetModifyText() const {
  return "外家 · " + BranchSurname(ReadPositiveInt(*this, "factionId")) + "举旗叛乱";
}

// ---- Branch loyalty

GameEventModifyFamilyFactionLoyaltyNode::GameEventModifyFamilyFactionLoyaltyNode() { AddInput<std::int64_t>("roleId"); }

void GameEventModifyFamilyFactionLoyaltyNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  ReadTier(fields, tier, sign);
}

int GameEventModifyFamilyFactionLoyaltyNode::ResolveCount() const {
  // Loyalty has a scale of its own; the default of Small with Decrease gives -10.
  return GameEventModifyAmountTierExt::ToSignedLoyaltyValue(tier, sign);
}

// Goes from the person on the port to that person's branch. No person, no branch, no player clan
// or the clan's official branch all give none, and Execute then does nothing.
std::optional<int> GameEventModifyFamilyFactionLoyaltyNode::ResolveFactionId() const {
  if (!IsPortConnected("roleId")) return std::nullopt;
  const RoleId roleId = GetInputValue<std::int64_t>("roleId");
  const RoleBasic* role = roleId > 0 ? RoleManager::Instance().GetRole(roleId) : nullptr;
  if (role == nullptr || role->factionId() == 0) return std::nullopt;
  const Family* mine = FamilyManager::Instance().myFamily();
  if (mine == nullptr || !mine->IsPlayer()) return std::nullopt;
  // The official branch is left out here, so this node changes the loyalty of the other branches
  // alone.
  if (role->factionId() == FamilyFactionHelper::GetOfficialFactionId(mine)) return std::nullopt;
  return role->factionId();
}

void GameEventModifyFamilyFactionLoyaltyNode::Execute() const {
  const std::optional<int> factionId = ResolveFactionId();
  if (!factionId.has_value()) return;
  // The tip depends on the helper reporting a change, so a refused one is not told.
  if (FamilyFactionLoyaltyHelper::TryModifyLoyalty(*factionId, ResolveCount())) TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyFamilyFactionLoyaltyNode::GetModifyText() const {
  // An unresolved branch is worded with the common word from BranchSurname, so the text is filled
  // even without a person.
  return FormatSigned("外家 · " + BranchSurname(ResolveFactionId()) + "忠诚", ResolveCount());
}

// ---- Buildings and land

GameEventModifyClearSurfaceBuildNode::GameEventModifyClearSurfaceBuildNode() { AddInput<Cell>("location"); }

void GameEventModifyClearSurfaceBuildNode::Execute() const {
  const std::optional<Cell> cell = ResolveLocation(*this, "ModifyClearSurfaceBuild");
  if (!cell.has_value()) return;
  // Copied into a string while the building still stands; after the clearing, GetModifyText would
  // look at an emptied cell.
  const std::string text = BuildingText(BuildManager::Instance().GetBuild(*cell));
  if (MapProtocol::ClearSurfaceBuildAt(*cell)) TryShowModifyTips(text);
}

std::string GameEventModifyClearSurfaceBuildNode::GetModifyText() const {
  // The resolver logs here too, so asking for the text of an unwired node writes an error line.
  const std::optional<Cell> cell = ResolveLocation(*this, "ModifyClearSurfaceBuild");
  return cell.has_value() ? BuildingText(BuildManager::Instance().GetBuild(*cell)) : std::string();
}

GameEventModifyDestroyBuildNode::GameEventModifyDestroyBuildNode() { AddInput<std::int64_t>("buildUnitId"); }

// Separate log lines tell an unconnected port from an id of 0. Negative ids are not refused here,
// unlike in the land node's ResolveFamilyId.
std::optional<BuildUnitId> GameEventModifyDestroyBuildNode::ResolveUnitId() const {
  if (!IsPortConnected("buildUnitId")) {
    LogError("[ModifyDestroyBuild] 未连接建筑 unitId");
    return std::nullopt;
  }
  const BuildUnitId id = GetInputValue<std::int64_t>("buildUnitId");
  if (id == 0) {
    LogError("[ModifyDestroyBuild] 建筑 unitId 无效");
    return std::nullopt;
  }
  return id;
}

void GameEventModifyDestroyBuildNode::Execute() const {
  const std::optional<BuildUnitId> id = ResolveUnitId();
  if (!id.has_value()) return;
  // The same order as for clearing a cell: the name is taken first, because the id may lead to no
  // building once it is deleted.
  const std::string text = BuildingText(BuildManager::Instance().GetBuild(*id));
  if (MapProtocol::DeleteBuild(*id)) TryShowModifyTips(text);
}

std::string GameEventModifyDestroyBuildNode::GetModifyText() const {
  const std::optional<BuildUnitId> id = ResolveUnitId();
  return id.has_value() ? BuildingText(BuildManager::Instance().GetBuild(*id)) : std::string();
}

GameEventModifyTransferLandToNpcNode::GameEventModifyTransferLandToNpcNode() {
  AddInput<Cell>("location");
  AddInput<int>("familyId");
}

std::optional<FamilyId> GameEventModifyTransferLandToNpcNode::ResolveFamilyId() const {
  if (!IsPortConnected("familyId")) {
    LogError("[ModifyTransferLandToNpc] 未连接目标家族 id");
    return std::nullopt;
  }
  const FamilyId id = GetInputValue<int>("familyId");
  if (id <= 0) {
    LogError("[ModifyTransferLandToNpc] 目标家族 id 无效");
    return std::nullopt;
  }
  return id;
}

void GameEventModifyTransferLandToNpcNode::Execute() const {
  // The location is checked before the clan and the first failure ends the run, so one run logs
  // one reason.
  const std::optional<Cell> cell = ResolveLocation(*this, "ModifyTransferLandToNpc");
  if (!cell.has_value()) return;
  const std::optional<FamilyId> id = ResolveFamilyId();
  if (!id.has_value()) return;
  // The text is built after the transfer, which is possible because it names the receiving clan
  // and not the land.
  if (MapProtocol::TransferPosToNpcFamily(*id, *cell)) TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyTransferLandToNpcNode::GetModifyText() const {
  const std::optional<FamilyId> id = ResolveFamilyId();
  if (!id.has_value()) return {};
  const Family* clan = LiveNpcEstateClan(*id);
  // An id that leads to no landholding clan with a name still yields a sentence, one without the
  // taker; an unresolved id gave an empty text above.
  if (clan == nullptr || clan->fullName().empty()) return "一处地块被夺";
  return "一处地块被 " + clan->fullName() + " 夺占";
}

// ---- The world

void GameEventModifyFeatureUnlockNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.Read("featureId", featureId);
}

void GameEventModifyFeatureUnlockNode::Execute() const {
  // The default of 0 means that no feature was chosen; neither an unlock nor a tip follows.
  if (featureId <= 0) return;
  FeatureUnlockManager::Instance().Unlock(featureId);
  TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyFeatureUnlockNode::GetModifyText() const {
  const std::string name = FeatureUnlockDefines::GetDisplayName(featureId);
  // A feature without a display name gives an empty text, not the word for unlocking on its own.
  return name.empty() ? std::string() : "解锁" + name;
}

// Tips are off from construction on, and Execute below does not ask for one.
GameEventModifyStartGuideNode::GameEventModifyStartGuideNode() { showTips = false; }

void GameEventModifyStartGuideNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.Read("guideId", guideId);
}

void GameEventModifyStartGuideNode::Execute() const {
  if (guideId > 0) GuideManager::Instance().TryStartById(guideId);
}

void GameEventShowTipsNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.Read("content", content);
}

// The configured content is the whole effect: it is shown as it stands and returned unchanged by
// GetModifyText.
void GameEventShowTipsNode::Execute() const { TryShowModifyTips(content); }

std::string GameEventShowTipsNode::GetModifyText() const { return content; }

}  // namespace qelmara
