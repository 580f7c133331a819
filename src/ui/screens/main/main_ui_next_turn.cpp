// The checks between the next-year button and the year's end.
#include <fmt/format.h>

#include "base/text.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/settlement/negative_copper_cross_year_gate.h"
#include "gameplay/families/settlement/player_annual_settlement_pass.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_manager.h"
#include "ui/map/map_scene.h"
#include "ui/map/tile_map_utils.h"
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/main_ui_gain_component.h"

namespace qelmara {
namespace {

using Step = MainUI::NextTurnInterceptStep;
using Btn = NotifyUIParam::BtnParam;
using Tone = NotifyUIParam::BtnColor;

constexpr char kTitle[] = "提示";

// Each button closes the dialog before it does its own work.
Btn Button(Tone color, std::string text, Action then = {}) {
  // The order matters where `then` opens a dialog of its own: going on to the next year runs the
  // rest of the chain, and closing afterwards would take away the next question instead of this
  // one. The cancel buttons pass no action and only close.
  return {.color = color, .text = std::move(text), .onClick = [then = std::move(then)] {
            NotifyManager::Instance().CloseNotify();
            Invoke(then);
          }};
}

// Offers no way on to the next year: a step that asks through this holds the year until its
// condition is gone, unlike those that use the three choices.
void ShowGoOrCancel(std::string content, Action goTo) {
  NotifyManager::Instance().Notify(NotifyUIParam{
      .title = kTitle,
      .content = std::move(content),
      .btnParamList = {Button(Tone::Red, "取消"), Button(Tone::Green, "前往", std::move(goTo))},
  });
}

// Both this and the chain's loop count up by one, so the steps must have consecutive values in the
// order they are asked, with Household as the last one.
Step Next(Step step) { return static_cast<Step>(static_cast<int>(step) + 1); }

void FocusOnClan() {
  const Family* family = FamilyManager::Instance().myFamily();
  MapScene* map = MapScene::Current();
  // Without a clan or a map on screen there is nothing to centre on, and the button then just
  // closes its dialog.
  if (family == nullptr || map == nullptr) return;
  map->cameraMovement().FocusOn(TileMapUtils::GetWorldPositionFromGrid(family->centerPos()));
}

}  // namespace

void MainUI::OnNextTurnClick() {
  MainUI_GainComponent& gains = *gainComponent_;
  // A harvest still marked as running stops the button only if it cannot be recovered. The tip
  // then tells a running batch presentation, which ends by itself, from a popup that the player
  // has to deal with.
  if (gains.isHarvesting() && !gains.TryRecoverStuckHarvestState()) {
    return ShowTips(gains.isBatchPresenting() ? "正在领取产业收益，请稍候" : "请先处理当前弹窗后再进入下一回合");
  }
  // Each press starts at the first step, so a question passed over in an earlier attempt is asked
  // again if its cause remains.
  RunNextTurnInterceptChain(Step::ActiveWar);
}

// Stops at the first step that shows something; what follows is then up to that dialog's buttons.
// With a court order about to expire and action points left, the first run stops at the order.
// Going on from there starts a new run at the step after it, which stops at ApRemain, and going on
// once more starts after that. The copper question comes only when a run gets past Household with
// nothing shown.
void MainUI::RunNextTurnInterceptChain(Step from) {
  for (int step = static_cast<int>(from); step <= static_cast<int>(Step::Household); ++step) {
    if (TryShowStep(static_cast<Step>(step))) return;
  }
  TryShowNegativeCopperInsistConfirm();
}

bool MainUI::TryShowStep(Step step) {
  switch (step) {
    case Step::ActiveWar:
      return TryShowActiveWarBlock();
    case Step::OpeningGuideTask:
      return TryShowOpeningGuideTaskConfirm();
    case Step::ButlerUnread:
      return TryShowButlerUnreadConfirm();
    case Step::AutoTradeOverload:
      return TryShowAutoTradeOverloadConfirm();
    case Step::CourtOrderExpire:
      return TryShowCourtOrderExpireConfirm();
    case Step::NianBeastFull:
      return TryShowNianBeastFullConfirm();
    case Step::JoyfulNews:
      return TryShowJoyfulNewsConfirm();
    case Step::ApRemain:
      return TryShowApRemainConfirm();
    case Step::Household:
      return TryShowHouseholdShortageLedger();
  }
  // A value that matches no step counts as nothing to show, so the chain moves on.
  return false;
}

void MainUI::ShowNextTurnInterceptThreeChoices(const std::string& title, const std::string& content, Action goTo,
                                               Action goOn) {
  // `goOn` has to resume after the caller's own step. Its condition still holds at that moment, so
  // resuming at the same step would put the same question again without end.
  NotifyManager::Instance().Notify(NotifyUIParam{
      .title = title,
      .content = content,
      .btnParamList = {Button(Tone::Red, "取消"), Button(Tone::Red, "下一年", std::move(goOn)),
                       Button(Tone::Green, "前往", std::move(goTo))},
  });
}

bool MainUI::TryShowActiveWarBlock() {
  // An active war blocks the year outright: the notice takes no action that would resume the
  // chain.
  if (FamilyWarProtocol::CollectActiveWars().empty()) return false;
  NotifyManager::Instance().SimpleNotify(kTitle, "尚有未完成的战争");
  return true;
}

bool MainUI::TryShowOpeningGuideTaskConfirm() {
  GameEventManager& events = GameEventManager::Instance();
  const int graphId = events.GetOpeningGuideGraphId();
  // Asks only while the guide's graph is active and unfinished; one that has not been started does
  // not hold up the year.
  if (events.IsGraphFinished(graphId) || events.GetActiveByGraphId(graphId) == nullptr) return false;
  ShowGoOrCancel("尚有未完成的机缘，是否前往处理？", FocusOnClan);
  return true;
}

bool MainUI::TryShowButlerUnreadConfirm() {
  if (!ButlerManager::Instance().HasUnreadPetitions()) return false;
  // On the letters themselves: opened as the steward's button opens it, the page went to his other matters whenever
  // one of them waited, and the letters the question spoke of were a tab away.
  ShowGoOrCancel("尚有未阅读的禀帖，是否前往查阅？",
                 [] { UIManager::Instance().Show<ButlerMainUI>({.openTab = ButlerMainTab::Request}); });
  return true;
}

bool MainUI::TryShowAutoTradeOverloadConfirm() {
  if (!ButlerManager::Instance().HasOverloadedAutoTradeInTransit()) return false;
  ShowNextTurnInterceptThreeChoices(
      kTitle, "商队超载，跨年将损失部分货物。是否前往处理？",
      [] { UIManager::Instance().Show<ButlerMainUI>({.openTab = ButlerMainTab::Household}); },
      [this] { RunNextTurnInterceptChain(Next(Step::AutoTradeOverload)); });
  return true;
}

bool MainUI::TryShowCourtOrderExpireConfirm() {
  const msg::IndustryOrderActive* order = IndustryOrderManager::Instance().GetCourtOrderExpiringNextTurn();
  if (order == nullptr) return false;
  // A missing template costs only the order's name: a general word for a court order takes its
  // place and the warning is still given.
  const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(order);
  ShowNextTurnInterceptThreeChoices(
      kTitle,
      "朝廷订单「" + (row != nullptr ? row->Name : std::string("朝廷订单")) +
          "」下一年将逾期，逾期会令族人身受重伤，是否前往完成？",
      [] { UIManager::Instance().Show<AffairMainUI>(); },
      [this] { RunNextTurnInterceptChain(Next(Step::CourtOrderExpire)); });
  return true;
}

bool MainUI::TryShowNianBeastFullConfirm() {
  if (!FamilyEnshrineProtocol::IsNianProgressFull()) return false;
  ShowNextTurnInterceptThreeChoices(
      kTitle, "年兽灾乱已满。若不镇压，来年恐有大量人口死去。\n是否前往镇压年兽？",
      [] { UIManager::Instance().Show<FamilyEnshrineUI>(); },
      [this] { RunNextTurnInterceptChain(Next(Step::NianBeastFull)); });
  return true;
}

bool MainUI::TryShowJoyfulNewsConfirm() {
  const JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  // All unread kinds go into one question: with a conception and a death waiting, the text names
  // 怀孕、亡故. Going on passes over all of them together.
  std::vector<std::string> kinds;
  if (news.NeedShowJoyfulConceptionRedDot()) kinds.emplace_back("怀孕");
  if (news.NeedShowJoyfulBirthRedDot()) kinds.emplace_back("添丁");
  if (news.NeedShowJoyfulFortunePickRedDot()) kinds.emplace_back("抓周");
  if (news.NeedShowJoyfulCrownGiftRedDot()) kinds.emplace_back("成年");
  if (news.NeedShowJoyfulDeathRedDot()) kinds.emplace_back("亡故");
  if (kinds.empty()) return false;
  ShowNextTurnInterceptThreeChoices(
      kTitle, "家族尚有未查看的" + Join(kinds, "、") + "讯息，是否前往查看？",
      [] { UIManager::Instance().Show<JoyfulNewsMainUI>(); },
      [this] { RunNextTurnInterceptChain(Next(Step::JoyfulNews)); });
  return true;
}

bool MainUI::TryShowApRemainConfirm() {
  const RoleManager& roles = RoleManager::Instance();
  // Points are asked about only when there is a main role and at least one whole point is left.
  if (roles.mainRole() == nullptr || roles.ap() < 1) return false;
  ShowNextTurnInterceptThreeChoices(
      kTitle, fmt::format("当前还剩{}点行动力未使用，是否前往打工？", roles.ap()),
      [] {
        FamilyManager::Instance().ActivateFamilyWorkRedDot();
        UIManager::Instance().Show<FamilyWorkUI>();
      },
      [this] { RunNextTurnInterceptChain(Next(Step::ApRemain)); });
  return true;
}

// The ledger takes over from the chain here. It offers no resuming step; its purchase button runs
// the copper gate itself and then hands the year back to this screen together with the payment.
bool MainUI::TryShowHouseholdShortageLedger() {
  if (!YearLedgerSnapshot::HasPlayerHouseholdShortage()) return false;
  UIManager::Instance().Show<YearLedgerUI>();
  return true;
}

// The gate goes on at once without a debt, and it disarms what an earlier attempt left armed.
void MainUI::TryShowNegativeCopperInsistConfirm() {
  NegativeCopperCrossYearGate::TryConfirmInsistCrossYear([this] { TryProceedNextTurn(); });
}

void MainUI::TryProceedNextTurn(Action beforeYear) {
  // The harvest below gathers last year's sale unasked; the year's news tells it with the dues.
  const int waitingSale = BuildManager::Instance().UncollectedSaleCopperCount();
  // The count was taken before the harvest and is read again after it, so the difference is what
  // the harvest gathered: 500 waiting before and 0 after notes 500, while 500 and 500 notes 0.
  // Both values are captured by copy because this may run after the function has returned, when
  // the presentation ends.
  const auto advance = [beforeYear, waitingSale] {
    PlayerAnnualSettlementPass::NoteSaleCollectedAtTurn(waitingSale -
                                                        BuildManager::Instance().UncollectedSaleCopperCount());
    // Runs after the harvest and just before the turn, so a year given up during the harvest never
    // gets to it.
    Invoke(beforeYear);
    LoadManager::Instance().NextTurnOrLeave();
  };
  // A year that is given up here must not starve anyone later.
  const auto abandon = [] { NegativeCopperCrossYearGate::ClearPendingStarvationPenalty(); };
  // False means nothing waited and the harvest will not call back, so the year is advanced here.
  // On true the harvest has taken both actions over, and advancing here as well would turn the
  // year twice.
  if (!gainComponent_->TryAutoHarvestBeforeNextTurn(advance, abandon)) advance();
}

}  // namespace qelmara
