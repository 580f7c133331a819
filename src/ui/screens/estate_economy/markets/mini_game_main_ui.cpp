/*
 * Takes a mini-game page from its rules and choice of difficulty through a countdown to the play
 * field, which is a child screen. A start click stores the difficulty, shows the field if it has
 * not been shown yet and starts the countdown, whose delayed callback begins the game.
 */
#include "ui/screens/estate_economy/markets/mini_game_main_ui.h"

#include "base/diagnostics/log.h"
#include "config/tables/tb_small_game_main.h"
#include "core/timers/timer_engine.h"
#include "ui/framework/anim/tween_anim_player.h"
#include "ui/framework/ui_manager.h"
#include "views/mini_game_main_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(MiniGameMainUI);

void MiniGameMainUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  view.btnp开始游戏简单.OnClick([this] { OnStartClick(MiniGameDifficultType::EASY); });
  view.btnp开始游戏困难.OnClick([this] { OnStartClick(MiniGameDifficultType::DIFFICULTY); });
}

void MiniGameMainUI::OnShow() {
  const MiniGameMainUIParam* param = uiParam();
  if (param == nullptr) {
    LogError("SmallGameMainUI gameId is null,无法打开界面");
    return Close();
  }
  gameId = param->gameId;
  auto& view = uiView();
  view.go准备阶段.SetActive(true);
  view.go倒计时阶段.SetActive(false);
  const cfg::SmallGameMain* row = Table<cfg::TbSmallGameMain>().GetOrDefault(gameId);
  // A game missing from the table leaves the rules blank but the page open.
  view.textp游戏规则.SetText(row != nullptr ? row->Rule : "");
}

BegMiniGameUI* MiniGameMainUI::begSmallGameUI() const { return GetChild<BegMiniGameUI>(); }

void MiniGameMainUI::OnStartClick(MiniGameDifficultType type) {
  selectedDifficult = type;
  uiView().go准备阶段.SetActive(false);
  BegMiniGameUI* field = begSmallGameUI();
  // fieldShown lets Show run for the first start only. Without a field the countdown still runs.
  if (field != nullptr && !fieldShown) {
    fieldShown = true;
    field->Show({.root = &uiView().rtfGameRoot, .firstShow = true});
  }
  StartCountdown();
}

void MiniGameMainUI::StartCountdown() {
  auto& view = uiView();
  view.go倒计时阶段.SetActive(true);
  view.anim倒计时阶段.Play();
  // Copied now, so the game begins with the difficulty of this click even if the member changes
  // during the delay.
  const MiniGameDifficultType type = selectedDifficult;
  TimerEngine::Delay(CountdownSeconds, [type] {
    // The page may be gone when the delay ends, so it is looked up again instead of captured.
    MiniGameMainUI* page = UIManager::Instance().GetUI<MiniGameMainUI>();
    if (page == nullptr || !page->IsAssetInit()) return;
    page->uiView().go倒计时阶段.SetActive(false);
    if (BegMiniGameUI* field = page->begSmallGameUI()) field->StartGame(type);
  });
}

void MiniGameMainUI::CloseGame() {
  if (BegMiniGameUI* field = begSmallGameUI()) field->SetActive(false);
  uiView().go准备阶段.SetActive(true);
  uiView().go倒计时阶段.SetActive(false);
  Close();
}

}  // namespace qelmara
