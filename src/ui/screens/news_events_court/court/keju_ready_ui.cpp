/*
 * Lets the player pay to raise each examinee's chance before the examination starts. OnShow copies
 * the group from the parameter and begins a fresh set of sponsorships; each accepted payment goes
 * into both the sponsorship, which holds the bonus, and sponsorPaid, which feeds the summary line.
 * RefreshContent then redraws both the summary and the rows. Starting hands the examinees and
 * their bonuses to KejuProtocol.
 */
#include "ui/screens/news_events_court/court/keju_ready_ui.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include "config/tables/tb_keju_sponsor.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/court/keju/keju_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "views/keju_ready_box_view.h"
#include "views/keju_ready_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(KejuReadyUI);

void KejuReadyUI::OnInit() {
  // The list asks for its length through the second callback, so a new roleIdList needs only a
  // ForceUpdate() to appear.
  uiView().sv子弟.Bind([this](KejuReadyBoxView& box, int index) { RenderRoleBox(box, index); },
                       [this] { return static_cast<int>(roleIdList.size()); });
  uiView().btnp开始考试.OnClick([this] { OnStartExamClick(); });
}

void KejuReadyUI::OnShow() {
  const KejuReadyUIParam* param = uiParam();
  if (param == nullptr) return Close();
  isCivil = param->isCivil;
  sponsorship = KejuSponsorship::Offered();
  roleIdList = param->roleIdList;
  sponsorPaid.clear();
  RefreshContent();
}

void KejuReadyUI::RefreshContent() {
  RefreshPaid();
  uiView().sv子弟.ForceUpdate();
}

// The fee was taken as the screen before closed, and each sponsorship as it is tapped; the player should not have to
// count the purse to find either.
void KejuReadyUI::RefreshPaid() {
  const int fee = KejuProtocol::TravelFee(static_cast<int>(std::ssize(roleIdList))).Count;
  std::string paid = "尚未资助";
  if (!sponsorPaid.empty()) {
    std::vector<std::string> parts;
    for (const cfg::ItemPrice& price : sponsorPaid) {
      // Copper is written as a plain count with 文; other items use their own price text.
      parts.push_back(price.ItemId == GlobalDefines::item_铜币_ID ? fmt::format("{0}文", price.Count)
                                                                  : price.GetText());
    }
    paid = fmt::format("资助已付{0}", fmt::join(parts, "、"));
  }
  uiView().textp说明.SetText(
      fmt::format("{0}人路费共{1}文，已于确认派遣时付讫；{2}。资助另按各人名下所标付钱，一次贵过一次。",
                  roleIdList.size(), fee, paid));
}

void KejuReadyUI::RenderRoleBox(KejuReadyBoxView& box, int index) {
  const RoleId id = roleIdList[index];
  const RoleBasic* role = RoleManager::Instance().GetRole(id);
  if (role == nullptr || role->isDead()) return box.btnp资助.SetActive(false);
  box.avatarRoleMask.Fill(id);
  box.textp名字.SetText(role->fullName());
  box.textp年龄.SetText(fmt::format("{0}岁", role->yearAge()));
  box.go文举.SetActive(isCivil);
  box.go武举.SetActive(!isCivil);
  if (isCivil) {
    box.textp书.SetText(role->GetCalligraphy());
    box.textp礼.SetText(role->GetRites());
  } else {
    box.textp射.SetText(role->GetArchery());
    box.textp御.SetText(role->GetCharioteering());
  }
  // The bonus bought so far is part of the figure, so the redraw after a payment shows the raised
  // chance.
  box.textp上榜概率.SetText(
      fmt::format("上榜概率：{0}%", KejuProtocol::ListingChance(isCivil, id, sponsorship.Bonus(id))));
  box.textp增加上榜概率.SetText(GetSponsorText(id));
  box.btnp资助.SetActive(sponsorship.NextPlan(id) != nullptr);
  // The handler holds the person's id and not the row index, so it pays for the right person
  // whatever row the box stands in.
  box.btnp资助.OnClick([this, id] { OnSponsorClick(id); });
}

// Gives one of three texts: no plans on offer at all, this person's plans used up, or the price
// and gain of the next plan.
std::string KejuReadyUI::GetSponsorText(RoleId roleId) const {
  if (!sponsorship.hasPlans()) return "暂无资助方案";
  const cfg::KejuSponsor* plan = sponsorship.NextPlan(roleId);
  if (plan == nullptr) return KejuSponsorship::UsedUpTip;
  const cfg::KejuSponsor& row = *plan;
  return fmt::format("消耗{0}<sprite name=\"Emoji_{1}\">增加上榜概率：{2}%", row.Price.Count, row.Price.ItemId,
                     row.AddProperty);
}

void KejuReadyUI::OnSponsorClick(RoleId roleId) {
  const cfg::KejuSponsor* plan = sponsorship.NextPlan(roleId);
  // The price is copied before Sponsor() runs, because afterwards NextPlan() may already name the
  // following plan.
  const cfg::ItemPrice price = plan != nullptr ? plan->Price : cfg::ItemPrice{};
  if (!sponsorship.Sponsor(roleId)) return;
  // Payments in the same item are added together: 500 and then 800 of one item leave a single
  // entry of 1300, in the place where the first was entered.
  const auto same = std::ranges::find(sponsorPaid, price.ItemId, &cfg::ItemPrice::ItemId);
  if (same == sponsorPaid.end()) {
    sponsorPaid.push_back(price);
  } else {
    same->Count += price.Count;
  }
  PlayRewardSound();
  RefreshContent();
}

void KejuReadyUI::OnStartExamClick() {
  // A Refusal tests true when there is a reason not to start; the tip shows it and the screen
  // stays open.
  if (const Refusal refusal = KejuProtocol::StartRefusal(roleIdList, isCivil)) return ShowTips(*refusal);
  // These are copied so that nothing after Close() reads the screen's members. ExecuteExam
  // receives the address of the local bonus map, which lives until this function returns.
  const std::vector<RoleId> examinees = roleIdList;
  const OrderedMap<RoleId, int> bonus = sponsorship.bonusByRole();
  const bool civil = isCivil;
  Close();
  KejuProtocol::ExecuteExam(examinees, civil, &bonus);
}

}  // namespace qelmara
