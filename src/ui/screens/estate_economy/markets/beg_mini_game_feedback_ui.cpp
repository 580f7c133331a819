/*
 * Shows how a finished begging game went and pays its winnings. OnInit wires the rating help and
 * the end button, which closes this screen and then asks the mini-game page to close its game.
 * OnShow works from the parameter the game hands over: it computes the bonus for the lives left,
 * settles the catch while firstGet is set, then fills in the texts.
 */
#include "ui/screens/estate_economy/markets/beg_mini_game_feedback_ui.h"

#include <fmt/format.h>
#include "core/notify/notify_manager.h"
#include "gameplay/mini_game/mini_game_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/markets/mini_game_main_ui.h"
#include "views/beg_mini_game_feedback_ui_view.h"

namespace qelmara {
namespace {

constexpr char kCopperIcon[] = R"(<size=62><voffset=-0.14em><sprite name="Emoji_1"></voffset></size>)";
constexpr char kYuanbaoIcon[] = R"(<size=62><voffset=-0.08em><sprite name="Emoji_2"></voffset></size>)";

const char* RatingText(BegMiniGameFeedbackUIParam::Rating rating) {
  using Rating = BegMiniGameFeedbackUIParam::Rating;
  switch (rating) {
    case Rating::初学:
      return "<color=#009966>初学</color>";
    case Rating::妙手:
      return "<color=#0066CC>妙手</color>";
    case Rating::巨匠:
      return "<color=#CC6600>巨匠</color>";
    case Rating::宗师:
      return "<color=#9900CC>宗师</color>";
  }
  // Reached only by a value outside the four ratings; the rating text is then empty.
  return "";
}

}  // namespace

REGISTER_SCREEN(BegMiniGameFeedbackUI);

void BegMiniGameFeedbackUI::OnInit() {
  auto& view = uiView();
  view.btnp提示.OnClick([] {
    NotifyManager::Instance().SimpleNotify("评价体系",
                                           "<color=#009966>初学</color> < <color=#0066CC>妙手</color> < "
                                           "<color=#CC6600>巨匠</color> < <color=#9900CC>宗师</color>");
  });
  view.btnp结束游戏.OnClick([this] {
    Close();
    if (MiniGameMainUI* page = UIManager::Instance().GetUI<MiniGameMainUI>()) page->CloseGame();
  });
}

void BegMiniGameFeedbackUI::OnShow() {
  BegMiniGameFeedbackUIParam* param = uiParam();
  if (param == nullptr) return;
  体力收益 = MiniGameProtocol::BegLifeBonus(param->剩余生命);
  // Showing the screen again with the same parameter must not pay twice, so the flag is cleared in
  // the parameter itself. The settlement gets the raw catch and the lives left; the bonus computed
  // above is for display.
  if (param->firstGet) {
    MiniGameProtocol::SettleBegGame(param->铜币数量, param->元宝数量, param->剩余生命);
    param->firstGet = false;
  }
  auto& view = uiView();
  view.textprating.SetText(RatingText(param->rating));
  view.textp铜币.SetText(fmt::format("{}+<color=#CC3333>{}", param->铜币数量, 体力收益));
  view.textp元宝.SetText(param->元宝数量);
  view.textp行动力.SetText(
      fmt::format("{}(额外获赠 <color=#CC3333>{}</color> {})", param->剩余生命, 体力收益, kCopperIcon));
  view.textp历史最高.SetText(
      fmt::format("{} {}     {}  {}", param->历史铜币最高, kCopperIcon, param->历史元宝最高, kYuanbaoIcon));
}

}  // namespace qelmara
