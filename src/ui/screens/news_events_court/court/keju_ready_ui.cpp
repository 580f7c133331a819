#include "ui/screens/news_events_court/court/keju_ready_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include "config/tables/tb_keju_sponsor.h"
#include "core/audio/audio_engine.h"
#include "core/notify/notify_manager.h"
#include "gameplay/court/keju_manager.h"
#include "gameplay/court/keju_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "views/keju_ready_box_view.h"
#include "views/keju_ready_ui_view.h"

namespace qelmara {
namespace {

constexpr char kSponsorsUsedUp[] = "已达到最大资助次数";

}  // namespace

REGISTER_SCREEN(KejuReadyUI);

void KejuReadyUI::OnInit() {
  uiView().sv子弟.Bind([this](KejuReadyBoxView& box, int index) { RenderRoleBox(box, index); },
                       [this] { return static_cast<int>(roleIdList.size()); });
  uiView().btnp开始考试.OnClick([this] { OnStartExamClick(); });
}

void KejuReadyUI::OnShow() {
  const KejuReadyUIParam* param = uiParam();
  if (param == nullptr) return Close();
  isCivil = param->isCivil;
  roleIdList.clear();
  roleSponsoredCountMap.clear();
  roleProbabilityBonusMap.clear();
  sponsorList.clear();
  for (const cfg::KejuSponsor& row : Table<cfg::TbKejuSponsor>().DataList()) sponsorList.push_back(&row);
  std::stable_sort(sponsorList.begin(), sponsorList.end(), [](const auto* a, const auto* b) { return a->Id < b->Id; });
  roleIdList = param->roleIdList;
  RefreshContent();
}

void KejuReadyUI::RefreshContent() { uiView().sv子弟.ForceUpdate(); }

int KejuReadyUI::SponsoredCount(RoleId roleId) const {
  const auto it = roleSponsoredCountMap.find(roleId);
  return it != roleSponsoredCountMap.end() ? it->second : 0;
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
  const auto bonus = roleProbabilityBonusMap.find(id);
  const int chance = KejuManager::GetBaseListingProbability(isCivil, id) +
                     (bonus != roleProbabilityBonusMap.end() ? bonus->second : 0);
  box.textp上榜概率.SetText(fmt::format("上榜概率：{0}%", chance));
  box.textp增加上榜概率.SetText(GetSponsorText(id));
  box.btnp资助.SetActive(!sponsorList.empty() && SponsoredCount(id) < std::ssize(sponsorList));
  box.btnp资助.OnClick([this, id] { OnSponsorClick(id); });
}

std::string KejuReadyUI::GetSponsorText(RoleId roleId) const {
  if (sponsorList.empty()) return "暂无资助方案";
  const int count = SponsoredCount(roleId);
  if (count >= std::ssize(sponsorList)) return kSponsorsUsedUp;
  const cfg::KejuSponsor& row = *sponsorList[count];
  return fmt::format("消耗{0}<sprite name=\"Emoji_{1}\">增加上榜概率：{2}%", row.Price.Count, row.Price.ItemId,
                     row.AddProperty);
}

void KejuReadyUI::OnSponsorClick(RoleId roleId) {
  if (sponsorList.empty()) return;
  const int count = SponsoredCount(roleId);
  if (count >= std::ssize(sponsorList)) return ShowTips(kSponsorsUsedUp);
  const cfg::KejuSponsor& row = *sponsorList[count];
  if (!ItemProtocol::CheckItemEnough(row.Price) || !ItemManager::Instance().TryRemoveItem(row.Price)) return;
  PlayRewardSound();
  roleProbabilityBonusMap[roleId] += row.AddProperty;
  roleSponsoredCountMap[roleId] = count + 1;
  RefreshContent();
}

void KejuReadyUI::OnStartExamClick() {
  if (roleIdList.empty()) return ShowTips("尚未派遣子弟");
  const std::vector<RoleId> examinees = roleIdList;
  const OrderedMap<RoleId, int> bonus = roleProbabilityBonusMap;
  const bool civil = isCivil;
  Close();
  KejuProtocol::ExecuteExam(examinees, civil, &bonus);
}

}  // namespace qelmara
