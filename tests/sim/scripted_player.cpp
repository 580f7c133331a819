#include "sim/scripted_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "base/ordered.h"
#include "base/routines/frame_clock.h"
#include "base/signal.h"
#include "config/tables/tb_achievenment_build.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_building_process_main.h"
#include "config/tables/tb_building_process_single.h"
#include "config/tables/tb_building_resource_main.h"
#include "config/tables/tb_building_resource_single.h"
#include "config/tables/tb_butler_petition.h"
#include "config/tables/tb_faction_upkeep_favor.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_office.h"
#include "config/tables/tb_family_office_bonus.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_land_tile.h"
#include "config/tables/tb_marry_tier.h"
#include "config/tables/tb_matchmaker_main.h"
#include "config/tables/tb_refugee_household.h"
#include "config/tables/tb_role_interaction.h"
#include "config/tables/tb_school_teach_star.h"
#include "config/tables/tb_science_tree.h"
#include "config/tables/tb_social_train_event.h"
#include "config/tables/tb_tb_industry_order.h"
#include "config/tables/tb_trade_area.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/shrine/family_enshrine_feature_helper.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/branches/shrine/nian_calamity_result.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/config_utils.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/buildings/orders/industry_order_protocol.h"
#include "gameplay/buildings/production/family_production_collector.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/buildings/upgrades/process_protocol.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/focus_train_helper.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/court/keju/keju_protocol.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_modify_preview_collector.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/families/settlement/negative_copper_cross_year_gate.h"
#include "gameplay/families/settlement/player_annual_settlement_pass.h"
#include "gameplay/families/succession/heir_rules.h"
#include "gameplay/interactions/care/medical_interaction_handler.h"
#include "gameplay/interactions/care/teach_interaction_handler.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_counts.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/lineage/ceremonies/joyful_news_one_click_protocol.h"
#include "gameplay/lineage/yearly/birth/role_conception_component.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "gameplay/map/map_manager.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_component.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_protocol.h"
#include "gameplay/markets/trade/auto_trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/markets/trade/trade_protocol.h"
#include "gameplay/markets/trade/trade_session.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/marriage/matchmaking/match_marry_context.h"
#include "gameplay/marriage/matchmaking/matchmaking_roads.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/progress/achievement_build_helper.h"
#include "gameplay/progress/guide_red_dot_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_envoy_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "gameplay/rival_clans/family_vassal_helper.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/duties/duty_lock_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/court/affair_module.h"
#include "messages/family.h"
#include "sim/heir_choice.h"
#include "sim/sim_presenter.h"

namespace qelmara {
namespace {

// What the player keeps back for a bad year before spending on the estate, more for a larger clan.
constexpr std::int64_t kReserve = 1500;
constexpr std::int64_t kReservePerMember = 25;
// A new house starts with less than the reserve: as the guides teach, it lays out its first fields before it keeps one.
constexpr std::ptrdiff_t kRawBuildingsBeforeTheReserve = 4;
// A leader without a son takes a concubine from this age, and only one young enough to bear children soon.
constexpr int kConcubineFromAge = 22;
constexpr int kYoungestMotherAge = 26;
// What the raw buildings of one node yield is about what its workshop can work.
constexpr int kRawBuildingsPerNode = 2;
// A clan that grows needs more land under grain: about one raw building a node for so many members.
constexpr int kMembersPerRawBuilding = 10;
// The shrine's summons speaks of a world too full for its own good: the player calls the Nian only past this many
// living, about twice what a settled world holds.
constexpr int kCrowdedWorld = 4000;
// The fee is lost with a failed sitting: only those with at least this chance in a hundred sit the examination.
constexpr int kLeastExamChance = 20;

std::int64_t Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }

Family* MyFamily() { return FamilyManager::Instance().myFamily(); }

// What the year's end takes by force: the dues, the wages and the upkeep of rest, and the household's purchase, which
// is paid as the year turns. A purse spent below them falls into debt.
std::int64_t DuesIn(const YearLedgerSnapshot& ledger) {
  return std::int64_t{ledger.totalTaxCopper} + ledger.homeRestCopper + ledger.servantFoodCopper +
         ledger.servantSalaryCopper + ledger.householdBuyCopper;
}

std::int64_t Dues() { return DuesIn(YearLedgerSnapshot::BuildForPlayer(false)); }

// The dues are kept back on top of the reserve.
// While the estate grows toward what the household lacks, the cushion for each member is spent too: what the estate
// makes is not bought, and a clan that keeps it back while its table goes short never catches up with its numbers.
bool feedingTheHousehold = false;
std::int64_t Reserve() {
  const std::int64_t perMember = feedingTheHousehold ? 0 : kReservePerMember;
  const std::int64_t cushion = perMember * MyFamily()->GetAliveRoleCount();
  const std::int64_t fixed =
      std::ssize(MyFamily()->GetResourceBuildList()) < kRawBuildingsBeforeTheReserve ? 0 : kReserve;
  return fixed + cushion + Dues();
}

// A great house on a leaner table than the usual means to go back to it, and its estate is grown for the usual one:
// grown for the lean table, it covered that while the usual fare's purchase took most of the year's sales, so that the
// fare, once relaxed, was cut again the next year and the estate never caught up.
constexpr int kKeepsTheUsualTableInViewFromLevel = 6;
// The years of the usual table's loss that a purse above the year's dues must bear for a great house to keep to it.
constexpr std::int64_t kYearsThePurseCarriesTheUsualTable = 2;

bool KeepsTheUsualTableInView(const Family& family) { return family.level() >= kKeepsTheUsualTableInViewFromLevel; }

bool OnALeanerTableThanUsual(const Family& family) {
  const int mainHouse = FamilyFactionHelper::GetOfficialFactionId(&family);
  return KeepsTheUsualTableInView(family) && mainHouse != 0 &&
         FamilyFactionHouseholdHelper::GetUpkeepTier(mainHouse, &family) <
             FamilyFactionHouseholdHelper::kDefaultUpkeepTier;
}

// What `read` finds with every house that eats less than the usual set to the usual fare, each fare put back after.
template <typename Read>
auto AtTheUsualFare(Family& family, Read read) {
  constexpr int kUsual = FamilyFactionHouseholdHelper::kDefaultUpkeepTier;
  std::vector<std::pair<int, int>> lean;
  for (const int factionId : FamilyFactionHelper::CollectEntryFactionIds(&family)) {
    const int tier = FamilyFactionHouseholdHelper::GetUpkeepTier(factionId, &family);
    if (tier < kUsual) lean.emplace_back(factionId, tier);
  }
  for (const auto& [factionId, tier] : lean) FamilyFactionHouseholdHelper::TrySetUpkeepTier(factionId, kUsual, &family);
  auto found = read();
  for (const auto& [factionId, tier] : lean) FamilyFactionHouseholdHelper::TrySetUpkeepTier(factionId, tier, &family);
  return found;
}

// The year's ledger as it would read at the usual fare.
YearLedgerSnapshot LedgerAtTheUsualFare(Family& family) {
  return AtTheUsualFare(family, [] { return YearLedgerSnapshot::BuildForPlayer(true); });
}

// The estate's year as it would run at the usual fare: the raw goods that the usual table's own raw tastes leave to
// the workshops.
FamilyProduction ProductionAtTheUsualFare(Family& family) {
  return AtTheUsualFare(family, [&family] { return FamilyProductionCollector::Collect(&family); });
}

// What the purse holds above the reserve. The clan spends on what brings no copper back only once this is many times
// the price, so that a young clan keeps its copper for land and buildings.
std::int64_t Spare() { return Copper() - Reserve(); }
constexpr std::int64_t kSpareTimesThePrice = 10;
// The young's lessons are kept while the purse holds this many years of them beyond the year's dues.
constexpr std::int64_t kYearsOfLessonsKept = 5;

bool Affords(const cfg::ItemPrice& price) {
  return price.ItemId == GlobalDefines::item_铜币_ID && Spare() >= std::int64_t{price.Count} * kSpareTimesThePrice;
}

std::vector<RoleBasic*> LivingAdults(const Family& family) {
  std::vector<RoleBasic*> adults;
  for (const RoleId id : family.aliveRoleList()) {
    RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role != nullptr && role->isAdult()) adults.push_back(role);
  }
  return adults;
}

cfg::AttrType BestArt(const RoleBasic& role) {
  cfg::AttrType best = cfg::AttrType::礼;
  for (const cfg::AttrType art :
       {cfg::AttrType::乐, cfg::AttrType::射, cfg::AttrType::御, cfg::AttrType::书, cfg::AttrType::数}) {
    if (role.GetAttr(art) > role.GetAttr(best)) best = art;
  }
  return best;
}

// A clan with this many adults has hands to spare for the posts that serve no harvest.
constexpr std::size_t kAdultsToSpare = 6;

// A tap is a frame of its own.
void NextTap() { FrameClock::Step(); }

// The longevity pills in store, weakest first.
std::array<std::int64_t, 3> LifePillsInStore() {
  return {ItemManager::Instance().GetCount(GlobalDefines::item_续命散_ID),
          ItemManager::Instance().GetCount(GlobalDefines::item_延寿丹_ID),
          ItemManager::Instance().GetCount(GlobalDefines::item_不老丸_ID)};
}

// The art value from which the offices give their last bonus: a point beyond it buys nothing there.
int OfficesLastStep() {
  int lastStep = 0;
  for (const cfg::FamilyOfficeBonus& row : Table<cfg::TbFamilyOfficeBonus>().DataList()) {
    lastStep = std::max(lastStep, row.NeedMinAttr);
  }
  return lastStep;
}

// The heirs whom the clan brings up and the young of the clan's line under an age, the heirs first and then the most
// gifted in their best art: what a clan spends on its children goes first to those who will lead it and to those who
// will serve it best.
std::vector<RoleBasic*> HeirAndYoungOfTheLine(const Family& family, int underAge) {
  const std::vector<RoleBasic*> heirs = HeirChoice::ToBringUp(family);
  std::vector<RoleBasic*> young;
  for (RoleBasic* role : HeirRules::CollectGenealogyAliveMembers(family)) {
    if (role->yearAge() < underAge && std::ranges::find(heirs, role) == heirs.end()) young.push_back(role);
  }
  std::ranges::stable_sort(young, std::greater{}, [](const RoleBasic* role) { return role->GetAttr(BestArt(*role)); });
  young.insert(young.begin(), heirs.begin(), heirs.end());
  return young;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(SimPresenter& screens) : screens_(screens) { SetMarriagePresenter(this); }

ScriptedPlayer::~ScriptedPlayer() { SetMarriagePresenter(nullptr); }

std::string ScriptedPlayer::PurseKind(void (ScriptedPlayer::*step)()) {
  using P = ScriptedPlayer;
  const std::vector<std::pair<void (P::*)(), std::string>> kinds = {
      {&P::AnswerSuddenEvents, "events"},
      {&P::AnswerCures, "events"},
      {&P::Work, "work"},
      {&P::WorkTheRest, "work"},
      {&P::SellSurplus, "sales"},
      {&P::SendCaravan, "caravan"},
      {&P::BuyForOrders, "orders"},
      {&P::FulfilOrders, "orders"},
      {&P::ClaimMissions, "missions"},
      {&P::Build, "build"},
      {&P::ProvideHousehold, "build"},
      {&P::BuyLand, "land"},
      {&P::BuyLifePills, "pills"},
      {&P::RedeemLifePills, "pills"},
      {&P::Heal, "pills"},
      {&P::Marry, "marry"},
      {&P::TakeConcubineForAnHeir, "marry"},
      {&P::Educate, "school"},
      {&P::SeatStudents, "school"},
      {&P::TrainTheYoung, "school"},
      {&P::TeachTheYoung, "school"},
      {&P::SitExams, "exams"},
      {&P::Budget, "household"},
      {&P::CutShortfall, "household"},
      {&P::PayHousehold, "household"},
      {&P::Harvest, "estate_sale"},
      {&P::Research, "school"},
      {&P::PlayTasks, "tasks"},
  };
  const auto found = std::ranges::find_if(kinds, [step](const auto& kind) { return kind.first == step; });
  return found != kinds.end() ? found->second : "other";
}

void ScriptedPlayer::PlayYear() {
  if (MyFamily() == nullptr) return;
  lifePillsTaken_ = 0;
  lifePillsBought_ = 0;
  lifePillsRedeemed_ = 0;
  curesBought_ = 0;
  mastersHired_ = 0;
  pillsTakenFrom_ = {};
  pillsCameFrom_ = {};
  storiesOffered_ = 0;
  storiesRefused_.clear();
  pillYear_ = CurrentTurn();
  purse_.clear();
  // What the year's turn brought or took is the world's.
  TrackPills(PillSource::Other,
             {std::ssize(pillsInStore_[0]), std::ssize(pillsInStore_[1]), std::ssize(pillsInStore_[2])});
  if (reportSudden_) ReportPetitions();
  for (void (ScriptedPlayer::*step)() : {&ScriptedPlayer::AnswerSuddenEvents,
                                         &ScriptedPlayer::HireSteward,
                                         &ScriptedPlayer::Harvest,
                                         &ScriptedPlayer::AnswerCures,
                                         &ScriptedPlayer::Heal,
                                         &ScriptedPlayer::Budget,
                                         &ScriptedPlayer::BuyLifePills,
                                         &ScriptedPlayer::RedeemLifePills,
                                         &ScriptedPlayer::GiveLifePills,
                                         &ScriptedPlayer::Staff,
                                         &ScriptedPlayer::Guard,
                                         &ScriptedPlayer::SendEnvoys,
                                         &ScriptedPlayer::FillPosts,
                                         &ScriptedPlayer::KeepHeadHome,
                                         &ScriptedPlayer::TrainTheYoung,
                                         &ScriptedPlayer::SellSurplus,
                                         &ScriptedPlayer::SendCaravan,
                                         &ScriptedPlayer::TeachTheYoung,
                                         &ScriptedPlayer::Work,
                                         &ScriptedPlayer::Marry,
                                         &ScriptedPlayer::TakeConcubineForAnHeir,
                                         &ScriptedPlayer::Rise,
                                         &ScriptedPlayer::BuyForOrders,
                                         &ScriptedPlayer::FulfilOrders,
                                         &ScriptedPlayer::GiveLifePills,
                                         &ScriptedPlayer::WorkTheRest,
                                         &ScriptedPlayer::Build,
                                         &ScriptedPlayer::ProvideHousehold,
                                         &ScriptedPlayer::BuyLand,
                                         &ScriptedPlayer::Research,
                                         &ScriptedPlayer::Educate,
                                         &ScriptedPlayer::SeatStudents,
                                         &ScriptedPlayer::PlayTasks,
                                         &ScriptedPlayer::BuryTheDead,
                                         &ScriptedPlayer::HoldRites,
                                         &ScriptedPlayer::ClaimMissions,
                                         &ScriptedPlayer::FightWars,
                                         &ScriptedPlayer::SitExams,
                                         &ScriptedPlayer::CutShortfall,
                                         &ScriptedPlayer::PayHousehold,
                                         &ScriptedPlayer::TendShrine}) {
    if (MyFamily() == nullptr) return;
    const std::array<std::int64_t, 3> before = LifePillsInStore();
    const std::int64_t copperBefore = Copper();
    (this->*step)();
    screens_.AnswerDialogs();
    NextTap();
    purse_[PurseKind(step)] += Copper() - copperBefore;
    PillSource source = PillSource::Other;
    if (step == &ScriptedPlayer::BuyLifePills) source = PillSource::Merchant;
    if (step == &ScriptedPlayer::RedeemLifePills) source = PillSource::Treasury;
    if (step == &ScriptedPlayer::AnswerSuddenEvents || step == &ScriptedPlayer::AnswerCures) source = PillSource::Story;
    if (step == &ScriptedPlayer::FulfilOrders) source = PillSource::Order;
    TrackPills(source, before);
  }
}

void ScriptedPlayer::TrackPills(PillSource source, const std::array<std::int64_t, 3>& before) {
  const std::array<std::int64_t, 3> now = LifePillsInStore();
  for (int kind = 0; kind < 3; ++kind) {
    std::deque<PillSource>& store = pillsInStore_[kind];
    for (std::int64_t n = before[kind]; n < now[kind]; ++n) {
      store.push_back(source);
      ++pillsCameFrom_[kind][static_cast<int>(source)];
    }
    while (std::ssize(store) > now[kind]) store.pop_front();
  }
}

void ScriptedPlayer::TakeFromStore(int pillIndex) {
  std::deque<PillSource>& store = pillsInStore_[pillIndex];
  const int source = store.empty() ? static_cast<int>(PillSource::Count) : static_cast<int>(store.front());
  if (!store.empty()) store.pop_front();
  ++pillsTakenFrom_[pillIndex][source];
}

std::string ScriptedPlayer::PillLine() const {
  const auto kinds = [](const auto& bySource, int source) {
    return fmt::format("{}/{}/{}", bySource[0][source], bySource[1][source], bySource[2][source]);
  };
  std::string refused;
  for (const std::string& story : storiesRefused_) refused += (refused.empty() ? "" : ",") + story;
  return fmt::format(
      "pills year={} taken_merchant={} taken_treasury={} taken_story={} taken_order={} taken_other={} "
      "taken_untracked={} came_merchant={} came_treasury={} came_story={} came_order={} came_other={} "
      "stories_offered={} stories_refused={} copper={} spare={}",
      pillYear_, kinds(pillsTakenFrom_, 0), kinds(pillsTakenFrom_, 1), kinds(pillsTakenFrom_, 2),
      kinds(pillsTakenFrom_, 3), kinds(pillsTakenFrom_, 4), kinds(pillsTakenFrom_, 5), kinds(pillsCameFrom_, 0),
      kinds(pillsCameFrom_, 1), kinds(pillsCameFrom_, 2), kinds(pillsCameFrom_, 3), kinds(pillsCameFrom_, 4),
      storiesOffered_, refused.empty() ? "-" : refused, Copper(), MyFamily() != nullptr ? Spare() : 0);
}

// As the steward's guide has it: the refugees who wait are settled while the servant households have room, and an
// empty steward's post goes to the member whom the guide would appoint.
void ScriptedPlayer::HireSteward() {
  if (!keepSteward_) return;
  while (ButlerManager::Instance().refugeeTeamCount() >= 1 && !ButlerProtocol::SettleRefugeeRefusal()) {
    const cfg::RefugeeHousehold* household = ButlerProtocol::TryPickRefugeeHousehold();
    int members = 0;
    std::string surname;
    if (household == nullptr || !ButlerProtocol::TrySettleRefugeeHousehold(household->Id, members, surname)) break;
    NextTap();
  }
  if (!DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_管家).empty()) return;
  if (const RoleId candidate = GuideManager::FindButlerCandidate(); candidate != 0) {
    DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, candidate);
    NextTap();
  }
}

// Sees each open task through as the task screens would: sends the leader, takes the first option whose condition
// holds and the first choice of every page. A dice check waits for another year.
void ScriptedPlayer::PlayTasks() {
  constexpr int kMostSteps = 32;
  GameEventManager& events = GameEventManager::Instance();
  std::vector<std::int32_t> ids;
  for (const GameEventInstance* task : events.GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK)) {
    if (events.IsAffairMapUnlocked(*task)) ids.push_back(task->InstanceId());
  }
  const std::vector<RoleId> sent{MyFamily()->leaderId()};
  for (const std::int32_t id : ids) {
    GameEventInstance* task = events.GetInstance(id);
    const GameEventEntryNode* entry = task != nullptr ? events.repository().GetEntry(task->GraphId()) : nullptr;
    if (entry == nullptr) continue;
    GameEventRollJudgment::WriteParticipants(task, sent);
    const GameEventOptionNode* chosen = nullptr;
    {
      const GameEventEvalScope scope(task);
      for (const GameEventOptionNode* option : entry->GetOptionNodes()) {
        if (option->CheckJudgmentCondition()) {
          chosen = option;
          break;
        }
      }
    }
    if (chosen == nullptr) continue;
    events.CommitOption(task, chosen, sent);
    const GameEventFlowNodeBase* node = chosen->GetFirstFlowNode();
    bool ended = node == nullptr;
    for (int step = 0; node != nullptr && step < kMostSteps; ++step) {
      if (dynamic_cast<const GameEventRollNode*>(node) != nullptr) break;
      events.EnterFlowNode(task, node);
      if (dynamic_cast<const GameEventEndNode*>(node) != nullptr) {
        events.ApplyFlowSideEffects(task, node);
        ended = true;
        break;
      }
      const auto* page = dynamic_cast<const GameEventNarrativeNode*>(node);
      if (page != nullptr && page->HasChoices()) {
        events.ApplyFlowSideEffects(task, page);
        const GameEventChoiceNode* choice = page->GetChoiceNodes().front();
        task->SetVar(GameEventKeys::ChoiceSelectedKey(page->NodeId()), std::int32_t{choice->choiceId});
        node = choice->GetFirstFlowNode();
      } else {
        node = events.ContinueFlow(task, node);
      }
      ended = node == nullptr;
    }
    if (ended) events.CompleteInstance(id);
  }
}

// Reads the ledger once the harvest is in, before anything is spent, as a player would: a household that the purse
// cannot buy beside the year's other dues is put on short commons, which costs loyalty and favour, and back on the
// usual fare once the purse has recovered; what is spent on the estate after this leaves the dues in the purse. A rich
// house keeps a rich table, which its branches repay in loyalty and favour and the world in influence.
void ScriptedPlayer::Budget() {
  constexpr int kThrifty = -1;
  constexpr int kHarsh = -2;
  constexpr int kUsual = 0;
  constexpr int kRich = 1;
  constexpr int kLavish = 2;
  constexpr int kYearsOfPurchaseToRelax = 5;
  constexpr std::int64_t kStandingPurse = 30000;
  constexpr std::int64_t kRichPurse = 200000;
  constexpr int kYearsOfPurchaseToFeast = 50;
  Family* family = MyFamily();
  const int mainHouse = FamilyFactionHelper::GetOfficialFactionId(family);
  if (mainHouse == 0) return;
  const std::int64_t buy = YearLedgerSnapshot::BuildHouseholdForPlayer().householdBuyCopper;
  // Where the usual fare costs a house its standing, its own table is set richly while the purse bears it, and the
  // branches keep the fare that the purse chooses; the purse's fare is then read from theirs.
  const cfg::FactionUpkeepFavor* usualFare =
      Table<cfg::TbFactionUpkeepFavor>().GetDataByupkeep_tier_family_level_id(kUsual, family->level());
  const bool usualFareCostsStanding = usualFare != nullptr && usualFare->InfluenceDelta < 0;
  const int mainTier = FamilyFactionHouseholdHelper::GetUpkeepTier(mainHouse, family);
  const std::optional<int> branchesTier = FamilyFactionHouseholdHelper::TryGetUniformOuterUpkeepTier(family);
  const bool tableKeptForStanding =
      usualFareCostsStanding && mainTier == kRich && branchesTier.has_value() && *branchesTier < kRich;
  const int tier = tableKeptForStanding ? *branchesTier : mainTier;
  // A great house reads its fare at the usual table. It relaxes to it by what that table buys: read at the lean one,
  // the purchase looked small until the usual fare was set and took more than the purse held. And once its estate
  // carries that table, the purchase under half the sales, it keeps the usual fare while the purse holds the year's
  // dues: cut back for want of the cushion kept for each member, it lost its members' favour, and a 门阀 its standing,
  // year after year with its table covered. So too where the purse above those dues would bear what the usual table
  // loses for a few years, as the ledger weighs it: waiting for a purse of the whole cushion, a house of four hundred
  // kept a lean table for years whose loss its purse could bear.
  const bool great = KeepsTheUsualTableInView(*family);
  const YearLedgerSnapshot usual = great ? LedgerAtTheUsualFare(*family) : YearLedgerSnapshot{};
  const std::int64_t buyOnceRelaxed = great && tier + 1 == kUsual ? usual.householdBuyCopper : buy;
  const std::int64_t aboveTheUsualDues = Copper() - DuesIn(usual) - kReserve;
  const bool estateCarriesIt = std::int64_t{usual.householdBuyCopper} * 2 <= usual.expectedSaleCopper;
  const bool purseCarriesIt =
      -std::int64_t{usual.netAfterTaxAndBuyCopper()} * kYearsThePurseCarriesTheUsualTable <= aboveTheUsualDues;
  const bool carriesTheUsualTable = great && aboveTheUsualDues >= 0 && (estateCarriesIt || purseCarriesIt);
  int wanted = tier;
  if (keepUsualFare_) {
    wanted = kUsual;
  } else if (Copper() < buy) {
    wanted = kHarsh;
  } else if (carriesTheUsualTable && (tier < kUsual || (tier == kUsual && Copper() < Reserve()))) {
    wanted = kUsual;
  } else if (Copper() < Reserve()) {
    wanted = std::min(tier, kThrifty);
  } else if (tier < kUsual && Copper() > buyOnceRelaxed * kYearsOfPurchaseToRelax + Reserve()) {
    wanted = tier + 1;
  } else if (tier > kUsual && (Spare() < kRichPurse / 2 || Spare() < buy * kYearsOfPurchaseToRelax)) {
    wanted = tier - 1;
  } else if (tier >= kUsual && tier < kLavish && Spare() > kRichPurse && Spare() > buy * kYearsOfPurchaseToFeast) {
    wanted = tier + 1;
  }
  int mainWanted = wanted;
  // A house at the top of its standing gains nothing by the rich table until the usual one has cost it some.
  const bool standingFull = family->influence() >= family->GetInfluenceCap();
  if (usualFareCostsStanding && !standingFull && !keepUsualFare_ && wanted >= kUsual && wanted < kRich &&
      Spare() > kStandingPurse) {
    mainWanted = kRich;
  }
  if (wanted == tier && mainWanted == mainTier) return;
  FamilyFactionHouseholdHelper::TrySetUpkeepTier(mainHouse, mainWanted, family);
  FamilyFactionHouseholdHelper::TrySetAllOuterUpkeepTier(wanted, family);
  // As the ledger shows it once set: an estate fitted to the usual table buys all that the rich one adds, and the rich
  // table is kept only with the standing purse to spare beyond that purchase.
  if (mainWanted == kRich && mainTier != kRich && Spare() < kStandingPurse) {
    FamilyFactionHouseholdHelper::TrySetUpkeepTier(mainHouse, wanted, family);
  }
  NextTap();
}

// Before the year turns: a purse that the year's events have left short of the purchase itself is put on the leanest
// fare.
void ScriptedPlayer::CutShortfall() {
  if (keepUsualFare_) return;
  constexpr int kHarsh = -2;
  Family* family = MyFamily();
  const int mainHouse = FamilyFactionHelper::GetOfficialFactionId(family);
  if (mainHouse == 0 || Copper() >= YearLedgerSnapshot::BuildHouseholdForPlayer().householdBuyCopper) return;
  FamilyFactionHouseholdHelper::TrySetUpkeepTier(mainHouse, kHarsh, family);
  FamilyFactionHouseholdHelper::TrySetAllOuterUpkeepTier(kHarsh, family);
  NextTap();
}

// As the year's button does: a purse already in debt crosses the year at the cost of one who starves, and what the
// estate's produce leaves of the household is bought at the market, into debt if need be.
void ScriptedPlayer::PayHousehold() {
  const int mainHouse = FamilyFactionHelper::GetOfficialFactionId(MyFamily());
  upkeepTier_ = mainHouse != 0 ? FamilyFactionHouseholdHelper::GetUpkeepTier(mainHouse, MyFamily()) : 0;
  if (NegativeCopperCrossYearGate::IsCopperNegative()) NegativeCopperCrossYearGate::MarkPendingStarvationPenalty();
  const YearLedgerSnapshot ledger = YearLedgerSnapshot::BuildForPlayer(false);
  householdBuyCopper_ = ledger.householdBuyCopper;
  householdBalanceCopper_ = ledger.netAfterTaxAndBuyCopper();
  servantWagesCopper_ = ledger.servantSalaryCopper;
  if (ledger.householdBuyCopper < 1) return;
  ItemProtocol::ForceRemoveCopper(ledger.householdBuyCopper);
  if (Copper() < 0) ++forcedDebtYears_;
}

void ScriptedPlayer::Harvest() {
  const BuildProtocol::EconomyHarvestPlan plan = BuildProtocol::TryBuildEconomyHarvestPlan();
  storeOverflow_ = 0;
  if (plan.HasAny()) {
    // What does not fit is sold at a fifth of its price once the full store's question is answered.
    for (const ItemAddPreview& item : ItemManager::Instance().PreviewAddBatch(plan.AddEntries).items) {
      storeOverflow_ += item.overflowCount;
    }
    BuildProtocol::HarvestAllEconomyProducts(plan);
  }
  screens_.AnswerDialogs();
  if (BuildManager::Instance().HasUncollectedSaleCopper()) BuildProtocol::HarvestUncollectedSaleCopper();
}

void ScriptedPlayer::Heal() {
  RoleBasic* actor = RoleManager::Instance().GetMyRole();
  if (actor == nullptr) return;
  // Rest at home is paid for every year and dearer for each further member: those who have healed come back.
  const std::vector<RoleId> resting = ButlerManager::Instance().homeRestRoleIds();
  for (const RoleId id : resting) {
    if (!MedicalInteractionHandler::IsStillInjuredMember(RoleManager::Instance().GetAliveRole(id))) {
      ButlerProtocol::TryRemoveHomeRest(id);
      NextTap();
    }
  }
  // Children too: a wound kills the young as readily as the grown.
  for (const RoleId id : MyFamily()->aliveRoleList()) {
    RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (!MedicalInteractionHandler::IsStillInjuredMember(role)) continue;
    RoleInteractions().TryExecute(actor, role, RoleInteractionComponent::Medical);
    screens_.AnswerDialogs();
    NextTap();
    if (!role->HasTrait(GlobalDefines::特质_身受重伤)) ++curesBought_;
  }
  // Rest is the cure that a poor clan can pay, and while it lasts a wound does not kill: the reserve is spent on it,
  // and only a purse that cannot pay the year's dues with it calls the dearest slots home, before the settlement
  // charges them into debt. The head comes home last: a head who dies of his wound without an heir ends the clan.
  ButlerManager& butler = ButlerManager::Instance();
  const RoleId head = MyFamily()->leaderId();
  while (!butler.homeRestRoleIds().empty() && Copper() < Dues()) {
    const std::vector<RoleId> resting = butler.homeRestRoleIds();
    const auto dearest = std::find_if(resting.rbegin(), resting.rend(), [head](RoleId id) { return id != head; });
    if (!ButlerProtocol::TryRemoveHomeRest(dearest != resting.rend() ? *dearest : head)) break;
    NextTap();
  }
}

namespace {

constexpr int kFirstLifePillId = GlobalDefines::item_续命散_ID;
constexpr int kLastLifePillId = GlobalDefines::item_不老丸_ID;
bool IsLifePill(int itemId) { return itemId >= kFirstLifePillId && itemId <= kLastLifePillId; }

// Those whom the year's news names as in their last year: the head first, then the heirs the clan brings up, then
// the youngest, who have the most years in them, as a head gives out pills that do not reach everyone.
std::vector<RoleBasic*> InLastYear(const Family& family) {
  std::vector<RoleBasic*> dying;
  for (const RoleId id : family.aliveRoleList()) {
    RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role != nullptr && role->lifespan() > 0 && role->lifespan() - role->yearAge() <= 1) dying.push_back(role);
  }
  if (dying.empty()) return dying;
  const RoleId head = family.leaderId();
  const std::vector<RoleBasic*> heirs = HeirChoice::ToBringUp(family);
  const auto rank = [head, &heirs](const RoleBasic* role) {
    if (role->id() == head) return 0;
    return std::ranges::find(heirs, role) != heirs.end() ? 1 : 2;
  };
  std::ranges::stable_sort(dying, [&rank](const RoleBasic* a, const RoleBasic* b) {
    return std::pair{rank(a), a->yearAge()} < std::pair{rank(b), b->yearAge()};
  });
  return dying;
}

bool MayTake(const RoleBasic& role, int pillId) {
  return !InteractionSupport::HasFlag(&role, GlobalDefines::角色Flag_丹药_延寿_小 + (pillId - kFirstLifePillId));
}

// The action points that giving a pill spends, as the interaction's row has them.
int PillCostAp() {
  const cfg::RoleInteraction* row = Table<cfg::TbRoleInteraction>().Get(RoleInteractionComponent::Pill);
  return row != nullptr ? std::max(row->CostAp, 0) : 0;
}

// From this age the store keeps one of each longevity pill that the head may still take: the news warns only a year
// ahead, and the merchant seldom comes in that year.
constexpr int kAgeToKeepPillsForTheHead = 45;

// The head whose pills the store keeps, if any.
const RoleBasic* HeadToKeepPillsFor(const Family& family) {
  const RoleBasic* head = RoleManager::Instance().GetAliveRole(family.leaderId());
  return head != nullptr && head->yearAge() >= kAgeToKeepPillsForTheHead ? head : nullptr;
}

// How many of a pill the store keeps back for the head.
int KeptForTheHead(const Family& family, int pillId) {
  const RoleBasic* head = HeadToKeepPillsFor(family);
  return head != nullptr && MayTake(*head, pillId) ? 1 : 0;
}

// The store keeps this many of the weakest longevity pill besides the head's, bought above the reserve: the news
// warns only a year ahead, the merchant stays away one year in two, and a house without one in store loses its warned.
constexpr int kWeakestPillsInStore = 2;

// What the store lacks for this year's warned, at the merchant's price (for each, the weakest pill they may take that
// the store does not hold for them), and for its stock of the weakest pill. The young's lessons wait for it, as a
// player pays for a life first.
std::int64_t KeptForTheWarned(const Family& family) {
  std::array<std::int64_t, kLastLifePillId - kFirstLifePillId + 1> inStore{};
  for (int pill = kFirstLifePillId; pill <= kLastLifePillId; ++pill) {
    inStore[pill - kFirstLifePillId] = ItemManager::Instance().GetCount(pill) - KeptForTheHead(family, pill);
  }
  std::int64_t copper = 0;
  for (const RoleBasic* role : InLastYear(family)) {
    for (int pill = kFirstLifePillId; pill <= kLastLifePillId; ++pill) {
      if (!MayTake(*role, pill)) continue;
      if (inStore[pill - kFirstLifePillId]-- <= 0) copper += RoamingMerchantComponent::GetCopperPrice(pill);
      break;
    }
  }
  const std::int64_t stockLacking = kWeakestPillsInStore - std::max<std::int64_t>(inStore[0], 0);
  copper += std::max<std::int64_t>(stockLacking, 0) * RoamingMerchantComponent::GetCopperPrice(kFirstLifePillId);
  return copper;
}

// The year's warned whom the pills in store cannot serve, as they are given out: each takes the weakest pill they may,
// and what the store keeps for an ageing head goes to no one else but the head and the young.
std::vector<const RoleBasic*> Unserved(const Family& family) {
  std::array<std::int64_t, kLastLifePillId - kFirstLifePillId + 1> inStore{};
  for (int pill = kFirstLifePillId; pill <= kLastLifePillId; ++pill) {
    inStore[pill - kFirstLifePillId] = ItemManager::Instance().GetCount(pill);
  }
  std::vector<const RoleBasic*> unserved;
  for (const RoleBasic* role : InLastYear(family)) {
    const bool mayUseTheHeads = role->id() == family.leaderId() || role->yearAge() < GlobalDefines::MIN_NORMAL_LIFESPAN;
    bool served = false;
    for (int pill = kFirstLifePillId; pill <= kLastLifePillId && !served; ++pill) {
      std::int64_t& held = inStore[pill - kFirstLifePillId];
      if (!MayTake(*role, pill) || held - (mayUseTheHeads ? 0 : KeptForTheHead(family, pill)) <= 0) continue;
      --held;
      served = true;
    }
    if (!served) unserved.push_back(role);
  }
  return unserved;
}

// Whether one of the year's warned whom the store cannot serve may take this pill.
bool WantedForTheWarned(const Family& family, int pill) {
  return std::ranges::any_of(Unserved(family), [pill](const RoleBasic* role) { return MayTake(*role, pill); });
}

// The store keeps one of the middle pill besides, bought above the reserve: a member warned a second time has taken
// the weakest, and the merchant's shelf seldom holds the next in that year.
constexpr int kMiddlePillsInStore = 1;
// Only a house of this many has someone warned nearly every year: a small one's pill would lie in store for decades.
constexpr int kMembersToKeepTheMiddlePill = 100;
// A great house lays by one more of the weakest for each hundred members, bought above the reserve: about one in a
// hundred is warned a first time each year, and the merchant comes only every three or four years.
constexpr int kMembersForEachStockedPill = 100;
int WeakestPillsToStock(const Family& family) {
  const int members = family.GetAliveRoleCount();
  return kWeakestPillsInStore + (members >= kMembersToKeepTheMiddlePill ? members / kMembersForEachStockedPill : 0);
}

}  // namespace

// A longevity pill is bought when the merchant has one that someone in the last year of life may take and the store
// cannot give them, or one that the store keeps for an ageing head, if the purse holds its price above the dues; the
// weakest first, so that the dearer ones go to those who have taken it. The store keeps two of the weakest and one of
// the next besides, bought above the reserve, and a rich clan a few more. One still wanted is bought for yuanbao.
void ScriptedPlayer::BuyLifePills() {
  RoamingMerchantManager& merchant = RoamingMerchantManager::Instance();
  if (!merchant.IsPresent()) return;
  std::vector<int> slots;
  for (int slot = 0; slot < merchant.CopperSlots().size(); ++slot) slots.push_back(slot);
  std::ranges::stable_sort(slots, {}, [&merchant](int slot) { return merchant.CopperSlots().Get(slot).item_id(); });
  for (const int slot : slots) {
    const auto& place = merchant.CopperSlots().Get(slot);
    const int pill = place.item_id();
    if (place.sold() || !IsLifePill(pill)) continue;
    const std::int64_t price = RoamingMerchantComponent::GetCopperPrice(pill);
    const int kept = KeptForTheHead(*MyFamily(), pill);
    const std::int64_t held = ItemManager::Instance().GetCount(pill);
    const bool wanted = WantedForTheWarned(*MyFamily(), pill);
    // A life that ends this year, and the head's, come before the cushion that the reserve keeps for the household.
    const bool keep = held < kept;
    const bool stock = (pill == kFirstLifePillId && held < kept + WeakestPillsToStock(*MyFamily())) ||
                       (pill == kFirstLifePillId + 1 && held < kept + kMiddlePillsInStore &&
                        MyFamily()->GetAliveRoleCount() >= kMembersToKeepTheMiddlePill);
    if (keep || wanted ? Copper() - Dues() < price : Spare() < price * (stock ? 1 : kSpareTimesThePrice)) continue;
    if (RoamingMerchantProtocol::TryBuyCopperSlot(slot)) ++lifePillsBought_;
    screens_.AnswerDialogs();
    NextTap();
  }
  // The yuanbao that the court pays a grown clan buy a pill for someone warned that the copper shelf left unserved,
  // and then the store's stock that the copper shelf left short: the merchant comes only every three or four years.
  for (int slot = 0; slot < merchant.YuanbaoSlots().size(); ++slot) {
    const auto& place = merchant.YuanbaoSlots().Get(slot);
    const int pill = place.item_id();
    if (place.sold() || !IsLifePill(pill)) continue;
    const bool wanted = WantedForTheWarned(*MyFamily(), pill);
    const std::int64_t held = ItemManager::Instance().GetCount(pill);
    const int kept = KeptForTheHead(*MyFamily(), pill);
    const bool stock = (pill == kFirstLifePillId && held < kept + WeakestPillsToStock(*MyFamily())) ||
                       (pill == kFirstLifePillId + 1 && held < kept + kMiddlePillsInStore &&
                        MyFamily()->GetAliveRoleCount() >= kMembersToKeepTheMiddlePill);
    if (!(wanted || stock) ||
        ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID) < RoamingMerchantComponent::GetYuanbaoPrice(pill))
      continue;
    if (RoamingMerchantProtocol::TryBuyYuanbaoSlot(slot)) ++lifePillsBought_;
    screens_.AnswerDialogs();
    NextTap();
  }
}

// In the years the merchant stays away, or sells none that fits, the year's news sends a clan with a member warned to
// a friendly neighbour's inner treasury, which it names whenever the grace pays for the pill: the weakest pill that
// the member may still take is redeemed with grace. A land neighbour is left with half its goodwill, where it seldom
// turns on the clan and the envoy soon mends it, but for one who dies young.
void ScriptedPlayer::RedeemLifePills() {
  constexpr int kGraceLeftWithANeighbour = 50;
  FamilyManager& families = FamilyManager::Instance();
  const std::vector<FamilyId> nearby = families.GetLandNearbyFamilies(MyFamily()->familyId());
  for (RoleBasic* role : InLastYear(*MyFamily())) {
    for (int pill = kFirstLifePillId; pill <= kLastLifePillId; ++pill) {
      if (!MayTake(*role, pill)) continue;
      if (ItemManager::Instance().GetCount(pill) > KeptForTheHead(*MyFamily(), pill)) break;
      const int cost = FamilyTreasuryProtocol::GetGraceCost(pill);
      // A young life born short is worth a neighbour's goodwill too.
      const bool young = role->yearAge() < GlobalDefines::MIN_NORMAL_LIFESPAN;
      const auto spare = [&](const Family* clan) {
        const bool nearbyClan = std::ranges::find(nearby, clan->familyId()) != nearby.end();
        return clan->grace() - cost >= (nearbyClan && !young ? kGraceLeftWithANeighbour : 0);
      };
      const auto holds = [pill](const Family* clan) {
        return std::ranges::any_of(clan->Npc()->Proto().treasury_slots(),
                                   [pill](const auto& slot) { return slot.item_id() == pill; });
      };
      const std::vector<Family*> clans = families.GetNpcFamilies();
      const auto clan = std::ranges::find_if(clans, [&](const Family* c) {
        return c != nullptr && !c->IsDestroyed() && c->Npc() != nullptr && holds(c) && spare(c);
      });
      if (clan == clans.end()) continue;
      const std::vector<int> wanted = {pill};
      const bool redeemed = FamilyTreasuryProtocol::TryRedeem((*clan)->familyId(), wanted, nullptr);
      screens_.AnswerDialogs();
      NextTap();
      if (redeemed) {
        ++lifePillsRedeemed_;
        break;
      }
    }
  }
  RedeemPillsToStock();
}

// The merchant brings two 续命散 in three or four years, when a great house has several members warned a first time
// every year: it lays the weakest pill by from a friend's treasury too, as the news bids it do early, out of the grace
// above what keeps a land neighbour from turning on it.
void ScriptedPlayer::RedeemPillsToStock() {
  constexpr int kGraceAtPeace = 80;
  const int pill = kFirstLifePillId;
  const int cost = FamilyTreasuryProtocol::GetGraceCost(pill);
  FamilyManager& families = FamilyManager::Instance();
  const int stock = KeptForTheHead(*MyFamily(), pill) + WeakestPillsToStock(*MyFamily());
  const std::vector<FamilyId> nearby = families.GetLandNearbyFamilies(MyFamily()->familyId());
  for (Family* clan : families.GetNpcFamilies()) {
    if (clan == nullptr || clan->IsDestroyed() || clan->Npc() == nullptr) continue;
    // A distant clan cannot invade: its grace is kept for nothing but its treasury.
    const int floor = std::ranges::find(nearby, clan->familyId()) != nearby.end() ? kGraceAtPeace : 0;
    while (ItemManager::Instance().GetCount(pill) < stock && clan->grace() - cost >= floor &&
           std::ranges::any_of(clan->Npc()->Proto().treasury_slots(),
                               [pill](const auto& slot) { return slot.item_id() == pill; })) {
      const std::vector<int> wanted = {pill};
      const bool redeemed = FamilyTreasuryProtocol::TryRedeem(clan->familyId(), wanted, nullptr);
      screens_.AnswerDialogs();
      NextTap();
      if (!redeemed) break;
      ++lifePillsRedeemed_;
    }
  }
}

// Whoever the year's news names as in their last year takes the pills in store that they may still take, the head
// first, the weakest pill first so that the dearer ones are kept for those with more years in them; what the store
// keeps for an ageing head goes to no one else but the young.
void ScriptedPlayer::GiveLifePills() {
  RoleBasic* actor = RoleManager::Instance().GetMyRole();
  if (actor == nullptr) return;
  const RoleId head = MyFamily()->leaderId();
  for (RoleBasic* role : InLastYear(*MyFamily())) {
    for (int pill = kFirstLifePillId; pill <= kLastLifePillId; ++pill) {
      if (role->lifespan() - role->yearAge() > 1 || RoleManager::Instance().ap() < PillCostAp()) break;
      const std::vector<GoodsStack> stacks = ItemManager::Instance().GetGoodsByType(cfg::ItemType::方药);
      const auto stack = std::ranges::find(stacks, pill, &GoodsStack::templateId);
      if (stack == stacks.end() || !MayTake(*role, pill)) continue;
      // A young life born short, ending now, comes before the head's years to come: the merchant may yet bring another.
      const bool young = role->yearAge() < GlobalDefines::MIN_NORMAL_LIFESPAN;
      if (role->id() != head && !young && ItemManager::Instance().GetCount(pill) <= KeptForTheHead(*MyFamily(), pill))
        continue;
      const int lifespan = role->lifespan();
      pickUnit_ = stack->unitId;
      RoleInteractions().TryExecute(actor, role, RoleInteractionComponent::Pill);
      pickUnit_ = {};
      screens_.AnswerDialogs();
      NextTap();
      if (role->lifespan() > lifespan) {
        ++lifePillsTaken_;
        TakeFromStore(pill - kFirstLifePillId);
      }
    }
  }
}

namespace {

// An open order whose reward holds a longevity pill comes in only after the year's work, when its goods are bought and
// handed in: the action points of a pill, if it costs any, are kept back for each warned member whom the store cannot
// serve and whom such a pill would, so that the pill is given before the year's end; what is left is worked once the
// orders are in.
int ActionsKeptForOrderPills(const Family& family) {
  const auto* orders = IndustryOrderManager::Instance().ActiveOrders();
  if (orders == nullptr) return 0;
  std::vector<int> paid;
  for (const auto& order : *orders) {
    const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
    if (row == nullptr) continue;
    for (const auto& [itemId, count] : row->RewardItems) {
      if (IsLifePill(itemId) && count > 0) paid.push_back(itemId);
    }
  }
  if (paid.empty()) return 0;
  return PillCostAp() * static_cast<int>(std::ranges::count_if(Unserved(family), [&paid](const RoleBasic* role) {
           return std::ranges::any_of(paid, [role](int pill) { return MayTake(*role, pill); });
         }));
}

}  // namespace

void ScriptedPlayer::Work() { WorkKeepingBack(ActionsKeptForOrderPills(*MyFamily())); }

void ScriptedPlayer::WorkTheRest() { WorkKeepingBack(0); }

void ScriptedPlayer::WorkKeepingBack(int kept) {
  const Family* family = MyFamily();
  const int ap = RoleManager::Instance().ap() - kept;
  if (ap <= 0) return;
  // The work's experience goes to a grown heir, then to the most gifted young adult of the line, who will use it
  // longest, then to the most gifted adult, passing over anyone whose art has reached the last step of the offices'
  // bonuses: a point beyond it buys nothing, and year on year one worker ran past every scale.
  constexpr int kYoungUnder = 30;
  const int lastStep = OfficesLastStep();
  const auto belowLastStep = [lastStep](const RoleBasic* role) { return role->GetAttr(BestArt(*role)) < lastStep; };
  RoleBasic* worker = nullptr;
  for (RoleBasic* role : HeirAndYoungOfTheLine(*family, kYoungUnder)) {
    if (role->isAdult() && belowLastStep(role)) {
      worker = role;
      break;
    }
  }
  for (const bool mustBeBelow : {true, false}) {
    if (worker != nullptr) break;
    for (RoleBasic* role : LivingAdults(*family)) {
      if (mustBeBelow && !belowLastStep(role)) continue;
      if (worker == nullptr || role->GetAttr(BestArt(*role)) > worker->GetAttr(BestArt(*worker))) worker = role;
    }
  }
  if (worker != nullptr) FamilyProtocol::DoFamilyWork(worker->id(), BestArt(*worker), ap);
}

namespace {

// The goods that the open orders ask for and the stores lack, in the orders' order.
std::vector<int> GoodsWanted() {
  std::vector<int> wanted;
  const auto* orders = IndustryOrderManager::Instance().ActiveOrders();
  if (orders == nullptr) return wanted;
  for (const auto& order : *orders) {
    const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
    if (row == nullptr) continue;
    for (const auto& [itemId, count] : row->Requirements) {
      if (ItemManager::Instance().GetCount(itemId) < count) wanted.push_back(itemId);
    }
  }
  return wanted;
}

}  // namespace

void ScriptedPlayer::Staff() {
  Family* family = MyFamily();
  for (const BuildIndustryNode* node : family->GetIndustryNodeBuildList()) {
    const BuildUnitId unitId = node->unitId();
    if (!BuildProtocol::CanAssignLeader(unitId)) continue;
    for (const RoleBasic* role : LivingAdults(*family)) {
      if (role->hasDuty() || role->id() == family->leaderId() || CourtManager::Instance().IsOfficial(role->id())) {
        continue;
      }
      BuildProtocol::AddLeader(unitId, role->id());
      break;
    }
    NextTap();
  }
  if (keepSteward_) StaffFromTheWarPosts();
}

// A steward deals the seats by talent each spring, and in a young house he put the head in the general's seat and
// the heir in his own, so that the first farmstead stood unmanned for years and the court's first rice order lapsed.
// A node left unmanned whose specialty an open order asks for takes the holder of a war post, and the seat is locked,
// as the steward's letter bids, so that the next spring leaves it be.
void ScriptedPlayer::StaffFromTheWarPosts() {
  Family* family = MyFamily();
  const std::vector<int> wanted = GoodsWanted();
  using Posts = DomesticStaffDefines;
  const auto inAWarPost = [](const RoleBasic* role) {
    const int post = role->internalPostId();
    return post == Posts::PostId_大将 || post == Posts::PostId_先锋 || post == Posts::PostId_募兵 ||
           post == Posts::PostId_教习;
  };
  for (const BuildIndustryNode* node : family->GetIndustryNodeBuildList()) {
    if (node->hasLeader() || !node->IsConstructionComplete() ||
        std::ranges::find(wanted, node->specialtyItemId()) == wanted.end())
      continue;
    const BuildUnitId unitId = node->unitId();
    for (RoleBasic* role : LivingAdults(*family)) {
      if (!inAWarPost(role) || DutyLockHelper::IsLocked(role) || CourtManager::Instance().IsOfficial(role->id())) {
        continue;
      }
      if (BuildProtocol::AddLeaderAllowReplace(unitId, role->id())) DutyLockHelper::TrySetLocked(role, true);
      screens_.AnswerDialogs();
      NextTap();
      break;
    }
  }
}

namespace {

bool Owns(const std::vector<BuildProcess*>& builds, int buildId) {
  return std::ranges::any_of(builds, [&](const BuildProcess* build) { return build->buildId() == buildId; });
}

// The node that grows a specialty, when the family has none. Other goods cannot be kept for an order: the year's
// produce is sold.
const cfg::BuildMain* NodeGrowing(const Family& family, int itemId) {
  for (const int nodeId : family.unlockBuildIndustryNodeIdList()) {
    const cfg::BuildingIndustryNodeMain* node = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(nodeId);
    if (node == nullptr || node->SpecialtyItemId != itemId) continue;
    const auto owned = family.GetIndustryNodeBuildList();
    if (std::ranges::any_of(owned, [&](const BuildIndustryNode* built) { return built->buildId() == nodeId; })) {
      return nullptr;
    }
    return ConfigUtils::GetBuildMainCfg(nodeId);
  }
  return nullptr;
}

bool TryPlace(Family& family, const cfg::BuildMain& row) {
  if (Copper() < row.BuildCost.Count + Reserve()) return false;
  for (const Cell cell : family.posList()) {
    if (MapManager::Instance().CheckPosCanPlaceBuild(row.Id, cell)) {
      return MapProtocol::AddBuild(family.familyId(), cell, row.Id, false);
    }
  }
  return false;
}

// A great house's table outgrows its estate long before its land fills: where no owned cell takes what the table
// needs, the nearest cell that would is bought for it, as a player buys a plot while placing a building.
constexpr int kBuysLandForTheTableFromLevel = 6;

bool TryPlaceBuyingLand(Family& family, const cfg::BuildMain& row) {
  if (TryPlace(family, row)) return true;
  if (family.level() < kBuysLandForTheTableFromLevel) return false;
  if (std::ssize(family.posList()) >= family.GetOwnPlotLimit()) return false;
  const bool noCell = std::ranges::none_of(
      family.posList(), [&](const Cell cell) { return MapManager::Instance().CheckPosCanPlaceBuild(row.Id, cell); });
  if (!noCell) return false;
  for (const Cell cell : family.GetNeighbors()) {
    if (FamilyManager::Instance().IsPosHasOwner(cell) || !MapBuildTerrain::IsBuildableSurface(cell) ||
        BuildManager::Instance().ExistSurfaceBuild(cell)) {
      continue;
    }
    const cfg::LandTile* ring =
        Table<cfg::TbLandTile>().GetOrDefault(HexMetrics::GetDistance(family.centerPos(), cell));
    if (ring == nullptr || Copper() < ring->Consume.NeedCount + row.BuildCost.Count + Reserve()) return false;
    if (!MapProtocol::BuyPos(family.familyId(), cell)) return false;
    return TryPlace(family, row);
  }
  return false;
}

// A richer table than the usual is a use of the purse: the estate is grown for the usual one and the market supplies
// the rest. Grown for the rich table, a great house's estate fed it for nothing and sold all of it once the table was
// usual again.
bool TableRicherThanUsual(const Family& family) {
  const int mainHouse = FamilyFactionHelper::GetOfficialFactionId(&family);
  return mainHouse != 0 && FamilyFactionHouseholdHelper::GetUpkeepTier(mainHouse, &family) > 0;
}

// The raw good that a household good is made of: a processed good is its raw good's id plus 10000.
int RawOf(int itemId) { return itemId >= 20000 && itemId < 30000 ? itemId - 10000 : itemId; }

// A great house's land fills over the centuries with the raw buildings that its numbers once called for, and one that
// has shrunk, or whose fields grow one grain for a table that eats many, sells most of its yield. Its estate is kept
// to its usual table: past a node's first, no more raw buildings for a good it already grows a tenth over, and those
// beyond a quarter over are put in store, the lowest first, to be laid out again at their level and for nothing once
// the house needs them.
constexpr int kEstateFittedFromLevel = 7;
constexpr int kBuildsUpToPercentOfTheTable = 110;
constexpr int kStoresFromPercentOfTheTable = 125;

bool EstateFittedToTheTable(const Family& family) { return family.level() >= kEstateFittedFromLevel; }

// What every house of the clan eats of each raw good at the usual fare, raw or worked.
ItemCounts UsualTableByRawGood(const Family& family) {
  ItemCounts want;
  for (const int factionId : FamilyFactionHelper::CollectEntryFactionIds(&family)) {
    const auto demand = FamilyFactionHouseholdHelper::GetFactionHouseholdDemand(
        factionId, &family, FamilyFactionMemberHelper::GetAliveMembers(factionId, &family),
        FamilyFactionHouseholdHelper::kDefaultUpkeepTier);
    for (const auto& [itemId, count] : demand) want[RawOf(itemId)] += count;
  }
  return want;
}

int RawOutputOf(const Family& family, int rawId) {
  int made = 0;
  for (const BuildResource* resource : family.GetResourceBuildList()) {
    if (resource->gainItemId() == rawId) made += resource->GetEffectiveOutputPerYear();
  }
  return made;
}

int Share(const ItemCounts& counts, int itemId, int percent) {
  return counts.contains(itemId) ? counts.at(itemId) * percent / 100 : 0;
}

// Puts away a great house's raw buildings beyond what its usual table could use.
void StoreWhatTheTableCannotUse(Family& family) {
  if (!EstateFittedToTheTable(family)) return;
  const ItemCounts want = UsualTableByRawGood(family);
  OrderedSet<int> goods;
  for (const BuildResource* resource : family.GetResourceBuildList()) goods.insert(resource->gainItemId());
  for (const int rawId : goods) {
    const int keep = Share(want, rawId, kStoresFromPercentOfTheTable);
    for (;;) {
      std::vector<const BuildResource*> builds;
      for (const BuildResource* resource : family.GetResourceBuildList()) {
        if (resource->gainItemId() == rawId && resource->IsConstructionComplete()) builds.push_back(resource);
      }
      if (std::ssize(builds) <= 1) break;
      const BuildResource* lowest = *std::ranges::min_element(builds, {}, &BuildResource::level);
      if (RawOutputOf(family, rawId) - lowest->GetEffectiveOutputPerYear() < keep) break;
      if (!MapProtocol::StoreBuildByPlayerEdit(lowest->pos())) break;
    }
  }
}

// Places a raw building for the first owned node that has fewer than perNode of them. True when one was placed. A
// great house's node past its first building is fed only while its good falls short of the table's margin.
bool FeedNodes(Family& family, int perNode) {
  const bool fitted = perNode > 1 && EstateFittedToTheTable(family);
  const ItemCounts want = fitted ? UsualTableByRawGood(family) : ItemCounts{};
  for (const BuildIndustryNode* node : family.GetIndustryNodeBuildList()) {
    const cfg::BuildingIndustryNodeMain* row = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(node->buildId());
    if (row == nullptr) continue;
    const auto resources = family.GetResourceBuildList();
    const auto fed = std::ranges::count_if(
        resources, [&](const BuildResource* resource) { return resource->buildId() == row->ResourceBuildId; });
    const cfg::BuildMain* raw = ConfigUtils::GetBuildMainCfg(row->ResourceBuildId);
    if (fed >= perNode || raw == nullptr) continue;
    if (fitted) {
      const auto* rawRow = Table<cfg::TbBuildingResourceMain>().GetOrDefault(row->ResourceBuildId);
      if (rawRow == nullptr) continue;
      const bool enough =
          RawOutputOf(family, rawRow->GainItems) >= Share(want, rawRow->GainItems, kBuildsUpToPercentOfTheTable);
      if (enough) continue;
    }
    if (TryPlace(family, *raw)) return true;
  }
  return false;
}

}  // namespace

void ScriptedPlayer::Build() {
  Family* family = MyFamily();
  StoreWhatTheTableCannotUse(*family);
  // A node earns nothing before its first raw building, which comes first; then the node for a specialty that an order
  // waits for; then a workshop for a raw good, which sells dearer processed; then the further raw buildings of the
  // nodes, which feed the household and the market; then a new node.
  if (FeedNodes(*family, 1)) return;
  bool placed = false;
  for (const int itemId : GoodsWanted()) {
    if (const cfg::BuildMain* row = NodeGrowing(*family, itemId)) placed = TryPlace(*family, *row) || placed;
  }
  if (placed) return;
  for (const BuildResource* resource : family->GetResourceBuildList()) {
    for (const cfg::BuildingProcessMain& process : Table<cfg::TbBuildingProcessMain>().DataList()) {
      if (process.ConsumeItems != resource->gainItemId() || Owns(family->GetProcessBuildList(), process.Id)) continue;
      const cfg::BuildMain* row = ConfigUtils::GetBuildMainCfg(process.Id);
      if (row != nullptr && TryPlace(*family, *row)) return;
    }
  }
  const int members = static_cast<int>(family->aliveRoleList().size());
  if (FeedNodes(*family, std::max(kRawBuildingsPerNode, members / kMembersPerRawBuilding))) return;
  const auto nodes = family->GetIndustryNodeBuildList();
  const cfg::BuildMain* cheapest = nullptr;
  for (const int nodeId : family->unlockBuildIndustryNodeIdList()) {
    const cfg::BuildMain* row = ConfigUtils::GetBuildMainCfg(nodeId);
    const bool owned =
        std::ranges::any_of(nodes, [&](const BuildIndustryNode* node) { return node->buildId() == nodeId; });
    if (row != nullptr && !owned && (cheapest == nullptr || row->BuildCost.Count < cheapest->BuildCost.Count)) {
      cheapest = row;
    }
  }
  if (cheapest != nullptr) TryPlace(*family, *cheapest);
}

namespace {

// The cheapest next level among the buildings, or null when none can rise.
template <typename Build>
const BuildBasic* CheapestRise(const std::vector<Build*>& builds, int gainItemId) {
  const BuildBasic* cheapest = nullptr;
  int cheapestCost = 0;
  for (const Build* build : builds) {
    if (build->gainItemId() != gainItemId || !build->IsConstructionComplete() || BuildUtils::IsPlayMaxLevel(build)) {
      continue;
    }
    const int cost = BuildUtils::GetNextLevelCopperCost(build, build->level());
    if (cost > 0 && (cheapest == nullptr || cost < cheapestCost)) cheapest = build, cheapestCost = cost;
  }
  return cheapest;
}

constexpr int kAnyRaw = std::numeric_limits<int>::max();

// What one more level adds a year in copper: a raw good at its price, a worked one at what working adds to it, on no
// more of its raw good than `rawToWork`.
std::int64_t NextLevelWorth(const BuildBasic& build, int gainItemId, int rawToWork = kAnyRaw) {
  const int now = BuildUtils::GetBuildingLvId(build.buildId(), build.level());
  const int next = BuildUtils::GetBuildingLvId(build.buildId(), build.level() + 1);
  if (build.buildType() == cfg::BuildType::原料建筑) {
    const auto* from = Table<cfg::TbBuildingResourceSingle>().GetOrDefault(now);
    const auto* to = Table<cfg::TbBuildingResourceSingle>().GetOrDefault(next);
    if (from == nullptr || to == nullptr) return 0;
    return std::int64_t{to->OutputPerYear - from->OutputPerYear} * YearLedgerSnapshot::GetSellPriceCopper(gainItemId);
  }
  const auto* from = Table<cfg::TbBuildingProcessSingle>().GetOrDefault(now);
  const auto* to = Table<cfg::TbBuildingProcessSingle>().GetOrDefault(next);
  if (from == nullptr || to == nullptr) return 0;
  const int gain = YearLedgerSnapshot::GetSellPriceCopper(gainItemId);
  return std::int64_t{std::min(to->OutputPerYear - from->OutputPerYear, std::max(rawToWork, 0))} *
         std::max(gain - YearLedgerSnapshot::GetSellPriceCopper(RawOf(gainItemId)), 0);
}

// A level is raised to feed the household only when it pays for itself within a generation or so; the top levels,
// which add a unit at a great price, are a rich purse's choice, and a large house short of its table does better
// to raise its cheap low levels of another good first.
constexpr std::int64_t kYearsALevelPaysBack = 20;

bool PaysBack(const BuildBasic& build, int gainItemId, int rawToWork = kAnyRaw) {
  return NextLevelWorth(build, gainItemId, rawToWork) * kYearsALevelPaysBack >=
         BuildUtils::GetNextLevelCopperCost(&build, build.level());
}

bool RiseLevel(const BuildBasic& build, int gainItemId, int rawToWork = kAnyRaw) {
  if (!PaysBack(build, gainItemId, rawToWork)) return false;
  if (Copper() < BuildUtils::GetNextLevelCopperCost(&build, build.level()) + Reserve()) return false;
  const int before = build.level();
  const BuildUnitId unitId = build.unitId();
  if (build.buildType() == cfg::BuildType::原料建筑) {
    BuildProtocol::UpgradeResourceBuild(unitId);
  } else {
    ProcessProtocol::UpgradeProcess(unitId);
  }
  const BuildBasic* after = BuildManager::Instance().GetBuild(unitId);
  return after != nullptr && after->level() > before;
}

// A raw building of this good: a new one where the node stands and a cell is free, else a level on the cheapest.
bool MoreRaw(Family& family, int rawId) {
  const auto raws = family.GetResourceBuildList();
  for (const BuildIndustryNode* node : family.GetIndustryNodeBuildList()) {
    const cfg::BuildingIndustryNodeMain* row = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(node->buildId());
    const cfg::BuildMain* raw = row != nullptr ? ConfigUtils::GetBuildMainCfg(row->ResourceBuildId) : nullptr;
    const auto* rawRow =
        row != nullptr ? Table<cfg::TbBuildingResourceMain>().GetOrDefault(row->ResourceBuildId) : nullptr;
    if (raw == nullptr || rawRow == nullptr || rawRow->GainItems != rawId) continue;
    const BuildBasic* rise = CheapestRise(raws, rawId);
    // A level costs more than a new building only once it is high: then land is worth more than copper.
    if (rise != nullptr && BuildUtils::GetNextLevelCopperCost(rise, rise->level()) <= raw->BuildCost.Count * 2) {
      return RiseLevel(*rise, rawId);
    }
    return TryPlaceBuyingLand(family, *raw) || (rise != nullptr && RiseLevel(*rise, rawId));
  }
  // No node grows it yet.
  for (const int nodeId : family.unlockBuildIndustryNodeIdList()) {
    const cfg::BuildingIndustryNodeMain* row = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(nodeId);
    const auto* rawRow =
        row != nullptr ? Table<cfg::TbBuildingResourceMain>().GetOrDefault(row->ResourceBuildId) : nullptr;
    if (rawRow == nullptr || rawRow->GainItems != rawId) continue;
    const cfg::BuildMain* node = ConfigUtils::GetBuildMainCfg(nodeId);
    return node != nullptr && TryPlace(family, *node);
  }
  return false;
}

// Another workshop is laid out only once the ones there are high: while a level costs no more than twice a new one,
// the one there is raised when its level pays, or waits while it is being raised. A grown house laid one first-level
// smokehouse after another beside one of the fourth, each on a plot of its table's fields.
bool RaisesBeforeAnother(const std::vector<BuildProcess*>& workshops, int itemId, const cfg::BuildMain& row) {
  return std::ranges::any_of(workshops, [&](const BuildProcess* workshop) {
    return workshop->gainItemId() == itemId && !BuildUtils::IsPlayMaxLevel(workshop) &&
           (!workshop->IsConstructionComplete() ||
            BuildUtils::GetNextLevelCopperCost(workshop, workshop->level()) <= row.BuildCost.Count * 2);
  });
}

// A level on a workshop for this processed good, or another workshop once the ones there are high and no level pays for
// itself on the raw good left to it.
bool MoreWorkshop(Family& family, int itemId, int rawToWork) {
  // With no raw good left over, a level or another workshop would stand idle.
  if (rawToWork < 1) return false;
  const auto workshops = family.GetProcessBuildList();
  const BuildBasic* rise = CheapestRise(workshops, itemId);
  if (rise != nullptr && PaysBack(*rise, itemId, rawToWork)) return RiseLevel(*rise, itemId, rawToWork);
  for (const cfg::BuildingProcessMain& process : Table<cfg::TbBuildingProcessMain>().DataList()) {
    if (process.GainItems != itemId) continue;
    const cfg::BuildMain* row = ConfigUtils::GetBuildMainCfg(process.Id);
    if (row == nullptr) return false;
    if (RaisesBeforeAnother(workshops, itemId, *row)) return false;
    return TryPlaceBuyingLand(family, *row);
  }
  return false;
}

// A great house whose usual table would buy more than half of what its estate sells.
bool UsualTableOutgrowsTheEstate(Family& family) {
  if (!KeepsTheUsualTableInView(family)) return false;
  const YearLedgerSnapshot usual = LedgerAtTheUsualFare(family);
  return std::int64_t{usual.householdBuyCopper} * 2 > usual.expectedSaleCopper;
}

}  // namespace

// Grows the estate toward what the household eats, the dearest shortfall first, while the purse holds more than the
// reserve: what the estate makes need not be bought, and a level takes no land. A processed good wants both its raw
// good and a workshop that keeps up.
void ScriptedPlayer::ProvideHousehold() {
  // A great house on a lean table grows toward the usual one from what lies above the cushion: it eats nothing of that
  // yet, and spent down to the reserve it was handed on with a purse of some 1,500 copper for three hundred members.
  // While the usual table would buy most of its sales it spends the cushion too: a quarter kept back, a house of three
  // hundred sat on a lean table for decades with its purse under what it kept back.
  Family& family = *MyFamily();
  feedingTheHousehold = !OnALeanerTableThanUsual(family) || UsualTableOutgrowsTheEstate(family);
  GrowTowardTheHousehold();
  feedingTheHousehold = false;
}

void ScriptedPlayer::GrowTowardTheHousehold() {
  constexpr int kMostSteps = 12;
  for (int step = 0; step < kMostSteps; ++step) {
    Family* family = MyFamily();
    if (TableRicherThanUsual(*family)) return;
    const YearLedgerSnapshot ledger = KeepsTheUsualTableInView(*family) ? LedgerAtTheUsualFare(*family)
                                                                        : YearLedgerSnapshot::BuildHouseholdForPlayer();
    // The dearest shortfall first; where nothing can be built for it, or no level that pays for itself, the next. The
    // lessons' few goods are bought: an estate grown for them laid out a workshop and its fields for a bolt of silk a
    // year.
    const ItemCounts lessons =
        FocusTrainHelper::CollectAllFocusTrainHouseholdDemand(ButlerManager::Instance().focusTrainEntries());
    std::vector<std::pair<std::int64_t, int>> shortfalls;
    for (const YearLedgerSnapshot::HouseholdEntry& entry : ledger.householdEntries) {
      const int forLessons = lessons.contains(entry.itemId) ? lessons.at(entry.itemId) : 0;
      const std::int64_t cost = std::int64_t{YearLedgerSnapshot::GetBuyPriceCopper(entry.itemId)} *
                                std::max(entry.need - forLessons - entry.have, 0);
      if (cost > 0) shortfalls.emplace_back(cost, entry.itemId);
    }
    std::ranges::stable_sort(shortfalls, std::ranges::greater{}, &std::pair<std::int64_t, int>::first);
    bool grew = false;
    for (const auto& [cost, itemId] : shortfalls) {
      if (RawOf(itemId) == itemId) {
        grew = MoreRaw(*family, itemId);
      } else {
        // The raw good left after the household's own raw needs is what the workshop can work. A great house reads it
        // at the fare the ledger is read at, and raises a workshop only for what is left: read at a lean fare, whose
        // raw tastes leave raw goods over, it raised its workshops to the sixth level, and at the usual table they
        // stood half idle on fields of the third.
        const bool great = KeepsTheUsualTableInView(*family);
        const FamilyProduction production =
            great ? ProductionAtTheUsualFare(*family) : FamilyProductionCollector::Collect(family);
        const int rawLeft =
            production.remainingRaw.contains(RawOf(itemId)) ? production.remainingRaw.at(RawOf(itemId)) : 0;
        const int toWork = great ? rawLeft : kAnyRaw;
        grew = rawLeft > 0 ? MoreWorkshop(*family, itemId, toWork) : MoreRaw(*family, RawOf(itemId));
        if (!grew) grew = rawLeft > 0 ? MoreRaw(*family, RawOf(itemId)) : MoreWorkshop(*family, itemId, toWork);
      }
      if (grew) break;
    }
    screens_.AnswerDialogs();
    NextTap();
    if (!grew) return;
  }
}

void ScriptedPlayer::BuyLand() {
  Family* family = MyFamily();
  // Land is bought to build on: only when no owned cell can take a building, be it taken or too rough.
  if (MapManager::Instance().MyFamilyHasPlotForIndustryNode()) return;
  for (const Cell cell : family->GetNeighbors()) {
    if (FamilyManager::Instance().IsPosHasOwner(cell)) continue;
    // A cell further from the seat costs more.
    const cfg::LandTile* ring =
        Table<cfg::TbLandTile>().GetOrDefault(HexMetrics::GetDistance(family->centerPos(), cell));
    if (ring == nullptr || Copper() < ring->Consume.NeedCount + Reserve()) return;
    MapProtocol::BuyPos(family->familyId(), cell);
    return;
  }
}

// The year's letters of members out in the world, left unread: what reading them all would pay, and each matter that
// asks for the head's word.
void ScriptedPlayer::ReportPetitions() {
  const ButlerManager& office = ButlerManager::Instance();
  int letters = 0, gain = 0, loss = 0;
  for (const msg::ButlerRequest& request : office.requestList()) {
    if (!request.has_social_train()) continue;
    const cfg::SocialTrainEvent* row = Table<cfg::TbSocialTrainEvent>().GetOrDefault(request.social_train().event_id());
    if (row == nullptr) continue;
    ++letters;
    if (row->RequestType == cfg::ButlerRequestType::历练获金钱) gain += row->CopperDelta;
    if (row->RequestType == cfg::ButlerRequestType::历练失金钱) loss += row->CopperDelta;
    const cfg::ButlerPetition* petition = Table<cfg::TbButlerPetition>().Get(row->RequestType, row->Variant);
    if (petition == nullptr || petition->Action != cfg::ButlerPetitionAction::批示) continue;
    const GameEventGraph* graph = GameEventManager::Instance().repository().GetGraph(petition->SuddenGraphId);
    fmt::print("matter year={} event={} name={}\n", CurrentTurn(), row->Id, graph != nullptr ? graph->graphName : "");
  }
  fmt::print("letters year={} members={} training={} count={} gain={} loss={}\n", CurrentTurn(),
             RoleManager::Instance().GetAliveRolesOfFamily(FamilyManager::Instance().myFamilyId()).size(),
             office.socialTrainRoleIds().size(), letters, gain, loss);
}

namespace {

// Who a sudden event speaks of, so that one drawn for the wrong people can be found in the log: each person key as
// name/age/sex/house (main, servant or branch, or another clan).
std::string DescribeSuddenPeople(const GameEventInstance& sudden) {
  std::string text;
  const FamilyId mine = FamilyManager::Instance().myFamilyId();
  for (const char* key : {"RoleId1", "RoleId2", "RoleId3", "RoleId4"}) {
    const RoleBasic* role = RoleManager::Instance().GetRole(sudden.GetI64(key));
    if (role == nullptr) continue;
    const char* house = role->familyId() != mine                          ? "other"
                        : FamilyFactionHelper::IsMainHouseMember(role)    ? "main"
                        : FamilyFactionHelper::IsServantHouseMember(role) ? "servant"
                                                                          : "branch";
    text += fmt::format(" {}={}/{}/{}/{}", key, role->fullName(), role->yearAge(), role->isMale() ? "m" : "f", house);
  }
  return text;
}

// Each dice check of a sudden event's graph as its first person would meet it, whichever choice leads there:
// base:difficulty:rate:needed (the summed requirements), so that checks too easy or too hard for a house can be
// counted.
std::string DescribeSuddenRolls(const GameEventInstance& sudden, const GameEventGraph& graph) {
  std::string text;
  std::vector<RoleId> participants = GameEventRollJudgment::ReadParticipantIds(&sudden);
  if (participants.empty()) participants.push_back(sudden.GetI64(GameEventKeys::RoleId1));
  for (const auto& node : graph.nodes()) {
    const auto* roll = dynamic_cast<const GameEventRollNode*>(node.get());
    if (roll == nullptr) continue;
    int base = 0;
    int needed = 0;
    for (const GameEventSixArtsReq& req : roll->GetNeededSixArts()) {
      needed += req.value;
      for (const RoleId id : participants) {
        if (const RoleBasic* role = RoleManager::Instance().GetRole(id)) base += role->GetAttr(req.attr);
      }
    }
    const int difficulty = GameEventRollJudgment::PreparePreview(&sudden, roll->GetNeededSixArts()).Difficulty;
    text += fmt::format("{}{}:{}:{}:{}", text.empty() ? "" : ",", base, difficulty,
                        GameEventRollJudgment::EstimateSuccessRatePercent(base, difficulty), needed);
  }
  return text;
}

}  // namespace

namespace {

// A longevity pill that a story offers is paid for only for one in the last year of life who may still take it and has
// none in store, and only from what the purse holds above its reserve and the year's dues: a story asks several times
// the merchant's price, and a thin purse spent on one member's pill is short of the merchant's for the rest. Otherwise
// the story's next choice is taken.
// The longevity pill a story's choice gives, if any, and the copper it may take.
std::pair<int, std::int64_t> PillAndPrice(GameEventInstance* sudden, const GameEventOptionNode* option) {
  using Collector = GameEventModifyPreviewCollector;
  std::vector<Collector::RawEntry> raw;
  {
    const GameEventEvalScope scope = GameEventEvalScope::Begin(sudden);
    Collector::Visited visited;
    Collector::CollectModifyList(option->GetModifyNodes(), raw);
    Collector::TraverseFlow(option->GetFirstFlowNode(), raw, visited);
  }
  int pill = 0;
  std::int64_t price = 0;
  for (const Collector::RawEntry& entry : raw) {
    if (entry.key.kind != Collector::MergeKind::Item) continue;
    if (IsLifePill(entry.key.id) && entry.count > 0) pill = entry.key.id;
    // Every loss on the way counts, a bargain's dearer end too.
    if (entry.key.id == GlobalDefines::item_铜币_ID && entry.count < 0) price -= entry.count;
  }
  return {pill, price};
}

bool WorthItsPill(GameEventInstance* sudden, const GameEventOptionNode* option) {
  const auto [pill, price] = PillAndPrice(sudden, option);
  // Any other story's price is paid only from what the purse spares, as a great house's calls ask thousands; a choice
  // that costs nothing is always open, so that a story with a free choice is never left unanswered.
  if (pill == 0) return price == 0 || Spare() >= price;
  // A life is paid for from what lies above the year's dues, as the merchant's pill for one warned is.
  return WantedForTheWarned(*MyFamily(), pill) && Copper() - Dues() >= price;
}

// A story that offers a longevity pill waits for the year's sale to be collected, as a player pays for a life from the
// year's purse.
bool OffersAPill(GameEventInstance* sudden, const GameEventEntryNode& entry) {
  using Collector = GameEventModifyPreviewCollector;
  const GameEventEvalScope scope = GameEventEvalScope::Begin(sudden);
  return std::ranges::any_of(entry.GetOptionNodes(), [](const GameEventOptionNode* option) {
    return std::ranges::any_of(Collector::Collect(option), [](const Collector::PreviewItem& item) {
      return IsLifePill(item.templateId) && item.count > 0;
    });
  });
}

}  // namespace

// The stories that offer a longevity pill, passed over at the year's start, once the year's sale is in.
void ScriptedPlayer::AnswerCures() {
  answeringCures_ = true;
  AnswerSuddenEvents();
  answeringCures_ = false;
}

// Answers each waiting sudden event as its screen would, first thing in the year as the screens open after the clouds:
// the first option that may be taken, and one pull of the reel at each dice check. A neighbour's invasion is met in
// arms.
void ScriptedPlayer::AnswerSuddenEvents() {
  // The year's festival is acknowledged as its dialog asks, with its one button: a player cannot pass it by, and a
  // long play that left it pending never paid a feast.
  if (CalendarHouseholdManager::Instance().TryAcknowledge()) NextTap();
  constexpr int kMostSteps = 20;
  using Phase = GameEventSuddenPhase;
  GameEventManager& events = GameEventManager::Instance();
  events.RecastSuddenEvents();
  std::vector<std::int32_t> ids;
  for (const GameEventInstance* sudden : events.GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
    if (!sudden->Resolved()) ids.push_back(sudden->InstanceId());
  }
  for (const std::int32_t id : ids) {
    GameEventInstance* sudden = events.GetInstance(id);
    const GameEventEntryNode* entry = sudden != nullptr ? events.repository().GetEntry(sudden->GraphId()) : nullptr;
    if (entry == nullptr || (!answeringCures_ && OffersAPill(sudden, *entry))) continue;
    const bool invasion = sudden->GraphId() == GameEventDefines::GraphId_邻族犯境;
    if (reportSudden_) {
      const GameEventGraph* graph = events.repository().GetGraph(sudden->GraphId());
      fmt::print("sudden year={} graph={} name={} clan={}{}\n", sudden->TriggerTurn(), sudden->GraphId(),
                 graph != nullptr ? graph->graphName : "",
                 RoleManager::Instance().GetAliveRolesOfFamily(FamilyManager::Instance().myFamilyId()).size(),
                 DescribeSuddenPeople(*sudden));
      if (graph != nullptr) {
        if (const std::string rolls = DescribeSuddenRolls(*sudden, *graph); !rolls.empty()) {
          fmt::print("rolls year={} graph={} level={} roll_max={} checks={}\n", sudden->TriggerTurn(),
                     sudden->GraphId(), MyFamily()->level(), GameEventRollJudgment::GetRollMax(), rolls);
        }
      }
    }
    GameEventSuddenSession& session = GameEventSuddenSession::GetOrCreate(sudden, entry);
    auto chosen = std::ranges::find_if(session.Options(), [&](const GameEventOptionNode* option) {
      return WorthItsPill(sudden, option) && session.SelectOption(option, session.Revision());
    });
    // A story with no pill and no choice the purse spares is still answered, by its first choice that may be taken.
    if (chosen == session.Options().end() && !OffersAPill(sudden, *entry)) {
      chosen = std::ranges::find_if(session.Options(), [&](const GameEventOptionNode* option) {
        return session.SelectOption(option, session.Revision());
      });
    }
    if (answeringCures_ && OffersAPill(sudden, *entry)) {
      ++storiesOffered_;
      const bool bought = chosen != session.Options().end() && PillAndPrice(sudden, *chosen).first != 0;
      if (!bought) {
        std::int64_t dearest = 0;
        for (const GameEventOptionNode* option : session.Options()) {
          const auto [pill, price] = PillAndPrice(sudden, option);
          if (pill != 0) dearest = std::max(dearest, price);
        }
        storiesRefused_.push_back(fmt::format("{}:{}:{}:{}", sudden->GraphId(), Copper(), Spare(), dearest));
      }
    }
    if (chosen == session.Options().end()) continue;
    const std::int64_t copperBefore = Copper();
    for (int step = 0; step < kMostSteps && session.Phase() != Phase::Completed; ++step) {
      if (session.Phase() == Phase::ConfirmingOption) {
        session.ConfirmOption(session.CurrentOption(), session.Revision());
      } else if (session.Phase() == Phase::WaitingForRoll) {
        const auto* roll = dynamic_cast<const GameEventRollNode*>(session.CurrentNode());
        const std::int64_t version = sudden->RollState().Version();
        sudden->RollState().TryStartAttempt(roll, version);
        events.CommitRoll(sudden, roll, GameEventRollJudgment::DrawRollBonus(), version);
        session.FinishRoll(roll, version, session.Revision());
      } else if (session.Phase() == Phase::ConfirmingResult) {
        session.ConfirmResult(dynamic_cast<const GameEventResultNode*>(session.CurrentNode()), session.Revision());
      } else {
        break;
      }
    }
    if (invasion && session.Phase() == Phase::Completed) ++invasionsMet_;
    const std::int64_t paid = Copper() - copperBefore;
    purse_[paid >= 0 ? "event_gains" : "event_prices"] += paid;
  }
}

namespace {

// The ablest in an art of the adults free for a post: no other duty, not the leader, not in office, not a servant.
RoleBasic* AblestFree(Family& family, cfg::AttrType art, bool (*fits)(const RoleBasic&) = nullptr) {
  RoleBasic* best = nullptr;
  for (RoleBasic* role : LivingAdults(family)) {
    if (role->hasDuty() || role->id() == family.leaderId() || CourtManager::Instance().IsOfficial(role->id()) ||
        FamilyFactionHelper::IsServantHouseMember(role) || (fits != nullptr && !fits(*role))) {
      continue;
    }
    if (best == nullptr || role->GetAttr(art) > best->GetAttr(art)) best = role;
  }
  return best;
}

// The adults free for a post, as AblestFree counts them.
int FreeAdults(Family& family) {
  int free = 0;
  for (const RoleBasic* role : LivingAdults(family)) {
    if (!role->hasDuty() && role->id() != family.leaderId() && !CourtManager::Instance().IsOfficial(role->id()) &&
        !FamilyFactionHelper::IsServantHouseMember(role)) {
      ++free;
    }
  }
  return free;
}

// The ablest in an art of those who teach at a school, but for the leader and the servants.
RoleBasic* AblestTeacher(Family& family, cfg::AttrType art) {
  RoleBasic* best = nullptr;
  for (RoleBasic* role : LivingAdults(family)) {
    if (!role->isSchoolTeacher() || role->id() == family.leaderId() ||
        FamilyFactionHelper::IsServantHouseMember(role)) {
      continue;
    }
    if (best == nullptr || role->GetAttr(art) > best->GetAttr(art)) best = role;
  }
  return best;
}

// Fills the unlocked seats of a household post with the ablest free adults in its art. False when no one was left.
bool FillPost(Family& family, int postId, cfg::AttrType art, bool (*fits)(const RoleBasic&) = nullptr) {
  const int seats = DomesticStaffHelper::GetUnlockedSlotCount(postId, &family);
  const msg::FamilyInternalPostRoster* roster = DomesticStaffProtocol::EnsureRoster(postId, &family);
  for (int held = roster != nullptr ? roster->role_ids_size() : seats; held < seats; ++held) {
    RoleBasic* best = AblestFree(family, art, fits);
    if (best == nullptr || !DomesticStaffProtocol::Assign(postId, best->id())) return false;
    NextTap();
  }
  return true;
}

}  // namespace

// Holds the war posts once the clan has hands to spare: a general and a vanguard lead the troops, recruiters raise
// their cap and drill masters their yearly recovery. Without them a clan of any size meets a neighbour's hundreds
// with the hundred men it started with, and loses a cell with every war.
void ScriptedPlayer::Guard() {
  Family* family = MyFamily();
  if (LivingAdults(*family).size() < kAdultsToSpare) return;
  using Posts = DomesticStaffDefines;
  for (const auto& [postId, art] :
       {std::pair{Posts::PostId_大将, cfg::AttrType::御}, std::pair{Posts::PostId_先锋, cfg::AttrType::射},
        std::pair{Posts::PostId_募兵, cfg::AttrType::御}, std::pair{Posts::PostId_教习, cfg::AttrType::射}}) {
    if (!FillPost(*family, postId, art)) return;
  }
}

// Keeps an envoy at each of the strongest neighbours that may still turn on the clan: a neighbour's will to invade
// falls with its grace, and a stationed envoy raises that grace every year. An envoy to spare then goes on with a
// neighbour at peace whose inner treasury holds a longevity pill, as the year's news tells a house with a member
// warned: its grace is what the pill is redeemed with.
void ScriptedPlayer::SendEnvoys() {
  constexpr int kGraceAtPeace = 80;
  constexpr int kMostGrace = 100;
  Family* family = MyFamily();
  if (LivingAdults(*family).size() < kAdultsToSpare) return;
  FillPost(*family, DomesticStaffDefines::PostId_使者, cfg::AttrType::礼);
  FamilyManager& families = FamilyManager::Instance();
  std::vector<Family*> threats, treasuries;
  for (const FamilyId id : families.GetLandNearbyFamilies(family->familyId())) {
    Family* clan = families.GetNpcFamily(id);
    if (clan == nullptr || FamilyVassalHelper::IsVassalOfPlayer(clan)) continue;
    if (clan->grace() < kGraceAtPeace) {
      threats.push_back(clan);
    } else if (clan->grace() < kMostGrace && clan->Npc() != nullptr &&
               std::ranges::any_of(clan->Npc()->Proto().treasury_slots(),
                                   [](const auto& slot) { return IsLifePill(slot.item_id()); })) {
      treasuries.push_back(clan);
    }
  }
  std::stable_sort(threats.begin(), threats.end(), [](const Family* a, const Family* b) {
    return FamilyArmyHelper::GetTroopCount(a) > FamilyArmyHelper::GetTroopCount(b);
  });
  threats.insert(threats.end(), treasuries.begin(), treasuries.end());
  // The envoys the neighbours leave idle go to the distant clans whose inner treasuries hold the most longevity
  // pills: a great house has several members warned a year, and those clans' grace, which nothing else raised, sat
  // near nothing while their pills lay unredeemed.
  const std::vector<FamilyId> nearby = families.GetLandNearbyFamilies(family->familyId());
  std::vector<std::pair<Family*, int>> distant;
  for (Family* clan : families.GetNpcFamilies()) {
    if (clan == nullptr || clan->IsDestroyed() || clan->Npc() == nullptr || clan->grace() >= kMostGrace ||
        std::ranges::find(nearby, clan->familyId()) != nearby.end() || FamilyVassalHelper::IsVassalOfPlayer(clan))
      continue;
    const auto pills = std::ranges::count_if(clan->Npc()->Proto().treasury_slots(),
                                             [](const auto& slot) { return IsLifePill(slot.item_id()); });
    if (pills > 0) distant.emplace_back(clan, static_cast<int>(pills));
  }
  std::ranges::stable_sort(distant, std::greater{}, &std::pair<Family*, int>::second);
  const std::size_t neighbours = threats.size();
  for (const auto& [clan, pills] : distant) threats.push_back(clan);
  std::vector<RoleId> idle;
  for (const RoleBasic* holder : DomesticStaffHelper::GetAliveAssignees(DomesticStaffDefines::PostId_使者, family)) {
    const Family* station = FamilyEnvoyProtocol::FindStationedFamily(holder->id());
    if (station == nullptr || std::ranges::find(threats, station) == threats.end()) idle.push_back(holder->id());
  }
  for (std::size_t i = 0; i < threats.size(); ++i) {
    const Family* clan = threats[i];
    if (FamilyEnvoyProtocol::GetStationedEnvoy(clan) != nullptr) continue;
    // A neighbour comes before a distant treasury: the envoy of the last distant clan is called back for it.
    for (std::size_t last = threats.size(); idle.empty() && i < neighbours && last-- > neighbours;) {
      if (const RoleBasic* envoy = FamilyEnvoyProtocol::GetStationedEnvoy(threats[last])) idle.push_back(envoy->id());
    }
    if (idle.empty()) return;
    if (FamilyEnvoyProtocol::Station(clan->familyId(), idle.back())) idle.pop_back();
    NextTap();
  }
}

// Holds the clan's offices and the household's other posts, as a player does who opens their screens once the clan
// has hands to spare: the offices add to the head's actions, the land and the research, the posts keep the house and
// its favour, the school and the caravan. The steward's seat is filled first, with the ablest in its art: while it
// stands empty no one seats the idle hands and the workshops lose their share.
void ScriptedPlayer::FillPosts() {
  Family* family = MyFamily();
  if (LivingAdults(*family).size() < kAdultsToSpare) return;
  using Posts = DomesticStaffDefines;
  if (const cfg::InternalPost* steward = DomesticStaffHelper::GetPostCfg(Posts::PostId_管家)) {
    // A school's seat is given up for the steward's when no one else is free.
    if (!FillPost(*family, Posts::PostId_管家, steward->AttrType)) {
      if (const RoleBasic* teacher = AblestTeacher(*family, steward->AttrType)) {
        DomesticStaffProtocol::Assign(Posts::PostId_管家, teacher->id());
        NextTap();
      }
    }
  }
  if (FamilyOfficeHelper::IsOfficeUnlocked(family)) {
    for (const cfg::FamilyOffice& office : Table<cfg::TbFamilyOffice>().DataList()) {
      if (RoleManager::Instance().GetAliveRole(family->GetOfficeRoleId(office.OfficeType)) != nullptr) continue;
      const RoleBasic* best = AblestFree(*family, office.AttrType);
      if (best == nullptr) return;
      FamilyProtocol::AppointOffice(office.OfficeType, best->id());
      NextTap();
    }
  }
  const auto male = [](const RoleBasic& role) { return role.isMale(); };
  const auto female = [](const RoleBasic& role) { return !role.isMale(); };
  for (const auto& [postId, fits] : {std::pair<int, bool (*)(const RoleBasic&)>{Posts::PostId_家仆, male},
                                     std::pair<int, bool (*)(const RoleBasic&)>{Posts::PostId_丫鬟, female},
                                     std::pair<int, bool (*)(const RoleBasic&)>{Posts::PostId_书童, nullptr},
                                     std::pair<int, bool (*)(const RoleBasic&)>{Posts::PostId_商运领队, nullptr},
                                     std::pair<int, bool (*)(const RoleBasic&)>{Posts::PostId_车夫, nullptr},
                                     std::pair<int, bool (*)(const RoleBasic&)>{Posts::PostId_趟子手, nullptr}}) {
    const cfg::InternalPost* row = DomesticStaffHelper::GetPostCfg(postId);
    if (row != nullptr) FillPost(*family, postId, row->AttrType, fits);
  }
}

// The steward's spring seating sends every free adult out into the world, the head and his wife too, at eighty as at
// twenty; a player calls them home, where the household's stories find them.
void ScriptedPlayer::KeepHeadHome() {
  const RoleBasic* head = RoleManager::Instance().GetAliveRole(MyFamily()->leaderId());
  if (head == nullptr) return;
  for (const RoleId id : {head->id(), head->curMarryId()}) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role == nullptr || !role->isSocialTrain()) continue;
    ButlerProtocol::TryRemoveSocialTrain(id);
    NextTap();
  }
}

// Fills the steward's training seats that the clan's rank opens, a point a year for goods that the household buys
// with the rest: the heir first, then the most gifted children of the line, each in their best art below the offices'
// last step. A child who has grown up, or whose art has reached that step, gives the seat to the next. It brings no
// copper back, but a point a year for a few goods is worth the cushion kept for a bad year: the purse keeps as many
// seats as it holds five years of their goods beyond the year's dues.
void ScriptedPlayer::TrainTheYoung() {
  Family* family = MyFamily();
  const auto seats = static_cast<std::size_t>(std::max(FocusTrainHelper::GetUnlockedCapacity(family), 0));
  if (seats == 0) return;
  const int lastStep = OfficesLastStep();
  ButlerManager& butler = ButlerManager::Instance();
  const auto artToTrain = [&](const RoleBasic& role) -> std::optional<cfg::AttrType> {
    if (const msg::FocusTrainEntry* entry = butler.GetFocusTrainEntry(role.id())) {
      const auto art = static_cast<cfg::AttrType>(entry->attr());
      if (role.GetAttr(art) < lastStep) return art;
    }
    std::optional<cfg::AttrType> best;
    for (const cfg::AttrType art : SixArts::All) {
      if (role.GetAttr(art) < lastStep && (!best || role.GetAttr(art) > role.GetAttr(*best))) best = art;
    }
    return best;
  };
  // The seats' goods at their list price, as the household buys what the estate does not make.
  const auto yearlyCost = [](std::span<const msg::FocusTrainEntry> seated) {
    std::int64_t copper = 0;
    for (const auto& [itemId, count] : FocusTrainHelper::CollectAllFocusTrainHouseholdDemand(seated)) {
      const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
      copper += std::int64_t{count} * (item != nullptr ? item->Price.Count : 0);
    }
    return copper;
  };
  std::vector<std::pair<RoleId, cfg::AttrType>> wanted;
  std::vector<msg::FocusTrainEntry> seated;
  for (const RoleBasic* role : HeirAndYoungOfTheLine(*family, GlobalDefines::ADULT_AGE_YEAR)) {
    if (wanted.size() >= seats) break;
    const std::optional<cfg::AttrType> art = artToTrain(*role);
    if (!art) continue;
    msg::FocusTrainEntry& entry = seated.emplace_back();
    entry.set_role_id(role->id());
    entry.set_attr(static_cast<int>(*art));
    if (Copper() - Dues() - KeptForTheWarned(*family) < yearlyCost(seated) * kYearsOfLessonsKept) break;
    wanted.emplace_back(role->id(), *art);
  }
  const std::vector<msg::FocusTrainEntry> entries = butler.focusTrainEntries();
  for (const msg::FocusTrainEntry& entry : entries) {
    if (std::ranges::none_of(wanted, [&](const auto& want) { return want.first == entry.role_id(); })) {
      ButlerProtocol::TryRemoveFocusTrain(entry.role_id());
      NextTap();
    }
  }
  for (const auto& [id, art] : wanted) {
    const msg::FocusTrainEntry* entry = butler.GetFocusTrainEntry(id);
    if (entry == nullptr) {
      ButlerProtocol::TryAddFocusTrain(id, art);
      NextTap();
      continue;
    }
    // The seat's art button steps through the six arts.
    for (int tap = 0; tap < std::ssize(SixArts::All) && butler.GetFocusTrainEntry(id) != nullptr &&
                      static_cast<cfg::AttrType>(butler.GetFocusTrainEntry(id)->attr()) != art;
         ++tap) {
      ButlerProtocol::TryCycleFocusTrainAttr(id);
      NextTap();
    }
  }
}

// The yuanbao kept back for this year's warned whom the store cannot serve (the merchant's yuanbao price of the weakest
// pill each may take) and for one such pill besides, since the news warns only a year ahead.
std::int64_t YuanbaoKeptForTheWarned(const Family& family) {
  std::int64_t yuanbao = RoamingMerchantComponent::GetYuanbaoPrice(kFirstLifePillId);
  for (const RoleBasic* role : InLastYear(family)) {
    for (int pill = kFirstLifePillId; pill <= kLastLifePillId; ++pill) {
      if (!MayTake(*role, pill)) continue;
      if (ItemManager::Instance().GetCount(pill) <= KeptForTheHead(family, pill)) {
        yuanbao += RoamingMerchantComponent::GetYuanbaoPrice(pill);
      }
      break;
    }
  }
  return yuanbao;
}

// Teaches the clan's children in person, each once in three years as the rite allows, with up to half of the year's
// actions: an action gives a point of an art, where paid work gives a ninth of one and its wages. The purse gives up
// the wages only with five times them above its reserve, since a young house needs them for its land, but once for
// the heirs. The heirs first, then the most gifted; an heir still a child is given the paid master, who raises all six
// arts, whenever the yuanbao hold his fee beyond what the year's pills may ask.
void ScriptedPlayer::TeachTheYoung() {
  constexpr int kWagesOfAnAction = 100;
  RoleBasic* actor = RoleManager::Instance().GetMyRole();
  if (actor == nullptr) return;
  const int budget = RoleManager::Instance().ap() / 2;
  const int apBefore = RoleManager::Instance().ap();
  const std::int64_t warned = KeptForTheWarned(*MyFamily());
  const std::vector<RoleBasic*> heirs = HeirChoice::ToBringUp(*MyFamily());
  for (RoleBasic* child : HeirAndYoungOfTheLine(*MyFamily(), GlobalDefines::ADULT_AGE_YEAR)) {
    const int spent = apBefore - RoleManager::Instance().ap();
    // The heirs, who come first, are taught while the purse spares the forgone wages once.
    const bool heir = std::ranges::find(heirs, child) != heirs.end();
    if (spent >= budget || Spare() - warned < kWagesOfAnAction * (spent + 1) * (heir ? 1 : kYearsOfLessonsKept)) {
      if (heir) continue;
      break;
    }
    if (child->isAdult() || child->yearAge() < TeachInteractionHandler::MinAge ||
        RoleInteractions().IsOnCooldown(child, RoleInteractionComponent::Teach)) {
      continue;
    }
    const bool master =
        heir && ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID) - GlobalDefines::教导重金延师消耗.Count >=
                    YuanbaoKeptForTheWarned(*MyFamily());
    const std::int64_t yuanbao = ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID);
    if (RoleInteractions().TryExecute(actor, child, RoleInteractionComponent::Teach)) {
      if (master) {
        screens_.AnswerDialogs();
      } else {
        screens_.AnswerDialogsFreely();
      }
    }
    if (ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID) < yuanbao) ++mastersHired_;
    NextTap();
  }
}

// Buries the year's dead in the clan's shrine, the plainest funeral, which costs nothing: a clan whose dead wait for
// their rites is not a clan that anyone has played.
void ScriptedPlayer::BuryTheDead() {
  for (const RoleId id : JoyfulNewsOneClickProtocol::CollectUnburiedRoleIds()) {
    RoleProtocol::Funeral(id, GlobalDefines::葬入族祠);
    NextTap();
  }
}

// Holds the year's free rites from the news, as a player does who opens it each year: the common blessing of each
// pregnancy, which fills the blessing tree; every birth rite a newborn may have, each adding to an art; the fortune
// pick; and the crowning with the guests the screen would choose. None costs anything.
void ScriptedPlayer::HoldRites() {
  if (!JoyfulNewsOneClickProtocol::CollectBlessableRoleIds().empty()) JoyfulNewsOneClickProtocol::TryBlessAll(false);
  NextTap();
  if (!JoyfulNewsOneClickProtocol::CollectDaSanBabyIds().empty()) JoyfulNewsOneClickProtocol::TryDaSanAll();
  NextTap();
  if (!JoyfulNewsOneClickProtocol::CollectFortunePickRoleIds().empty()) JoyfulNewsOneClickProtocol::TryFortunePickAll();
  NextTap();
  if (!JoyfulNewsOneClickProtocol::CollectCrownGiftRoleIds().empty()) JoyfulNewsOneClickProtocol::TryCrownGiftAll();
  NextTap();
}

// Claims each building mission that the estate has met, in the chain's order, as the main screen's card does: a
// grown world is handed over with the chain where its player would have left it, not with years of rewards waiting.
void ScriptedPlayer::ClaimMissions() {
  for (const cfg::AchievenmentBuild* mission = AchievementBuildHelper::CurrentMission();
       mission != nullptr && AchievementBuildHelper::GetProgress(mission).done;
       mission = AchievementBuildHelper::CurrentMission()) {
    GuideRedDotProtocol::MarkAchievenmentBuildGet(mission->Id);
    NextTap();
  }
}

// Builds a school for each art as research opens it and the purse has a few times its price: the riders' and the
// archers' first, as the rivals raise theirs, then calligraphy and rites, which the examinations and the offices read,
// then reckoning and music. Each is raised level by level, every seat held by the ablest free teacher, whose teaching
// star rises as the purse allows. The year's enrolment seats the officers and the posts in the school of their art
// first.
void ScriptedPlayer::Educate() {
  constexpr int kRidingSchool = 9004000;
  constexpr int kArcherySchool = 9003000;
  constexpr int kWritingSchool = 9005000;
  constexpr int kRitesSchool = 9001000;
  constexpr int kReckoningSchool = 9006000;
  constexpr int kMusicSchool = 9002000;
  constexpr std::int64_t kSpareTimesASchool = 3;
  constexpr int kFreeAdultsKeptFromSchools = 2;
  Family* family = MyFamily();
  // The pills that this year's warned lack are kept back before a school is raised.
  const auto affordsSchool = [family](const cfg::ItemPrice& price) {
    return price.ItemId == GlobalDefines::item_铜币_ID &&
           Spare() - KeptForTheWarned(*family) >= std::int64_t{price.Count} * kSpareTimesASchool;
  };
  if (LivingAdults(*family).size() < kAdultsToSpare) return;
  for (const int schoolId :
       {kRidingSchool, kArcherySchool, kWritingSchool, kRitesSchool, kReckoningSchool, kMusicSchool}) {
    BuildSchool* school = nullptr;
    for (BuildSchool* owned : family->GetSchoolBuildList()) {
      if (owned->buildId() == schoolId) school = owned;
    }
    if (school == nullptr) {
      const cfg::BuildMain* row = ConfigUtils::GetBuildMainCfg(schoolId);
      if (row != nullptr && affordsSchool(row->BuildCost)) TryPlace(*family, *row);
      NextTap();
      continue;
    }
    if (!school->IsConstructionComplete()) continue;
    const BuildUnitId unitId = school->unitId();
    if (const std::optional<cfg::ItemPrice> price = school->GetUpgradeConsume(); price && affordsSchool(*price)) {
      SchoolProtocol::UpgradeSchool(unitId);
      NextTap();
    }
    school = BuildManager::Instance().GetSchoolBuild(unitId);
    if (school == nullptr) continue;
    for (int seat = 0; seat < school->teacherSlot(); ++seat) {
      RoleId teacherId = school->GetTeacherId(seat);
      if (RoleManager::Instance().GetAliveRole(teacherId) == nullptr) {
        // Teachers are seated from the hands to spare: a clan of a few dozen with six schools had none left for its
        // steward and posts.
        if (FreeAdults(*family) <= kFreeAdultsKeptFromSchools) break;
        const RoleBasic* best = AblestFree(*family, school->attrType());
        if (best == nullptr || !SchoolProtocol::AppointTeacher(unitId, seat, best->id())) break;
        teacherId = best->id();
        NextTap();
      }
      const cfg::SchoolTeachStar* next = Table<cfg::TbSchoolTeachStar>().GetOrDefault(
          BuildSchool::GetTeachStar(RoleManager::Instance().GetAliveRole(teacherId)) + 1);
      if (next != nullptr && Affords(next->UpgradeCost)) SchoolProtocol::UpgradeTeachStar(teacherId);
    }
  }
}

// The year's enrolment loses most of those it calls to truancy; the seats it leaves go by hand to the heir and the
// children of the line, each in the school of their best art while it has room, else in any with room.
void ScriptedPlayer::SeatStudents() {
  Family* family = MyFamily();
  std::vector<BuildSchool*> schools;
  for (BuildSchool* school : family->GetSchoolBuildList()) {
    if (school->IsConstructionComplete()) schools.push_back(school);
  }
  if (schools.empty()) return;
  for (const RoleBasic* role : HeirAndYoungOfTheLine(*family, GlobalDefines::ADULT_AGE_YEAR)) {
    if (role->yearAge() < GlobalDefines::学堂就读最低年龄 || SchoolProtocol::IsRoleStudyingAnywhere(role->id()))
      continue;
    const BuildSchool* seat = nullptr;
    for (const BuildSchool* school : schools) {
      if (!school->HasFreeStudentSeat()) continue;
      if (seat == nullptr || (school->attrType() == BestArt(*role) && seat->attrType() != BestArt(*role))) {
        seat = school;
      }
    }
    if (seat == nullptr) return;
    SchoolProtocol::AddStudent(seat->unitId(), role->id());
    NextTap();
  }
}

// Keeps every researcher seat held by the best free calligrapher and spends the points on the cheapest open tech:
// the schools of war, more land and the estate's crafts all lie on the tree.
void ScriptedPlayer::Research() {
  if (!ScienceHelper::IsScienceFeatureUnlocked()) return;
  Family* family = MyFamily();
  if (LivingAdults(*family).size() >= kAdultsToSpare) {
    for (int seat = 0; seat < GlobalDefines::MaxResearcherSlotCount; ++seat) {
      if (!ScienceHelper::IsResearcherSlotUnlocked(seat)) continue;
      const auto members = family->aliveRoleList();
      const bool held = std::ranges::any_of(members, [seat](RoleId id) {
        const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
        return role != nullptr && role->researcherSlotIndex() == seat;
      });
      if (held) continue;
      const RoleBasic* best = AblestFree(*family, cfg::AttrType::书);
      if (best == nullptr) break;
      ScienceProtocol::AppointResearcher(seat, best->id());
      NextTap();
    }
  }
  for (bool spent = true; spent;) {
    spent = false;
    const cfg::ScienceTree* cheapest = nullptr;
    for (const cfg::ScienceTree& row : Table<cfg::TbScienceTree>().DataList()) {
      if (!ScienceHelper::CanResearchMore(row.Id)) continue;
      if (cheapest == nullptr || ScienceHelper::GetLevelCost(row) < ScienceHelper::GetLevelCost(*cheapest)) {
        cheapest = &row;
      }
    }
    if (cheapest != nullptr && ScienceHelper::CanAffordResearch(cheapest->Id)) {
      spent = ScienceProtocol::TryResearch(cheapest->Id);
      NextTap();
    }
  }
}

// The year cannot end while a war is open, so each is fought from the main screen's war list.
void ScriptedPlayer::FightWars() {
  for (const auto& war : FamilyWarProtocol::CollectActiveWars()) {
    FamilyWarProtocol::OpenWarBattle(war.npcFamilyId);
    ++warsFought_;
  }
}

void ScriptedPlayer::TendShrine() {
  // The year's button stops on a full bar and opens the shrine, where suppressing costs nothing, even before the
  // shrine's own button is unlocked.
  if (FamilyEnshrineProtocol::IsNianProgressFull()) FamilyEnshrineProtocol::TrySuppressNian();
  if (!FamilyEnshrineFeatureHelper::IsUnlocked() || RoleManager::Instance().CountAliveRoles() <= kCrowdedWorld) return;
  NianCalamityResult result;
  const bool spareOurHouse = ItemProtocol::CheckItemEnough(GlobalDefines::年兽_勿伤我族消耗);
  FamilyEnshrineProtocol::TryTriggerNianCalamity(spareOurHouse, result);
}

void ScriptedPlayer::Marry() {
  const Family* family = MyFamily();
  // A great house whose estate no longer feeds it and whose purse is below its reserve takes no new wives that year:
  // wedding all it could, one grew by 180 in thirty years past what its estate made and never left the debt.
  const auto [living, cap, birthPercent] = RoleConceptionComponent::PlayerMainHouseFill();
  if (living * 2 >= cap && Copper() < Reserve() &&
      YearLedgerSnapshot::BuildForPlayer(false).netAfterTaxAndBuyCopper() < 0) {
    return;
  }
  // The year's matchmakings are few beside a great house's unwed, so the youngest of age go first: taken in the
  // house's order, the oldest were wed and a house of three hundred had no wife under thirty.
  std::vector<RoleBasic*> unwed = LivingAdults(*family);
  std::erase_if(unwed, [](const RoleBasic* role) { return !role->CanPrimaryMarry() || role->yearAge() > 40; });
  std::stable_sort(unwed.begin(), unwed.end(),
                   [](const RoleBasic* a, const RoleBasic* b) { return a->yearAge() < b->yearAge(); });
  for (const RoleBasic* role : unwed) {
    if (MarryManager::Instance().GetLastMatchmakingTimesCurTurn() <= 0) return;
    const RoleId roleId = role->id();
    if (!MatchmakingRoads::StartCommonerMatchmaking(roleId)) return;
    pendingMatch_ = nullptr;
    if (!CourtLikeliestCandidate() || pendingMatch_ == nullptr) continue;
    NextTap();
    // The plainest wedding, or the grandest that the purse bears many times over: a grand one brings the partner's
    // clan grace, and a clan in grace with its neighbours is seldom invaded.
    const cfg::MarryTier* tier = nullptr;
    for (const cfg::MarryTier& row : Table<cfg::TbMarryTier>().DataList()) {
      if (tier == nullptr || row.Consunme.Count < tier->Consunme.Count) tier = &row;
    }
    for (const cfg::MarryTier& row : Table<cfg::TbMarryTier>().DataList()) {
      if (tier != nullptr && Affords(row.Consunme) && row.Consunme.Count > tier->Consunme.Count) tier = &row;
    }
    if (tier != nullptr) MarryProtocol::Marry(tier->Id, roleId, std::exchange(pendingMatch_, nullptr));
    screens_.AnswerDialogs();
    NextTap();
  }
}

void ScriptedPlayer::TakeConcubineForAnHeir() {
  const Family* family = MyFamily();
  const RoleBasic* leader = RoleManager::Instance().GetAliveRole(family->leaderId());
  if (leader == nullptr || !leader->IsMarry() || leader->yearAge() < kConcubineFromAge) return;
  // A son carries the line; a daughter alone may marry out or die young.
  for (const RoleBasic* child : HeirRules::CollectAliveLeaderChildren(leader, *family)) {
    if (child->isMale()) return;
  }
  if (!leader->CanTakeConcubine() || !leader->HasEmptyConcubineSlot()) return;
  if (MarryManager::Instance().GetLastMatchmakingTimesCurTurn() <= 0) return;
  if (MarryProtocol::StartConcubineMatchmaking(leader->id())) CourtLikeliestCandidate(kYoungestMotherAge);
}

bool ScriptedPlayer::CourtLikeliestCandidate(std::optional<int> maxAge) {
  SpouseSelection selection;
  selection.Open(false, 0);
  NextTap();
  std::vector<MarryMatchInfoPtr> candidates = MarryManager::Instance().matchMarryContext().matchInfoList();
  if (maxAge) {
    std::erase_if(candidates, [&](const auto& info) { return info->roleInfo.vitals().year_age() > *maxAge; });
  }
  const cfg::MatchmakerMain* matchmaker = nullptr;
  for (const cfg::MatchmakerMain& row : Table<cfg::TbMatchmakerMain>().DataList()) {
    if (matchmaker == nullptr || row.Price.Count < matchmaker->Price.Count) matchmaker = &row;
  }
  if (matchmaker == nullptr) return false;
  // A refused suit leaves the others of the draw to court within the same matchmaking, likeliest first: giving up at
  // the first refusal spent a quarter of a great house's few matchmakings a year on nothing.
  const MatchMarryContext& context = MarryManager::Instance().matchMarryContext();
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a->successRate > b->successRate; });
  for (const MarryMatchInfoPtr& candidate : candidates) {
    if (context.RoleMatchIsDone(candidate->roleInfo.id())) continue;
    // The plainest matchmaker asks nothing, so a poor clan still marries its young; gating her on the reserve left a
    // clan of four with two sons who never wed while its purse stayed near a thousand, and its line ended.
    if (matchmaker->Price.Count > 0 && Copper() < matchmaker->Price.Count + Reserve()) return false;
    if (!MatchmakerCourtship::TryHire(*matchmaker)) return false;
    if (MatchmakerCourtship::ReadyMatch(*matchmaker, candidate)) return true;
    NextTap();
  }
  return false;
}

// What the court's open orders lack, by item: a neighbour's order must leave it.
OrderedMap<int, int> CourtNeeds() {
  OrderedMap<int, int> needs;
  for (const auto& order : *IndustryOrderManager::Instance().ActiveOrders()) {
    const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
    if (row == nullptr || order.issuer_type() != static_cast<int>(cfg::OrderIssuerType::朝廷)) continue;
    for (const auto& [itemId, count] : row->Requirements) needs[itemId] += count;
  }
  return needs;
}

bool LeavesCourtCovered(const cfg::IndustryOrder& row) {
  const OrderedMap<int, int> court = CourtNeeds();
  return std::ranges::all_of(row.Requirements, [&](const auto& need) {
    const auto found = court.find(need.first);
    const int kept = found != court.end() ? found->second : 0;
    return kept == 0 || ItemManager::Instance().GetCount(need.first) - need.second >= kept;
  });
}

bool IsOpen(int instanceId) { return IndustryOrderManager::Instance().GetOrder(instanceId) != nullptr; }

// The court's orders first, since a lapsed one wounds a member and a neighbour's only lapses.
void ScriptedPlayer::FulfilOrders() {
  const auto* orders = IndustryOrderManager::Instance().ActiveOrders();
  if (orders == nullptr) return;
  std::vector<int> ids;
  for (const bool court : {true, false}) {
    for (const auto& order : *orders) {
      if ((order.issuer_type() == static_cast<int>(cfg::OrderIssuerType::朝廷)) == court) {
        ids.push_back(order.instance_id());
      }
    }
  }
  if (reportSudden_) ReportLapsedOrders(ids);
  for (const auto& order : *orders) {
    if (reportSudden_ && order.instance_id() > lastReportedOrder_ &&
        order.issuer_type() == static_cast<int>(cfg::OrderIssuerType::朝廷)) {
      const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
      fmt::print("court_order year={} template={} name={}\n", CurrentTurn(), order.template_id(),
                 row != nullptr ? row->Name : "");
    }
    lastReportedOrder_ = std::max(lastReportedOrder_, order.instance_id());
  }
  for (const int id : ids) {
    const msg::IndustryOrderActive* order = IndustryOrderManager::Instance().GetOrder(id);
    const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(order);
    if (row == nullptr) continue;
    if (row->IssuerType != cfg::OrderIssuerType::朝廷 && !LeavesCourtCovered(*row)) continue;
    const int templateId = order->template_id();
    const bool court = row->IssuerType == cfg::OrderIssuerType::朝廷;
    IndustryOrderProtocol::TryCompleteFromUI(id);
    screens_.AnswerDialogs();
    NextTap();
    if (reportSudden_ && !IsOpen(id)) {
      fmt::print("order year={} issuer={} template={} outcome=delivered\n", CurrentTurn(), court ? "court" : "clan",
                 templateId);
    }
  }
  openOrders_.clear();
  for (const auto& order : *IndustryOrderManager::Instance().ActiveOrders()) {
    openOrders_.push_back({order.instance_id(), order.template_id(),
                           order.issuer_type() == static_cast<int>(cfg::OrderIssuerType::朝廷)});
  }
}

// The orders left open last year that are gone though none was handed in: they lapsed at this year's start.
void ScriptedPlayer::ReportLapsedOrders(const std::vector<int>& openIds) const {
  for (const OpenOrder& order : openOrders_) {
    if (std::ranges::find(openIds, order.instanceId) != openIds.end()) continue;
    fmt::print("order year={} issuer={} template={} outcome=lapsed\n", CurrentTurn(), order.court ? "court" : "clan",
               order.templateId);
  }
}

// What the open orders ask for, by item.
OrderedMap<int, int> OrderedGoods() {
  OrderedMap<int, int> wanted;
  const auto* orders = IndustryOrderManager::Instance().ActiveOrders();
  if (orders == nullptr) return wanted;
  for (const auto& order : *orders) {
    if (const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order)) {
      for (const auto& [itemId, count] : row->Requirements) wanted[itemId] += count;
    }
  }
  return wanted;
}

// The treasures in store beyond what the open orders ask for, by item, in the store's order.
OrderedMap<int, int> SurplusTreasures() {
  const OrderedMap<int, int> wanted = OrderedGoods();
  OrderedMap<int, int> surplus;
  for (const GoodsStack& stack : ItemManager::Instance().GetGoodsByType(cfg::ItemType::珍品)) {
    surplus[stack.templateId] += stack.count;
  }
  for (auto it = surplus.begin(); it != surplus.end(); ++it) {
    const auto found = wanted.find(it->first);
    it.value() -= found != wanted.end() ? found->second : 0;
  }
  return surplus;
}

// Whether one of the family's nodes grows the specialty.
bool Grows(int itemId) {
  const Family* family = MyFamily();
  if (family == nullptr) return false;
  return std::ranges::any_of(family->GetIndustryNodeBuildList(), [&](const BuildIndustryNode* built) {
    const cfg::BuildingIndustryNodeMain* node = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(built->buildId());
    return node != nullptr && node->SpecialtyItemId == itemId;
  });
}

void ScriptedPlayer::Settle(const TradeSession& basket) {
  if (!basket.HasAnyPending()) return;
  TradeProtocol::SettleMarketTrade(&basket);
  screens_.AnswerDialogs();
  NextTap();
}

// Buys, at the first market that stocks it, each treasure that an order in its last year lacks, while the purse keeps
// its reserve. Earlier the estate may still grow it, and the copper is better spent on land and buildings; but an order
// that pays a longevity pill is handed in the year it comes, as a head with members warned would, so that the court's
// next order comes the next year.
void ScriptedPlayer::BuyForOrders() {
  const auto* orders = IndustryOrderManager::Instance().ActiveOrders();
  if (orders == nullptr) return;
  OrderedMap<int, int> due;
  // The goods of an order that pays a longevity pill are bought at once, from what lies above the dues, as the pill
  // would be. A court order's in its last year are bought from above the dues too, since a lapsed one wounds a member:
  // kept to the reserve, a young house let its first order lapse and lost its only man to the wound.
  OrderedMap<int, bool> aboveTheDues;
  for (const auto& order : *orders) {
    const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
    if (row == nullptr) continue;
    const bool paysAPill =
        std::ranges::any_of(row->RewardItems, [](const auto& reward) { return IsLifePill(reward.first); });
    const bool court = row->IssuerType == cfg::OrderIssuerType::朝廷;
    // A court order for a good that no node of the estate grows is bought after a year's wait for the markets, as a
    // head would: held back to its last year, it kept the court's next order away.
    const bool courtWaited =
        court && order.remain_turns() < row->DeadlineTurns &&
        std::ranges::any_of(row->Requirements, [&](const auto& need) { return !Grows(need.first); });
    if (order.remain_turns() > 1 && !paysAPill && !courtWaited) continue;
    for (const auto& [itemId, count] : row->Requirements) {
      due[itemId] += count;
      if (paysAPill || court) aboveTheDues[itemId] = true;
    }
  }
  for (const auto& [itemId, wanted] : due) {
    const int missing = wanted - ItemManager::Instance().GetCount(itemId);
    const int areaId = missing > 0 ? IndustryOrderManager::FindFirstMarketAreaSelling(itemId) : 0;
    if (areaId == 0) continue;
    const std::int64_t floor = aboveTheDues.find(itemId) != aboveTheDues.end() ? Dues() : Reserve();
    TradeSession basket = TradeSession::Create(areaId);
    for (int i = 0; i < missing; ++i) {
      if (Copper() - basket.GetBuyCost() - basket.GetDisplayBuyPrice(itemId) < floor) break;
      if (!basket.TryBuyOne(itemId)) break;
    }
    if (basket.GetBagSlotShortfall() > 0) continue;
    Settle(basket);
  }
}

// Sells each treasure that no order asks for at the market that pays most for it, one action point a piece, while
// the market's funds cover the sale. It comes before the year's paid work: a treasure fetches more than a year's
// point of work pays, and left unsold the treasures fill the store, one to a slot, until the harvest overflows.
void ScriptedPlayer::SellSurplus() {
  for (const auto& [itemId, count] : SurplusTreasures()) {
    if (count < 1) continue;
    int bestArea = 0;
    int bestPrice = 0;
    for (const cfg::TradeArea& area : Table<cfg::TbTradeArea>().DataList()) {
      TradeSession basket = TradeSession::Create(area.Id);
      const int price = basket.GetSellReceivePrice(itemId);
      if (price > bestPrice && basket.SnapshotFundPool() >= price) {
        bestArea = area.Id;
        bestPrice = price;
      }
    }
    if (bestArea == 0) continue;
    const std::int64_t copperBefore = Copper();
    TradeSession basket = TradeSession::Create(bestArea);
    for (int i = 0; i < count && basket.GetApCost() < RoleManager::Instance().ap(); ++i) {
      if (basket.GetRawSellRevenue() + basket.GetSellReceivePrice(itemId) > basket.SnapshotFundPool()) break;
      if (!basket.TrySellOne(itemId)) break;
    }
    Settle(basket);
    purse_[fmt::format("sold_{}", itemId)] += Copper() - copperBefore;
  }
}

std::string ScriptedPlayer::PurseLine(std::int64_t turn) const {
  std::string line = fmt::format("purse year={} turn={}", pillYear_, turn);
  for (const auto& [kind, copper] : purse_) line += fmt::format(" {}={}", kind, copper);
  return line;
}

// Claims the caravan once it is back and sends it out again with what the markets would not buy, the dearest
// first: no market's funds pay for a rare root or a load of fish at once, and kept, they would be a century's hoard.
void ScriptedPlayer::SendCaravan() {
  if (ButlerManager::Instance().NeedShowAutoTradeClaimRedDot()) {
    int income = 0;
    ButlerProtocol::TryClaimAutoTradeIncome(income);
    NextTap();
  }
  if (AutoTradeComponent::GetPhase(ButlerManager::Instance().autoTradeTripOrNull()) !=
      AutoTradeComponent::TripPhase::Idle) {
    return;
  }
  std::vector<std::pair<int, int>> load;
  for (const auto& [itemId, count] : SurplusTreasures()) {
    const cfg::Item* row = Table<cfg::TbItem>().GetOrDefault(itemId);
    for (int i = 0; i < count && row != nullptr; ++i) load.emplace_back(-row->Price.Count, itemId);
  }
  std::stable_sort(load.begin(), load.end());
  ButlerManager::Instance().autoTrade().ClearShelf();
  int slot = 0;
  for (const auto& [price, itemId] : load) {
    if (!ButlerProtocol::TryFillShelfSlot(slot, itemId)) break;
    ++slot;
  }
  if (slot > 0) ButlerProtocol::TryDepartAutoTrade();
  NextTap();
}

void ScriptedPlayer::Rise() {
  if (FamilyManager::Instance().CanBreakthroughLevel()) FamilyProtocol::ConfirmFamilyLevelBreakthrough();
}

// In an exam year sends the members with the best chance, as many as the quota takes and the copper pays for, and
// sits them at once without sponsors.
void ScriptedPlayer::SitExams() {
  Family* family = MyFamily();
  const cfg::FamilyLevel* level = family->GetLevelCfg();
  if (!KejuManager::Instance().ShouldShowCivilExamButton() || level == nullptr || level->KejuLimit < 1) return;
  RoleListQueryParam query{.familyId = family->familyId(), .isAdult = true, .isOfficial = false};
  query.isServantHouse = false;
  query.isDead = false;
  std::vector<std::pair<int, RoleId>> ranked;
  for (const RoleBasic* role : RoleListQuery::Find(query))
    ranked.emplace_back(-KejuManager::GetBaseListingProbability(true, role->id()), role->id());
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<RoleId> examinees;
  const std::int64_t copper = ItemManager::Instance().GetCount(GlobalDefines::考试费用.ItemId);
  for (const auto& [chance, id] : ranked) {
    if (-chance < kLeastExamChance || std::ssize(examinees) >= level->KejuLimit ||
        copper - Reserve() < std::int64_t{GlobalDefines::考试费用.Count} * (std::ssize(examinees) + 1))
      break;
    examinees.push_back(id);
  }
  if (examinees.empty()) return;
  KejuProtocol::OpenKejuReadyAfterPayTravelFee(examinees, true);
  KejuProtocol::ExecuteExam(examinees, true);
}

void ScriptedPlayer::ShowMarryUI(MarryMatchInfoPtr matchInfo, int) { pendingMatch_ = std::move(matchInfo); }

void ScriptedPlayer::ShowItemPicker(ItemPickRequest, std::function<void(const std::vector<ItemUnitId>&)> onClose) {
  if (!onClose) return;
  if (pickUnit_ == ItemUnitId{}) {
    onClose({});
  } else {
    onClose({pickUnit_});
  }
}

}  // namespace qelmara
