/*
 * Merges each slot's local summary with its cloud copy into one record, draws a row from it, and
 * turns taps into loading, saving, starting a game, restoring or deleting. State changes first and
 * RefreshContent then redraws every row from it. Work that finishes later, such as a confirmation
 * or a coroutine, carries the page version it began with and leaves the page alone if that version
 * has passed. Cloud queries carry a query version as well, so only the newest answer lands. Cloud
 * work also needs the browse session that OnShow opens in management mode and OnClose releases.
 */
#include "ui/screens/main/front_end/save_slot_ui.h"

#include <fmt/format.h>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "core/timers/time_stamp_utils.h"
#include "gameplay/newgame/load_manager.h"
#include "persistence/save_manager.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"
#include "views/save_slot_ui_view.h"

namespace qelmara {
namespace {

// Stands where a count would be when there is no summary, so that an unknown value does not read
// as zero.
constexpr char kNoSummary[] = "—";

std::string SlotTitle(int slot) { return "存档" + MiscUtils::NumberToChinese(slot); }

// A summary may exist and still have an empty name, so both cases give the same text.
std::string FamilyNameOf(const std::optional<msg::SaveSlot>& summary) {
  if (!summary || summary->family_name().empty()) return "未知";
  return summary->family_name() + "氏家族";
}

// A time of zero or below counts as unset, not as a date in 1970.
std::string SaveTimeOf(const std::optional<msg::SaveSlot>& summary) {
  if (!summary || summary->save_time_seconds() <= 0) return "保存时间未知";
  try {
    return TimeStampUtils::SecondsTimestampToDateString(summary->save_time_seconds(), "%Y.%m.%d %H:%M:%S");
  } catch (const ArgumentError&) {
    // A timestamp that the converter rejects becomes text here, so one bad slot does not stop the
    // other rows from being drawn.
    return "保存时间无效";
  }
}

// The count is evaluated before the summary is tested, so callers must guard their own read of it.
// A summary with 0 people gives "0人", no summary gives the dash.
std::string CountOr(const std::optional<msg::SaveSlot>& summary, std::int64_t count, const char* unit = "") {
  return summary ? fmt::format("{}{}", count, unit) : kNoSummary;
}

}  // namespace

REGISTER_SCREEN(SaveSlotUI);

void SaveSlotUI::OnInit() {
  // Only the close button is bound here. The row buttons are bound in RefreshContent, when a row
  // is first used.
  uiView().btnpClose.OnClick([this] { OnCloseClicked(); });
}

// Starts each showing from a clean state: the old session goes, and both versions step on, so
// callbacks left from an earlier showing fail their checks.
void SaveSlotUI::OnShow() {
  ReleaseBrowseSession();
  ++pageVersion_;
  ++queryVersion_;
  pageOpen_ = true;
  // Without a parameter the page opens for loading, with cloud management off.
  const SaveSlotUIParam* param = uiParam();
  saveSlotState_ = param != nullptr ? param->saveSlotState : SaveSlotState::Load;
  allowLocalManagement_ = param != nullptr && param->allowLocalManagement;
  // RunManagementAction leaves its flag set when the page closes under it, and a flag carried over
  // would keep the buttons disabled.
  cloudQueryFailed_ = operationRunning_ = cloudLoading_ = false;
  cloudSlots_.clear();

  // CanManageLocal reads the mode and the permission set above, so this must come after them.
  if (CanManageLocal()) {
    auto& cloud = TapTapCloudSaveService::Instance();
    browseSession_ = cloud.BeginBrowseSession();
    cloudChanged_ = cloud.OnChanged([this] { OnCloudChanged(); });
  }
  // The local slots are drawn first, so the rows do not wait for the cloud's answer.
  RefreshContent();
  if (CanManageLocal()) RefreshCloudSlots();
}

void SaveSlotUI::OnResume() {
  // Reads the local slots again but starts no cloud query.
  if (pageOpen_) RefreshContent();
}

void SaveSlotUI::OnUpdate() {
  // Polled, because a session that turns invalid while the page is idle would otherwise be noticed
  // only at the next tap or query.
  if (pageOpen_ && browseSession_ != nullptr && !browseSession_->IsValid()) CloseForAccountChange();
}

// Closing makes IsCurrentPage fail at once, and the version step keeps it failing after the page
// is shown again. A dialog opened at version 3 finds 4 after the close and 5 after the next
// showing.
void SaveSlotUI::OnClose() {
  pageOpen_ = false;
  ++pageVersion_;
  ++queryVersion_;
  ReleaseBrowseSession();
}

// The subscription goes first, so that a change raised while the session is disposed does not come
// back to this page. It can run twice in a row, as OnClose and the next OnShow do.
void SaveSlotUI::ReleaseBrowseSession() {
  cloudChanged_.Reset();
  if (browseSession_ != nullptr) browseSession_->Dispose();
  browseSession_.reset();
}

void SaveSlotUI::OnCloudChanged() {
  // A change raised while a restore or delete runs is passed over, because RunManagementAction
  // queries the cloud itself when it ends.
  if (pageOpen_ && CanManageLocal() && !operationRunning_ && !cloudLoading_) RefreshCloudSlots();
}

void SaveSlotUI::RefreshContent() {
  if (!pageOpen_) return;
  auto& view = uiView();
  // Indexed by the value of SaveSlotState, so the order must match the enum.
  static constexpr std::array kTitles{"保存游戏", "读取存档", "选择存档位"};
  view.textp标题.SetText(operationRunning_ ? operationTitle_ : kTitles[static_cast<int>(saveSlotState_)]);
  view.btnpClose.SetActive(saveSlotState_ != SaveSlotState::NewGamePickSlot);
  view.btnpClose.SetInteractable(!operationRunning_);

  SaveSlotManager& manager = SaveSlotManager::Instance();
  const SaveSlotManager::Slots summaries = manager.GetAllSlots();
  // Slot numbers start at 1 and the arrays at 0: slots_[0] holds slot 1. File and summary are
  // looked up separately, so a slot can have a file and no summary.
  for (int i = 0; i < SaveSlotManager::MAX_SLOT_COUNT; ++i) {
    SlotViewData& data = slots_[i];
    data.Index = i + 1;
    data.Local = summaries[i];
    data.HasLocalFile = SaveUtils::GetExistingSaveFormat(SaveSlotManager::GetSlotName(data.Index)).has_value();
    const auto cloud = cloudSlots_.find(data.Index);
    // Outside management mode the cloud copy is left empty, so the rows show local data alone.
    data.Cloud = CanManageLocal() && cloud != cloudSlots_.end() ? std::optional(cloud->second) : std::nullopt;
  }

  auto& rows = view.goSaveSlotBox;
  rows.StartRender();
  for (int i = 0; i < SaveSlotManager::MAX_SLOT_COUNT; ++i) {
    // Rows are reused between renders, so handlers are bound once while the contents are drawn
    // each time. The index is captured by value because the handlers outlive the loop.
    rows.Render([&](SaveSlotBoxView& box, bool isFirstUse) {
      // The handlers read the slot's latest data when tapped.
      if (isFirstUse) {
        box.btnp读取.OnClick([this, i] { ReadLocalSlot(slots_[i]); });
        box.btnp覆盖.OnClick([this, i] { SaveOrPickSlot(slots_[i]); });
        box.btnp覆盖2.OnClick([this, i] { SaveOrPickSlot(slots_[i]); });
        box.btnp保存.OnClick([this, i] { OnEmptySlotClicked(slots_[i]); });
        box.btnp从云端恢复.OnClick([this, i] { PreviewCloudRestore(slots_[i]); });
        box.btnp从云端恢复2.OnClick([this, i] { PreviewCloudRestore(slots_[i]); });
        box.btnp删除本机.OnClick([this, i] { ConfirmDeleteLocal(slots_[i]); });
      }
      RenderSlot(box, slots_[i]);
    });
  }
  rows.EndRender();
}

void SaveSlotUI::RenderSlot(SaveSlotBoxView& box, const SlotViewData& data) {
  const bool manage = CanManageLocal();
  const bool idle = !operationRunning_;
  const bool usableCloud = data.Cloud && data.Cloud->isUsable();
  // Does not ask whether the copy is usable: a broken cloud copy without a local file still takes
  // this layout, where its error can be read.
  const bool cloudOnly = !data.HasLocalFile && data.Cloud.has_value();
  const bool writes = saveSlotState_ != SaveSlotState::Load;
  const bool reads = saveSlotState_ == SaveSlotState::Load;
  const bool loggedIn = TapTapCloudSaveService::Instance().IsLoggedIn();
  // Restore stays tappable after a failed query and when logged out, because PreviewCloudRestore
  // answers those taps with a new query or a request to log in.
  const bool canRestore = idle && !cloudLoading_ && (usableCloud || cloudQueryFailed_ || !loggedIn);
  const char* writeText = saveSlotState_ == SaveSlotState::NewGamePickSlot ? "在此开局" : "覆盖";

  // Exactly one of these three layouts is on: a local file wins, then a cloud copy, then the empty
  // slot.
  box.go存在本地存档.SetActive(data.HasLocalFile);
  box.go仅存在云端存档.SetActive(cloudOnly);
  box.go无存档.SetActive(!data.HasLocalFile && !cloudOnly);
  const std::string title = SlotTitle(data.Index);
  box.textp存档索引1.SetText(title);
  box.textp存档索引2.SetText(title);
  box.textp存档索引3.SetText(title);

  const auto& local = data.Local;
  box.textp家族.SetText(FamilyNameOf(local));
  box.textp族人.SetText(CountOr(local, local ? local->family_people_count() : 0, "人"));
  box.textp地块.SetText(CountOr(local, local ? local->family_tile_count() : 0, "块"));
  box.textp铜币.SetText(CountOr(local, local ? local->own_tongbi() : 0));
  box.textp元宝.SetText(CountOr(local, local ? local->own_yuanbao() : 0));
  box.textp本机保存时间.SetText("本机保存：" + SaveTimeOf(local));
  box.textp版本号.SetText(local && !local->version().empty() ? "版本 " + local->version() : "版本未知");
  box.textp云端备份时间.parent()->SetActive(manage);
  if (manage) box.textp云端备份时间.SetText(CloudStatus(data));
  // At most one of these two marks is lit, and neither for an unusable copy.
  box.go已备份.SetActive(manage && usableCloud && data.Cloud->IsBackedUp);
  box.go有云端备份.SetActive(manage && usableCloud && !data.Cloud->IsBackedUp);

  box.textp云端家族.SetText(FamilyNameOf(data.Cloud ? data.Cloud->Summary : std::nullopt));
  box.textp云端保存时间.SetText(CloudStatus(data));

  box.btnp读取.SetActive(reads);
  // Needs the file and its summary, so a slot whose summary could not be had cannot be loaded from
  // here.
  box.btnp读取.SetInteractable(idle && data.HasLocalFile && local.has_value());
  for (ButtonPro* overwrite : {&box.btnp覆盖, &box.btnp覆盖2}) {
    overwrite->SetActive(writes);
    overwrite->SetInteractable(idle);
    overwrite->SetText(writeText);
  }
  for (ButtonPro* restore : {&box.btnp从云端恢复, &box.btnp从云端恢复2}) {
    restore->SetActive(manage);
    restore->SetInteractable(canRestore);
  }
  box.btnp删除本机.SetActive(manage);
  box.btnp删除本机.SetInteractable(idle && data.HasLocalFile);
  box.gray读取.SetActive(reads);
  box.gray读取.SetIsGray(cloudOnly);
  box.gray删除本机.SetActive(manage);
  box.gray删除本机.SetIsGray(cloudOnly);

  // In the two writing modes this button fills the slot. In Load mode it appears only after a
  // failed cloud query and repeats it; OnEmptySlotClicked makes the same choice.
  box.btnp保存.SetActive(writes || (manage && cloudQueryFailed_));
  box.btnp保存.SetInteractable(idle && !cloudLoading_);
  box.btnp保存.SetText(writes ? (saveSlotState_ == SaveSlotState::Save ? "保存" : "在此开局") : "重新查询");
}

// The first match wins, so the order is the priority. A queued local backup is reported even when
// logged out, and a running query hides the result of the one before.
std::string SaveSlotUI::CloudStatus(const SlotViewData& data) {
  auto& cloud = TapTapCloudSaveService::Instance();
  if (std::string queued = cloud.GetLocalBackupStatus(data.Index); !queued.empty()) return queued;
  if (!cloud.IsLoggedIn()) return "登录 TapTap 后可查看云端备份";
  if (cloudLoading_) return "正在查询云端备份…";
  if (cloudQueryFailed_) return "云端查询失败，请重试";
  if (!data.Cloud) return "暂无云端备份";
  if (data.Cloud->isUsable()) return "云端备份：" + SaveTimeOf(data.Cloud->Summary);
  return "云端备份不可用：" + data.Cloud->Error;
}

void SaveSlotUI::ReadLocalSlot(const SlotViewData& data) {
  if (!pageOpen_ || operationRunning_ || saveSlotState_ != SaveSlotState::Load) return;
  // Asks the manager again, since the file may have gone after the row was drawn.
  if (!SaveSlotManager::Instance().SlotExists(data.Index)) {
    ShowTips("本机存档不存在");
    return RefreshContent();
  }
  LoadManager::Instance().StartOldGame(data.Index);
  Close();
}

void SaveSlotUI::SaveOrPickSlot(const SlotViewData& data) {
  if (!pageOpen_ || operationRunning_ || saveSlotState_ == SaveSlotState::Load) return;
  if (saveSlotState_ == SaveSlotState::NewGamePickSlot) return PickSlotForNewGame(data);

  // The number is copied because data refers into slots_, which RefreshContent rewrites while the
  // dialog is open.
  const int slot = data.Index;
  const int version = pageVersion_;
  const auto save = [this, slot, version] {
    if (!IsCurrentPage(version)) return;
    // The page closes only when the save succeeded; otherwise it stays, so that another slot can
    // be tried.
    if (SaveManager::Instance().SaveGame(slot, true)) Close();
  };
  // An empty slot has nothing to lose and is saved at once; an occupied one runs the same lambda
  // after confirmation.
  if (!data.HasLocalFile) return save();
  NotifyManager::Instance().Notify("覆盖本机存档", "是否替换该槽当前的本机进度？", "取消", "覆盖保存", save);
}

void SaveSlotUI::PickSlotForNewGame(const SlotViewData& data) {
  const SaveSlotUIParam* param = uiParam();
  if (param == nullptr || !param->pendingNewSaveData) return ShowTips("开局数据异常");
  const int slot = data.Index;
  const int version = pageVersion_;
  // The choices are copied into the lambda, because StartNewGame runs after Close and must not
  // depend on the page's parameter.
  const auto start = [this, slot, version, choices = *param->pendingNewSaveData] {
    if (!IsCurrentPage(version)) return;
    // StartNewGame is not passed the slot, so it has to be recorded before the call.
    SaveManager::Instance().curPlaySaveSlotIndex = slot;
    Close();
    LoadManager::Instance().StartNewGame(choices);
  };
  if (!data.HasLocalFile) return start();
  NotifyManager::Instance().Notify("选择存档位", "该槽已有本机存档，开局完成后将替换此槽。是否继续？", "取消",
                                   "选择并开始", start);
}

void SaveSlotUI::OnEmptySlotClicked(const SlotViewData& data) {
  if (saveSlotState_ != SaveSlotState::Load) return SaveOrPickSlot(data);
  if (CanManageLocal() && !operationRunning_) RefreshCloudSlots();
}

// Login and a failed query are dealt with before the cloud copy is looked at, since without an
// answer from the cloud there may be none.
void SaveSlotUI::PreviewCloudRestore(const SlotViewData& data) {
  if (!CanStartManagementAction()) return;
  if (!TapTapCloudSaveService::Instance().IsLoggedIn()) return ShowTips("请先登录 TapTap");
  if (cloudQueryFailed_) return RefreshCloudSlots();
  if (cloudLoading_ || !data.Cloud) return;
  if (!data.Cloud->isUsable()) return ShowTips(data.Cloud->Error);

  // A copy of what the dialog describes. A refresh while the dialog is open cannot change which
  // cloud copy is asked for.
  const CloudSlotInfo expected = *data.Cloud;
  const auto& cloudSummary = expected.Summary;
  const bool hasLocal = data.HasLocalFile;
  const std::string localLine =
      hasLocal ? "本机：" + FamilyNameOf(data.Local) + "，" + SaveTimeOf(data.Local) : "本机：空存档";
  // Warns only when both times are known. Cloud 100 against local 200 warns; cloud 0 is unset and
  // does not, nor do equal times.
  const bool cloudIsOlder = hasLocal && data.Local && cloudSummary && cloudSummary->save_time_seconds() >= 1 &&
                            cloudSummary->save_time_seconds() < data.Local->save_time_seconds();
  const std::string content = "云端：" + FamilyNameOf(cloudSummary) + "，" + SaveTimeOf(cloudSummary) + "\n" +
                              localLine + "\n将恢复到本机存档" + MiscUtils::NumberToChinese(data.Index) + "。" +
                              (hasLocal ? "当前本机进度将被替换。" : "") +
                              (cloudIsOlder ? "\n云端保存时间早于本机，将使用该云端进度。" : "");
  const int version = pageVersion_;
  const int slot = data.Index;
  NotifyManager::Instance().Notify("从云端恢复", content, "取消", "恢复到本机", [this, version, slot, expected] {
    // Everything is checked again on confirmation, because the page may have closed or another
    // action begun while the dialog was open.
    if (IsCurrentPage(version) && CanStartManagementAction()) StartRoutine(RunManagementAction(slot, expected));
  });
}

void SaveSlotUI::ConfirmDeleteLocal(const SlotViewData& data) {
  if (!CanStartManagementAction() || !data.HasLocalFile) return;
  const bool usableCloud = data.Cloud && data.Cloud->isUsable();
  const std::string content = "仅删除本机存档" + MiscUtils::NumberToChinese(data.Index) + "。此操作不会删除云端备份。" +
                              (usableCloud ? "之后仍可从云端恢复。" : "");
  const int version = pageVersion_;
  const int slot = data.Index;
  NotifyManager::Instance().Notify("删除本机存档", content, "取消", "删除本机", [this, version, slot] {
    // Passing no cloud copy is what makes RunManagementAction delete instead of restore.
    if (IsCurrentPage(version) && CanStartManagementAction()) StartRoutine(RunManagementAction(slot, std::nullopt));
  });
}

void SaveSlotUI::OnCloseClicked() {
  if (operationRunning_) return;
  // A new game cannot go on without a slot, so the page refuses to close here even though its
  // button is hidden in this mode.
  if (saveSlotState_ == SaveSlotState::NewGamePickSlot) return ShowTips("请先选择存档位置");
  Close();
}

void SaveSlotUI::RefreshCloudSlots() { StartRoutine(RefreshCloudSlotsAsync()); }

// Fetches the cloud copies and redraws before and after the wait. It does nothing while a restore
// or delete runs.
Routine SaveSlotUI::RefreshCloudSlotsAsync() {
  if (!pageOpen_ || !CanManageLocal() || browseSession_ == nullptr || operationRunning_) co_return;
  if (!browseSession_->IsValid()) co_return CloseForAccountChange();
  auto& cloud = TapTapCloudSaveService::Instance();
  if (!cloud.IsLoggedIn()) {
    cloudLoading_ = cloudQueryFailed_ = false;
    cloudSlots_.clear();
    co_return RefreshContent();
  }

  const int page = pageVersion_;
  // Outdates any query still waiting. If query 4 is pending when 5 starts, the answer to 4 is
  // dropped, and it also leaves cloudLoading_ alone, so the notice for 5 stays up.
  const int query = ++queryVersion_;
  // Keeps the session reachable after the wait, when ReleaseBrowseSession may have reset the
  // member.
  const Session session = browseSession_;
  const auto isCurrent = [this, page, query] { return IsCurrentPage(page) && queryVersion_ == query; };
  cloudLoading_ = true;
  cloudQueryFailed_ = false;
  RefreshContent();

  const Pending<TapTapCloudSaveService::CloudSlots> pending = cloud.GetSlotsAsync(session);
  try {
    TapTapCloudSaveService::CloudSlots slots = co_await pending;
    if (isCurrent()) cloudSlots_ = std::move(slots);
  } catch (const std::exception& error) {
    if (isCurrent()) {
      // A failure under an invalid session means that the account changed, so the page closes
      // instead of offering a retry.
      if (session->IsValid()) {
        cloudQueryFailed_ = true;
        ShowTips(std::string("查询云端备份失败：") + error.what());
      } else {
        CloseForAccountChange();
      }
    }
  }
  // Tested anew, because the page may have been closed in the handler above.
  if (isCurrent()) {
    cloudLoading_ = false;
    RefreshContent();
  }
}

// Restores when given a cloud copy and deletes the local slot when given none. Callers check
// CanStartManagementAction first.
Routine SaveSlotUI::RunManagementAction(int slot, std::optional<CloudSlotInfo> expected) {
  const int page = pageVersion_;
  const bool restore = expected.has_value();
  operationRunning_ = true;
  cloudLoading_ = false;
  // Drops a query in flight, whose answer would predate this action. That query then no longer
  // clears cloudLoading_, which is why it is cleared above.
  ++queryVersion_;
  operationTitle_ = restore ? "正在从云端恢复…" : "正在删除本机存档…";
  const Session session = browseSession_;
  RefreshContent();

  auto& cloud = TapTapCloudSaveService::Instance();
  const Pending<> pending =
      restore ? cloud.RestoreSlotAsync(session, *expected) : cloud.DeleteLocalSlotAsync(session, slot);
  std::string tip;
  try {
    co_await pending;
    tip = "存档" + MiscUtils::NumberToChinese(slot) +
          (restore ? "已恢复到本机，可点击读取" : "的本机存档已删除，云端不受影响");
  } catch (const std::exception& error) {
    tip = error.what();
  }
  // The flag is left as it is, because a page opened since then has reset it and may be running an
  // action of its own.
  if (!IsCurrentPage(page)) co_return;
  ShowTips(tip);
  // Must be cleared before the query below, which gives up at once while an action is running.
  operationRunning_ = false;
  RefreshContent();
  co_await RefreshCloudSlotsAsync();
}

void SaveSlotUI::CloseForAccountChange() {
  Close();
  ShowTips("登录状态已变化，请重新打开读档界面");
}

// More than a test: it closes the page when the session has turned invalid, so call it only where
// an action is about to start.
bool SaveSlotUI::CanStartManagementAction() {
  if (!pageOpen_ || !CanManageLocal() || operationRunning_ || browseSession_ == nullptr) return false;
  if (!browseSession_->IsValid()) {
    CloseForAccountChange();
    return false;
  }
  return true;
}

}  // namespace qelmara
