/*
 * Turns shorthand requests into parameter structs and hands them to the presenter. The Notify
 * overloads and SimpleNotify end in the overload that takes a NotifyUIParam, and the custom
 * dialogues end in ShowDialog with a DialogUIParam. Each hand-over is guarded by presenter_, so
 * while none is set a request is dropped together with its callbacks, not kept for later. The free
 * functions at the end reach the same singleton.
 */
#include "core/notify/notify_manager.h"

#include <utility>

#include "config/tables/tb_npc_dialog.h"

namespace qelmara {
namespace {

using BtnColor = NotifyUIParam::BtnColor;

constexpr char kCancel[] = "取消";
constexpr char kConfirm[] = "确定";

}  // namespace

// The dialog closes before the action runs, so an action that opens another dialog does not have
// that one closed by its own button. The wrapper closes the dialog even when the given action is
// empty.
Action NotifyManager::CloseThen(Action action) {
  return [action = std::move(action)] {
    // Closing may destroy this closure.
    const Action next = action;
    Instance().CloseNotify();
    Invoke(next);
  };
}

void NotifyManager::Notify(std::string title, std::string content, std::optional<cfg::ItemPrice> price,
                           std::string cancelText, std::string confirmText, Action confirmAction, Action cancelAction) {
  // The braces fill BtnParam by position (color, text, onClick, price), so its field order matters
  // here. Cancel comes first in the list, and only confirm carries the price.
  Notify({std::move(title),
          std::move(content),
          {{BtnColor::Red, std::move(cancelText), CloseThen(std::move(cancelAction))},
           {BtnColor::Green, std::move(confirmText), CloseThen(std::move(confirmAction)), price}}});
}

void NotifyManager::Notify(std::string title, std::string content, std::string cancelText, std::string confirmText,
                           Action callback) {
  // The callback belongs to confirm. cancelAction keeps its empty default, so cancel is left with
  // closing the dialog.
  Notify(std::move(title), std::move(content), std::nullopt, std::move(cancelText), std::move(confirmText),
         std::move(callback));
}

void NotifyManager::Notify(std::string title, std::string content, cfg::ItemPrice price, Action callback) {
  Notify(std::move(title), std::move(content), price, kCancel, kConfirm, std::move(callback));
}

void NotifyManager::Notify(std::string title, std::string content, Action confirmAction, Action cancelAction) {
  Notify(std::move(title), std::move(content), std::nullopt, kCancel, kConfirm, std::move(confirmAction),
         std::move(cancelAction));
}

void NotifyManager::Notify(std::string content, Action callback) {
  // Three arguments fit only the overload with a confirm and an optional cancel action, so both
  // default buttons appear.
  Notify("提示", std::move(content), std::move(callback));
}

void NotifyManager::Notify(NotifyUIParam param) {
  if (presenter_ != nullptr) presenter_->ShowNotify(std::move(param));
}

void NotifyManager::SimpleNotify(std::string title, std::string content, Action onConfirm) {
  // A single button: the player can confirm but is offered no cancel.
  Notify({std::move(title), std::move(content), {{BtnColor::Green, kConfirm, CloseThen(std::move(onConfirm))}}});
}

void NotifyManager::CloseNotify() {
  if (presenter_ != nullptr) presenter_->CloseNotify();
}

void NotifyManager::ShowTips(std::string content) {
  if (presenter_ != nullptr) presenter_->ShowTips({std::move(content)});
}

void NotifyManager::ShowTipsAfterDialogs(std::string content) {
  if (presenter_ != nullptr) presenter_->ShowTips({.content = std::move(content), .waitsForDialogs = true});
}

void NotifyManager::ShowRefusal(std::string content) {
  if (presenter_ != nullptr) presenter_->ShowTips({.content = std::move(content), .refusal = true});
}

void NotifyManager::ShowToast(std::string content, Rect staticUI) {
  if (presenter_ != nullptr) presenter_->ShowToast({std::move(content), staticUI});
}

void NotifyManager::ShowDialog(DialogUIParam param) {
  // Checked before param is moved from, and whether or not a presenter is set. An unknown id
  // returns silently, so a caller must not rely on completeDialog to go on.
  if (param.dialogId.empty() || Table<cfg::TbNpcDialog>().GetOrDefault(param.dialogId) == nullptr) return;
  if (presenter_ != nullptr) presenter_->ShowDialog(std::move(param));
}

void NotifyManager::ShowDialog(std::string id, DialogCallback completeDialog, DialogCallback onEnterDialog) {
  ShowDialog(DialogUIParam{std::move(id), std::move(completeDialog), std::move(onEnterDialog)});
}

void NotifyManager::ShowCustomDialog(std::string id, DialogSpeaker customSpeaker, DialogCallback completeDialog) {
  // Naming the map type selects the other overload. The one speaker is stored under this fixed
  // key.
  ShowCustomDialog(std::move(id), DialogSpeakerMap{{"CUSTOM_AVATAR_1", std::move(customSpeaker)}},
                   std::move(completeDialog));
}

void NotifyManager::ShowCustomDialog(std::string id, DialogSpeakerMap customSpeakerMap, DialogCallback completeDialog) {
  ShowDialog(DialogUIParam{.dialogId = std::move(id),
                           .completeDialog = std::move(completeDialog),
                           .customSpeakerMap = std::move(customSpeakerMap)});
}

void NotifyManager::ShowProgress(std::string title, float time, Action onComplete) {
  // onComplete is left to the presenter; without one, the work in it is not done.
  if (presenter_ != nullptr) presenter_->ShowProgress({std::move(title), time, std::move(onComplete)});
}

void NotifyManager::ShowReward(std::vector<cfg::IdCount> rewards, std::string extraStr) {
  if (presenter_ != nullptr) presenter_->ShowReward({std::move(rewards), std::move(extraStr)});
}

void NotifyManager::MoneyFly(MoneyFlyParam param) {
  if (presenter_ != nullptr) presenter_->MoneyFly(std::move(param));
}

void ShowTips(std::string content) { NotifyManager::Instance().ShowTips(std::move(content)); }

void ShowTipsAfterDialogs(std::string content) { NotifyManager::Instance().ShowTipsAfterDialogs(std::move(content)); }

// The result is false even for an empty tip, so a bool command can refuse in one statement: return
// Refuse(tip).
bool Refuse(std::string tip) {
  if (!tip.empty()) NotifyManager::Instance().ShowRefusal(std::move(tip));
  return false;
}

}  // namespace qelmara
