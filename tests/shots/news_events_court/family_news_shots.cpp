#include <utility>
#include <vector>

#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/families/settlement/player_annual_settlement_pass.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/family.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/test_family_news.h"
#include "support/worlds/new_world.h"
#include "ui/screens/news_events_court/family_news/joyful_birth_news_ui.h"
#include "ui/screens/news_events_court/family_news/joyful_conception_news_ui.h"
#include "ui/screens/news_events_court/family_news/joyful_crown_gift_ui.h"
#include "ui/screens/news_events_court/family_news/joyful_death_ui.h"
#include "ui/screens/news_events_court/family_news/joyful_fortune_pick_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"
#include "ui/screens/popups/tips_ui.h"

namespace qelmara {
namespace {

// A servant household of these ages in the player's clan, its living members.
std::vector<RoleBasic*> AddServantHousehold(std::vector<int> ages) {
  Family& clan = *FamilyManager::Instance().myFamily();
  const int servants = AddBranch(clan, "米", std::move(ages), true);
  std::vector<RoleBasic*> household;
  for (RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(clan.familyId())) {
    if (role->factionId() == servants) household.push_back(role);
  }
  return household;
}

// The year's brief of a new world whose main house has this many more members, with its word on the house's room.
void ShowHouseholdBrief(ShotDriver& ui, int members) {
  StartNewWorld();
  Family& clan = *FamilyManager::Instance().myFamily();
  for (int i = 0; i < members; ++i) AddClanMember(clan);
  AddBriefLines();
  JoyfulNewsManager::Instance().CollectHouseholdFullBrief();
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

}  // namespace

SHOT(JoyfulNewsMainUI) {
  AddFamilyNews(StartNewWorld());
  ui.Open<JoyfulNewsMainUI>();
}

// The gains of a ceremony rest where the page's cards leave room, across none of their borders.
SHOT(JoyfulNewsMainUITips) {
  AddFamilyNews(StartNewWorld(), 4);
  ui.Open<JoyfulNewsMainUI>();
  ui.Open<TipsUI>();
  for (const char* gain : {"获得 12 点家族威望", "沈安获得1书", "失去 x200"}) ShowTips(gain);
  ui.Wait(1.2f);
}

SHOT(JoyfulNewsMainUIFew) {
  AddFamilyNews(StartNewWorld(), 2);
  ui.Open<JoyfulNewsMainUI>();
}

SHOT(JoyfulNewsBriefUI) {
  StartNewWorld();
  AddBriefLines();
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// A band of refugees that comes while the servants' quarters are full.
SHOT(JoyfulNewsBriefUI_RefugeesWait) {
  StartNewWorld();
  for (int added = 0; added < 4 && !FamilyFactionServantCostHelper::IsServantHouseholdAtCap(); ++added) {
    AddServantHousehold({40, 12});
  }
  JoyfulNewsManager::Instance().TryAddRefugeeTeamBrief();
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// What the year's end took from a grown clan's purse, item by item, taking it below nothing until the year's sale is
// collected, and a caravan come home.
SHOT(JoyfulNewsBriefUI_YearEnd) {
  StartNewWorld();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  news.TryAddYearEndSettlementBrief({.turn = 305,
                                     .copperStart = 4'000,
                                     .copperEnd = -29'282,
                                     .tax = {.KeLiTax = 9'412, .TianFuTax = 3'360, .DingTax = 6'340},
                                     .homeRestCopper = 3'000,
                                     .servantFoodCopper = 4'120,
                                     .servantSalaryCopper = 7'650,
                                     .tributeCopper = 600,
                                     .saleWaitingCopper = 72'855});
  news.TryAddAutoTradeArrivedBrief("关陇");
  // The steward's spring letter after it: more moved than it names, and the wages of the seated.
  news.TryAddButlerDutyAssignBrief(
      {.named = {"罗寿（亲点的内务・杂役）改任内务・教习，年俸120文", "喻嫣巧改任内务・募兵", "韩东改任社会历练"},
       .movedCount = 4,
       .wagesBefore = 430,
       .wagesAfter = 490});
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// A neighbour's thefts, a branch's discontent, each told with what answers it, and the word of the head's death.
SHOT(JoyfulNewsBriefUI_Neighbours) {
  StartNewWorld();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const FamilyId neighbour = FamilyManager::Instance().GetNpcFamilies().front()->familyId();
  news.TryAddBrief(cfg::JoyfulBriefType::邻族移花接木, {.variant = 2, .familyId = neighbour, .extraName = "东南|水田"});
  news.TryAddBrief(cfg::JoyfulBriefType::邻族掏空私库, {.variant = 1, .familyId = neighbour});
  news.TryAddBrief(cfg::JoyfulBriefType::外家忠诚过低, {.familyId = 2, .extraName = "戴"});
  news.TryAddBrief(cfg::JoyfulBriefType::外家忠诚过低, {.variant = 1, .familyId = 3, .extraName = "吕"});
  news.TryAddBrief(cfg::JoyfulBriefType::外家忠诚过低, {.variant = 2, .familyId = 4, .extraName = "徐"});
  const RoleBasic& head = LeaderOf(*FamilyManager::Instance().myFamily());
  news.TryAddBrief(cfg::JoyfulBriefType::族长辞世, {.roleId = head.id(), .extraName = "55岁，尘缘已尽，溘然长逝。"});
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// The steward who died, with what his empty seat leaves undone and where it is filled.
SHOT(JoyfulNewsBriefUI_StewardDeath) {
  StartNewWorld();
  Family& clan = *FamilyManager::Instance().myFamily();
  RoleBasic& steward = AddClanMember(clan, {.age = 63});
  DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, steward.id());
  RoleManager::Instance().roleDeathComponent().KillRole(&steward, GlobalDefines::角色编年史_离世_寿尽, true, false);
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// The servants who died this year, named with their age and how each died, and the rest counted.
SHOT(JoyfulNewsBriefUI_ServantDeaths) {
  StartNewWorld();
  const std::vector<RoleBasic*> household = AddServantHousehold({66, 41, 38, 19, 12});
  RoleManager& roles = RoleManager::Instance();
  const int causes[] = {GlobalDefines::角色编年史_离世_寿尽, GlobalDefines::角色编年史_离世_伤病,
                        GlobalDefines::角色编年史_离世_风寒, GlobalDefines::角色编年史_离世_饥寒};
  for (int i = 0; i < 4; ++i) roles.roleDeathComponent().KillRole(household[i], causes[i], true, false);
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// Servants of short spans who died young in one year, each told in words of their own sex and age.
SHOT(JoyfulNewsBriefUI_ShortSpanDeaths) {
  StartNewWorld();
  const std::vector<RoleBasic*> household = AddServantHousehold({34, 36, 45, 47, 31});
  RoleManager& roles = RoleManager::Instance();
  for (std::size_t i = 0; i < household.size() && i < 3; ++i) {
    household[i]->SetLifespan(household[i]->yearAge());
    roles.roleDeathComponent().KillRole(household[i], GlobalDefines::角色编年史_离世_寿尽, true, false);
  }
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// A main house that holds all that its level keeps.
SHOT(JoyfulNewsBriefUI_HouseholdFull) { ShowHouseholdBrief(ui, 80); }

// A main house nearing what its level keeps, told what share of births it keeps.
SHOT(JoyfulNewsBriefUI_HouseholdThinning) { ShowHouseholdBrief(ui, 60); }

// A great house with room to spare whose people are past the age of bearing, told who could yet bear.
SHOT(JoyfulNewsBriefUI_HouseholdFewBirths) {
  StartNewWorld();
  Family& clan = *FamilyManager::Instance().myFamily();
  clan.SetFamilyLevelId(6);
  for (int i = 0; i < 90; ++i) AddClanMember(clan, {.age = 50 + i % 15, .isMale = i % 2 == 0});
  for (int i = 0; i < 6; ++i) AddClanMember(clan, {.age = 18 + i, .isMale = i % 2 == 0});
  AddBriefLines();
  JoyfulNewsManager::Instance().CollectHouseholdFullBrief();
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// The year's warnings of what may kill, and of a commission waiting, each with what to do.
SHOT(JoyfulNewsBriefUI_Warnings) {
  StartNewWorld();
  Family& clan = *FamilyManager::Instance().myFamily();
  RoleBasic& grown = AddClanMember(clan, {.age = 34});
  RoleProtocol::ModifyTrait(grown.id(), 0, GlobalDefines::特质_偶然风寒);
  RoleBasic& child = AddClanMember(clan, {.age = 7});
  RoleProtocol::ModifyTrait(child.id(), 0, GlobalDefines::特质_偶然风寒);
  RoleBasic& elder = AddClanMember(clan, {.age = 66});
  elder.SetLifespan(67);
  RoleBasic& aunt = AddClanMember(clan, {.age = 71, .isMale = false});
  aunt.SetLifespan(72);
  RoleProtocol::ApplyRoleFlag(aunt.id(), GlobalDefines::角色Flag_丹药_延寿_小);
  RoleBasic& granny = AddClanMember(clan, {.age = 80, .isMale = false});
  granny.SetLifespan(81);
  for (const int flag : {GlobalDefines::角色Flag_丹药_延寿_小, GlobalDefines::角色Flag_丹药_延寿_中,
                         GlobalDefines::角色Flag_丹药_延寿_高}) {
    RoleProtocol::ApplyRoleFlag(granny.id(), flag);
  }
  FamilyEnshrineProtocol::GmSetNianProgress(100);
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const RoleList people{&grown, &child, &elder, &aunt, &granny};
  news.CollectColdChillBriefs(people);
  news.CollectLifespanWarnBriefs(people);
  news.CollectNianWarningBrief();
  const std::vector<Family*> rivals = FamilyManager::Instance().GetNpcFamilies();
  // The cure on the shelf of a clan that owes us too little grace to hand it over.
  if (!rivals.empty()) rivals.front()->Npc()->Proto().add_treasury_slots()->set_item_id(GlobalDefines::item_解毒丹_ID);
  news.TryAddPoisonedBrief(grown.id());
  if (!rivals.empty()) {
    news.TryAddBrief(cfg::JoyfulBriefType::邻族委托, {.familyId = rivals.front()->familyId()},
                     JoyfulNewsManager::Dedupe::SameTypeFamily);
    news.TryAddBrief(cfg::JoyfulBriefType::委托逾期, {.familyId = rivals.back()->familyId(), .extraName = "护货赴集"});
  }
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// Orders in their last year, the court's and a neighbour's with their goods in store and one without, beside one
// that lapsed.
SHOT(JoyfulNewsBriefUI_OrdersDue) {
  StartNewWorld();
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  news.TryAddBrief(cfg::JoyfulBriefType::朝廷订单将满,
                   {.variant = 1, .extraName = "养老赐米|胭脂米眼下在关陇、河洛、燕辽等7处集市有售。"});
  const std::vector<Family*> rivals = FamilyManager::Instance().GetNpcFamilies();
  news.TryAddBrief(cfg::JoyfulBriefType::世家订单将满,
                   {.familyId = rivals.front()->familyId(), .extraName = "族学束脩"});
  news.TryAddBrief(
      cfg::JoyfulBriefType::世家订单将满,
      {.variant = 1, .familyId = rivals.back()->familyId(), .extraName = "酒楼进货|陈年火腿眼下各处集市都没有。"});
  news.TryAddBrief(cfg::JoyfulBriefType::世家订单作罢,
                   {.familyId = rivals.back()->familyId(), .extraName = "谢师厚礼"});
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

// Wounds that may kill, one of them a lapsed court order's: a head with no one of the line after him, a wife, and a
// child of a branch, who cannot rest.
SHOT(JoyfulNewsBriefUI_Wounds) {
  StartNewWorld();
  Family& clan = *FamilyManager::Instance().myFamily();
  RoleBasic& wife = AddClanMember(clan, {.age = 21, .isMale = false, .mainLine = false, .surname = "王"});
  const int branch = AddBranch(clan, "赵", {36, 8});
  RoleBasic* child = nullptr;
  for (const RoleId id : clan.aliveRoleList()) {
    RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role->IsInGenealogyOf(branch) && !role->isAdult()) child = role;
  }
  RoleList people{&LeaderOf(clan), &wife, child};
  for (RoleBasic* role : people) RoleProtocol::ModifyTrait(role->id(), 0, GlobalDefines::特质_身受重伤);
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  news.TryAddBrief(cfg::JoyfulBriefType::朝廷订单逾期, {.roleId = LeaderOf(clan).id(), .extraName = "采办名米"});
  news.TryAddBrief(cfg::JoyfulBriefType::朝廷订单下达,
                   {.variant = 1, .extraName = "进献方物|四鳃鲈眼下在江淮集市有售；陈年火腿眼下各处集市都没有。"});
  const FamilyId neighbour = FamilyManager::Instance().GetNpcFamilies().front()->familyId();
  news.TryAddBrief(cfg::JoyfulBriefType::世家订单作罢, {.familyId = neighbour, .extraName = "祭祖供品"});
  news.TryAddTroopDismissalBrief(100, 400, 100);
  news.TryAddUpkeepTierFallBrief("「俭省」，门阀之家年终因此减威望40；「优厚」每年增30、「奢养」每年增60");
  news.CollectSeriousInjuryBriefs(people);
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

SHOT(JoyfulNewsBriefUIEmpty) {
  StartNewWorld();
  ui.Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
}

SHOT(JoyfulCrownGiftUI) {
  AddFamilyNews(StartNewWorld(), 3);
  CrownGiftManager::Instance().UnlockCappingCeremony(2);
  auto& crowning = ui.Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp一键安排");
  (void)crowning;
}

// 开始赐冠 with no guest seated says that one is needed.
SHOT(JoyfulCrownGiftUINoGuest) {
  AddFamilyNews(StartNewWorld(), 3);
  ui.Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp开始赐冠");
  ui.Save("JoyfulCrownGiftUINoGuest", 0.3f);
}

SHOT(JoyfulCrownGiftUIResult) {
  AddFamilyNews(StartNewWorld(), 3);
  ui.Open<JoyfulCrownGiftUI>({.selectedIndex = 1});
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp一键安排");
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp开始赐冠");
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp跳过动画");
}

// The third youth is a daughter, who comes of age with a woman's looks.
SHOT(JoyfulCrownGiftUIDaughter) {
  AddFamilyNews(StartNewWorld(), 3);
  ui.Open<JoyfulCrownGiftUI>({.selectedIndex = 2});
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp一键安排");
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp开始赐冠");
  ui.Tap(UIDefines::JoyfulCrownGiftUI, "btnp跳过动画");
}

SHOT(JoyfulCrownGiftUIEmpty) {
  StartNewWorld();
  ui.Open<JoyfulCrownGiftUI>({.selectedIndex = 0});
}

SHOT(JoyfulFortunePickUI) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 3);
  RoleManager::Instance().GetRole(made.infants[0])->AddPickLock(2);
  ui.Open<JoyfulFortunePickUI>({.selectedIndex = 0});
}

SHOT(JoyfulFortunePickUIResult) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 3);
  for (const int lock : {1, 5}) RoleManager::Instance().GetRole(made.infants[2])->AddPickLock(lock);
  ui.Open<JoyfulFortunePickUI>({.selectedIndex = 2});
  ui.Tap(UIDefines::JoyfulFortunePickUI, "btnp开始抓周");
  ui.Tap(UIDefines::JoyfulFortunePickUI, "btnp跳过");
}

SHOT(JoyfulBirthNewsUI) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 3);
  // Twins for the first mother.
  AddTwin(made.newborns[0], "双喜");
  ui.Open<JoyfulBirthNewsUI>({.selectedIndex = 0});
}

SHOT(BabyRenameUI) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 1);
  ui.Open<JoyfulBirthNewsUI>({.selectedIndex = 0});
  ui.Tap(UIDefines::JoyfulBirthNewsUI, "btnp改名");
  ui.Tap(UIDefines::BabyRenameUI, "btnp婴儿随机名字");
}

SHOT(JoyfulDeathUI) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 6);
  // Earlier years' burials, both kinds, one of them under the longest inscription: a compound surname.
  auto& identity = *RoleManager::Instance().GetRole(made.dead[1])->MainInfo().mutable_identity();
  identity.set_surname("公孙");
  identity.set_name("海善");
  for (int i = 0; i < 4; ++i) BuryLongAgo(made.dead[i], i % 2 == 0 ? 2 : 1);
  ui.Open<JoyfulDeathUI>({.selectedIndex = 0});
}

// A graveyard that holds all it can, both rows full: no grave stands on the steps.
SHOT(JoyfulDeathUIFullGraveyard) {
  const FamilyNews made = AddFamilyNews(StartNewWorld(), 14);
  for (int i = 0; i < 13; ++i) BuryLongAgo(made.dead[i], i % 3 == 0 ? 2 : 1);
  ui.Open<JoyfulDeathUI>({.selectedIndex = 0});
}

// A large clan's year after a calamity: the page dots of all who wait stay on the screen.
SHOT(JoyfulDeathUIMany) {
  AddFamilyNews(StartNewWorld(), 55);
  ui.Open<JoyfulDeathUI>({.selectedIndex = 0});
}

SHOT(JoyfulDeathUIEmpty) {
  StartNewWorld();
  ui.Open<JoyfulDeathUI>({.selectedIndex = 0});
}

SHOT(JoyfulConceptionNewsUI) {
  AddFamilyNews(StartNewWorld(), 10);
  ui.Open<JoyfulConceptionNewsUI>({.selectedIndex = 0});
  for (int i = 0; i < 7; ++i) ui.Tap(UIDefines::JoyfulConceptionNewsUI, "btnp普通祈福");
  ui.Wait(5);  // The tips fade.
}

SHOT(JoyfulConceptionTokenUI) {
  AddFamilyNews(StartNewWorld(), 1);
  ui.Open<JoyfulConceptionNewsUI>({.selectedIndex = 0});
  ui.Tap(UIDefines::JoyfulConceptionNewsUI, "btnp普通祈福");
  ui.Wait(5);
  ui.Tap(UIDefines::JoyfulConceptionNewsUI, "btnp令牌");
}

SHOT(JoyfulConceptionNewsUIEmpty) {
  StartNewWorld();
  ui.Open<JoyfulConceptionNewsUI>({.selectedIndex = 0});
}

}  // namespace qelmara
