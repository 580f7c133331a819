/*
 * Declares the tree of red dots and the rules that count its leaves. InitTree gives the nesting,
 * from which RedDotManager makes the dots; InitEvent then listens for gameplay events and
 * registers the rules. An event goes through EventNotify to the rules kept for its type, and a
 * matching rule asks a gameplay manager for the count afresh. The event only says when to ask, so
 * a leaf can't drift through adding and subtracting. A rule for a new event type also needs its
 * own listening line in InitEvent.
 */
#include "ui/framework/red_dot/red_dot_register_helper.h"

#include "core/turn/game_turn_event.h"
#include "core/turn/turn_presentation_batch.h"
#include "gameplay/branches/branch_red_dot_events.h"
#include "gameplay/branches/rebellion/outer_faction_intrigue_pass.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/buildings/science/science_events.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/butlers/butler_events.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/court/affairs/affair_events.h"
#include "gameplay/court/affairs/affair_manager.h"
#include "gameplay/court/court_event.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/keju/keju_event.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/events/game_event_events.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/items/item_events.h"
#include "gameplay/lineage/news/joyful_news_event.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/map/grid/map_grid_event.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/marriage/marry_event.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/progress/vip_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/roles/role_event.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/red_dot/red_dot_define.h"
#include "ui/framework/red_dot/red_dot_manager.h"

namespace qelmara {
namespace {

using RedDot = RedDotRegisterHelper::RedDot;

// Called without sons it makes a leaf, since the list of sons is then empty. Sons are passed by
// value, so a branch held in a variable can be handed in as it is.
template <typename... Sons>
RedDot Dot(int id, Sons... sons) {
  return {id, std::vector<RedDot>{std::move(sons)...}};
}

}  // namespace

// The nesting decides the sums. With CLAIM and VACANT_DUTY lit, BUTLER_HOUSEHOLD holds 2, and a
// lit BUTLER_REQUEST brings MAIN_BUTLER to 3. Only leaves may be given rules, so putting a son
// under a leaf that has rules makes AddListener refuse them. An id may stand in one place only.
std::vector<RedDot> RedDotRegisterHelper::InitTree() {
  using namespace RedDotDefine;
  const RedDot ceremonies = Dot(JOYFUL_NEWS_MAJOR, Dot(JOYFUL_CONCEPTION_NEWS), Dot(JOYFUL_BIRTH_NEWS),
                                Dot(JOYFUL_CROWN_GIFT), Dot(JOYFUL_FORTUNE_PICK), Dot(JOYFUL_DEATH));
  const RedDot researchable =
      Dot(SCIENCE_NODE_RESEARCHABLE, Dot(SCIENCE_FAMILY_NODE_RESEARCHABLE), Dot(SCIENCE_GARDEN_NODE_RESEARCHABLE));
  const RedDot household = Dot(BUTLER_HOUSEHOLD, Dot(BUTLER_HOUSEHOLD_APPOINT_LEADER), Dot(BUTLER_HOUSEHOLD_DEPART),
                               Dot(BUTLER_HOUSEHOLD_CLAIM), Dot(BUTLER_HOUSEHOLD_VACANT_DUTY));
  // Each entry at this level is a root with no dot above it. MAIN_FACTION has no sons either, so
  // its rules set it directly.
  return {
      Dot(MAIN_MORE, Dot(MARRY_MAIN, Dot(MARRY_COUNT)), Dot(MAIN_WORK),
          Dot(JOYFUL_NEWS_MAIN, ceremonies, Dot(JOYFUL_NEWS_BRIEF)),
          Dot(SCIENCE_MAIN, Dot(SCIENCE_RESEARCHER_APPOINT), researchable),
          Dot(AFFAIR_MAIN, Dot(AFFAIR_COMMISSION), Dot(AFFAIR_FORTUNE))),
      Dot(MAIN_SUMMARY, Dot(SUMMARY_FAMILY), Dot(SUMMARY_MARKET), Dot(HISTORIC_MAIN)),
      Dot(KEJU_MAIN, Dot(KEJU_CIVIL_NEED_FIRST_SHOW), Dot(KEJU_MILITARY_NEED_FIRST_SHOW)),
      Dot(COURT_MAIN, Dot(COURT_ANY_RANK_CAN_UP)),
      Dot(MAIN_FAMILY, Dot(FAMILY_INFLUENCE_MAIN),
          Dot(SUMMARY_INDUSTRY, Dot(FAMILY_INDUSTRY_BUILD), Dot(FAMILY_SCHOOL)),
          Dot(FAMILY_OFFICE, Dot(FAMILY_OFFICE_VACANT))),
      Dot(MAIN_SETTING, Dot(SETTING_VIP_ONLINE_REWARD), Dot(SETTING_VIP_UPGRADE), Dot(SETTING_AD_REWARD)),
      Dot(MAIN_ROAMING_MERCHANT, Dot(ROAMING_MERCHANT_SOLD)),
      Dot(MAIN_BUTLER, Dot(BUTLER_REQUEST), household),
      Dot(MAIN_FACTION),
      Dot(MAIN_FAMILY_ENSHRINE, Dot(ENSHRINE_CAN_MANIFEST)),
  };
}

namespace {

using Count = std::function<int()>;

int Flag(bool lit) { return lit ? 1 : 0; }

// Registers a recount of one leaf for one type of event. Without matches, each event of the type
// recounts. A leaf takes a single rule per event type, so two conditions on the same type must be
// joined in one matches; a second call would be logged and ignored.
template <typename Event>
void Rule(int id, Count count, std::function<bool(const Event&)> matches = {}) {
  RedDotManager::Instance().AddEventListener<Event>(id, [count = std::move(count), matches](const Event& e, int& c) {
    // Left alone, c still holds the -1 it came in with, and Recount then keeps the leaf's old
    // count.
    if (!matches || matches(e)) c = count();
  });
}

// Every leaf is recounted at the start of each year and when a game is ready.
void Yearly(int id, const Count& count) {
  // This uses up the leaf's one rule for GameTurnEvent.
  Rule<GameTurnEvent>(id, count, [](const GameTurnEvent& e) {
    return e.eventType == GameTurnEvent::EventType::GameTurnStart ||
           e.eventType == GameTurnEvent::EventType::GamePreDone;
  });
}

bool IsRoleRemoved(const RoleEvent& e) { return e.eventType == RoleEvent::EventType::RoleRemoved; }

template <int... Features>
bool IsFeature(const FeatureUnlockEvent& e) {
  // True when the id equals any of those listed, so Science and Office listed together accept
  // either unlock.
  return ((e.FeatureId == Features) || ...);
}

// The news event carries several kinds of change. A leaf listens for its own kind only, so a birth
// doesn't recount the conceptions.
template <JoyfulNewsEvent::EventType Type>
bool IsNews(const JoyfulNewsEvent& e) {
  return e.eventType == Type;
}

void RegisterMarry() {
  const Count count = [] { return Flag(MarryManager::Instance().NeedShowMatchmakingRedDot()); };
  Yearly(RedDotDefine::MARRY_COUNT, count);
  Rule<MarryEvent>(RedDotDefine::MARRY_COUNT, count,
                   [](const MarryEvent& e) { return e.eventType != MarryEvent::EventType::FetchBrideOptionSelected; });
}

// Money is a trigger here besides the scenic events, so each MoneyEvent asks AnyHistoricScenicTips
// again. ChangeBindId is the only scenic event passed over.
void RegisterHistoricMain() {
  const Count count = [] { return Flag(BuildManager::Instance().historicScenicComponent().AnyHistoricScenicTips()); };
  Yearly(RedDotDefine::HISTORIC_MAIN, count);
  Rule<HistoricScenicEvent>(RedDotDefine::HISTORIC_MAIN, count, [](const HistoricScenicEvent& e) {
    return e.eventType != HistoricScenicEvent::EventType::ChangeBindId;
  });
  Rule<MoneyEvent>(RedDotDefine::HISTORIC_MAIN, count);
}

// Two leaves with separate questions share one trigger: a KejuEvent recounts both, whichever exam
// it is about.
void RegisterKejuNeedFirstShow() {
  const Count civil = [] { return Flag(KejuManager::Instance().NeedShowCivilExamFirstShowRedDot()); };
  const Count military = [] { return Flag(KejuManager::Instance().NeedShowMilitaryExamFirstShowRedDot()); };
  Yearly(RedDotDefine::KEJU_CIVIL_NEED_FIRST_SHOW, civil);
  Rule<KejuEvent>(RedDotDefine::KEJU_CIVIL_NEED_FIRST_SHOW, civil);
  Yearly(RedDotDefine::KEJU_MILITARY_NEED_FIRST_SHOW, military);
  Rule<KejuEvent>(RedDotDefine::KEJU_MILITARY_NEED_FIRST_SHOW, military);
}

// Lit while some official of the family could be pushed on by a donation the purse can pay.
void RegisterCourt() {
  const Count count = [] { return Flag(CourtManager::Instance().AnyFamilyOfficialCanDonateForRedDot()); };
  Yearly(RedDotDefine::COURT_ANY_RANK_CAN_UP, count);
  Rule<CourtEvent>(RedDotDefine::COURT_ANY_RANK_CAN_UP, count);
  Rule<MoneyEvent>(RedDotDefine::COURT_ANY_RANK_CAN_UP, count);
  Rule<FeatureUnlockEvent>(RedDotDefine::COURT_ANY_RANK_CAN_UP, count);
}

// Ties one news leaf to one kind of news event and one counter of the manager. These counters give
// a number rather than a flag, so counts of 2 and 1 in two ceremony leaves make JOYFUL_NEWS_MAJOR
// 3.
template <JoyfulNewsEvent::EventType Type>
void RegisterJoyful(int id, int (JoyfulNewsManager::*count)() const) {
  const Count counted = [count] { return (JoyfulNewsManager::Instance().*count)(); };
  Yearly(id, counted);
  Rule<JoyfulNewsEvent>(id, counted, IsNews<Type>);
}

// The dot is named after influence, but what lights it is CanBreakthroughLevel. Both a change of
// influence and the breakthrough itself ask again.
void RegisterFamilyLevelBreakthroughRedDot() {
  const Count count = [] { return Flag(RedDotRegisterHelper::NeedShowFamilyLevelBreakthroughRedDot()); };
  Yearly(RedDotDefine::FAMILY_INFLUENCE_MAIN, count);
  Rule<FamilyPlayerInfluenceChangedEvent>(RedDotDefine::FAMILY_INFLUENCE_MAIN, count);
  Rule<FamilyLevelBreakthroughEvent>(RedDotDefine::FAMILY_INFLUENCE_MAIN, count);
}

// The rules go to FAMILY_INDUSTRY_BUILD. SUMMARY_INDUSTRY above it is an inner dot, whose count is
// the sum of this leaf and FAMILY_SCHOOL, and AddListener would refuse it.
void RegisterSummaryIndustry() {
  constexpr int id = RedDotDefine::FAMILY_INDUSTRY_BUILD;
  const Count count = [] { return Flag(BuildManager::Instance().AnyFamilyIndustryBuildRedDot()); };
  Yearly(id, count);
  Rule<ResourceBuildEvent>(id, count);
  Rule<ProcessBuildEvent>(id, count);
  Rule<IndustryNodeUpgradeEvent>(id, count);
  Rule<IndustryNodePlaceEvent>(id, count);
  Rule<BuildLeaderEvent>(id, count);
  Rule<ServantEvent>(id, count);
  Rule<MoneyEvent>(id, count);
  Rule<MapGridEvent>(id, count, [](const MapGridEvent& e) { return e.eventType == MapGridEvent::EventType::Buy; });
  // Comes by way of RefreshFamilyMemberRedDots, which may be held back until a year's batch
  // closes.
  Rule<FamilyMemberChangedEvent>(id, count);
  Rule<FamilyOfficeChangedEvent>(id, count);
  Rule<SchoolEvent>(id, count);
  Rule<ScienceResearcherSlotChangedEvent>(id, count);
  Rule<RoleEvent>(id, count, IsRoleRemoved);
}

// Feeds the other son of SUMMARY_INDUSTRY. It has no rule for servants, industry nodes or the map
// grid, so changes there don't recount the school.
void RegisterSummarySchool() {
  constexpr int id = RedDotDefine::FAMILY_SCHOOL;
  const Count count = [] { return Flag(BuildManager::Instance().AnySchoolRedDot()); };
  Yearly(id, count);
  Rule<SchoolEvent>(id, count);
  Rule<MoneyEvent>(id, count);
  Rule<BuildLeaderEvent>(id, count);
  Rule<FamilyMemberChangedEvent>(id, count);
  Rule<FamilyOfficeChangedEvent>(id, count);
  Rule<ScienceResearcherSlotChangedEvent>(id, count);
  Rule<RoleEvent>(id, count, IsRoleRemoved);
}

// Feeds both sons of AFFAIR_MAIN from separate sources: orders follow their own event and each
// ItemEvent, and fortune follows the affairs and the game events. Both are flags, so AFFAIR_MAIN
// ranges from 0 to 2.
void RegisterAffairRedDots() {
  const Count orders = [] { return Flag(IndustryOrderManager::Instance().NeedShowOrderCompletableRedDot()); };
  Yearly(RedDotDefine::AFFAIR_COMMISSION, orders);
  Rule<IndustryOrdersChangedEvent>(RedDotDefine::AFFAIR_COMMISSION, orders);
  Rule<ItemEvent>(RedDotDefine::AFFAIR_COMMISSION, orders);

  constexpr int fortune = RedDotDefine::AFFAIR_FORTUNE;
  const Count unseen = [] { return Flag(AffairManager::Instance().NeedShowFortuneRedDot()); };
  Yearly(fortune, unseen);
  Rule<AffairRedDotChangedEvent>(fortune, unseen);
  // An activated event recounts only when its lifecycle is the task one; resolving or timing out
  // recounts for any kind.
  Rule<GameEventActivatedEvent>(fortune, unseen, [](const GameEventActivatedEvent& e) {
    return e.lifecycle == msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK;
  });
  Rule<GameEventResolvedEvent>(fortune, unseen);
  Rule<GameEventTimeoutEvent>(fortune, unseen);
}

// MAIN_WORK reflects a flag kept by FamilyManager, which is lowered once ap falls below 1. The
// rule for APChange therefore does more than count: it clears the flag first and reads it after.
void RegisterFamilyWorkRedDot() {
  constexpr int id = RedDotDefine::MAIN_WORK;
  const Count count = [] { return Flag(FamilyManager::Instance().NeedShowFamilyWorkRedDot()); };
  Rule<FamilyWorkRedDotChangedEvent>(id, count);
  Yearly(id, count);
  // Spending the last point lowers the flag, whose own event recounts the leaf at once.
  Rule<RoleEvent>(
      id,
      [count] {
        // With ap at 0 the nested recount sets the leaf to 0; the count here then gives 0 again,
        // and BuildState queues nothing for an equal value. The order matters: counting first
        // would put the old 1 back over the 0.
        if (RoleManager::Instance().ap() < 1) FamilyManager::Instance().ClearFamilyWorkRedDot();
        return count();
      },
      [](const RoleEvent& e) { return e.eventType == RoleEvent::EventType::APChange; });
}

void RegisterFamilyOfficeRedDot() {
  constexpr int id = RedDotDefine::FAMILY_OFFICE_VACANT;
  const Count count = [] { return Flag(FamilyOfficeHelper::NeedShowFamilyOfficeRedDot()); };
  Yearly(id, count);
  Rule<FamilyOfficeChangedEvent>(id, count);
  Rule<FamilyLevelBreakthroughEvent>(id, count);
  Rule<FeatureUnlockEvent>(id, count, IsFeature<FeatureUnlockDefines::Office>);
  Rule<BuildLeaderEvent>(id, count);
  Rule<SchoolEvent>(id, count);
  Rule<ScienceResearcherSlotChangedEvent>(id, count);
  Rule<RoleEvent>(id, count, IsRoleRemoved);
}

// Both science tabs follow the same three triggers and the year, and differ only in leaf and
// question. The question is a plain function pointer, copied into the lambda, so nothing has to
// outlive the call.
void RegisterTechTab(int id, bool (*question)()) {
  const Count count = [question] { return Flag(question()); };
  Yearly(id, count);
  Rule<SciencePointsChangedEvent>(id, count);
  Rule<ScienceNodeChangedEvent>(id, count);
  Rule<FeatureUnlockEvent>(id, count, IsFeature<FeatureUnlockDefines::Science>);
}

// Fills the science branch: the researcher leaf here, and the two tab leaves through
// RegisterTechTab. The tabs sit under SCIENCE_NODE_RESEARCHABLE, so SCIENCE_MAIN reaches 3 when
// all three are lit.
void RegisterScienceRedDots() {
  constexpr int id = RedDotDefine::SCIENCE_RESEARCHER_APPOINT;
  const Count count = [] { return Flag(ScienceHelper::NeedShowResearcherAppointRedDot()); };
  Yearly(id, count);
  Rule<ScienceResearcherSlotChangedEvent>(id, count);
  Rule<FamilyLevelBreakthroughEvent>(id, count);
  Rule<FeatureUnlockEvent>(id, count, IsFeature<FeatureUnlockDefines::Science>);
  Rule<FamilyOfficeChangedEvent>(id, count);
  Rule<BuildLeaderEvent>(id, count);
  Rule<SchoolEvent>(id, count);
  Rule<RoleEvent>(id, count, IsRoleRemoved);
  RegisterTechTab(RedDotDefine::SCIENCE_FAMILY_NODE_RESEARCHABLE, ScienceHelper::NeedShowFamilyTechResearchableRedDot);
  RegisterTechTab(RedDotDefine::SCIENCE_GARDEN_NODE_RESEARCHABLE, ScienceHelper::NeedShowGardenTechResearchableRedDot);
}

// SUMMARY_FAMILY is a leaf, so it takes the rules itself. Yearly is registered last here, which
// makes no difference: rules sit in separate lists by event type.
void RegisterSummaryFamilyGraceSchemeRedDot() {
  const Count count = [] { return Flag(FamilySchemeManager::Instance().AnySchemeOfferRedDot()); };
  Rule<FamilyGraceSchemeRedDotChangedEvent>(RedDotDefine::SUMMARY_FAMILY, count);
  Yearly(RedDotDefine::SUMMARY_FAMILY, count);
}

void RegisterVipRedDots() {
  const Count online = [] { return Flag(RedDotRegisterHelper::NeedShowVipOnlineRewardRedDot()); };
  const Count upgrade = [] { return Flag(RedDotRegisterHelper::NeedShowVipUpgradeRedDot()); };
  Yearly(RedDotDefine::SETTING_VIP_ONLINE_REWARD, online);
  Rule<VipEvent>(RedDotDefine::SETTING_VIP_ONLINE_REWARD, online);
  Yearly(RedDotDefine::SETTING_VIP_UPGRADE, upgrade);
  Rule<VipEvent>(RedDotDefine::SETTING_VIP_UPGRADE, upgrade);
}

void RegisterAdRewardRedDot() {
  const Count count = [] { return Flag(RedDotRegisterHelper::NeedShowAdRewardRedDot()); };
  Yearly(RedDotDefine::SETTING_AD_REWARD, count);
  Rule<CommercializationEvent>(RedDotDefine::SETTING_AD_REWARD, count);
}

// One event and the year are the only triggers, so whatever changes the answer must publish a
// RoamingMerchantEvent for the dot to follow within the year.
void RegisterRoamingMerchantSoldRedDot() {
  const Count count = [] { return Flag(RoamingMerchantManager::Instance().NeedShowSoldUIRedDot()); };
  Yearly(RedDotDefine::ROAMING_MERCHANT_SOLD, count);
  Rule<RoamingMerchantEvent>(RedDotDefine::ROAMING_MERCHANT_SOLD, count);
}

void RegisterButlerRequestRedDot() {
  const Count count = [] { return Flag(ButlerManager::Instance().NeedShowRequestRedDot()); };
  Yearly(RedDotDefine::BUTLER_REQUEST, count);
  Rule<ButlerRequestChangedEvent>(RedDotDefine::BUTLER_REQUEST, count);
}

// What changes who is free for a post.
void RegisterStaffingRules(int id, const Count& count) {
  Yearly(id, count);
  Rule<DomesticStaffChangedEvent>(id, count);
  Rule<FamilyLevelBreakthroughEvent>(id, count);
  Rule<FamilyMemberChangedEvent>(id, count);
  Rule<FamilyOfficeChangedEvent>(id, count);
  Rule<BuildLeaderEvent>(id, count);
  Rule<SchoolEvent>(id, count);
  Rule<ScienceResearcherSlotChangedEvent>(id, count);
  Rule<RoleEvent>(id, count, IsRoleRemoved);
  Rule<ButlerSocialTrainChangedEvent>(id, count);
  Rule<ButlerHomeRestChangedEvent>(id, count);
}

// Feeds the four leaves of BUTLER_HOUSEHOLD. Two are about posts and share RegisterStaffingRules;
// departing and claiming both follow ButlerAutoTradeChangedEvent.
void RegisterButlerHouseholdRedDots() {
  RegisterStaffingRules(RedDotDefine::BUTLER_HOUSEHOLD_APPOINT_LEADER,
                        [] { return Flag(ButlerManager::Instance().NeedShowAppointTradeLeaderRedDot()); });
  const Count vacant = [] { return Flag(ButlerManager::Instance().NeedShowVacantDutyRedDot()); };
  RegisterStaffingRules(RedDotDefine::BUTLER_HOUSEHOLD_VACANT_DUTY, vacant);
  // Registered for this leaf alone: unlocking Science or Office recounts vacant duties, but not
  // the trade leader's post.
  Rule<FeatureUnlockEvent>(RedDotDefine::BUTLER_HOUSEHOLD_VACANT_DUTY, vacant,
                           IsFeature<FeatureUnlockDefines::Science, FeatureUnlockDefines::Office>);

  constexpr int depart = RedDotDefine::BUTLER_HOUSEHOLD_DEPART;
  const Count canDepart = [] { return Flag(ButlerManager::Instance().NeedShowAutoTradeDepartRedDot()); };
  Yearly(depart, canDepart);
  Rule<ButlerAutoTradeChangedEvent>(depart, canDepart);
  Rule<DomesticStaffChangedEvent>(depart, canDepart);
  Rule<ItemEvent>(depart, canDepart);

  const Count canClaim = [] { return Flag(ButlerManager::Instance().NeedShowAutoTradeClaimRedDot()); };
  Yearly(RedDotDefine::BUTLER_HOUSEHOLD_CLAIM, canClaim);
  Rule<ButlerAutoTradeChangedEvent>(RedDotDefine::BUTLER_HOUSEHOLD_CLAIM, canClaim);
}

void RegisterFactionIntrigueRedDot() {
  const Count count = [] { return Flag(OuterFactionIntrigueHelper::AnyIntrigueRedDot()); };
  Yearly(RedDotDefine::MAIN_FACTION, count);
  Rule<OuterFactionIntrigueRedDotChangedEvent>(RedDotDefine::MAIN_FACTION, count);
}

// ENSHRINE_CAN_MANIFEST is the only son of MAIN_FAMILY_ENSHRINE, so both hold the same count once
// the queue is drained.
void RegisterFamilyEnshrineRedDot() {
  constexpr int id = RedDotDefine::ENSHRINE_CAN_MANIFEST;
  const Count count = [] { return Flag(FamilyEnshrineProtocol::NeedShowCanManifestRedDot()); };
  Yearly(id, count);
  Rule<FamilyEnshrineRedDotChangedEvent>(id, count);
  Rule<FeatureUnlockEvent>(id, count, IsFeature<FeatureUnlockDefines::FamilyEnshrine>);
}

}  // namespace

bool RedDotRegisterHelper::NeedShowVipOnlineRewardRedDot() { return VipManager::Instance().CanClaimOnlineReward(); }
bool RedDotRegisterHelper::NeedShowVipUpgradeRedDot() { return VipManager::Instance().CanUpgrade(); }
bool RedDotRegisterHelper::NeedShowAdRewardRedDot() { return CommercializationMgr::Instance().CanClaimAdReward(); }
bool RedDotRegisterHelper::NeedShowFamilyLevelBreakthroughRedDot() {
  return FamilyManager::Instance().CanBreakthroughLevel();
}

// Passes events on under their exact type. EventNotify looks rules up by that type, so the type
// named here and in Rule has to be the same. The rules run before the listener returns, and the
// event is only borrowed until then.
template <typename Event>
void RedDotRegisterHelper::Forward() {
  Listen<Event>([](const Event& e) { RedDotManager::Instance().EventNotify(e); });
}

// The event is empty because its rules look at nothing in it: they are registered without matches.
// A rule that read fields of FamilyMemberChangedEvent would see defaults here, not the event that
// was published.
void RedDotRegisterHelper::RefreshFamilyMemberRedDots() {
  RedDotManager::Instance().EventNotify(FamilyMemberChangedEvent{});
}

// Runs after the tree is built, as AddListener refuses ids it can't find. Listening comes before
// the Register calls for a like reason: a rule is refused when its event type isn't listened to.
// Nothing is counted here, so the leaves stay at 0 until their first matching event.
void RedDotRegisterHelper::InitEvent() {
  Forward<GameTurnEvent>();
  Forward<MarryEvent>();
  Forward<HistoricScenicEvent>();
  Forward<MoneyEvent>();
  Forward<KejuEvent>();
  Forward<CourtEvent>();
  Forward<JoyfulNewsEvent>();
  Forward<FamilyPlayerInfluenceChangedEvent>();
  Forward<FamilyLevelBreakthroughEvent>();
  Forward<ResourceBuildEvent>();
  Forward<ProcessBuildEvent>();
  Forward<IndustryNodeUpgradeEvent>();
  Forward<IndustryNodePlaceEvent>();
  Forward<BuildLeaderEvent>();
  Forward<ServantEvent>();
  Forward<MapGridEvent>();
  Forward<FamilyOfficeChangedEvent>();
  Forward<SchoolEvent>();
  Forward<ScienceResearcherSlotChangedEvent>();
  Forward<RoleEvent>();
  Forward<IndustryOrdersChangedEvent>();
  Forward<ItemEvent>();
  Forward<AffairRedDotChangedEvent>();
  Forward<GameEventActivatedEvent>();
  Forward<GameEventResolvedEvent>();
  Forward<GameEventTimeoutEvent>();
  Forward<FamilyWorkRedDotChangedEvent>();
  Forward<FeatureUnlockEvent>();
  Forward<SciencePointsChangedEvent>();
  Forward<ScienceNodeChangedEvent>();
  Forward<FamilyGraceSchemeRedDotChangedEvent>();
  Forward<VipEvent>();
  Forward<CommercializationEvent>();
  Forward<RoamingMerchantEvent>();
  Forward<ButlerRequestChangedEvent>();
  Forward<DomesticStaffChangedEvent>();
  Forward<ButlerSocialTrainChangedEvent>();
  Forward<ButlerHomeRestChangedEvent>();
  Forward<ButlerAutoTradeChangedEvent>();
  Forward<OuterFactionIntrigueRedDotChangedEvent>();
  Forward<FamilyEnshrineRedDotChangedEvent>();
  // A year's end changes the family many times; its leaves are recounted once, when the year's batch closes.
  Listen<FamilyMemberChangedEvent>([](const FamilyMemberChangedEvent&) {
    // The callback takes no event, so it can run after the published one is gone.
    TurnPresentationBatch::RunOrDefer(&RedDotManager::Instance(), "RefreshFamilyMemberRedDots",
                                      RefreshFamilyMemberRedDots);
  });

  using namespace RedDotDefine;
  using News = JoyfulNewsEvent::EventType;
  RegisterMarry();
  RegisterHistoricMain();
  RegisterKejuNeedFirstShow();
  RegisterCourt();
  // The five ceremony leaves come first, all under JOYFUL_NEWS_MAJOR. Brief news is registered the
  // same way but hangs directly under JOYFUL_NEWS_MAIN.
  RegisterJoyful<News::ConceptionRedDotChanged>(JOYFUL_CONCEPTION_NEWS,
                                                &JoyfulNewsManager::GetJoyfulConceptionRedDotCount);
  RegisterJoyful<News::BirthRedDotChanged>(JOYFUL_BIRTH_NEWS, &JoyfulNewsManager::GetJoyfulBirthRedDotCount);
  RegisterJoyful<News::CrownGiftRedDotChanged>(JOYFUL_CROWN_GIFT, &JoyfulNewsManager::GetJoyfulCrownGiftRedDotCount);
  RegisterJoyful<News::FortunePickRedDotChanged>(JOYFUL_FORTUNE_PICK,
                                                 &JoyfulNewsManager::GetJoyfulFortunePickRedDotCount);
  RegisterJoyful<News::DeathRedDotChanged>(JOYFUL_DEATH, &JoyfulNewsManager::GetJoyfulDeathRedDotCount);
  RegisterJoyful<News::BriefRedDotChanged>(JOYFUL_NEWS_BRIEF, &JoyfulNewsManager::GetJoyfulBriefRedDotCount);
  RegisterFamilyLevelBreakthroughRedDot();
  RegisterSummaryIndustry();
  RegisterSummarySchool();
  RegisterAffairRedDots();
  RegisterFamilyWorkRedDot();
  RegisterFamilyOfficeRedDot();
  RegisterScienceRedDots();
  RegisterSummaryFamilyGraceSchemeRedDot();
  RegisterVipRedDots();
  RegisterAdRewardRedDot();
  RegisterRoamingMerchantSoldRedDot();
  RegisterButlerRequestRedDot();
  RegisterButlerHouseholdRedDots();
  RegisterFactionIntrigueRedDot();
  RegisterFamilyEnshrineRedDot();
}

}  // namespace qelmara
