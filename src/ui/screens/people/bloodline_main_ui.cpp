/*
 * Shows each bloodline of the table as a card, seen from one person: those carried come first and
 * are marked active, the others are gray. OnShow checks the person and stores the id, then
 * RefreshBloodlineList sorts the rows and fills the cards. From a card the player can read how the
 * bloodline is inherited or open a list of the living who have it, and from there a person's
 * sheet.
 */
#include "ui/screens/people/bloodline_main_ui.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/ranges.h"
#include "config/tables/tb_role_bloodline.h"
#include "core/notify/notify_manager.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/bloodline_main_ui_view.h"

namespace qelmara {
namespace {

constexpr char kPaternalRule[] =
    "<b>父系血脉</"
    "b>\n\n父系血脉通常由父方家族传承。\n\n当血脉携带者为父亲时，无论婚姻类型如何，子女均可继承该血脉。\n\n"
    "当血脉携带者为母亲时，需根据婚姻类型判断：\n\n<b>母系婚姻（入赘）</b>：子女归属母方家族，可继承该血脉。\n"
    "<b>常规婚姻（外嫁）</b>：子女归属父方家族，无法继承该血脉。";
constexpr char kMaternalRule[] =
    "<b>母系血脉</"
    "b>\n\n母系血脉通常由母方家族传承。\n\n当血脉携带者为母亲时，无论婚姻类型如何，子女均可继承该血脉。\n\n"
    "当血脉携带者为父亲时，需根据婚姻类型判断：\n\n<b>常规婚姻（娶妻）</b>：子女归属父方家族，可继承该血脉。\n"
    "<b>母系婚姻（入赘）</b>：子女归属母方家族，无法继承该血脉。";
// Goes below one of the two rules above, not in place of it.
constexpr char kRandomRule[] = "此血脉可通过[怀孕祈福]获得。进行祈福后，子女出生时有概率随机获得此血脉。";

// Only a bonus of 0 hides the row; a negative one stays visible.
void SetBonusRow(engine::Node& row, TextPro& value, int bonus) {
  row.SetActive(bonus != 0);
  value.SetText(bonus);
}

}  // namespace

REGISTER_SCREEN(BloodlineMainUI);

void BloodlineMainUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().btnpClose2.OnClick([this] { Close(); });
}

void BloodlineMainUI::OnShow() {
  const BloodlineMainUIParam* param = uiParam();
  // Without a param, or with an id that has no role, the screen closes before roleId_ changes or a
  // list is built.
  if (param == nullptr || RoleManager::Instance().GetRole(param->roleId) == nullptr) return Close();
  roleId_ = param->roleId;
  RefreshBloodlineList();
  // Comes after the fill, so that a person opened after another starts at the first of the new
  // cards.
  uiView().scroll血脉.ScrollToTop();
}

void BloodlineMainUI::RefreshBloodlineList() {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId_);
  if (role == nullptr) return;
  const auto& carried = role->bloodline().bloodline_id_list();
  const auto carries = [&](const cfg::RoleBloodline* row) { return Contains(carried, row->Id); };
  std::vector<const cfg::RoleBloodline*> rows;
  // Pointers are sorted instead of rows, which leaves the table in its own order and copies no
  // row.
  for (const cfg::RoleBloodline& row : Table<cfg::TbRoleBloodline>().DataList()) rows.push_back(&row);
  // Carried rows come first, and each group runs by ascending Id: with ids 1 to 4 and only 3
  // carried, the cards run 3, 1, 2, 4.
  std::ranges::stable_sort(rows, [&](const cfg::RoleBloodline* a, const cfg::RoleBloodline* b) {
    if (carries(a) != carries(b)) return carries(a);
    return a->Id < b->Id;
  });
  // The card lambda uses this call's locals by reference. The click handlers run after the call
  // has returned, so they must hold only their own copies: the row pointer or the id.
  uiView().goBloodlineBox.Fill(rows, [&](auto& card, const cfg::RoleBloodline* row) {
    const bool active = carries(row);
    card.tex血脉.Load(row->TexPath, true);
    card.textp血脉描述.SetText(row->Desc);
    card.textp激活奖励.SetText(row->RewardContent);
    card.go已激活.SetActive(active);
    card.go未激活.SetActive(!active);
    card.gray节点.SetIsGray(!active);
    // One flag drives both buttons, so a card shows exactly one of them.
    card.btnp父系遗传.SetActive(row->IsPaternallyInherited);
    card.btnp母系遗传.SetActive(!row->IsPaternallyInherited);
    const cfg::AttrValues& bonus = row->AddAttrValues;
    SetBonusRow(card.go礼, card.textp礼, bonus.Rites);
    SetBonusRow(card.go乐, card.textp乐, bonus.Art);
    SetBonusRow(card.go射, card.textp射, bonus.Archery);
    SetBonusRow(card.go御, card.textp御, bonus.Charioteering);
    SetBonusRow(card.go书, card.textp书, bonus.Calligraphy);
    SetBonusRow(card.go数, card.textp数, bonus.Math);
    // Read again at the tap: the table's rows stay where they are.
    card.btnp父系遗传.OnClick([row] { ShowInheritanceRule(*row); });
    card.btnp母系遗传.OnClick([row] { ShowInheritanceRule(*row); });
    card.btnp拥有角色.OnClick([id = row->Id] { OnOwnedRoleClick(id); });
  });
}

void BloodlineMainUI::ShowInheritanceRule(const cfg::RoleBloodline& row) {
  std::string text = row.IsPaternallyInherited ? kPaternalRule : kMaternalRule;
  if (row.IsObtainedRandomly) text += std::string("\n\n") + kRandomRule;
  NotifyManager::Instance().SimpleNotify("遗传规则", text);
}

void BloodlineMainUI::OnOwnedRoleClick(int bloodlineId) {
  RoleListQueryParam query = RoleSelectGeneralBox::CreateLivingQueryParam(/*ageAscending=*/false);
  // Narrows the list of the living to this bloodline; the person this screen was opened for plays
  // no part in it.
  query.bloodlineId = bloodlineId;
  UIManager::Instance().Show<RoleSelectPerfectUI>({
      .queryParam = query,
      .onRoleClick = [](RoleId roleId) { UIManager::Instance().Show<RoleUI>(RoleUIParam{roleId}); },
  });
}

}  // namespace qelmara
