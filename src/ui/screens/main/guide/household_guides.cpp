#include <array>
#include <memory>
#include <string>

#include "base/diagnostics/log.h"
#include "config/config_mgr.h"
#include "config/tables/tb_achievenment_build.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_trade_area.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/butlers/butler_main_feature_helper.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/progress/achievement_build_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/economy/trade.h"
#include "ui/screens/clan/branches/family_fation_ui.h"
#include "ui/screens/clan/family_office_ui.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/clan/my_family_main_ui.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"
#include "ui/screens/estate_economy/markets/market_trade_ui.h"
#include "ui/screens/estate_economy/science/science_main_ui.h"
#include "ui/screens/estate_economy/stewards/butler_household_ui.h"
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"
#include "ui/screens/main/guide/guide_hooks.h"
#include "ui/screens/main/guide/guides.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/year_ledger_ui.h"
#include "ui/screens/news_events_court/affair_main_ui.h"
#include "ui/screens/people/role_select/role_select_filter_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/popups/notify_ui.h"
#include "views/family_office_ui_view.h"

namespace qelmara {

using namespace guide;
using R = ForceGuideRoutine;

namespace {

int CountLivingMembers() {
  const FamilyId familyId = FamilyManager::Instance().myFamilyId();
  if (familyId == 0) return 0;
  int count = 0;
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    if (!role->isDead() && role->familyId() == familyId) ++count;
  }
  return count;
}

// The seat that the tutorial's steward held before the tap moved him, for the word after it; empty for none. Only one
// guide runs at a time, and the routine's own locals cannot be shared with a step's handler.
std::string& SeatLeftByButler() {
  static std::string seat;
  return seat;
}

// A seat that stays empty when its holder leaves it; social training and home rest are no seats.
bool HoldsSeat(const RoleBasic& role) {
  switch (role.dutyKind()) {
    case RoleDutyKind::None:
    case RoleDutyKind::SocialTrain:
    case RoleDutyKind::HomeRest:
      return false;
    default:
      return true;
  }
}

void AppointButlerCandidate() {
  SeatLeftByButler().clear();
  const RoleId candidate = GuideManager::FindButlerCandidate();
  if (candidate == 0) return LogWarning("[Guide1005] 未找到可任命管家的族人");
  const RoleBasic* role = RoleManager::Instance().GetRole(candidate);
  const std::string seat = role != nullptr && HoldsSeat(*role) ? RoleDutyHelper::GetDisplayText(role) : std::string();
  if (!DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, candidate)) {
    LogWarning("[Guide1005] 任命管家失败 roleId={}", candidate);
    return;
  }
  SeatLeftByButler() = seat;
}

// The tap chose no one itself and may have moved him out of a seat, and from the next year on the steward moves people
// between posts by himself: say who took the post, what it left empty, and how to keep a member where the player put
// him.
std::string NewButlerWords() {
  const RoleBasic* butler =
      RoleManager::Instance().GetRole(DomesticStaffHelper::GetAssigneeRoleId(DomesticStaffDefines::PostId_管家, 0));
  if (butler == nullptr) return {};
  const std::string& left = SeatLeftByButler();
  return butler->fullName() + "已接任管家" + (left.empty() ? "" : "，原任的「" + left + "」暂且空缺") +
         "。往后每年开春，管家会照各人所长重排府中岗位；想让谁留在原职，在其岗位上点「锁定」即可；"
         "锁定之后按钮改作「解锁」，再点便放开。";
}

// A clan that took in refugees before the guide came, or has none at hand, cannot settle the guide's household: the
// tap would only be refused, and the guide could never end. Nor can one without a steward in its first year, whose
// steward's screen is still shut.
bool CanSettleGuideRefugees() {
  return !FamilyFactionServantCostHelper::IsServantHouseholdAtCap() &&
         ButlerManager::Instance().refugeeTeamCount() >= 1 && ButlerMainFeatureHelper::IsUnlocked();
}

bool HasVacancy(int postId) {
  return std::ssize(DomesticStaffHelper::GetAliveAssignees(postId)) < DomesticStaffHelper::GetUnlockedSlotCount(postId);
}

// Whether the house servant's picker, with the filter that the guide teaches, lists anyone: a servant on another
// duty, a woman or a child is not listed, and the guide would end on an empty list.
bool HasServantToAppoint() {
  const FamilyId familyId = FamilyManager::Instance().myFamilyId();
  if (familyId == 0) return false;
  RoleListQueryParam query;
  query.familyId = familyId;
  query.isAdult = true;
  query.isDead = false;
  query.isMale = true;
  query.isWorking = false;
  query.isEstateFamily = false;
  return !RoleListQuery::Find(query).empty();
}

// What the first year still asks once its guides are done: the household's goods that the estate has not made, which
// the year's end buys at the market's price.
std::string YearOneNextWords() {
  const std::string shortGoods = HouseholdGoodsWords(true);
  if (shortGoods.empty()) return "家用已齐，诸事办妥，便可点「下一年」。";
  return "家用还缺" + shortGoods + "：点「下一年」时，账本会照价采买补齐。";
}

std::string RewardName(int itemId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  return item != nullptr ? item->Name : "";
}

bool IsSecondaryMenuOpen() {
  const MainUI* main = Shown<MainUI>();
  return main != nullptr && main->openSecondaryMenu();
}

struct SellingMarket {
  int areaId = 0;
  Cell cell;
};

std::optional<SellingMarket> FindMarketSelling(int itemId) {
  if (itemId <= 0) return std::nullopt;
  TradeManager& trade = TradeManager::Instance();
  for (const cfg::TradeArea& area : Table<cfg::TbTradeArea>().DataList()) {
    const msg::TradeGoodsState* goods = trade.GetGoodsState(area.Id, itemId);
    if (goods == nullptr || goods->stock() <= 0) continue;
    if (const BuildBasic* market = BuildManager::Instance().GetBuild(area.MarketId)) {
      return SellingMarket{area.Id, market->pos()};
    }
  }
  return std::nullopt;
}

struct OfficeIntroduction {
  cfg::FamilyOfficeType type;
  const char* text;
};

constexpr std::array kOfficeIntroductions{
    OfficeIntroduction{cfg::FamilyOfficeType::礼伯, "礼伯掌管礼仪交际，提高 NPC 对本族的好感。"},
    OfficeIntroduction{cfg::FamilyOfficeType::乐正, "乐正掌管婚嫁礼乐，提高结婚相关分数。"},
    OfficeIntroduction{cfg::FamilyOfficeType::射尉, "射尉掌管族中武备，提高行动力上限。"},
    OfficeIntroduction{cfg::FamilyOfficeType::舆御, "舆御掌管车舆拓地，提高土地占有上限。"},
    OfficeIntroduction{cfg::FamilyOfficeType::书史, "书史掌管典籍研习，增加科研点数。"},
    OfficeIntroduction{cfg::FamilyOfficeType::数吏, "数吏掌管账簿筹策，提高事务判定分数。"},
};

}  // namespace

Routine Guide1005::OnFlow() {
  UIManager& screens = UIManager::Instance();
  // Started as a slot loads, it would otherwise point at the clan button under the year's popups, which open only
  // as the clouds part.
  co_await R::WaitPostCloudPopupsSettled();
  co_await R::WaitMainUiIdle();

  // A clan that already has its steward is not taught to appoint one again, and one whose old steward's child is gone
  // has nobody to appoint: the guide goes on to the refugees rather than wait for a member it may never get.
  if (GuideManager::FindButlerCandidate() != 0 && HasVacancy(DomesticStaffDefines::PostId_管家)) {
    co_await R::ShowUntil(Hook(&MainUI::TryGetFamilyButtonRect), "既有良田，府务也需要招人打理。",
                          IsShown<MyFamilyMainUI>());
    if (Left<MyFamilyMainUI>()) co_return;
    co_await NextFrame();
    co_await R::ShowUntil(Hook(&MyFamilyMainUI::TryGetDomesticStaffButtonRect), "请您先打开内务编制。",
                          IsShown<FamilyDomesticStaffUI>());
    if (Left<FamilyDomesticStaffUI>()) co_return;
    co_await NextFrame();
    co_await R::ShowIntercept(Hook(&FamilyDomesticStaffUI::TryGetButlerEmptySlotClickRect),
                              "任命旧管家的孩子作为新一任管家。", AppointButlerCandidate);
    co_await NextFrame();
    // The post was empty when the step began, so whoever holds it now is the one the tap appointed.
    if (!HasVacancy(DomesticStaffDefines::PostId_管家)) {
      co_await R::ShowIntercept(Hook(&FamilyDomesticStaffUI::TryGetButlerBoxRect), NewButlerWords(), nullptr);
      co_await NextFrame();
    }
    screens.Close<FamilyDomesticStaffUI>();
    co_await WaitClose<FamilyDomesticStaffUI>();
    screens.Close<MyFamilyMainUI>();
    co_await WaitClose<MyFamilyMainUI>();
    co_await NextFrame();
  }
  if (CanSettleGuideRefugees()) {
    co_await R::ShowIntercept(Hook(&MainUI::TryGetButlerButtonRect), "家族领地附近，似乎来了一伙流民。", [] {
      if (MainUI* main = UIManager::Instance().GetUI<MainUI>()) main->InvokeOpenButlerHousehold();
    });
    if (!Opened<ButlerMainUI>()) co_return;
    co_await WaitShow<ButlerMainUI>();
    co_await WaitShow<ButlerHouseholdUI>();
    co_await NextFrame();
    const int membersBefore = CountLivingMembers();
    co_await R::ShowUntil(Hook(&ButlerHouseholdUI::TryGetRecruitRefugeeButtonRect), "招纳一户逃荒至此的流民来吧。",
                          IsShown<NotifyUI>());
    if (Left<NotifyUI>()) co_return;
    co_await NextFrame();
    co_await R::ShowUntil(NotifyConfirmButton(), "确认安置。",
                          [membersBefore] { return CountLivingMembers() > membersBefore; });
    co_await WaitClose<NotifyUI>();
    co_await NextFrame();
    screens.Close<ButlerMainUI>();
    co_await WaitClose<ButlerMainUI>();
    co_await NextFrame();
  }
  // Without servants, or with the house servants' places all held, there is no one to appoint.
  if (!HasServantToAppoint() || !HasVacancy(DomesticStaffDefines::PostId_家仆)) co_return;
  screens.Show<FamilyDomesticStaffUI>({.category = cfg::DomesticStaffCategory::外院});
  co_await WaitShow<FamilyDomesticStaffUI>();
  co_await NextFrame();
  if (FamilyDomesticStaffUI* staff = screens.GetUI<FamilyDomesticStaffUI>())
    staff->ScrollHouseServantIntoViewForGuide();
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&FamilyDomesticStaffUI::TryGetHouseServantEmptySlotClickRect),
                        "流民已安顿，点此处任命杂役。", IsShown<RoleSelectPerfectUI>());
  if (Left<RoleSelectPerfectUI>()) co_return;
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&RoleSelectPerfectUI::TryGetFilterButtonRect), "顺便教你如何使用筛选功能。",
                        IsShown<RoleSelectFilterUI>());
  if (Left<RoleSelectFilterUI>()) co_return;
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&RoleSelectFilterUI::TryGetEstateFamilyDropdownRect),
                            "将「世家」设为「否」，只看非世家子弟。", [] {
                              if (RoleSelectFilterUI* filter = UIManager::Instance().GetUI<RoleSelectFilterUI>())
                                filter->InvokeSetEstateFamilyNo();
                            });
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&RoleSelectFilterUI::TryGetApplyFilterButtonRect), "应用筛选，查看符合条件的族人。",
                        [] { return !UIManager::Instance().IsUIShow<RoleSelectFilterUI>(); });
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&RoleSelectPerfectUI::TryGetFirstRoleClickRect), "将此人任为杂役。", [] {
    if (RoleSelectPerfectUI* picker = UIManager::Instance().GetUI<RoleSelectPerfectUI>())
      picker->InvokeFirstRoleClick();
  });
  co_await WaitClose<RoleSelectPerfectUI>();
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&FamilyDomesticStaffUI::TryGetHouseServantBoxRect),
                            "杂役负责府内清洁，达标可提升族人好感。", nullptr);
  co_await ShowWayBack<FamilyDomesticStaffUI>("府务已安排妥当，点左上角返回。", GuideDefines::Guide_账本家用变动);
}

Routine Guide1006::OnFlow() {
  // It starts as the household posts close, and the clan screen may still lie over the main one: the step would
  // point through it at another button, and hold every other tap.
  co_await R::WaitMainUiIdle();
  // A clan that settled no refugees, the steward guide having ended before them, has no servant branch to show: the
  // guide would light the faction button and then leave its screen with nothing lit.
  if (FamilyFactionServantCostHelper::GetServantHouseholdCount() == 0) co_return;
  co_await R::ShowUntil(Hook(&MainUI::TryGetFactionButtonRect),
                        "新安置的仆家，供养方式与本家不同。打开「家族势力」一看便知。", IsShown<FamilyFationUI>());
  if (Left<FamilyFationUI>()) co_return;
  co_await WaitShow<FamilyFationUI>();
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&FamilyFationUI::TryGetFirstServantExpandButtonRect), "展开这户仆家。", [] {
    const FamilyFationUI* faction = Shown<FamilyFationUI>();
    return faction != nullptr && faction->IsFirstServantBoxExpanded();
  });
  // The costs open at the foot of the page, where the words could only lie over the tiers just above them.
  if (FamilyFationUI* faction = UIManager::Instance().GetUI<FamilyFationUI>())
    faction->CenterFirstServantCostForGuide();
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&FamilyFationUI::TryGetFirstServantCostRect), "仆家需要以铜币支付年俸与伙食。",
                            nullptr);
  // The first year's last guide: the player is told what is left to do before the year may end, not left on a
  // screen with nothing said.
  const cfg::AchievenmentBuild* mission = AchievementBuildHelper::CurrentMission();
  const bool missionToClaim = mission != nullptr && AchievementBuildHelper::GetProgress(mission).done;
  if (Left<FamilyFationUI>()) co_return;
  // Worded before the co_await: temporaries built inside its expression do not outlive the suspension.
  // The branch open fills the page with its rows: folded, it leaves the words room below them, clear of the count and
  // the cards.
  if (FamilyFationUI* faction = UIManager::Instance().GetUI<FamilyFationUI>()) faction->FoldForGuide();
  co_await NextFrame();
  std::string wayBack = "仆家看过了，点左上角返回。";
  if (!missionToClaim) wayBack += YearOneNextWords();
  co_await R::ShowUntil(Hook(&FamilyFationUI::TryGetBackButtonRect), wayBack, [] { return Left<FamilyFationUI>(); });
  if (!missionToClaim || !Left<FamilyFationUI>()) co_return;
  co_await R::WaitMainUiIdle();
  co_await NextFrame();
  const int missionId = mission->Id;
  const std::string claim = "营造任务「" + mission->Title + "」已完成，点此领取" +
                            std::to_string(mission->Reward.Count) + RewardName(mission->Reward.ItemId) + "。" +
                            YearOneNextWords();
  // Not intercepted: the tap reaches the mission itself, which pays its reward.
  co_await R::ShowUntil(Hook(&MainUI::TryGetMissionButtonRect), claim, [missionId] {
    const cfg::AchievenmentBuild* now = AchievementBuildHelper::CurrentMission();
    return now == nullptr || now->Id != missionId;
  });
}

Routine Guide1007::OnFlow() {
  UIManager& screens = UIManager::Instance();
  co_await R::WaitPostCloudPopupsSettled();
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&MainUI::TryGetYearLedgerButtonRect), "朝廷留意到咱们开辟荒田，从今年起，须向朝廷纳税。",
                        IsShown<YearLedgerUI>());
  if (Left<YearLedgerUI>()) co_return;
  co_await WaitShow<YearLedgerUI>();
  co_await R::ShowIntercept(Hook(&YearLedgerUI::TryGetTaxSectionRect), "这便是税收，每年都要按时缴纳。", nullptr);
  screens.Close<YearLedgerUI>();
  co_await WaitClose<YearLedgerUI>();
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&MainUI::TryGetMoreButtonRect), "除此之外，还要其他订单要求。", IsSecondaryMenuOpen);
  co_await R::ShowUntil(Hook(&MainUI::TryGetAffairButtonRect), "点开「事务」，查看朝廷相关安排。",
                        IsShown<AffairMainUI>());
  if (Left<AffairMainUI>()) co_return;
  co_await WaitShow<AffairMainUI>();
  co_await NextFrame();
  if (AffairMainUI* affairs = screens.GetUI<AffairMainUI>()) affairs->SwitchToOrderTabForGuide();
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&AffairMainUI::TryGetCourtOrderBoxRect),
                            "从今年起须定时向朝廷纳贡；若未完成，会受到惩罚，本次订单朝廷要求我们上供1份胭脂米。",
                            nullptr);
  screens.Close<AffairMainUI>();
  co_await WaitClose<AffairMainUI>();
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&MainUI::TryGetConstructButtonRect), "纳贡所需珍品，可以通过建筑产出。", [] {
    if (MainUI* main = UIManager::Instance().GetUI<MainUI>()) main->InvokeOpenBuildIndustry();
  });
  if (!Opened<BuildMainUI>()) co_return;
  co_await WaitShow<BuildMainUI>();
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&BuildMainUI::TryGetFarmBoxRect), "修建一座农庄，可产出该珍品。", nullptr);
  screens.Close<BuildMainUI>();
  co_await WaitClose<BuildMainUI>();
  co_await NextFrame();

  const cfg::BuildingIndustryNodeMain* farm =
      Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(GuideDefines::BuildId_农庄);
  const int itemId = farm != nullptr ? farm->SpecialtyItemId : 0;
  const cfg::Item* item = itemId > 0 ? Table<cfg::TbItem>().GetOrDefault(itemId) : nullptr;
  const std::string itemName = item != nullptr && !item->Name.empty() ? item->Name : "珍品";
  const std::optional<SellingMarket> market = FindMarketSelling(itemId);
  if (!market) {
    LogWarning("[Guide1007] 未找到贩卖农庄珍品的集市，引导结束");
    co_return;
  }
  const int areaId = market->areaId;
  co_await R::ShowIntercept(market->cell, "也可以购买，这座集市在贩卖" + itemName + "，点开看看。",
                            [areaId] { UIManager::Instance().Show<MarketMainUI>({.areaId = areaId}); });
  if (!Opened<MarketMainUI>()) co_return;
  co_await WaitShow<MarketMainUI>();
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&MarketMainUI::TryGetTradeButtonRect), "进入物资交易。", IsShown<MarketTradeUI>());
  if (Left<MarketTradeUI>()) co_return;
  co_await WaitShow<MarketTradeUI>();
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&MarketTradeUI::TryGetMerchantGoodsBoxRect, itemId),
                            "此处可购入" + itemName + "，以备朝廷纳贡之需，祝你游戏之旅顺利！", nullptr);
}

Routine Guide1010::OnFlow() {
  UIManager& screens = UIManager::Instance();
  co_await WaitClose<NotifyUI>();
  co_await NextFrame();
  co_await R::ShowIntercept(Hook(&MyFamilyMainUI::TryGetOfficeAreaRect), "寒门既立，可设职司，分掌族中六艺。",
                            [] { UIManager::Instance().Show<FamilyOfficeUI>(); });
  if (!Opened<FamilyOfficeUI>()) co_return;
  co_await WaitShow<FamilyOfficeUI>();
  co_await NextFrame();
  for (const OfficeIntroduction& office : kOfficeIntroductions) {
    if (const FamilyOfficeUI* offices = Shown<FamilyOfficeUI>()) {
      if (const FamilyOfficeBoxView* box = offices->FindOfficeBox(office.type)) BringIntoView(box->root);
    }
    co_await R::ShowIntercept(Hook(&FamilyOfficeUI::TryGetOfficeBoxRect, office.type), office.text, nullptr);
  }
  screens.Close<FamilyOfficeUI>();
  screens.Close<MyFamilyMainUI>();
  co_await R::WaitMainUiIdle();
  co_await NextFrame();
  if (MainUI* main = Shown<MainUI>(); main != nullptr && main->openSecondaryMenu()) {
    main->ShowSecondaryMenu(false, true);
    co_await NextFrame();
  }
  co_await R::ShowUntil(Hook(&MainUI::TryGetMoreButtonRect), "职司之外，还可研习科技。先打开「更多」。",
                        IsSecondaryMenuOpen);
  co_await R::ShowUntil(Hook(&MainUI::TryGetScienceButtonRect), "点「科研」，查看可研究的科技树。",
                        IsShown<ScienceMainUI>());
  if (Left<ScienceMainUI>()) co_return;
  co_await WaitShow<ScienceMainUI>();
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&ScienceMainUI::TryGetArrangeScribeButtonRect), "安排一位书吏，可每年自动获得科研点数。",
                        IsShown<FamilyOfficeUI>());
  if (Left<FamilyOfficeUI>()) co_return;
  co_await WaitShow<FamilyOfficeUI>();
  co_await NextFrame();
  co_await R::ShowUntil(Hook(&FamilyOfficeUI::TryGetOfficeArrangeButtonRect, cfg::FamilyOfficeType::书史),
                        "点击「安排」，为书史委派合适的族人。", IsShown<RoleSelectPerfectUI>());
  if (Left<RoleSelectPerfectUI>()) co_return;
  co_await WaitShow<RoleSelectPerfectUI>();
  co_await NextFrame();
  // In a small clan every grown member often holds a post already, and the list opens empty.
  const auto emptyWithoutWorking = [] {
    const RoleSelectPerfectUI* picker = Shown<RoleSelectPerfectUI>();
    return picker != nullptr && picker->TryGetIncludeWorkingButtonRect().has_value();
  };
  if (!emptyWithoutWorking()) co_return;
  co_await R::ShowUntil(Hook(&RoleSelectPerfectUI::TryGetIncludeWorkingButtonRect),
                        "族人都已有职司在身。点「含任职者」一并列出，再选一位书艺出众的族人调任书史。",
                        [emptyWithoutWorking] { return !emptyWithoutWorking(); });
}

std::unique_ptr<GuideBase> GuidePresenter::MakeGuide(int guideId) {
  switch (guideId) {
    case GuideDefines::Guide_旧宅搜藏:
      return std::make_unique<Guide1001>();
    case GuideDefines::Guide_账本与特质:
      return std::make_unique<Guide1002>();
    case GuideDefines::Guide_买地:
      return std::make_unique<Guide1003>();
    case GuideDefines::Guide_营造农庄:
      return std::make_unique<Guide1004>();
    case GuideDefines::Guide_应聘管事:
      return std::make_unique<Guide1005>();
    case GuideDefines::Guide_账本家用变动:
      return std::make_unique<Guide1006>();
    case GuideDefines::Guide_田产入籍:
      return std::make_unique<Guide1007>();
    case GuideDefines::Guide_寒门职司:
      return std::make_unique<Guide1010>();
    default:
      return nullptr;
  }
}

bool GuidePresenter::IsRoleSheetShown() const { return UIManager::Instance().IsUIShow<RoleUI>(); }
bool GuidePresenter::IsMapEditorShown() const { return UIManager::Instance().IsUIShow<MapEditorUI>(); }
bool GuidePresenter::IsClanScreenShown() const { return UIManager::Instance().IsUIShow<MyFamilyMainUI>(); }
void GuidePresenter::CloseOverlay() { UIManager::Instance().Close<ForceGuideUI>(); }

}  // namespace qelmara
