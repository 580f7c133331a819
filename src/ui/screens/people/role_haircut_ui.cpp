/*
 * Lets the player try hair, clothes and bloodline ornaments on a working copy of one person's
 * look. OnShow copies the current values and loads the unlocked styles; the steppers and ornament
 * boxes then change only the copy and redraw the preview. OnConfirm is the one place that writes
 * back, so closing by any other way drops the changes. The person is looked up again by id in each
 * step that needs them, because they may be gone by then.
 */
#include "ui/screens/people/role_haircut_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/ranges.h"
#include "config/tables/tb_role_bloodline.h"
#include "core/notify/notify_manager.h"
#include "gameplay/portraits/role_avatar_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "views/role_haircut_ui_view.h"

namespace qelmara {
namespace {

using Type = RoleHaircutUI::BloodlineDecorationType;

constexpr Type kDecorationTypes[] = {Type::FrontHorn, Type::Tail, Type::ForeheadOrnament};

AvatarType GetAvatarType(Type type) {
  // Relies on AvatarType listing front horn, tail and forehead ornament consecutively in the order
  // of BloodlineDecorationType: Tail is 1 there, so it maps to FrontHorn + 1. Reordering either
  // enum breaks the mapping.
  return static_cast<AvatarType>(static_cast<int>(AvatarType::FrontHorn) + static_cast<int>(type));
}

// The position of the value, or the first when it is not there.
int FindShowIndex(const std::vector<int>& list, int value) {
  // An empty list also gives 0, so callers must check for emptiness before they index with the
  // result.
  const auto found = std::ranges::find(list, value);
  return found != list.end() ? static_cast<int>(found - list.begin()) : 0;
}

std::string CountLabel(const std::vector<int>& list, int position) {
  // Positions count from 0 and the label from 1: position 0 of three styles reads "1/3". The empty
  // case is split off because it would otherwise read "1/0".
  return list.empty() ? "0/0" : fmt::format("{}/{}", position + 1, list.size());
}

}  // namespace

REGISTER_SCREEN(RoleHaircutUI);

std::vector<RoleHaircutUI::BloodlineDecorationOption> RoleHaircutUI::GetDecorationOptions(AvatarType avatarType) {
  std::vector<const cfg::RoleBloodline*> rows;
  for (const cfg::RoleBloodline& row : Table<cfg::TbRoleBloodline>().DataList()) {
    // Index 0 is reserved for the "空" option, so only rows with a positive index count as
    // ornaments.
    if (row.AvatarType == static_cast<int>(avatarType) && row.AvatarIndex > 0) rows.push_back(&row);
  }
  SortBy(rows, [](const cfg::RoleBloodline* row) { return row->AvatarIndex; });
  // The null row pointer marks "no ornament", which later checks treat as unlocked for everyone.
  // The other options point into the config table and are valid only as long as its rows stay in
  // place.
  std::vector<BloodlineDecorationOption> options = {{0, "空", nullptr}};
  for (const cfg::RoleBloodline* row : rows)
    options.push_back({row->AvatarIndex, row->AvatarName.empty() ? row->Name : row->AvatarName, row});
  return options;
}

void RoleHaircutUI::OnInit() {
  auto& view = uiView();
  view.btnp头发左切换种类.OnClick([this] { StepHair(-1); });
  view.btnp头发右切换种类.OnClick([this] { StepHair(1); });
  view.btnp衣服左切换种类.OnClick([this] { StepCloth(-1); });
  view.btnp衣服右切换种类.OnClick([this] { StepCloth(1); });
  view.btnp取消.OnClick([this] { Close(); });
  view.btnp确定.OnClick([this] { OnConfirm(); });
  view.btnp导出.OnClick([this] { OnExport(); });
}

void RoleHaircutUI::OnShow() {
  RoleBasic* role = uiParam() != nullptr ? RoleManager::Instance().GetRole(uiParam()->roleId) : nullptr;
  if (role == nullptr || role->avatar() == nullptr) return Close();
  roleId_ = role->id();
  // A copy, so that stepping through styles leaves the person's own record untouched until
  // confirmation.
  editAvatar_ = *role->avatar();
  const msg::RoleBloodline& bloodline = role->bloodline();
  editFrontHornIndex_ = bloodline.front_horn_index();
  editTailIndex_ = bloodline.tail_index();
  editForeheadOrnamentIndex_ = bloodline.forehead_ornament_index();

  const RoleAvatarComponent& unlocks = RoleManager::Instance().roleAvatarComponent();
  hairUnlockList_ = unlocks.GetUnlockList(editAvatar_.avatar_index(), AvatarSkin::Hair);
  clothUnlockList_ = unlocks.GetUnlockList(editAvatar_.avatar_index(), AvatarSkin::Cloth);
  hairShowIndex_ = FindShowIndex(hairUnlockList_, editAvatar_.hair_index());
  clothShowIndex_ = FindShowIndex(clothUnlockList_, editAvatar_.cloth_index());
  // When the worn style is not unlocked, the first unlocked one takes its place, so that label and
  // preview agree. With styles 3, 5 and 8, hair 5 gives position 1 and stays; hair 4 gives
  // position 0 and becomes 3. An empty list leaves the style as it was.
  if (!hairUnlockList_.empty()) editAvatar_.set_hair_index(hairUnlockList_[hairShowIndex_]);
  if (!clothUnlockList_.empty()) editAvatar_.set_cloth_index(clothUnlockList_[clothShowIndex_]);

  RefreshLabels();
  RefreshPreview();
  for (const Type type : kDecorationTypes) RefreshDecorations(type);
}

// Returns a reference, so the same lookup serves to mark the selected box and to store a new
// choice.
int& RoleHaircutUI::EditIndex(BloodlineDecorationType type) {
  return type == Type::FrontHorn ? editFrontHornIndex_
         : type == Type::Tail    ? editTailIndex_
                                 : editForeheadOrnamentIndex_;
}

void RoleHaircutUI::RefreshLabels() {
  uiView().textp头发种类索引.SetText(CountLabel(hairUnlockList_, hairShowIndex_));
  uiView().textp衣服种类索引.SetText(CountLabel(clothUnlockList_, clothShowIndex_));
}

void RoleHaircutUI::RefreshPreview() {
  msg::RoleBloodline decorations;
  decorations.set_front_horn_index(editFrontHornIndex_);
  decorations.set_tail_index(editTailIndex_);
  decorations.set_forehead_ornament_index(editForeheadOrnamentIndex_);
  AvatarGraphic& preview = uiView().avatarRoleDefault;
  preview.FillBloodlineDecoration(decorations);
  preview.Fill(editAvatar_);
  if (const RoleBasic* role = RoleManager::Instance().GetRole(roleId_)) preview.ShowAge(role->yearAge());
}

void RoleHaircutUI::RefreshDecorations(BloodlineDecorationType type) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId_);
  if (role == nullptr) return;
  const auto& owned = role->bloodline().bloodline_id_list();
  auto& view = uiView();
  auto& container = type == Type::FrontHorn ? view.go头顶装饰Box
                    : type == Type::Tail    ? view.go背后装饰Box
                                            : view.go额头装饰Box;
  container.Fill(GetDecorationOptions(GetAvatarType(type)), [&](auto& box, const BloodlineDecorationOption& option) {
    // Ownership goes by the bloodline's id, not by the texture index that the selection uses.
    const bool unlocked = option.cfg == nullptr || Contains(owned, option.cfg->Id);
    box.textp装饰名称.SetText(option.name);
    box.goLock.SetActive(!unlocked);
    box.btnpClick.SetSelected(option.avatarIndex == EditIndex(type));
    // Locked boxes are bound too, and OnDecorationClick refuses them with a tip. The option is
    // captured by value because the list is a temporary that is gone long before a click.
    box.btnpClick.OnClick([this, type, option] { OnDecorationClick(type, option); });
  });
}

void RoleHaircutUI::StepHair(int step) {
  // Besides having nothing to show, an empty list would give std::clamp an upper bound of -1 below
  // its lower bound of 0, which is undefined.
  if (hairUnlockList_.empty()) return;
  // Stops at the ends instead of wrapping: at position 2 of three styles, a step of 1 gives 3 and
  // is clamped back to 2.
  hairShowIndex_ = std::clamp(hairShowIndex_ + step, 0, CountOf(hairUnlockList_) - 1);
  editAvatar_.set_hair_index(hairUnlockList_[hairShowIndex_]);
  RefreshLabels();
  RefreshPreview();
}

void RoleHaircutUI::StepCloth(int step) {
  if (clothUnlockList_.empty()) return;
  clothShowIndex_ = std::clamp(clothShowIndex_ + step, 0, CountOf(clothUnlockList_) - 1);
  editAvatar_.set_cloth_index(clothUnlockList_[clothShowIndex_]);
  RefreshLabels();
  RefreshPreview();
}

void RoleHaircutUI::OnDecorationClick(BloodlineDecorationType type, const BloodlineDecorationOption& option) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId_);
  if (role == nullptr) return;
  if (option.cfg != nullptr && !Contains(role->bloodline().bloodline_id_list(), option.cfg->Id))
    return ShowTips("尚未激活" + option.cfg->FullName);
  EditIndex(type) = option.avatarIndex;
  RefreshPreview();
  // Only this layer's boxes are redrawn, since a choice here does not move the selection in the
  // other two.
  RefreshDecorations(type);
}

void RoleHaircutUI::OnConfirm() {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId_);
  if (role == nullptr) return Close();
  msg::RoleBloodline& bloodline = role->bloodline();
  // The ornaments go straight into the live bloodline record, so they are in place when
  // ModifyAvatar runs with the new look.
  bloodline.set_front_horn_index(editFrontHornIndex_);
  bloodline.set_tail_index(editTailIndex_);
  bloodline.set_forehead_ornament_index(editForeheadOrnamentIndex_);
  RoleProtocol::ModifyAvatar(roleId_, editAvatar_);
  Close();
}

void RoleHaircutUI::OnExport() {
  // Exports the working copy, so hair and clothes not yet confirmed are part of the code.
  const std::string code = uiView().avatarRoleDefault.ExportAvatarToClipboard(editAvatar_);
  NotifyManager::Instance().SimpleNotify("导出成功", "已成功复制到剪贴板，剪贴码：" + code);
}

}  // namespace qelmara
