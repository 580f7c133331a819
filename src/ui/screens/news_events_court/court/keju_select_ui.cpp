/*
 * Lets the player pick examinees from the family and send them off. OnShow resets the filter and
 * the selection, RebuildRoleList gathers and ranks the candidates, and RefreshContent draws a box
 * for each. Portraits are only queued by that drawing; OnUpdate paints them once their boxes
 * scroll into view. Tapping a candidate or the main-house filter changes the selection and
 * redraws, and confirming passes the chosen ids to KejuProtocol after this screen has closed.
 */
#include "ui/screens/news_events_court/court/keju_select_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>
#include "config/tables/tb_family_level.h"
#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "gameplay/court/keju/keju_event.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/court/keju/keju_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "views/keju_select_box_view.h"
#include "views/keju_select_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(KejuSelectUI);

namespace {

bool Contains(const std::vector<RoleId>& ids, RoleId id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

void KejuSelectUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp确认派遣.OnClick([this] { OnConfirmClick(); });
  view.btnp玩法说明.OnClick([this] { OnPlayHelpClick(); });
  view.btnp仅本家.OnClick([this] { OnOnlyMainHouseClick(); });
}

void KejuSelectUI::OnShow() {
  const KejuSelectUIParam* param = uiParam();
  if (param == nullptr) return Close();
  isCivil = param->isCivil;
  onlyMainHouse = true;
  KejuManager::Instance().MarkExamFirstShowRedDotSeen(isCivil);
  Publish(KejuEvent{KejuEvent::EventType::OpenSelectUI, isCivil});
  selectedRoleIdList.clear();
  // A face painted at an earlier opening may be a year younger, or from before a change of looks.
  facePainted_.clear();
  RebuildRoleList();
  RefreshContent();
}

// Collects the living adults of the player's family who hold no office and are not of the servant
// house, then ranks them. The selection is not touched here, so a caller that narrows the list
// must prune it.
void KejuSelectUI::RebuildRoleList() {
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isAdult = true;
  query.isOfficial = false;
  query.isServantHouse = false;
  query.isDead = false;
  // Left unset when the filter is off, so that members outside the main house are listed as well.
  if (onlyMainHouse) query.isMainHouse = true;
  roleList.clear();
  for (const RoleBasic* role : RoleListQuery::Find(query)) roleList.push_back(role);
  // Each chance is worked out once, before sorting, so the comparison need not ask for it again
  // and again.
  std::vector<std::pair<int, const RoleBasic*>> ranked;
  for (const RoleBasic* role : roleList)
    ranked.emplace_back(KejuManager::GetBaseListingProbability(isCivil, role->id()), role);
  // Highest chance first, and the lower id first among equals, which keeps the order the same at
  // each rebuild. Chances of 40 for id 7, 55 for id 9 and 40 for id 3 come out as 9, 3, 7.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second->id() < b.second->id();
  });
  roleList.clear();
  for (const auto& [chance, role] : ranked) roleList.push_back(role);
}

void KejuSelectUI::RefreshContent() {
  auto& view = uiView();
  view.btnp仅本家.SetSelected(onlyMainHouse);
  view.goKejuSelectBox.Fill(roleList,
                            [this](KejuSelectBoxView& box, const RoleBasic* role) { RenderSelectBox(box, *role); });
  RefreshInfo();
}

void KejuSelectUI::OnUpdate() { PaintFacesInView(); }

// Runs on each update and does work only for boxes that are both in use and waiting for a face.
void KejuSelectUI::PaintFacesInView() {
  auto& view = uiView();
  const Rect shown = view.scroll子弟.screenRect();
  // facePending_ only grows, so after the filter cuts 100 boxes to 30 it still has 100 entries.
  // The smaller of the two counts keeps the loop to the boxes in use.
  const int used = std::min(view.goKejuSelectBox.usedCount(), static_cast<int>(std::ssize(facePending_)));
  for (int i = 0; i < used; ++i) {
    if (facePending_[i] == 0) continue;
    KejuSelectBoxView& box = view.goKejuSelectBox[i];
    // A box out of sight keeps its pending id and is tried again at the next update.
    if (!box.avatarRoleMask.screenRect().Overlaps(shown)) continue;
    box.avatarRoleMask.Fill(facePending_[i]);
    // Moves the id from pending to painted and leaves 0 behind, so the face is not painted again
    // until a render asks for another person.
    facePainted_[i] = std::exchange(facePending_[i], 0);
  }
}

void KejuSelectUI::RenderSelectBox(KejuSelectBoxView& box, const RoleBasic& role) {
  // Painting every face at once held a 300-year clan's first opening for half a second.
  const auto index = static_cast<std::size_t>(box.boxIndex);
  if (facePainted_.size() <= index) facePainted_.resize(index + 1, 0);
  if (facePending_.size() <= index) facePending_.resize(index + 1, 0);
  // A box that already shows this person needs no painting. If it shows 12 and is given 12,
  // pending becomes 0; if it is given 15, pending becomes 15 until the box is seen.
  facePending_[index] = facePainted_[index] == role.id() ? 0 : role.id();
  box.textp名字.SetText(role.fullName());
  box.textp年龄.SetText(fmt::format("{0}岁", role.yearAge()));
  box.go选中.SetActive(Contains(selectedRoleIdList, role.id()));
  box.go文举.SetActive(isCivil);
  box.go武举.SetActive(!isCivil);
  if (isCivil) {
    box.textp书.SetText(role.GetCalligraphy());
    box.textp礼.SetText(role.GetRites());
  } else {
    box.textp射.SetText(role.GetArchery());
    box.textp御.SetText(role.GetCharioteering());
  }
  // The examination takes a figure below nothing as no chance at all and one above a hundred as a certain pass.
  box.textp上榜概率.SetText(fmt::format("基础上榜概率：{0}%", KejuProtocol::ListingChance(isCivil, role.id(), 0)));
  const RoleId id = role.id();
  box.btnpClick.OnClick([this, id] { ToggleRole(id); });
}

// Removing someone is always allowed; the limit is tested only when adding, against the number
// chosen before this one.
void KejuSelectUI::ToggleRole(RoleId roleId) {
  if (const auto it = std::find(selectedRoleIdList.begin(), selectedRoleIdList.end(), roleId);
      it != selectedRoleIdList.end()) {
    selectedRoleIdList.erase(it);
  } else {
    if (const Refusal refusal = KejuProtocol::PickRefusal(static_cast<int>(std::ssize(selectedRoleIdList)))) {
      return ShowTips(*refusal);
    }
    selectedRoleIdList.push_back(roleId);
  }
  RefreshContent();
}

void KejuSelectUI::OnOnlyMainHouseClick() {
  onlyMainHouse = !onlyMainHouse;
  RebuildRoleList();
  // Whoever the new filter hides is dropped from the selection, or they would be sent without
  // being visible. Walking from the end means an erase does not shift the entries still to be
  // checked.
  for (int i = std::ssize(selectedRoleIdList) - 1; i >= 0; --i) {
    const RoleId id = selectedRoleIdList[i];
    const bool stillThere =
        std::any_of(roleList.begin(), roleList.end(), [id](const RoleBasic* r) { return r->id() == id; });
    if (!stillThere) selectedRoleIdList.erase(selectedRoleIdList.begin() + i);
  }
  RefreshContent();
}

void KejuSelectUI::RefreshInfo() {
  auto& view = uiView();
  view.go文举.SetActive(isCivil);
  view.go武举.SetActive(!isCivil);
  // A grown member no longer goes to school: the line says where his two arts still grow. The first art weighs four
  // times the second, which the chances of two candidates otherwise leave a riddle.
  view.textp说明.SetText(fmt::format(
      "年满十六、尚未出仕的族人方可应试，上榜概率看{0}、{1}二艺，{0}一点抵{1}四点；管家「子弟」页的「重点培养」"
      "可令其一艺每年长进一点。每人路费{2}文，确认派遣时付讫。",
      isCivil ? "书" : "射", isCivil ? "礼" : "御", KejuProtocol::TravelFee(1).Count));
  view.textp派遣名额.SetText(fmt::format("{0} / {1}", selectedRoleIdList.size(), KejuProtocol::ExamineeLimit()));
  const cfg::ItemPrice fee = KejuProtocol::TravelFee(static_cast<int>(std::ssize(selectedRoleIdList)));
  // This only picks the colour of the fee, red when the purse falls short; OnConfirmClick makes
  // its own check.
  const bool short_ = !ItemManager::Instance().CheckItemEnough(fee);
  view.textp派遣消耗.SetText(fmt::format("需要 <color={0}>{1}</color> <sprite name=\"Emoji_1\"> 路费</color>",
                                         short_ ? "#B64E48" : "#7FC97D", fee.Count));
}

void KejuSelectUI::OnPlayHelpClick() {
  std::string lines;
  // Writes one line for each family level in the table, so the player can see what a higher level
  // would allow.
  for (const cfg::FamilyLevel& row : Table<cfg::TbFamilyLevel>().DataList()) {
    if (!lines.empty()) lines += "\n";
    lines += fmt::format("家族等级：{0}，科举名额：{1}", row.Name, row.KejuLimit);
  }
  NotifyManager::Instance().SimpleNotify("玩法提示", lines);
}

void KejuSelectUI::OnConfirmClick() {
  if (const Refusal refusal = KejuProtocol::SendRefusal(selectedRoleIdList, isCivil)) return ShowTips(*refusal);
  // Only tests the purse for the whole group's fee and takes nothing; payment is left to the call
  // at the end.
  if (!ItemProtocol::CheckItemEnough(KejuProtocol::TravelFee(static_cast<int>(std::ssize(selectedRoleIdList))))) {
    return;
  }
  // The choice is copied out first, so nothing after Close() depends on the members of this
  // screen.
  const std::vector<RoleId> chosen = selectedRoleIdList;
  const bool civil = isCivil;
  Close();
  KejuProtocol::OpenKejuReadyAfterPayTravelFee(chosen, civil);
}

}  // namespace qelmara
