/*
 * Lets the player pick how many servants to hire, shows the cost and sends the order. The buttons
 * and the slider all change employCount_, and RefreshContent writes it back to the number, the
 * slider and the price. The count starts at 1 on each showing and doesn't go below it.
 */
#include "ui/screens/clan/employ_servant_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/color_utility.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/families/servants/servant_manager.h"
#include "gameplay/families/servants/servant_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "views/employ_servant_ui_view.h"

namespace qelmara {
namespace {

constexpr char kShortColor[] = "#B64E48";
constexpr char kEnoughColor[] = "#4E4137";

int Cap() { return ServantManager::Instance().GetMaxEmployCountMyFamily(); }

}  // namespace

REGISTER_SCREEN(EmployServantUI);

int EmployServantUI::GetEffectiveMaxEmployCount() {
  const cfg::ItemPrice price = GlobalDefines::家丁价格;
  // A price below 1 leaves just the cap, and avoids dividing by zero.
  if (price.Count < 1) return Cap();
  // With a cap of 5, 250 coins and a price of 100, the division rounds down and 2 can be hired.
  return std::min(Cap(), ItemManager::Instance().GetCount(price.ItemId) / price.Count);
}

void EmployServantUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp减少.OnClick([this] {
    if (employCount_ < 2) return ShowTips("已经是最小招募数量");
    --employCount_;
    RefreshContent();
  });
  view.btnp增加.OnClick([this] { OnMaxSteps(false); });
  view.btnp最大.OnClick([this] { OnMaxSteps(true); });
  view.btnp招募.OnClick([this] { OnEmployClick(); });
  view.slider招募.OnValueChanged([this](float value) {
    // The slider's range begins at 0, so 0 is raised to 1; fractions are cut, 2.9 giving 2.
    employCount_ = std::max(1, static_cast<int>(value));
    RefreshContent();
  });
}

void EmployServantUI::OnShow() {
  if (Cap() == 0) {
    ShowTips("已达到最大招募数量，无法再招募");
    return Close();
  }
  employCount_ = 1;
  uiView().slider招募.SetRange(0, static_cast<float>(Cap()));
  RefreshContent();
}

void EmployServantUI::RefreshContent() {
  auto& view = uiView();
  const cfg::ItemPrice price = GlobalDefines::家丁价格;
  const int cost = employCount_ * price.Count;
  view.textp招募数量.SetText(employCount_);
  // Set without notifying, or the slider's handler would call this method again.
  view.slider招募.SetValueWithoutNotify(static_cast<float>(employCount_));
  view.textp招募花费.SetColor(
      ColorUtility::GetColorByHtml(ItemManager::Instance().GetCount(price.ItemId) < cost ? kShortColor : kEnoughColor));
  view.textp招募花费.SetText(fmt::format("{}{}", cost, EmojiHelper::GetEmoji(price.ItemId)));
}

void EmployServantUI::OnMaxSteps(bool toMaximum) {
  const int maximum = GetEffectiveMaxEmployCount();
  if (maximum < 1) return ShowTips(ServantProtocol::NoCopperTip);
  if (employCount_ == maximum) return ShowTips("已经是最大招募数量");
  employCount_ = toMaximum ? maximum : employCount_ + 1;
  RefreshContent();
}

void EmployServantUI::OnEmployClick() {
  const cfg::ItemPrice unit = GlobalDefines::家丁价格;
  const cfg::ItemPrice price{unit.ItemId, employCount_ * unit.Count};
  // The slider runs to the cap whatever the player owns, so the whole price is checked here. Too
  // little leaves the screen open with its count.
  if (!ItemProtocol::CheckItemEnough(price)) return;
  ServantProtocol::EmployServant(employCount_);
  Close();
}

}  // namespace qelmara
