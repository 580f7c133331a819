/*
 * Shows who is on three duties and turns clicks into ButlerProtocol calls. Each refresh prunes the
 * manager's records, then copies what remains into the page's own vectors, which the row callbacks
 * read by index. New people come from a selection screen that leaves out those already on the
 * duty. A change that succeeds ends in RefreshContent, which redraws all three lists, because
 * moving a person between duties can alter more than one.
 */
#include "ui/screens/estate_economy/stewards/butler_clan_youth_ui.h"

#include <functional>
#include <vector>

#include "base/text.h"
#include "config/tables/tb_focus_train_slot.h"
#include "core/audio/audio_engine.h"
#include "core/notify/notify_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/focus_train_helper.h"
#include "gameplay/butlers/home_rest_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/butler_clan_important_youth_box_view.h"
#include "views/butler_clan_ordeal_youth_box_view.h"
#include "views/butler_clan_rest_youth_box_view.h"
#include "views/butler_clan_youth_ui_view.h"

namespace qelmara {
namespace {

ButlerManager& Office() { return ButlerManager::Instance(); }

// Gives null for id 0, for an id the manager does not find and for a dead person alike, so callers
// need to test only the pointer.
const RoleBasic* LivingRole(RoleId roleId) {
  const RoleBasic* role = roleId != 0 ? RoleManager::Instance().GetRole(roleId) : nullptr;
  return role != nullptr && !role->isDead() ? role : nullptr;
}

void ShowPerson(RoleId roleId) {
  if (roleId != 0) UIManager::Instance().Show<RoleUI>({.roleId = roleId});
}

// Members of the player's family, the best in rites first.
RoleListQueryParam FamilyQuery() {
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isDead = false;
  query.enableSort = true;
  query.primarySortType = cfg::AttrType::礼;
  query.primaryAscending = false;
  return query;
}

// Asks first when the member would leave another duty.
void PickForButlerDuty(RoleId roleId, bool (*add)(RoleId, bool), std::string (*confirm)(const RoleBasic&),
                       Action onAdded) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return;
  // Captures by value because the dialog may run it after this function has returned. The
  // selection screen closes only once the add succeeds, so a refused pick leaves it open for
  // another choice.
  const auto commit = [roleId, add, onAdded](bool allowReplace) {
    if (!add(roleId, allowReplace)) return;
    UIManager::Instance().Close<RoleSelectPerfectUI>();
    Invoke(onAdded);
  };
  // Someone without a duty is added at once with allowReplace false. True is passed only from the
  // dialog's confirm button, so no duty is replaced unasked.
  if (!role->hasDuty()) return commit(false);
  NotifyManager::Instance().Notify("调任确认", confirm(*role), "取消", "确定", [commit] { commit(true); });
}

// One row of the people on a duty, the last row being the way to add one: binds its buttons and returns the person
// shown, if any.
template <typename Box>
const RoleBasic* RenderDutyRow(Box& box, const std::vector<RoleId>& shown, int index, std::function<void()> onAdd,
                               bool (*tryRemove)(RoleId), std::function<void()> onRemoved) {
  // The add row is told by its index alone: with two people shown, indices 0 and 1 are people and
  // index 2 is the add row, whose id stays 0.
  const bool addRow = index >= static_cast<int>(shown.size());
  const RoleId roleId = addRow ? 0 : shown[index];
  const RoleBasic* role = LivingRole(roleId);
  box.btnp添加角色.SetActive(addRow);
  box.go存在角色.SetActive(role != nullptr);
  // The handlers are set before the early return below, so a box drawn earlier for another person
  // does not keep acting on that person's id.
  box.btnp添加角色.OnClick(std::move(onAdd));
  box.btnp角色.OnClick([roleId] { ShowPerson(roleId); });
  box.btnp移除.OnClick([roleId, tryRemove, onRemoved = std::move(onRemoved)] {
    if (roleId != 0 && tryRemove(roleId)) onRemoved();
  });
  if (role == nullptr) return nullptr;
  box.avatarRoleMask.Fill(roleId);
  box.textp名字.SetText(role->fullName());
  return role;
}

}  // namespace

REGISTER_SCREEN(ButlerClanYouthUI);

void ButlerClanYouthUI::OnInit() {
  auto& view = uiView();
  view.btnp一键安排.OnClick([this] { OnSendAll(); });
  view.btnp一键撤销.OnClick([this] { OnCancelAll(); });
  // The count is one more than the people shown, which makes room for the add row: an empty list
  // still has one row. Both callbacks read the vector when called, so a refresh has to fill it
  // before updating the list.
  view.sv社会历练.Bind([this](ButlerClanOrdealYouthBoxView& box, int index) { RenderOrdeal(box, index); },
                       [this] { return static_cast<int>(socialDisplayIds_.size()) + 1; });
  view.sv家居静养.Bind([this](ButlerClanRestYouthBoxView& box, int index) { RenderRest(box, index); },
                       [this] { return static_cast<int>(homeRestDisplayIds_.size()) + 1; });
}

void ButlerClanYouthUI::RefreshContent() {
  RefreshFocusTrain();
  RefreshSocialTrain();
  RefreshHomeRest();
  // The host screen is looked up each time and skipped when it is not found. It comes last so that
  // the three prunings above are already done.
  if (ButlerMainUI* host = UIManager::Instance().GetUI<ButlerMainUI>()) host->RefreshAnnouncement();
}

// ---- Focus training

void ButlerClanYouthUI::RefreshFocusTrain() {
  Office().PruneInvalidFocusTrain();
  const std::vector<msg::FocusTrainEntry>& entries = Office().focusTrainEntries();
  seats_.clear();
  std::size_t next = 0;
  for (const cfg::FocusTrainSlot* slot : FocusTrainHelper::GetAllSlotsOrdered()) {
    ImportantSlotUser seat{.Slot = slot, .Unlocked = FocusTrainHelper::IsSlotUnlocked(slot)};
    // Entries carry no seat here; they are dealt in order to the unlocked slots. With slots open,
    // locked, open and two entries, the first seat gets entry 0, the second none and the third
    // entry 1. Entries beyond the last open slot are not shown.
    if (seat.Unlocked && next < entries.size()) seat.Entry = entries[next++];
    seats_.push_back(seat);
  }
  // Sized and zeroed before the boxes are bound, since BindSeat writes by index and leaves locked
  // or empty seats at 0.
  seatRoleIds_.assign(seats_.size(), 0);
  auto& pool = uiView().goButlerClanImportantYouthBox;
  pool.StartRender();
  for (int i = 0; i < static_cast<int>(seats_.size()); ++i) {
    pool.Render([&](ButlerClanImportantYouthBoxView& box, bool firstUse) {
      // Click handlers are attached once per pooled box, while BindSeat runs on every render. The
      // handlers therefore cannot hold a person's id and must look it up when clicked.
      if (firstUse) CreateSeat(box);
      BindSeat(box, i);
    });
  }
  pool.EndRender();
}

void ButlerClanYouthUI::BindSeat(ButlerClanImportantYouthBoxView& box, int index) {
  const ImportantSlotUser& seat = seats_[index];
  // An entry whose person is dead or not found counts as none, so an unlocked seat then shows as
  // empty and offers the add button.
  const RoleBasic* role = seat.Unlocked && seat.Entry ? LivingRole(seat.Entry->role_id()) : nullptr;
  SlotVisual visual = SlotVisual::Locked;
  if (seat.Unlocked) visual = role != nullptr ? SlotVisual::Filled : SlotVisual::Empty;
  box.go存在角色.SetActive(visual == SlotVisual::Filled);
  box.btnp添加角色.SetActive(visual == SlotVisual::Empty);
  box.btnp锁.SetActive(visual == SlotVisual::Locked);
  box.textp解锁条件.SetText(visual == SlotVisual::Locked ? FocusTrainHelper::GetUnlockConditionText(seat.Slot) : "");
  if (role == nullptr) return;
  seatRoleIds_[index] = role->id();
  RefreshFilled(box, *role, static_cast<cfg::AttrType>(seat.Entry->attr()));
}

void ButlerClanYouthUI::RefreshFilled(ButlerClanImportantYouthBoxView& box, const RoleBasic& role, cfg::AttrType attr) {
  // An attribute that cannot be trained is replaced by the default for display only; attr is a
  // local copy and the stored entry keeps its value.
  if (!FocusTrainHelper::IsValidTrainAttr(attr)) attr = FocusTrainHelper::DefaultAttr();
  const int value = role.GetAttr(attr);
  box.avatarRoleMask.Fill(role.id());
  box.textp名字.SetText(role.fullName());
  box.textp培养属性.SetText(cfg::ToString(attr));
  box.textp培养属性值.SetText(std::to_string(value));
  box.textp培养需要消耗.SetText(FocusTrainHelper::BuildCostDisplayText(attr, value));
  // The sprite is looked up by the same text as the label, so the image's name must match the
  // attribute's name.
  box.img培养方向.SetSprite(cfg::ToString(attr));
}

void ButlerClanYouthUI::CreateSeat(ButlerClanImportantYouthBoxView& box) {
  box.btnp锁.OnClick([&box] {
    const std::string text = box.textp解锁条件.text().empty() ? "未解锁" : box.textp解锁条件.text();
    ShowTips(text);
  });
  box.btnp添加角色.OnClick([this] { OpenSelect(0); });
  // Finds the seat's person at click time through boxIndex, which must equal the index BindSeat
  // was given. The bounds check gives 0 for a box left over after the seats have become fewer.
  const auto bound = [this, &box] {
    return box.boxIndex < static_cast<int>(seatRoleIds_.size()) ? seatRoleIds_[box.boxIndex] : RoleId{0};
  };
  box.btnp角色.OnClick([bound] { ShowPerson(bound()); });
  box.btnp培养方向.OnClick([this, bound] {
    if (ButlerProtocol::TryCycleFocusTrainAttr(bound())) RefreshContent();
  });
  box.btnp移除.OnClick([this, bound] {
    if (ButlerProtocol::TryRemoveFocusTrain(bound())) RefreshContent();
  });
}

void ButlerClanYouthUI::OpenSelect(RoleId replaceRoleId) {
  if (FamilyManager::Instance().myFamily() == nullptr) return;
  Office().PruneInvalidFocusTrain();
  RoleListQueryParam query = FamilyQuery();
  for (const msg::FocusTrainEntry& entry : Office().focusTrainEntries()) {
    // The member being replaced stays in the choice. With 5, 7 and 9 in training and 7 to be
    // replaced, only 5 and 9 are excluded; with 0, all three are.
    if (entry.role_id() != replaceRoleId) query.excludedRoles.insert(entry.role_id());
  }
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query, .onRoleClick = [this, replaceRoleId](RoleId roleId) {
         const bool done = replaceRoleId == 0
                               ? ButlerProtocol::TryAddFocusTrain(roleId, FocusTrainHelper::DefaultAttr())
                               : ButlerProtocol::TryReplaceFocusTrain(replaceRoleId, roleId);
         if (!done) return;
         UIManager::Instance().Close<RoleSelectPerfectUI>();
         RefreshContent();
       }});
}

// ---- Social training

void ButlerClanYouthUI::RefreshSocialTrain() {
  Office().PruneInvalidSocialTrain();
  socialDisplayIds_.clear();
  for (const RoleId id : Office().socialTrainRoleIds()) {
    // Zero ids are dropped here so that the headcount and the number of rows agree.
    if (id != 0) socialDisplayIds_.push_back(id);
  }
  uiView().textp安排人数.SetText(FormatText("已安排 {0} 人", socialDisplayIds_.size()));
  uiView().sv社会历练.ForceUpdate();
}

void ButlerClanYouthUI::RenderOrdeal(ButlerClanOrdealYouthBoxView& box, int index) {
  RenderDutyRow(
      box, socialDisplayIds_, index, [this] { OpenSocialTrainSelect(); }, &ButlerProtocol::TryRemoveSocialTrain,
      [this] { RefreshContent(); });
}

void ButlerClanYouthUI::OpenSocialTrainSelect() {
  if (FamilyManager::Instance().myFamily() == nullptr) return;
  Office().PruneInvalidSocialTrain();
  RoleListQueryParam query = FamilyQuery();
  query.isAdult = true;
  // Narrower than the home rest query, which leaves this filter unset. PickForButlerDuty still
  // checks for a duty after the pick.
  query.isWorking = false;
  for (const RoleId id : Office().socialTrainRoleIds()) query.excludedRoles.insert(id);
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query, .onRoleClick = [this](RoleId roleId) {
         PickForButlerDuty(roleId, &ButlerProtocol::TryAddSocialTrain,
                           &RoleDutyHelper::BuildAssignSocialTrainConfirmContent, [this] { RefreshContent(); });
       }});
}

void ButlerClanYouthUI::OnSendAll() {
  // Pruned first so that the refusal is judged on current records. The sending itself waits for
  // the player's consent, and a result below 1 ends without sound or message.
  Office().PruneInvalidSocialTrain();
  if (const Refusal refusal = ButlerProtocol::ArrangeIdleRefusal()) return ShowTips(*refusal);
  NotifyManager::Instance().Notify("提示", "是否将家族中的浪荡游子安排到社会中历练？", "取消", "确定", [this] {
    const int sent = ButlerProtocol::AutoArrangeIdleToSocialTrain();
    if (sent < 1) return;
    PlayRewardSound();
    ShowTips(FormatText("已安排 {0} 人", sent));
    RefreshContent();
  });
}

void ButlerClanYouthUI::OnCancelAll() {
  // Acts at once, without the question that sending asks, and does nothing more when nobody was
  // withdrawn.
  const int count = ButlerProtocol::AutoCancelAllSocialTrain();
  if (count < 1) return;
  PlayRewardSound();
  ShowTips(FormatText("已撤销 {0} 人", count));
  RefreshContent();
}

// ---- Home rest

void ButlerClanYouthUI::RefreshHomeRest() {
  Office().PruneInvalidHomeRest();
  homeRestDisplayIds_.clear();
  for (const RoleId id : Office().homeRestRoleIds()) {
    if (id != 0) homeRestDisplayIds_.push_back(id);
  }
  uiView().sv家居静养.ForceUpdate();
}

void ButlerClanYouthUI::RenderRest(ButlerClanRestYouthBoxView& box, int index) {
  const RoleBasic* role = RenderDutyRow(
      box, homeRestDisplayIds_, index, [this] { OpenHomeRestSelect(); }, &ButlerProtocol::TryRemoveHomeRest,
      [this] { RefreshContent(); });
  if (role == nullptr) return;
  // The cost follows the row, not the person: when someone higher up is removed, the one in row 2
  // moves to row 1 and shows that row's cost. The add row returns above without one.
  box.textp居家费用.SetText(HomeRestHelper::FormatSlotCostText(index));
}

void ButlerClanYouthUI::OpenHomeRestSelect() {
  if (FamilyManager::Instance().myFamily() == nullptr) return;
  Office().PruneInvalidHomeRest();
  RoleListQueryParam query = FamilyQuery();
  query.isAdult = true;
  for (const RoleId id : Office().homeRestRoleIds()) query.excludedRoles.insert(id);
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query, .onRoleClick = [this](RoleId roleId) {
         PickForButlerDuty(roleId, &ButlerProtocol::TryAddHomeRest, &RoleDutyHelper::BuildAssignHomeRestConfirmContent,
                           [this] { RefreshContent(); });
       }});
}

}  // namespace qelmara
