#include "gameplay/items/ledger/year_ledger_steward.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_building_process_main.h"
#include "config/tables/tb_building_process_single.h"
#include "config/tables/tb_building_resource_main.h"
#include "config/tables/tb_building_resource_single.h"
#include "config/tables/tb_faction_upkeep_favor.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "config/tables/tb_family_enshrine_god.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_land_tile.h"
#include "config/tables/tb_school_teach_star.h"
#include "config/tables/tb_tb_calendar_festival.h"
#include "core/global_defines.h"
#include "core/text/emoji_helper.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/stewards/build_steward_host.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/duty_optimal_assign.h"
#include "gameplay/butlers/focus_train_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

std::string CopperTag() { return EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID); }

// The steward reads the same account to the player year after year, and the same advice in the same words read as a
// form; each of his longer sayings has a few wordings that the years take in turn, and the lines of one note, `line`
// apart, each its own.
template <std::size_t N>
const char* ThisYears(const char* const (&wordings)[N], std::size_t line = 0) {
  return wordings[(static_cast<std::size_t>(std::max(CurrentTurn() - 1, 0)) + line) % N];
}

const Family* PlayerFamily() {
  const Family* family = FamilyManager::Instance().myFamily();
  return family != nullptr && family->IsPlayer() ? family : nullptr;
}

// A main house already on a lean fare is not told to lower it: the fare's own note, after the line, says what the
// usual one would cost and whether to go back to it, and a new game's guide leaves the house on the leanest.
bool MainHouseFareLowered() {
  using Household = FamilyFactionHouseholdHelper;
  const Family* family = PlayerFamily();
  const int mainHouse = family != nullptr ? FamilyFactionHelper::GetOfficialFactionId(family) : 0;
  return mainHouse != 0 && Household::GetUpkeepTier(mainHouse, family) < Household::kDefaultUpkeepTier;
}

// The servants who draw the most, with their seats: the ledger's wage line is one sum, and the seats that cost most
// are the steward's, the research and the school's, which the posts screen does not list.
constexpr std::size_t kNamedWages = 3;
std::string TopWages() {
  const Family* family = PlayerFamily();
  if (family == nullptr) return {};
  struct Paid {
    const RoleBasic* role;
    int wage;
  };
  std::vector<Paid> paid;
  for (const RoleId id : family->aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role == nullptr || !FamilyFactionHelper::IsServantHouseMember(role)) continue;
    const int wage = FamilyFactionServantCostHelper::GetRoleAnnualSalary(role);
    if (wage > 0) paid.push_back({role, wage});
  }
  std::ranges::stable_sort(paid, [](const Paid& a, const Paid& b) { return a.wage > b.wage; });
  std::vector<std::string> named;
  for (const Paid& one : paid) {
    if (named.size() == kNamedWages) break;
    named.push_back(
        fmt::format("{}（{}）{}文", one.role->fullName(), RoleDutyHelper::GetDisplayText(one.role), one.wage));
  }
  if (named.empty()) return {};
  return fmt::format("领俸最多的是{}{}。", fmt::join(named, "、"), paid.size() > named.size() ? "等" : "");
}

// The servants' wages that grow the estate's specialties: a young house told to post fewer servants dismissed the
// stewards of its farmstead and fishery, whose specialties were the court's orders, and a member of the house in that
// seat draws no wage.
std::string NodeStewardWages() {
  const Family* family = PlayerFamily();
  if (family == nullptr) return {};
  int stewards = 0;
  std::int64_t wages = 0;
  for (const RoleId id : family->aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role == nullptr || !FamilyFactionHelper::IsServantHouseMember(role)) continue;
    if (role->dutyKind() != RoleDutyKind::Steward) continue;
    const int wage = FamilyFactionServantCostHelper::GetRoleAnnualSalary(role);
    if (wage < 1) continue;
    ++stewards;
    wages += wage;
  }
  if (stewards == 0) return {};
  return fmt::format(
      "其中{}位仆人任产业管事，共{}文：名产全靠管事育成，可交朝廷订单、可卖往集市，撤了便不再长；"
      "改由成年族人任管事，不领年俸。",
      stewards, wages);
}

// What each seat pays a servant, and how far the steward raises it: the research seats and the stewards' are listed on
// no posts screen, and a player who sees them stay empty should know why.
std::string SeatWages() {
  using Cost = FamilyFactionServantCostHelper;
  const int steward = Cost::GetStewardSalary();
  const int teacher = Cost::GetTeacherSalary();
  const std::string stewardAndTeacher = steward == teacher
                                            ? fmt::format("产业管事、学堂授业{}文", steward)
                                            : fmt::format("产业管事{}文、学堂授业{}文", steward, teacher);
  static constexpr const char* kWordings[] = {
      "仆人在「科研」任研究员年俸{}文，{}，内务各职见「内务编制」。"
      "管家按才任用时，所派仆人的年俸至多用去当年结余的一半；要仆人任更贵的差事，须主子亲自任命。",
      "各处年俸：「科研」研究员{}文，{}，内务各职另见「内务编制」。"
      "管家按才派差，所派仆人的年俸至多花去当年结余的一半，更贵的差事须主子亲点。",
      "照府里的旧例，「科研」研究员年俸{}文，{}；内务各职写在「内务编制」上。"
      "管家派差只肯花当年结余的一半，俸禄再高的差事，须主子自己任命。",
  };
  return fmt::format(fmt::runtime(ThisYears(kWordings)), Cost::GetResearcherSalary(), stewardAndTeacher);
}

// Who rests at home, those who are well marked: the rest is paid for by the head count, and nothing ends it but a
// recall.
std::string Resting() {
  std::vector<std::string> named;
  for (const RoleId id : ButlerManager::Instance().homeRestRoleIds()) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role == nullptr) continue;
    const bool ailing = role->HasTrait(GlobalDefines::特质_身受重伤) || role->HasTrait(GlobalDefines::特质_偶然风寒);
    named.push_back(ailing ? role->fullName() : role->fullName() + "（已无伤病）");
  }
  if (named.empty()) return {};
  return fmt::format("正在静养的是{}。", fmt::join(named, "、"));
}

// What the rules know that a losing clan could mend before it cuts its fare: a workshop without its steward grows no
// specialty and supplies no market, though the fields around it yield as before, a grown member without a seat earns
// nothing, a caravan without its leader carries nothing, and land without a building yields nothing. An inherited clan
// was told only to cut its fare while two hundred of its people sat idle.
constexpr std::size_t kNamedIdleNodes = 2;
// The workshops that stand still for want of a steward, named; empty when none does.
std::string StalledNodes(const Family& family) {
  std::vector<std::string> stalled;
  int stalledCount = 0;
  for (const BuildIndustryNode* node : family.GetIndustryNodeBuildList()) {
    if (!node->IsConstructionComplete()) continue;
    const auto host = BuildStewardHost::Resolve(node->unitId());
    const RoleBasic* leader =
        host != nullptr && host->hasLeader() ? RoleManager::Instance().GetAliveRole(host->leaderId()) : nullptr;
    if (host == nullptr || leader != nullptr) continue;
    ++stalledCount;
    if (stalled.size() < kNamedIdleNodes) stalled.push_back(fmt::format("「{}」", node->fullName()));
  }
  if (stalledCount == 0) return {};
  return fmt::format("{}{}尚无管事，名产不长、不供集市", fmt::join(stalled, ""),
                     stalledCount > static_cast<int>(stalled.size()) ? fmt::format("等{}处", stalledCount) : "");
}

std::string WaysOutLine() {
  const Family* family = PlayerFamily();
  if (family == nullptr) return {};
  std::vector<std::string> ways;

  if (std::string stalled = StalledNodes(*family); !stalled.empty()) ways.push_back(std::move(stalled));

  int idle = 0;
  // Only while a seat stands empty: with none, 按才任用 found nothing to do for the idle it had been sent to seat.
  if (DutyOptimalAssign::CountUnfilledSeats() > 0) {
    for (const RoleId id : family->aliveRoleList()) {
      const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
      if (role != nullptr && role->isAdult() && !role->hasDuty() && id != family->leaderId()) ++idle;
    }
  }
  const bool butler = DutyOptimalAssign::HasLivingButler(family);
  // The button serves without a steward too, once the steward's page is open: a player who had pressed it read the
  // advice to seat a steward as the only way.
  const bool page = FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::ButlerMain);
  if (idle > 0 && butler) {
    ways.push_back(fmt::format("{}位成年族人闲着，管家「府务」里点「按才任用」便派上差事", idle));
  } else if (idle > 0 && page) {
    ways.push_back(fmt::format(
        "{}位成年族人闲着，管家「府务」里点「按才任用」便派上差事；在家族「内务编制」任命管家，他每年开春自会重排",
        idle));
  } else if (idle > 0) {
    ways.push_back(fmt::format("{}位成年族人闲着，在家族「内务编制」任命管家，便可按才任用", idle));
  }

  constexpr int kLeader = DomesticStaffDefines::PostId_商运领队;
  if (butler && DomesticStaffHelper::GetUnlockedSlotCount(kLeader, family) > 0 &&
      DomesticStaffHelper::GetAliveAssignees(kLeader, family).empty()) {
    ways.push_back("商队没有领队，珍品运不出去，可在管家「府务」里「安排领队」");
  }

  // Only a cell a building may stand on counts: river and rough ground are owned but not free.
  int bare = 0;
  for (const Cell cell : family->posList()) {
    if (MapManager::Instance().CheckPosCanBuildingBuild(cell)) ++bare;
  }
  if (bare > 0) ways.push_back(fmt::format("{}块地还空着，可在「营造」里建起产业", bare));

  if (ways.empty()) return {};
  return fmt::format("另：{}。", fmt::join(ways, "；"));
}

// A year with nothing else to say still names a workshop without its steward: it makes nothing while the other
// figures look well, and a young clan's farmstead stood idle two years unseen.
std::string QuietLine(std::string_view tip) {
  const Family* family = PlayerFamily();
  const std::string stalled = family != nullptr ? StalledNodes(*family) : std::string();
  if (stalled.empty()) return std::string(tip);
  return fmt::format("{}。{}（田地出产照旧），点开该产业安排管事即可。", tip, stalled);
}

// A line of advice with the ways out that the clan has besides.
std::string WithWaysOut(std::string line) {
  if (line.empty()) return line;
  return line + WaysOutLine();
}

// A losing year names its heaviest outgo, and what would lighten it; empty when none outweighs `outweighs`.
std::string LossLine(const YearLedgerSnapshot& ledger, std::int64_t outweighs) {
  struct Outgo {
    int copper;
    const char* text;
  };
  const Outgo outgoes[] = {
      {ledger.servantSalaryCopper,
       "主子，今年入不敷出，仆家年俸{}{}最重：任差的仆人各领俸禄。可在「内务编制」少派几处差事，或多建产业售卖。"},
      {ledger.servantFoodCopper,
       "主子，今年入不敷出，仆家伙食{}{}"
       "最重。可在「家族势力」调低仆家供养档，只是苛待久了仆家恐生去意；多建产业售卖最为稳妥。"},
      {ledger.totalTaxCopper, "主子，今年入不敷出，赋税{}{}最重。宜多建作坊、田庄，以所产售卖抵税。"},
      {ledger.homeRestCopper,
       "主子，今年入不敷出，族人家居静养花费{}{}最重：静养头一人一年千文，每多一人便加倍，伤愈了也照付，"
       "到地图右侧「管家」的「子弟」页撤回才止，无人任管家也可撤回。"},
  };
  const Outgo* heaviest = &outgoes[0];
  for (const Outgo& outgo : outgoes) {
    if (outgo.copper > heaviest->copper) heaviest = &outgo;
  }
  if (heaviest->copper <= outweighs) return {};
  std::string line = fmt::format(fmt::runtime(heaviest->text), heaviest->copper, CopperTag());
  if (heaviest == &outgoes[0]) line += TopWages() + NodeStewardWages() + SeatWages();
  if (heaviest == &outgoes[3]) line += Resting();
  return line;
}

std::string ItemName(int itemId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  return item != nullptr ? item->Name : std::string();
}

std::string RawBuildingName(int rawId) {
  for (const cfg::BuildingResourceMain& row : Table<cfg::TbBuildingResourceMain>().DataList()) {
    const cfg::BuildMain* build = Table<cfg::TbBuildMain>().GetOrDefault(row.Id);
    if (row.GainItems == rawId && build != nullptr) return build->Name;
  }
  return {};
}

int RawBuildingId(int rawId) {
  for (const cfg::BuildingResourceMain& row : Table<cfg::TbBuildingResourceMain>().DataList()) {
    if (row.GainItems == rawId) return row.Id;
  }
  return 0;
}

std::string CheapestWayToMore(int templateId, const char* make);

// "多建或升级" a field, with the cheapest way to more of its good where the house has some.
std::string MoreRawWords(int rawId, const std::string& field) {
  const std::string way = CheapestWayToMore(RawBuildingId(rawId), "产");
  return way.empty() ? fmt::format("多建或升级{}", field) : fmt::format("多建或升级{}，{}", field, way);
}

// What one more level of a field or workshop yields, and what it costs.
struct LevelGain {
  int cost = 0;
  int units = 0;
};

std::optional<LevelGain> NextLevelGain(const BuildBasic& build) {
  if (!build.IsConstructionComplete() || BuildUtils::IsPlayMaxLevel(&build)) return std::nullopt;
  const int now = BuildUtils::GetBuildingLvId(build.buildId(), build.level());
  const int next = BuildUtils::GetBuildingLvId(build.buildId(), build.level() + 1);
  int units = 0;
  if (build.buildType() == cfg::BuildType::原料建筑) {
    const auto* from = Table<cfg::TbBuildingResourceSingle>().GetOrDefault(now);
    const auto* to = Table<cfg::TbBuildingResourceSingle>().GetOrDefault(next);
    if (from == nullptr || to == nullptr) return std::nullopt;
    units = to->OutputPerYear - from->OutputPerYear;
  } else {
    const auto* from = Table<cfg::TbBuildingProcessSingle>().GetOrDefault(now);
    const auto* to = Table<cfg::TbBuildingProcessSingle>().GetOrDefault(next);
    if (from == nullptr || to == nullptr) return std::nullopt;
    units = to->OutputPerYear - from->OutputPerYear;
  }
  const int cost = BuildUtils::GetNextLevelCopperCost(&build, build.level());
  if (cost < 1 || units < 1) return std::nullopt;
  return LevelGain{cost, units};
}

// The cheapest plot on offer for a building of `templateId`, 0 where an owned cell still takes one, none where no plot
// can be had: water and rough ground are offered too, but take no building.
std::optional<int> PlotPrice(const Family& family, int templateId) {
  for (const Cell cell : family.posList()) {
    if (MapManager::Instance().CheckPosCanPlaceBuild(templateId, cell)) return 0;
  }
  if (MapProtocol::NoLandForSaleReason()) return std::nullopt;
  std::optional<int> lowest;
  for (const Cell cell : family.GetNeighbors()) {
    if (!MapBuildTerrain::IsBuildableSurface(cell) || BuildManager::Instance().ExistSurfaceBuild(cell)) continue;
    const auto* ring = Table<cfg::TbLandTile>().GetOrDefault(HexMetrics::GetDistance(family.centerPos(), cell));
    if (ring != nullptr) lowest = std::min(lowest.value_or(ring->Consume.NeedCount), ring->Consume.NeedCount);
  }
  return lowest;
}

// The cheapest way to `make` (制 or 产) more with buildings of `templateId`: a level on the one of them whose next
// level gives a unit for the least copper, or a new one, its plot included, where that is cheaper. A grown house told
// to raise or add a mill raised its sixth-level one for 3,400 copper and two more a year, where a new one on a bought
// plot cost 3,000 and milled ten. Empty when the house has none of them, so the plain advice stands.
std::string CheapestWayToMore(int templateId, const char* make) {
  const Family* family = PlayerFamily();
  const cfg::BuildMain* row = Table<cfg::TbBuildMain>().GetOrDefault(templateId);
  if (family == nullptr || row == nullptr) return {};
  std::vector<const BuildBasic*> owned;
  if (row->BuildType == cfg::BuildType::原料建筑) {
    for (const BuildResource* build : family->GetResourceBuildList()) owned.push_back(build);
  } else {
    for (const BuildProcess* build : family->GetProcessBuildList()) owned.push_back(build);
  }
  std::erase_if(owned, [&](const BuildBasic* build) { return build->buildId() != templateId; });
  if (owned.empty()) return {};

  const BuildBasic* cheapest = nullptr;
  LevelGain rise;
  for (const BuildBasic* build : owned) {
    const std::optional<LevelGain> gain = NextLevelGain(*build);
    // Less copper for each unit, and the cheaper of two that give alike.
    if (gain &&
        (cheapest == nullptr || std::int64_t{gain->cost} * rise.units < std::int64_t{rise.cost} * gain->units ||
         (std::int64_t{gain->cost} * rise.units == std::int64_t{rise.cost} * gain->units && gain->cost < rise.cost))) {
      cheapest = build, rise = *gain;
    }
  }
  int firstYield = 0;
  if (row->BuildType == cfg::BuildType::原料建筑) {
    const auto* first = Table<cfg::TbBuildingResourceSingle>().GetOrDefault(BuildUtils::GetBuildingLvId(templateId, 1));
    firstYield = first != nullptr ? first->OutputPerYear : 0;
  } else {
    const auto* first = Table<cfg::TbBuildingProcessSingle>().GetOrDefault(BuildUtils::GetBuildingLvId(templateId, 1));
    firstYield = first != nullptr ? first->OutputPerYear : 0;
  }
  const std::optional<int> plot = PlotPrice(*family, templateId);
  const int build = BuildUtils::GetCopperAmount(row->BuildCost);
  const bool anew =
      plot && firstYield > 0 && build > 0 &&
      (cheapest == nullptr || std::int64_t{build + *plot} * rise.units < std::int64_t{rise.cost} * firstYield);
  if (anew && *plot > 0) {
    return fmt::format("最省的是买地添建一座{}（地价{}文、建造{}文），每年可{}{}份", row->Name, *plot, build, make,
                       firstYield);
  }
  if (anew) return fmt::format("最省的是添建一座{}（{}文），每年可{}{}份", row->Name, build, make, firstYield);
  if (cheapest == nullptr) return {};
  return fmt::format("最省的是把{}级的{}升一级（{}文），每年多{}{}份", cheapest->level(), row->Name, rise.cost, make,
                     rise.units);
}

// What the player's workshops or fields of a good that are still being laid out will make a year once they stand, at
// most; 0 when none is.
int UnfinishedOutputOf(int itemId) {
  const Family* family = PlayerFamily();
  if (family == nullptr) return 0;
  int output = 0;
  for (const BuildProcess* workshop : family->GetProcessBuildList()) {
    if (workshop->gainItemId() == itemId && !workshop->IsConstructionComplete())
      output += workshop->outputPerYearAtFull();
  }
  for (const BuildResource* field : family->GetResourceBuildList()) {
    if (field->gainItemId() == itemId && !field->IsConstructionComplete()) output += field->outputPerYearAtFull();
  }
  return output;
}

// Advice to build more of `building` for `shortBy` of a good, unless one is already being laid out: that is told with
// what it will add, and the advice only where it will not be enough.
std::string BuildMore(const std::string& advice, const std::string& building, int itemId, int shortBy) {
  const int coming = UnfinishedOutputOf(itemId);
  if (coming < 1) return advice;
  const std::string told =
      fmt::format("新添的{}尚未建成，建成后每年最多添得{}{}份", building, ItemName(itemId), coming);
  return coming >= shortBy ? told : fmt::format("{}，仍差{}份：{}", told, shortBy - coming, advice);
}

// What would make `shortBy` more of a good the estate already makes: a workshop's good wants more workshop where enough
// of its raw good is sold, or else more of its raw good.
std::string MoreOf(const YearLedgerSnapshot& ledger, int itemId, int shortBy) {
  const std::string name = ItemName(itemId);
  for (const cfg::BuildingProcessMain& row : Table<cfg::TbBuildingProcessMain>().DataList()) {
    if (row.GainItems != itemId) continue;
    const std::string raw = ItemName(row.ConsumeItems);
    int sold = 0;
    for (const YearLedgerSnapshot::SaleEntry& entry : ledger.saleEntries) {
      if (entry.itemId == row.ConsumeItems) sold += std::max(entry.amount, 0);
    }
    // A workshop added beside a raw good that is all but eaten would stand idle.
    if (sold * 2 >= shortBy) {
      const std::string way = CheapestWayToMore(row.Id, "制");
      const std::string advice = way.empty() ? fmt::format("升级或添建{}，把{}制成{}自用", row.Name, raw, name)
                                             : fmt::format("{}，把{}制成{}自用", way, raw, name);
      return fmt::format("{}却有{}份卖出：{}制得不够，{}", raw, sold, row.Name,
                         BuildMore(advice, row.Name, itemId, shortBy));
    }
    const std::string field = RawBuildingName(row.ConsumeItems);
    if (field.empty()) return {};
    const std::string left = sold > 0 ? fmt::format("（只余{}份卖出）", sold) : std::string();
    return fmt::format("{}也不够{}，{}无料可制：{}", raw, left, row.Name,
                       BuildMore(MoreRawWords(row.ConsumeItems, field), field, row.ConsumeItems, shortBy));
  }
  const std::string field = RawBuildingName(itemId);
  return field.empty() ? std::string() : BuildMore(MoreRawWords(itemId, field), field, itemId, shortBy);
}

// The dearest good that the estate makes too little of, and what would make more: a grown house whose one mill could
// mill no more, while its rice was sold, read only that it should make more of its household goods.
std::string DearestShortfall(const YearLedgerSnapshot& ledger) {
  const YearLedgerSnapshot::HouseholdEntry* dearest = nullptr;
  std::int64_t dearestCopper = 0;
  for (const YearLedgerSnapshot::HouseholdEntry& entry : ledger.householdEntries) {
    if (entry.have < 1 || entry.have >= entry.need) continue;
    const std::int64_t copper =
        std::int64_t{YearLedgerSnapshot::GetBuyPriceCopper(entry.itemId)} * (entry.need - entry.have);
    if (copper > dearestCopper) dearest = &entry, dearestCopper = copper;
  }
  if (dearest == nullptr) return {};
  const std::string more = MoreOf(ledger, dearest->itemId, dearest->need - dearest->have);
  if (more.empty()) return {};
  return fmt::format("缺得最多的是{}{}份（{}文），{}", ItemName(dearest->itemId), dearest->need - dearest->have,
                     dearestCopper, more);
}

// A year that gains can still have most of its sales taken by the year's end: a small clan whose servants' wages took
// half its income was told only that here was the ledger. Empty when neither takes a third.
std::string EatenLine(const YearLedgerSnapshot& ledger, bool festivalPurchase) {
  const std::int64_t sales = ledger.expectedSaleCopper;
  if (sales <= 0) return {};
  const std::int64_t servants = std::int64_t{ledger.servantSalaryCopper} + ledger.servantFoodCopper;
  if (servants * 3 >= sales && servants >= ledger.householdBuyCopper) {
    static constexpr const char* kWordings[] = {
        "主子，今年仆家年俸{}{}、伙食{}{}，要吃去售卖所得的{}%。仆人任差各领年俸，数目写在「内务编制」各处差事上；"
        "少派几处差事，或在「家族势力」调低仆家供养档，余钱便多。",
        "主子，仆家今年支了年俸{}{}、伙食{}{}，合去售卖所得的{}%。差事派得越多，俸禄越重；在「内务编制」撤下几处，"
        "或在「家族势力」把仆家供养调低一档，便能多落些钱。",
        "主子，算下来仆家的年俸{}{}和伙食{}{}，占了售卖所得的{}%。要省这笔钱，一是在「内务编制」少派差事，"
        "二是在「家族势力」降一档仆家供养。",
    };
    return fmt::format(fmt::runtime(ThisYears(kWordings)), ledger.servantSalaryCopper, CopperTag(),
                       ledger.servantFoodCopper, CopperTag(), servants * 100 / sales) +
           TopWages() + SeatWages();
  }
  if (!festivalPurchase && std::int64_t{ledger.householdBuyCopper} * 3 >= sales) {
    const std::int64_t share = std::int64_t{ledger.householdBuyCopper} * 100 / sales;
    if (const std::string dearest = DearestShortfall(ledger); !dearest.empty()) {
      return fmt::format("主子，今年家用尚缺，采买要{}{}，吃去售卖所得的{}%。{}，便省下这笔采买{}",
                         ledger.householdBuyCopper, CopperTag(), share, dearest,
                         MainHouseFareLowered() ? "。" : "；也可在「家族势力」调低供养档。");
    }
    return fmt::format("主子，今年家用尚缺，采买要{}{}，吃去售卖所得的{}%。自家多产些家用之物{}，便省下这笔采买。",
                       ledger.householdBuyCopper, CopperTag(), share,
                       MainHouseFareLowered() ? "" : "，或在「家族势力」调低供养档");
  }
  return {};
}

// The year's end pays the taxes, the servants and the purchase at once, and the year's sales come only with the next
// year: a purse that this leaves low looked robbed, or read red with a starving line, in a year that gains. Empty when
// the year's end takes less than half the purse, or only when it takes more than all of it.
std::string OutgoLine(const YearLedgerSnapshot& ledger, std::int64_t copper, bool onlyPastThePurse) {
  const std::int64_t outgo = std::int64_t{ledger.totalTaxCopper} + ledger.homeRestCopper + ledger.servantFoodCopper +
                             ledger.servantSalaryCopper + ledger.householdBuyCopper;
  if (outgo <= 0) return {};
  std::vector<std::string_view> parts;
  if (ledger.totalTaxCopper > 0) parts.push_back("赋税");
  if (ledger.homeRestCopper > 0) parts.push_back("静养");
  if (ledger.servantFoodCopper + ledger.servantSalaryCopper > 0) parts.push_back("仆家开销");
  if (ledger.householdBuyCopper > 0) parts.push_back("采买");
  if (parts.empty()) return {};
  std::string what(parts.back());
  if (parts.size() > 1) {
    parts.pop_back();
    what = fmt::format("{}与{}", fmt::join(parts, "、"), what);
  }
  if (copper < 0) {
    return fmt::format("主子，府库眼下已亏空{}{}，年末还要先付{}共{}{}；售卖所得{}{}来年方到。", -copper, CopperTag(),
                       what, outgo, CopperTag(), ledger.expectedSaleCopper, CopperTag());
  }
  if (outgo > copper) {
    return fmt::format(
        "主子，年末要先付{}共{}{}，比府库现有的{}{}还多，府库一时见底；售卖所得{}{}来年方到，届时点收便可补回。", what,
        outgo, CopperTag(), copper, CopperTag(), ledger.expectedSaleCopper, CopperTag());
  }
  if (onlyPastThePurse || outgo * 2 < copper) return {};
  return fmt::format("主子，年末要先付{}共{}{}，府库现有{}{}；售卖所得{}{}来年方到。", what, outgo, CopperTag(), copper,
                     CopperTag(), ledger.expectedSaleCopper, CopperTag());
}

const YearLedgerSnapshot::HouseholdEntry* HouseholdEntryOf(const YearLedgerSnapshot& ledger, int itemId) {
  for (const YearLedgerSnapshot::HouseholdEntry& entry : ledger.householdEntries) {
    if (entry.itemId == itemId) return &entry;
  }
  return nullptr;
}

// A workshop's good that the year's festival kept from it.
struct FestivalKept {
  int rawId;
  std::string workshop;
  int itemId;
  int units;
};

// The festival's raw goods are set aside with the household's before the workshops take theirs, so a workshop with
// room to spare makes that much less of its good, which is then bought: a grown house whose feast asked eight rice
// read that its mill was too small.
std::vector<FestivalKept> FestivalKeptFromWorkshops(const YearLedgerSnapshot& ledger, const ItemCounts& festival) {
  std::vector<FestivalKept> kept;
  const Family* family = PlayerFamily();
  if (family == nullptr) return kept;
  for (const auto& [rawId, extra] : festival) {
    for (const cfg::BuildingProcessMain& row : Table<cfg::TbBuildingProcessMain>().DataList()) {
      if (row.ConsumeItems != rawId || extra < 1) continue;
      const YearLedgerSnapshot::HouseholdEntry* made = HouseholdEntryOf(ledger, row.GainItems);
      if (made == nullptr || made->have >= made->need) continue;
      int room = 0;
      for (const BuildProcess* workshop : family->GetProcessBuildList()) {
        if (workshop->consumeItemId() == rawId && workshop->IsConstructionComplete())
          room += workshop->GetEffectiveCapacityPerYear();
      }
      const int units = std::min({extra, made->need - made->have, room - std::max(made->have, 0)});
      if (units >= 1) kept.push_back({rawId, row.Name, row.GainItems, units});
    }
  }
  return kept;
}

// The copper of the purchase that the year's festival alone asks for: its own goods short, and those of a workshop
// whose raw good it took.
std::int64_t FestivalShortCopper(const YearLedgerSnapshot& ledger) {
  const ItemCounts festival = CalendarHouseholdManager::Instance().GetExtraDemandMap(false);
  std::int64_t festivalShort = 0;
  for (const YearLedgerSnapshot::HouseholdEntry& entry : ledger.householdEntries) {
    const auto extra = festival.find(entry.itemId);
    if (extra == festival.end()) continue;
    const std::int64_t units = std::min(std::max(entry.need - entry.have, 0), std::max(extra->second, 0));
    festivalShort += YearLedgerSnapshot::GetBuyPriceCopper(entry.itemId) * units;
  }
  for (const FestivalKept& kept : FestivalKeptFromWorkshops(ledger, festival)) {
    festivalShort += std::int64_t{YearLedgerSnapshot::GetBuyPriceCopper(kept.itemId)} * kept.units;
  }
  return festivalShort;
}

// "节中所用的稻谷先从出产中留出，碾坊少制了精米8份；", or empty when the festival kept nothing from a workshop.
std::string FestivalKeptWords(const YearLedgerSnapshot& ledger) {
  const std::vector<FestivalKept> kept =
      FestivalKeptFromWorkshops(ledger, CalendarHouseholdManager::Instance().GetExtraDemandMap(false));
  if (kept.empty()) return {};
  std::vector<std::string> raws, workshops, goods;
  for (const FestivalKept& each : kept) {
    raws.push_back(ItemName(each.rawId));
    workshops.push_back(each.workshop);
    goods.push_back(fmt::format("{}{}份", ItemName(each.itemId), each.units));
  }
  return fmt::format("节中所用的{}先从出产中留出，{}少制了{}；", fmt::join(raws, "、"), fmt::join(workshops, "、"),
                     fmt::join(goods, "、"));
}

// A purse that the year's end empties is made good by the sales; what eats those sales is told beside it, or a great
// house whose purchase took half its sales read only that all would come back.
std::string PastThePurseLine(const YearLedgerSnapshot& ledger, std::int64_t copper, bool festivalPurchase) {
  std::string line = OutgoLine(ledger, copper, true);
  if (line.empty()) return line;
  std::string eaten = EatenLine(ledger, festivalPurchase);
  constexpr std::string_view kAddress = "主子，";
  if (eaten.starts_with(kAddress)) eaten = "且" + eaten.substr(kAddress.size());
  return line + eaten;
}

// What a year that gains is told, worst first: a purse that the year's end empties, what eats half the sales, a year's
// end that takes half the purse.
std::string GainingYearLine(const YearLedgerSnapshot& ledger, std::int64_t copper, bool festivalPurchase) {
  for (std::string line : {PastThePurseLine(ledger, copper, festivalPurchase), EatenLine(ledger, festivalPurchase),
                           OutgoLine(ledger, copper, false)}) {
    if (!line.empty()) return line;
  }
  return {};
}

}  // namespace

// A shortage that the year's sales do not pay for says why, and what would help: a clan that outgrows its estate
// otherwise sinks into debt with nothing to tell it so.
std::string YearLedgerSteward::Line(const YearLedgerSnapshot& ledger, std::int64_t copper) {
  const bool yearLoses = ledger.netAfterTaxAndBuyCopper() < 0;
  if (!ledger.HasHouseholdShortage()) {
    const std::string line = yearLoses ? WithWaysOut(LossLine(ledger, 0)) : GainingYearLine(ledger, copper, false);
    return line.empty() ? QuietLine(TipDefault) : line;
  }
  // Wages for newly filled posts can dwarf the household's purchase; blaming the estate would send the player to the
  // wrong place.
  if (yearLoses) {
    std::string line = LossLine(ledger, ledger.householdBuyCopper);
    if (!line.empty()) {
      // The purchase can be nearly as heavy: a grown house read of its taxes alone, year after year, while it bought
      // a good of its table its estate could make.
      if (const std::string dearest = DearestShortfall(ledger); !dearest.empty()) {
        line += fmt::format("采买也要{}文：{}。", ledger.householdBuyCopper, dearest);
      }
      return WithWaysOut(std::move(line));
    }
  }
  std::int64_t needed = 0;
  std::int64_t grown = 0;
  for (const YearLedgerSnapshot::HouseholdEntry& entry : ledger.householdEntries) {
    const std::int64_t price = YearLedgerSnapshot::GetBuyPriceCopper(entry.itemId);
    needed += price * std::max(entry.need, 0);
    grown += price * std::clamp(entry.have, 0, std::max(entry.need, 0));
  }
  // A new estate that makes nothing yet is told only to buy; one that makes some and still loses by it, or a purse
  // that the purchase would leave in debt, is told why.
  const bool losing = grown > 0 && yearLoses;
  // A festival's demand comes once: advice to grow the estate for it would mislead.
  const std::int64_t festivalShort = FestivalShortCopper(ledger);
  const cfg::CalendarFestival* feast = CalendarHouseholdManager::Instance().GetCurrentFestivalConfig();
  const bool festivalPurchase = feast != nullptr && festivalShort * 2 >= ledger.householdBuyCopper;
  // A gaining year whose end takes more than the purse holds goes into debt until the sales come: that is said first,
  // or a player who spent his purse on the estate read only that the estate was short and ended the year in the red.
  if (!yearLoses) {
    const std::string line = PastThePurseLine(ledger, copper, festivalPurchase);
    if (!line.empty()) return line;
  }
  if (!losing && copper >= ledger.householdBuyCopper) {
    const std::string line = GainingYearLine(ledger, copper, festivalPurchase);
    return line.empty() ? QuietLine(TipHouseholdShortage) : line;
  }
  if (festivalPurchase) {
    return fmt::format("主子，今年逢{}，家用多出{}文，须采买补足，节后便复常；{}平年仍缺，才须多建产业{}。",
                       feast->Name, festivalShort, FestivalKeptWords(ledger),
                       MainHouseFareLowered() ? "" : "或调低供养档");
  }
  const std::int64_t share = needed > 0 ? grown * 100 / needed : 0;
  const std::string dearest = DearestShortfall(ledger);
  return WithWaysOut(
      fmt::format("主子，自家产业只够家用的{}%，余下年年要采买。{}可升级原料建筑与作坊、添置田地多建产业{}。", share,
                  dearest.empty() ? std::string() : dearest + "。也",
                  MainHouseFareLowered() ? "" : "，或在「家族势力」调低供养档"));
}

std::string YearLedgerSteward::StockNote(const YearLedgerSnapshot& ledger) {
  std::vector<std::string> held;
  for (const YearLedgerSnapshot::HouseholdEntry& entry : ledger.householdEntries) {
    if (entry.have >= entry.need) continue;
    const int stock = ItemManager::Instance().GetCount(entry.itemId);
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(entry.itemId);
    if (stock < 1 || item == nullptr) continue;
    held.push_back(fmt::format("{}{}份", item->Name, stock));
  }
  if (held.empty()) return {};
  return fmt::format("库房另存{}，家用只取当年出产，存货可卖往集市或交付订单。", fmt::join(held, "、"));
}

namespace {

// The building that makes a good, as a player would build it: a workshop from its raw good, or a raw building.
std::string MadeBy(int itemId) {
  for (const cfg::BuildingProcessMain& row : Table<cfg::TbBuildingProcessMain>().DataList()) {
    if (row.GainItems == itemId)
      return fmt::format("建{}将{}制成{}", row.Name, ItemName(row.ConsumeItems), ItemName(itemId));
  }
  for (const cfg::BuildingResourceMain& row : Table<cfg::TbBuildingResourceMain>().DataList()) {
    const cfg::BuildMain* build = Table<cfg::TbBuildMain>().GetOrDefault(row.Id);
    if (row.GainItems == itemId && build != nullptr) return "建" + build->Name;
  }
  for (const cfg::BuildingIndustryNodeMain& row : Table<cfg::TbBuildingIndustryNodeMain>().DataList()) {
    if (row.SpecialtyItemId == itemId) return fmt::format("建{}得人打理", row.Label);
  }
  return {};
}

constexpr std::size_t kNamedBought = 3;

// The player's workshop that makes a good, a finished one first; null when it has none.
const BuildProcess* OwnedWorkshopOf(int itemId) {
  const Family* family = PlayerFamily();
  if (family == nullptr) return nullptr;
  const BuildProcess* owned = nullptr;
  for (const BuildProcess* workshop : family->GetProcessBuildList()) {
    if (workshop->gainItemId() != itemId) continue;
    if (workshop->IsConstructionComplete()) return workshop;
    if (owned == nullptr) owned = workshop;
  }
  return owned;
}

// Whether the player has a raw building of a good standing unfinished and none finished.
bool OnlyUnfinishedFieldOf(int itemId) {
  const Family* family = PlayerFamily();
  if (family == nullptr) return false;
  bool unfinished = false;
  for (const BuildResource* field : family->GetResourceBuildList()) {
    if (field->gainItemId() != itemId) continue;
    if (field->IsConstructionComplete()) return false;
    unfinished = true;
  }
  return unfinished;
}

std::string WorkshopName(int itemId) {
  for (const cfg::BuildingProcessMain& row : Table<cfg::TbBuildingProcessMain>().DataList()) {
    if (row.GainItems == itemId) return row.Name;
  }
  return {};
}

}  // namespace

std::string YearLedgerSteward::BoughtNote(const YearLedgerSnapshot& ledger) {
  // An estate that makes none of its household's goods yet is told to buy them in the steward's line itself.
  const auto made = [](const YearLedgerSnapshot::HouseholdEntry& entry) { return entry.have > 0; };
  if (std::ranges::none_of(ledger.householdEntries, made)) return {};
  std::vector<std::string> bought;
  for (const YearLedgerSnapshot::HouseholdEntry& entry : ledger.householdEntries) {
    if (entry.have > 0 || entry.need < 1 || bought.size() == kNamedBought) continue;
    const std::string name = ItemName(entry.itemId);
    if (name.empty()) continue;
    const int copper = YearLedgerSnapshot::GetBuyPriceCopper(entry.itemId) * entry.need;
    const std::string maker = MadeBy(entry.itemId);
    static constexpr const char* kWordings[] = {
        "{0}本家不产，跨年时照价采买{1}份（{2}文）补足，故年年账上仍见0/{1}{3}",
        "{0}仍是外头买来的：跨年时采买{1}份，花{2}文，所以账上总是0/{1}{3}",
        "{0}家里还出不了，年年跨年照价买{1}份（{2}文）凑足，账上便一直是0/{1}{3}",
    };
    static constexpr const char* kMakers[] = {"；{}，便可自产", "；若{}，就不必再买", "；{}，方能自给"};
    const std::size_t line = bought.size();
    std::string ways = maker.empty() ? "" : fmt::format(fmt::runtime(ThisYears(kMakers, line)), maker);
    // A workshop that stands and made none this year wants its raw good, or its building finished, not another of it.
    if (const BuildProcess* workshop = OwnedWorkshopOf(entry.itemId); workshop != nullptr) {
      const std::string lacks = workshop->IsConstructionComplete()
                                    ? MoreOf(ledger, entry.itemId, entry.need)
                                    : fmt::format("{}尚未建成", WorkshopName(entry.itemId));
      ways = lacks.empty() ? "" : "；" + lacks;
    } else if (OnlyUnfinishedFieldOf(entry.itemId)) {
      // A field laid out this year was advised again the same year.
      ways = fmt::format("；{}尚未建成", RawBuildingName(entry.itemId));
    }
    bought.push_back(fmt::format(fmt::runtime(ThisYears(kWordings, line)), name, entry.need, copper, ways));
  }
  if (bought.empty()) return {};
  return fmt::format("{}。", fmt::join(bought, "。"));
}

std::string YearLedgerSteward::WaitingSaleNote() {
  const int waiting = BuildManager::Instance().UncollectedSaleCopperCount();
  if (waiting < 1) return {};
  static constexpr const char* kWordings[] = {
      "上年余粮售得{}{}，还在本家宅第上待点收；不点，跨年时也自会收进府库。",
      "去年卖粮的{}{}还搁在本家宅第上没点收；不去点也无妨，跨年时自会入库。",
      "本家宅第上还有上年余粮售得的{}{}等着点收，跨年时也会自行收进府库。",
  };
  return fmt::format(fmt::runtime(ThisYears(kWordings)), waiting, CopperTag());
}

std::string YearLedgerSteward::OfferingNote(const YearLedgerSnapshot& ledger) {
  const ItemCounts offering = FamilyEnshrineProtocol::CollectYearlyOfferHouseholdDemand();
  const auto offered = [&offering](const YearLedgerSnapshot::HouseholdEntry& entry) {
    return entry.have < entry.need && offering.contains(entry.itemId);
  };
  if (std::ranges::none_of(ledger.householdEntries, offered)) return {};
  const cfg::FamilyEnshrineGod* god =
      Table<cfg::TbFamilyEnshrineGod>().GetOrDefault(FamilyEnshrineProtocol::GetWorshipGodId());
  if (god == nullptr) return {};
  std::vector<std::string> goods;
  for (const auto& [itemId, count] : offering) goods.push_back(fmt::format("{}{}份", ItemName(itemId), count));
  const int left = FamilyEnshrineProtocol::kFullProgress - FamilyEnshrineProtocol::GetProgress();
  const int step = std::max(GlobalDefines::供奉_每年进度, 1);
  return fmt::format("供奉{}每年从家用里取{}，已算在所需之内；照常再供{}年，进度满了便不再取。", god->Name,
                     fmt::join(goods, "、"), (left + step - 1) / step);
}

namespace {

// A few goods with their counts, the rest as "等".
constexpr std::size_t kNamedParts = 3;
std::string GoodsOf(const ItemCounts& goods) {
  std::vector<std::string> named;
  std::size_t more = 0;
  for (const auto& [itemId, count] : goods) {
    if (count < 1) continue;
    if (named.size() == kNamedParts) {
      ++more;
      continue;
    }
    named.push_back(fmt::format("{}{}份", ItemName(itemId), count));
  }
  if (named.empty()) return {};
  return fmt::format("{}{}", fmt::join(named, "、"), more > 0 ? "等" : "");
}

}  // namespace

namespace {

// Who the outer branches are, since a new game's first ledger names them before the player has met the word: a new
// player read that a house of the clan ate its salted fish and had no idea whose. One branch is named by its first
// person, more by their count.
std::string OuterBranchesTold(const Family& family, const std::vector<int>& factionIds) {
  if (factionIds.size() != 1) return fmt::format("{}房外家的", factionIds.size());
  const RoleList members = FamilyFactionMemberHelper::GetAliveMembers(factionIds.front(), &family);
  RoleList key = FamilyFactionMemberHelper::GetKeyRoles(factionIds.front(), &family);
  const RoleBasic* first = !key.empty() ? key.front() : !members.empty() ? members.front() : nullptr;
  if (first == nullptr) return "外家的";
  const std::string who =
      members.size() > 1 ? fmt::format("{}等{}人", first->fullName(), members.size()) : first->fullName();
  return fmt::format("外家{}一房的", who);
}

}  // namespace

std::string YearLedgerSteward::HouseholdPartsNote() {
  const Family* family = PlayerFamily();
  if (family == nullptr) return {};
  ItemCounts outer;
  std::vector<int> outerIds;
  for (const int factionId : FamilyFactionHelper::CollectEntryFactionIds(family)) {
    if (!FamilyFactionHelper::IsOuterFaction(factionId, family)) continue;
    bool eats = false;
    for (const auto& [itemId, count] : FamilyFactionHouseholdHelper::GetFactionHouseholdDemand(factionId, family)) {
      outer[itemId] += count;
      eats = eats || count > 0;
    }
    if (eats) outerIds.push_back(factionId);
  }
  const std::string outerTold = OuterBranchesTold(*family, outerIds);
  const std::pair<std::string, ItemCounts> parts[] = {
      {outerTold, outer},
      {"节令的", CalendarHouseholdManager::Instance().GetExtraDemandMap(false)},
      {"重点培养的",
       FocusTrainHelper::CollectAllFocusTrainHouseholdDemand(ButlerManager::Instance().focusTrainEntries())},
      {"供奉的", FamilyEnshrineProtocol::CollectYearlyOfferHouseholdDemand()},
  };
  std::vector<std::string> told;
  for (const auto& [whose, goods] : parts) {
    if (std::string named = GoodsOf(goods); !named.empty()) told.push_back(whose + named);
  }
  if (told.empty()) return {};
  return fmt::format("府中家用是全族合计（「家族势力」只列本家）：另有{}。", fmt::join(told, "，"));
}

std::string YearLedgerSteward::EatenYieldNote(const YearLedgerSnapshot& ledger) {
  std::int64_t eaten = 0;
  for (const YearLedgerSnapshot::HouseholdEntry& entry : ledger.householdEntries) {
    eaten += std::int64_t{YearLedgerSnapshot::GetSellPriceCopper(entry.itemId)} *
             std::clamp(entry.have, 0, std::max(entry.need, 0));
  }
  const std::int64_t sales = ledger.expectedSaleCopper;
  if (eaten < 1 || eaten < sales || std::int64_t{ledger.householdBuyCopper} * 3 >= std::max<std::int64_t>(sales, 1) ||
      ledger.netAfterTaxAndBuyCopper() < 0) {
    return {};
  }
  const std::string dearest = DearestShortfall(ledger);
  return fmt::format(
      "府中家用今年吃去自家出产的{}%，余下的才拿去卖：族中添丁、口味日精，家用年年见涨，卖得便一年少似一年。{}",
      eaten * 100 / (eaten + sales), dearest.empty() ? "要多卖，须多建产业，或升级原料建筑与作坊。" : dearest + "。");
}

namespace {

// A purse counts as idle from this many years of the year's end, and from this much copper whatever that end.
constexpr std::int64_t kIdleYearsOfOutgo = 5;
constexpr std::int64_t kIdlePurse = 20000;

// How many of a kind can still be bought for copper, and the cheapest of them.
struct StillForSale {
  int count = 0;
  int cheapest = 0;
  void Add(int copper) {
    if (copper < 1) return;
    ++count;
    if (cheapest == 0 || copper < cheapest) cheapest = copper;
  }
};

StillForSale EstateLevels(const Family& family) {
  StillForSale levels;
  const auto add = [&levels](const BuildBasic* build) {
    if (build == nullptr || !build->IsConstructionComplete() || BuildUtils::IsPlayMaxLevel(build)) return;
    levels.Add(BuildUtils::GetNextLevelCopperCost(build, build->level()));
  };
  for (const BuildResource* build : family.GetResourceBuildList()) add(build);
  for (const BuildProcess* build : family.GetProcessBuildList()) add(build);
  return levels;
}

StillForSale TeachingStars(const Family& family) {
  StillForSale stars;
  for (const BuildSchool* school : family.GetSchoolBuildList()) {
    for (int seat = 0; seat < school->teacherSlot(); ++seat) {
      const RoleBasic* teacher = RoleManager::Instance().GetAliveRole(school->GetTeacherId(seat));
      if (teacher == nullptr) continue;
      const int star = BuildSchool::GetTeachStar(teacher);
      if (star >= BuildSchool::GetMaxTeachStar()) continue;
      const cfg::SchoolTeachStar* next = Table<cfg::TbSchoolTeachStar>().GetOrDefault(star + 1);
      if (next != nullptr && next->UpgradeCost.ItemId == GlobalDefines::item_铜币_ID)
        stars.Add(next->UpgradeCost.Count);
    }
  }
  return stars;
}

}  // namespace

std::string YearLedgerSteward::SparePurseNote(const YearLedgerSnapshot& ledger, std::int64_t copper) {
  const Family* family = PlayerFamily();
  if (family == nullptr || ledger.HasHouseholdShortage() || ledger.netAfterTaxAndBuyCopper() < 0) return {};
  const std::int64_t outgo = std::int64_t{ledger.totalTaxCopper} + ledger.homeRestCopper + ledger.servantFoodCopper +
                             ledger.servantSalaryCopper;
  if (copper < kIdlePurse || copper < outgo * kIdleYearsOfOutgo) return {};
  std::vector<std::string> uses;
  if (const StillForSale levels = EstateLevels(*family); levels.count > 0) {
    uses.push_back(fmt::format("{}处田庄作坊还能升级，最便宜的一级{}文，多产的都可卖", levels.count, levels.cheapest));
  }
  if (const StillForSale stars = TeachingStars(*family); stars.count > 0) {
    uses.push_back(fmt::format("学堂{}位先生可升星，{}文起，子弟学得更快", stars.count, stars.cheapest));
  }
  if (uses.empty()) return {};
  return fmt::format("府库存有{}{}，年末开销{}{}，绰绰有余。闲钱可用在：{}。", copper, CopperTag(), outgo, CopperTag(),
                     fmt::join(uses, "；"));
}

namespace {

// What the main house's table would add a year were its fare the other one: the goods' worth, and what the year's net
// would lose by them. Goods that the estate would otherwise sell cost only their sale less its trade tax, the rest
// their purchase; weighed all at their price, the ledger told a house that the usual table was past its means in a year
// whose net bore it.
struct FareCost {
  std::int64_t goods = 0;
  std::int64_t net = 0;
};

FareCost CostOfFare(const YearLedgerSnapshot& ledger, int mainHouse, const Family* family, int fare) {
  using Household = FamilyFactionHouseholdHelper;
  const RoleList members = FamilyFactionMemberHelper::GetAliveMembers(mainHouse, family);
  const auto now = Household::GetFactionHouseholdDemand(mainHouse, family, members);
  const auto then = Household::GetFactionHouseholdDemand(mainHouse, family, members, fare);
  const AnnualTaxPreview& tax = ledger.taxPreview;
  const double kept =
      tax.IndustryRevenue > 0 ? 1.0 - std::clamp(double(tax.KeLiTax) / double(tax.IndustryRevenue), 0.0, 1.0) : 1.0;
  FareCost cost;
  for (const auto& [itemId, count] : then) {
    const auto was = now.find(itemId);
    const int more = std::max(count - (was != now.end() ? was->second : 0), 0);
    if (more == 0) continue;
    int sold = 0;
    for (const YearLedgerSnapshot::SaleEntry& sale : ledger.saleEntries) {
      if (sale.itemId == itemId) sold += std::max(sale.amount, 0);
    }
    const int fromSale = std::min(more, sold);
    cost.goods += std::int64_t{YearLedgerSnapshot::GetBuyPriceCopper(itemId)} * more;
    cost.net += std::llround(double(YearLedgerSnapshot::GetSellPriceCopper(itemId)) * fromSale * kept) +
                std::int64_t{YearLedgerSnapshot::GetBuyPriceCopper(itemId)} * (more - fromSale);
  }
  return cost;
}

// "about N less at the year's end" where the goods would mostly have been sold, saying why it is less than their worth.
std::string NetLossTold(const FareCost& cost) {
  return cost.net < cost.goods ? fmt::format("，按本可卖得之数扣去课利，年终约少进{}{}", cost.net, CopperTag())
                               : std::string();
}

// A purse that carries the usual fare's shortfall this many years leaves time to grow the estate toward it; past the
// longer span the years are not counted out.
constexpr std::int64_t kYearsThePurseCarriesTheFare = 5;
constexpr std::int64_t kYearsTold = 20;

}  // namespace

std::string YearLedgerSteward::LeanFareNote(const YearLedgerSnapshot& ledger, std::int64_t copper) {
  using Household = FamilyFactionHouseholdHelper;
  const Family* family = PlayerFamily();
  const int mainHouse = family != nullptr ? FamilyFactionHelper::GetOfficialFactionId(family) : 0;
  if (mainHouse == 0) return {};
  const int tier = Household::GetUpkeepTier(mainHouse, family);
  const int standing = Household::GetMainHouseInfluenceDelta(family);
  const cfg::FactionUpkeepTier* fare = Household::GetUpkeepTierCfg(tier);
  const cfg::FactionUpkeepTier* usual = Household::GetUpkeepTierCfg(Household::kDefaultUpkeepTier);
  const int favour = Household::GetUpkeepFavorDelta(mainHouse, family);
  // A young house's lean fare costs no standing, only its members' favour, and the opening guide leaves it there.
  if (tier >= Household::kDefaultUpkeepTier || (standing >= 0 && favour >= 0) || fare == nullptr || usual == nullptr) {
    return {};
  }
  const FareCost more = CostOfFare(ledger, mainHouse, family, Household::kDefaultUpkeepTier);
  const std::string cost = standing >= 0 ? fmt::format("族人好感各{}", favour)
                           : favour < 0  ? fmt::format("族人好感各{}、每年威望{}", favour, standing)
                                         : fmt::format("每年威望{}", standing);
  const std::int64_t net = ledger.netAfterTaxAndBuyCopper();
  const std::string year =
      net >= 0 ? fmt::format("今年盈余{}{}", net, CopperTag()) : fmt::format("今年亏损{}{}", -net, CopperTag());
  std::string bears;
  if (net >= more.net) {
    bears = fmt::format("{}担得起，可在「家族势力」改回", year);
  } else {
    // The year's net alone told a new house with years of the difference in hand that it could not afford the usual
    // fare: the purse carries what the net lacks while the estate grows.
    const std::int64_t shortBy = more.net - net;
    const std::int64_t years = std::max<std::int64_t>(copper, 0) / shortBy;
    const std::string lasts =
        years >= kYearsTold ? fmt::format("够撑{}年以上", kYearsTold) : fmt::format("够撑约{}年", years);
    if (years >= kYearsThePurseCarriesTheFare) {
      bears = fmt::format("{}，改回后每年约短{}{}，府库现有{}{}{}：可在「家族势力」改回，趁这几年多建、升级产业", year,
                          shortBy, CopperTag(), copper, CopperTag(), lasts);
    } else if (years > 0) {
      bears = fmt::format("{}担不起，府库现有{}{}只{}：先多建、升级产业，家用多些自足再改回", year, copper, CopperTag(),
                          lasts);
    } else {
      bears = fmt::format("{}担不起：先多建、升级产业，家用多些自足再改回", year);
    }
  }
  return fmt::format("本家如今供养「{}」，{}。改回「{}」，本家家用每年约多{}{}的物产{}，{}。", fare->Name, cost,
                     usual->Name, more.goods, CopperTag(), NetLossTold(more), bears);
}

std::string YearLedgerSteward::RichFareNote(const YearLedgerSnapshot& ledger) {
  using Household = FamilyFactionHouseholdHelper;
  const Family* family = PlayerFamily();
  const int mainHouse = family != nullptr ? FamilyFactionHelper::GetOfficialFactionId(family) : 0;
  if (mainHouse == 0 || ledger.HasHouseholdShortage() || ledger.netAfterTaxAndBuyCopper() <= 0) return {};
  const int tier = Household::GetUpkeepTier(mainHouse, family);
  const int favour = Household::GetUpkeepFavorDelta(mainHouse, family);
  const cfg::FactionUpkeepTier* fare = Household::GetUpkeepTierCfg(tier);
  const cfg::FactionUpkeepTier* richer = Table<cfg::TbFactionUpkeepTier>().GetDataBytier(tier + 1);
  // Only the fare that the members mislike, and only while the house sells more than it eats.
  if (tier != Household::kDefaultUpkeepTier || favour >= 0 || fare == nullptr || richer == nullptr) return {};
  const auto& favours = Table<cfg::TbFactionUpkeepFavor>();
  const cfg::FactionUpkeepFavor* won = favours.GetDataByupkeep_tier_family_level_id(richer->Tier, family->level());
  if (won == nullptr) won = favours.GetDataByupkeep_tier_family_level_id(richer->Tier, 1);
  if (won == nullptr || won->FavorDelta <= 0) return {};
  const FareCost more = CostOfFare(ledger, mainHouse, family, richer->Tier);
  if (more.goods < 1) return {};
  // A house at its standing's cap gains none of it.
  const bool gainsStanding = won->InfluenceDelta > 0 && family->influence() < family->GetInfluenceCap();
  const std::string wins = gainsStanding
                               ? fmt::format("族人好感各{:+}、每年威望{:+}", won->FavorDelta, won->InfluenceDelta)
                               : fmt::format("族人好感各{:+}", won->FavorDelta);
  const std::int64_t sale = ledger.expectedSaleCopper;
  const std::string pays = sale >= more.goods ? fmt::format("今年卖余{}{}，自家出产便供得起", sale, CopperTag())
                                              : fmt::format("今年卖余{}{}，不足的须采买", sale, CopperTag());
  // What the members' favour does once it runs low, so that the yearly loss reads as more than a number.
  return fmt::format(
      "本家供养「{}」，族人好感各{}（好感跌破零便心生不满，跌破-50便离心）。"
      "改「{}」，本家家用每年约多{}{}的物产{}，{}；{}。",
      fare->Name, favour, richer->Name, more.goods, CopperTag(), NetLossTold(more), wins, pays);
}

}  // namespace qelmara
