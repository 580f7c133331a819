#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "config/enums/family_behavior.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_family_influence.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/shrine/nian_calamity_result.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/court/keju/keju_court_feature_helper.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/settlement/player_annual_settlement_pass.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "gameplay/rival_clans/family_chronicle_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

using BriefType = cfg::JoyfulBriefType;

bool Exists(RoleId roleId) { return RoleManager::Instance().GetRole(roleId) != nullptr; }

// Without a player's family nobody belongs to it, not even those of no family.
bool IsOfPlayerFamily(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  const FamilyId mine = FamilyManager::Instance().myFamilyId();
  return role != nullptr && mine != 0 && role->familyId() == mine;
}

std::string FormatAutoTradeBriefExtra(const std::string& areaName, int lostCount) {
  return fmt::format("{}|{}", areaName, lostCount);
}

std::string BuildingNameAt(Cell cell) {
  const BuildManager& builds = BuildManager::Instance();
  const BuildBasic* build = builds.GetSurfaceBuild(cell);
  if (build == nullptr) build = builds.GetBridgeBuild(cell);
  if (build == nullptr) return {};

  const BuildIndustryNode* node = builds.GetIndustryNodeBuild(build->unitId());
  if (node != nullptr && !node->fullName().empty()) return node->fullName();
  const cfg::BuildMain* row = ConfigUtils::GetBuildMainCfg(build->buildId());
  return row != nullptr ? row->Name : "";
}

std::string DirectionFromHome(Cell cell) {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return {};
  // In the order of HexDirection.
  constexpr msg::ChronicleDirection kCompass[] = {
      msg::ChronicleDirection::NorthEast, msg::ChronicleDirection::East, msg::ChronicleDirection::SouthEast,
      msg::ChronicleDirection::SouthWest, msg::ChronicleDirection::West, msg::ChronicleDirection::NorthWest,
  };
  const HexDirection direction = HexMetrics::GetApproxDirection(family->centerPos(), cell);
  return FamilyChronicleUtils::GetDirectionLabel(kCompass[static_cast<int>(direction)]);
}

}  // namespace

void JoyfulNewsManager::TryAddAntidoteBrief(RoleId roleId) { TryAddBrief(BriefType::自动解毒, {.roleId = roleId}); }

void JoyfulNewsManager::TryAddPoisonedBrief(RoleId victimId) {
  if (!IsOfPlayerFamily(victimId)) return;
  // The merchant comes only now and then and few shelves hold the cure, so the line names one that does, or says
  // that none does. A shelf is paid from with grace: one whose clan owes us too little is named as out of reach.
  const int item = GlobalDefines::item_解毒丹_ID;
  const FamilyId reachable = FamilyTreasuryProtocol::FindClanHolding(item, FamilyTreasuryProtocol::GetGraceCost(item));
  const FamilyId holder =
      reachable != 0 ? reachable : FamilyTreasuryProtocol::FindClanHolding(item, std::numeric_limits<int>::min());
  const int variant = reachable != 0 ? 1 : holder != 0 ? 3 : 2;
  TryAddBrief(BriefType::本族中毒, {.roleId = victimId, .variant = variant, .familyId = holder}, Dedupe::SameTypeRole);
}

// Rest goes on costing after the wound heals, until the member is called home: the line says so for one at rest.
void JoyfulNewsManager::TryAddInjuryRecoveryBrief(RoleId roleId, int traitId) {
  if (!IsOfPlayerFamily(roleId)) return;
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  const int variant = role != nullptr && role->isHomeRest() ? 1 : 0;
  TryAddBrief(BriefType::重伤痊愈, {.roleId = roleId, .variant = variant, .traitId = traitId});
}

void JoyfulNewsManager::TryAddStarvationBrief(RoleId roleId) {
  if (Exists(roleId)) TryAddBrief(BriefType::府库饿死, {.roleId = roleId});
}

void JoyfulNewsManager::TryAddLeaderDeathBrief(const RoleBasic& leader, const std::string& cause) {
  if (IsOfPlayerFamily(leader.id())) {
    TryAddBrief(BriefType::族长辞世,
                {.roleId = leader.id(), .extraName = fmt::format("{}岁，{}", leader.yearAge(), cause)},
                Dedupe::SameTypeRole);
  }
}

void JoyfulNewsManager::TryAddStewardDeathBrief(const RoleBasic& steward, const std::string& cause) {
  if (IsOfPlayerFamily(steward.id())) {
    TryAddBrief(BriefType::管家辞世,
                {.roleId = steward.id(), .extraName = fmt::format("{}岁，{}", steward.yearAge(), cause)},
                Dedupe::SameTypeRole);
  }
}

void JoyfulNewsManager::TryAddHouseholdTasteUpgradeBrief(RoleId roleId, int newTraitId,
                                                         const std::string& oldTraitName) {
  if (newTraitId <= 0 || !Exists(roleId)) return;
  TryAddBrief(BriefType::家用口味升级, {.roleId = roleId, .traitId = newTraitId, .extraName = oldTraitName});
}

void JoyfulNewsManager::TryAddOuterSilentMarryBrief(RoleId roleId, int variant) {
  if (Exists(roleId))
    TryAddBrief(BriefType::外家静默成婚, {.roleId = roleId, .variant = variant}, Dedupe::SameTypeRole);
}

void JoyfulNewsManager::TryAddNianBeastBrief(const NianCalamityResult& result) {
  AddBriefOnce(BriefType::年兽浩劫,
               fmt::format("{0}|{1}|{2}", result.TotalDead, result.MainHouseDead, result.OuterServantDead));
}

void JoyfulNewsManager::TryAddNpcHostileBrief(const Family* actor, cfg::FamilyBehavior behavior, bool success,
                                              Cell pos) {
  if (actor == nullptr) return;
  BriefSubject subject{.variant = success ? JoyfulBriefUtils::TheftSucceeded : JoyfulBriefUtils::TheftFailed,
                       .familyId = actor->familyId()};
  if (behavior == cfg::FamilyBehavior::掏空私库) return TryAddBrief(BriefType::邻族掏空私库, subject);
  if (behavior != cfg::FamilyBehavior::移花接木) return;

  if (const std::string building = BuildingNameAt(pos); success && !building.empty()) {
    subject.variant = JoyfulBriefUtils::TheftTookBuilding;
    subject.extraName = DirectionFromHome(pos) + "|" + building;
  }
  TryAddBrief(BriefType::邻族移花接木, subject);
}

void JoyfulNewsManager::TryAddSchemeExpiredBrief(FamilyId targetFamilyId, const std::string& schemeName) {
  if (targetFamilyId != 0) TryAddBrief(BriefType::谋划过期, {.familyId = targetFamilyId, .extraName = schemeName});
}

void JoyfulNewsManager::TryAddSchemeKeyRoleDeadBrief(RoleId deadRoleId, FamilyId targetFamilyId) {
  if (Exists(deadRoleId)) TryAddBrief(BriefType::谋划关键人殁, {.roleId = deadRoleId, .familyId = targetFamilyId});
}

void JoyfulNewsManager::TryAddSchemeWarAbortBrief(FamilyId targetFamilyId, const std::string& schemeName) {
  if (targetFamilyId != 0) TryAddBrief(BriefType::谋划因战失败, {.familyId = targetFamilyId, .extraName = schemeName});
}

void JoyfulNewsManager::TryAddCopperDeficitBrief() { TryAddBrief(BriefType::府库亏空, {}); }

// The purse moves at the turn in several steps that no screen shows together: the purchase and the estate's waiting
// sale are taken and gathered as the year ends, then the dues; a player who saw only the two purses took the ledger
// for wrong. So the news gives each step, the purse before and after, and when this year's sale comes in.
void JoyfulNewsManager::TryAddYearEndSettlementBrief(const PlayerAnnualSettlementResult& result) {
  const std::pair<int, const char*> outgoes[] = {{result.tax.Total(), "赋税"},
                                                 {result.servantSalaryCopper, "仆家年俸"},
                                                 {result.servantFoodCopper, "仆家伙食"},
                                                 {result.homeRestCopper, "家居静养"},
                                                 {result.householdBuyCopper, "采买家用"}};
  std::string items;
  std::int64_t paid = 0;
  int kinds = 0;
  for (const auto& [copper, what] : outgoes) {
    if (copper <= 0) continue;
    items += fmt::format("{}{}{}文", items.empty() ? "" : "、", what, copper);
    paid += copper;
    ++kinds;
  }
  if (paid <= 0 && result.tributeCopper <= 0 && result.saleCollectedCopper <= 0) return;
  std::vector<std::string> parts;
  if (paid > 0) parts.push_back("府库付出" + items + (kinds > 1 ? fmt::format("，共{}文", paid) : ""));
  if (result.tributeCopper > 0) parts.push_back(fmt::format("附庸进贡{}文", result.tributeCopper));
  if (result.saleCollectedCopper > 0)
    parts.push_back(fmt::format("收进第{}年余粮售卖所得{}文", result.turn - 1, result.saleCollectedCopper));
  std::string text = fmt::format("{}", fmt::join(parts, "；"));
  // Only what the turn itself moved lies outside the dues: without it the purse's fall is the sum above, unless it fell
  // below nothing, which the red purse alone showed.
  const bool owing = result.copperEnd < 0;
  if (result.householdBuyCopper > 0 || result.saleCollectedCopper > 0 || owing) {
    const std::int64_t before =
        std::int64_t{result.copperStart} + result.householdBuyCopper - result.saleCollectedCopper;
    text += fmt::format("；府库由{}文变为{}文", before, result.copperEnd);
  }
  if (result.saleWaitingCopper > 0) {
    text += fmt::format("。第{}年余粮售得{}文，待在本家宅第上点收", result.turn, result.saleWaitingCopper);
    if (owing && std::int64_t{result.copperEnd} + result.saleWaitingCopper >= 0) text += "，点收之后亏空便可补上";
  }
  AddBriefOnce(BriefType::年终结算, text);
}

// A band that finds the servants' quarters full cannot be settled as the line says until the standing rises: the row
// of this variant says so, with the households against the cap.
void JoyfulNewsManager::TryAddRefugeeTeamBrief() {
  if (!FamilyFactionServantCostHelper::IsServantHouseholdAtCap()) return AddBriefOnce(BriefType::流民前来);
  constexpr int kQuartersFull = 1;
  TryAddBrief(BriefType::流民前来,
              {.variant = kQuartersFull,
               .extraName = fmt::format("{}/{}", FamilyFactionServantCostHelper::GetServantHouseholdCount(),
                                        FamilyFactionServantCostHelper::GetMaxServantHouseholdCount())},
              Dedupe::SameTypeRole);
}

// The letter's variants: the wages stayed, rose or fell.
void JoyfulNewsManager::TryAddButlerDutyAssignBrief(const ButlerDutyAssignChanges& changes) {
  std::string told = changes.caravanLoss;
  if (!changes.troopLoss.empty()) told += fmt::format("{}{}", told.empty() ? "" : "；", changes.troopLoss);
  if (!changes.named.empty()) told += fmt::format("{}{}", told.empty() ? "" : "；", fmt::join(changes.named, "；"));
  // The unnamed are counted apart: "共4人" after three names read as a miscount.
  const int unnamed = changes.movedCount - static_cast<int>(changes.named.size());
  if (unnamed > 0) {
    told += changes.named.empty() ? fmt::format("{}共{}人换了差事", told.empty() ? "" : "，", changes.movedCount)
                                  : fmt::format("；另有{}人亦换了差事", unnamed);
  }
  const int variant = changes.wagesAfter > changes.wagesBefore ? 1 : changes.wagesAfter < changes.wagesBefore ? 2 : 0;
  if (variant != 0) {
    // Counted over those in a seat now, paid at the year's end: the end just past paid one who has since died or
    // left, and a player could not tell which figure was the wage bill.
    told += fmt::format("{}在岗仆人年俸合计由{}文{}至{}文，年终照此支付", told.empty() ? "" : "；", changes.wagesBefore,
                        variant == 1 ? "增" : "减", changes.wagesAfter);
  }
  if (told.empty()) told = "各处岗位重新排过";
  TryAddBrief(BriefType::府务按才任用, {.variant = variant, .extraName = told}, Dedupe::SameTypeRole);
}

void JoyfulNewsManager::TryAddAutoTradeOverloadBrief(const std::string& areaName, int lostCount) {
  if (lostCount > 0)
    TryAddBrief(BriefType::商运超载损货, {.extraName = FormatAutoTradeBriefExtra(areaName, lostCount)});
}

void JoyfulNewsManager::TryAddAutoTradeHazardBrief(const std::string& areaName, int lostCount) {
  if (lostCount > 0)
    TryAddBrief(BriefType::商运途中遇险, {.extraName = FormatAutoTradeBriefExtra(areaName, lostCount)});
}

void JoyfulNewsManager::TryAddAutoTradeFailBrief(const std::string& areaName) {
  TryAddBrief(BriefType::商运全损失败, {.extraName = areaName});
}

void JoyfulNewsManager::TryAddAutoTradeArrivedBrief(const std::string& areaName) {
  TryAddBrief(BriefType::商运抵达, {.extraName = areaName});
}

void JoyfulNewsManager::TryAddCivilExamBrief() {
  if (KejuCourtFeatureHelper::IsUnlocked() && KejuManager::Instance().ShouldShowCivilExamButton())
    AddBriefOnce(BriefType::文举已启);
}

void JoyfulNewsManager::TryAddMilitaryExamBrief() {
  if (KejuCourtFeatureHelper::IsUnlocked() && KejuManager::Instance().ShouldShowMilitaryExamButton())
    AddBriefOnce(BriefType::武举已启);
}

void JoyfulNewsManager::TryAddCourtInfluenceBrief(int influence) {
  if (influence > 0) AddBriefOnce(BriefType::在朝岁进, std::to_string(influence));
}

void JoyfulNewsManager::TryAddInfluenceTierBrief(const cfg::FamilyInfluence& from, const cfg::FamilyInfluence& to,
                                                 int influence, int plotLimitBefore, int plotLimitAfter) {
  if (from.Id == to.Id) return;
  const bool fell = to.Influence < from.Influence;
  // A crossing that undoes one told this year leaves the tier where it was: a house at the top fell at the year's end
  // and rose again with its officials' standing, and the news told both, the fare that took it between them.
  const std::string undone = fmt::format("「{}」{}「{}」", to.Name, fell ? "升为" : "降为", from.Name);
  google::protobuf::RepeatedPtrField<msg::JoyfulBriefEntry>& entries = *briefNews_.mutable_entry_list();
  const auto isUndone = [&](const msg::JoyfulBriefEntry& entry) {
    return entry.turn_index() == CurrentTurn() && entry.type() == static_cast<int>(BriefType::门第升降) &&
           entry.extra_name().starts_with(undone);
  };
  if (const auto found = std::ranges::find_if(entries, isUndone); found != entries.end()) {
    entries.erase(found);
    if (!fell) {
      const auto fare = std::ranges::find_if(entries, [this](const msg::JoyfulBriefEntry& entry) {
        return entry.turn_index() == CurrentTurn() && entry.type() == static_cast<int>(BriefType::供养降门第);
      });
      if (fare != entries.end()) entries.erase(fare);
    }
    NotifyBriefRedDotChanged();
    return;
  }
  std::string told = fmt::format("「{}」{}「{}」：威望{}至{}", from.Name, fell ? "降为" : "升为", to.Name,
                                 fell ? "跌" : "增", influence);
  if (plotLimitAfter != plotLimitBefore) {
    told += fmt::format("，可占土地上限由{}{}{}", plotLimitBefore, fell ? "减为" : "增至", plotLimitAfter);
  }
  if (fell) told += fmt::format("；威望回到{}，便复为「{}」", from.Influence, from.Name);
  TryAddBrief(BriefType::门第升降, {.variant = fell ? 1 : 0, .extraName = told});
}

void JoyfulNewsManager::TryAddUpkeepTierFallBrief(const std::string& fare) {
  // Only beside the fall it explains: one that took back a rise of the same year is not told.
  const bool fallTold = std::ranges::any_of(briefEntryList(), [](const msg::JoyfulBriefEntry& entry) {
    return entry.turn_index() == CurrentTurn() && entry.type() == static_cast<int>(BriefType::门第升降) &&
           entry.variant() == 1;
  });
  if (fallTold && !fare.empty()) TryAddBrief(BriefType::供养降门第, {.extraName = fare});
}

void JoyfulNewsManager::TryAddTroopDismissalBrief(int dismissed, int cap, int baseCap) {
  if (dismissed <= 0) return;
  TryAddBrief(BriefType::部曲遣散, {.extraName = fmt::format("{}人，余{}人，合今年上限（基础{}人，募兵添{}人）",
                                                             dismissed, cap, baseCap, std::max(0, cap - baseCap))});
}

void JoyfulNewsManager::NotifyPrimaryMarriageForServantBrief(const RoleBasic* roleA, const RoleBasic* roleB,
                                                             FamilyId familyIdABefore, FamilyId familyIdBBefore,
                                                             bool aWasPlayerServant, bool bWasPlayerServant) {
  const FamilyId mine = FamilyManager::Instance().myFamilyId();
  if (roleA == nullptr || roleB == nullptr || mine == 0) return;

  const auto countIfLeft = [&](const RoleBasic& role, FamilyId before, bool wasServant) {
    if (before == mine && wasServant && role.familyId() != mine) IncrementCountBrief(BriefType::仆家婚事离族);
  };
  const auto countIfJoined = [&](const RoleBasic& role, FamilyId before) {
    if (before == mine || role.familyId() != mine) return;
    if (FamilyFactionHelper::IsServantHouseMember(&role)) IncrementCountBrief(BriefType::仆家婚事入族);
  };
  countIfLeft(*roleA, familyIdABefore, aWasPlayerServant);
  countIfLeft(*roleB, familyIdBBefore, bWasPlayerServant);
  countIfJoined(*roleA, familyIdABefore);
  countIfJoined(*roleB, familyIdBBefore);
}

void JoyfulNewsManager::TryAddServantDeathBrief(const RoleBasic* role) {
  if (role == nullptr || !IsOfPlayerFamily(role->id())) return;
  // The line keeps the ids of the dead, so that it can name them and say how each died.
  if (FamilyFactionHelper::IsServantHouseMember(role))
    IncrementCountBrief(BriefType::仆家丧事, std::to_string(role->id()));
}

void JoyfulNewsManager::TryAddServantFactionLeaveBrief(int factionId, const std::string& branchName) {
  if (factionId == 0) return;
  TryAddBrief(BriefType::仆家散伙, {.familyId = factionId, .extraName = branchName.empty() ? "仆家" : branchName},
              Dedupe::SameTypeFamily);
}

}  // namespace qelmara
