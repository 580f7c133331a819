/*
 * Walks a conversation from row to row of the dialog table, with the caller's callbacks run on the
 * way. DoJump enters a row and draws it; Advance or Choose then leads to the next. Where a row
 * leads nowhere or an id is invalid, FinishCurrentSegment goes on to the caller's queue, and with
 * that used up it reports completion and closes. After each callback, Report tells whether this
 * conversation is still the one on screen, and the code goes on only if it is.
 */
#include "ui/screens/popups/dialog_ui.h"

#include "config/tables/tb_npc_dialog.h"
#include "gameplay/roles/dialog_script.h"
#include "views/dialog_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(DialogUI);

void DialogUI::OnInit() {
  uiView().btnp下一步.OnClick([this] { Advance(); });
}

void DialogUI::OnShow() {
  if (uiParam() == nullptr) return Close();
  queueIndex_ = 0;
  DoJump(uiParam()->dialogId);
}

// Follows the first jump only; a row with several choices is left through Choose instead.
void DialogUI::Advance() {
  const cfg::NpcDialog* row = Table<cfg::TbNpcDialog>().GetOrDefault(currentDialogId_);
  if (row == nullptr || row->JumpArray.empty()) return FinishCurrentSegment();
  DoJump(row->JumpArray.front());
}

void DialogUI::Choose(std::string nextSid) {
  if (Report(uiParam()->onChooseDialog, currentDialogId_, nextSid)) DoJump(std::move(nextSid));
}

void DialogUI::DoJump(std::string nextSid) {
  currentDialogId_ = std::move(nextSid);
  // The id is stored before the check, so completeDialog may receive one that failed it.
  if (!DialogScript::CheckValid(currentDialogId_)) return FinishCurrentSegment();
  if (!Report(uiParam()->onEnterDialog, currentDialogId_)) return;
  RefreshSpeaker();
  uiView().textp内容.SetText(DialogScript::GetContent(currentDialogId_, uiParam()->contentOverride));
  RefreshChoices();
}

void DialogUI::FinishCurrentSegment() {
  // Read again at each step: the caller may have added to it meanwhile.
  const std::shared_ptr<std::vector<std::string>> queue = uiParam()->dialogQueue;
  // The index moves on before the jump, so the next finish starts after this entry. With an
  // invalid id followed by a valid one, the first is skipped, the second plays and the index
  // stands at 2.
  while (queue != nullptr && queueIndex_ < queue->size()) {
    const std::string id = (*queue)[queueIndex_++];
    if (DialogScript::CheckValid(id)) return DoJump(id);
  }
  if (Report(uiParam()->completeDialog, currentDialogId_)) Close();
}

void DialogUI::RefreshSpeaker() {
  auto& view = uiView();
  // Back to its resting place, to slide in again.
  view.dtAnimRole.Complete();
  view.dtAnimRole.Play();

  const DialogSpeaker speaker = DialogScript::GetSpeaker(currentDialogId_, uiParam()->customSpeakerMap);
  view.textp说者.SetText(speaker.speakerName);
  view.goSpeaker.SetActive(!speaker.speakerName.empty());
  view.avatarRole.SetActive(speaker.speakerAvatar != nullptr);
  if (speaker.speakerAvatar != nullptr) view.avatarRole.Fill(*speaker.speakerAvatar);
}

void DialogUI::RefreshChoices() {
  const std::vector<std::string> choices = DialogScript::GetChoices(currentDialogId_);
  // The next button shows only on a row without choices, so a choice cannot be skipped.
  uiView().btnp下一步.SetActive(choices.empty());
  uiView().goDialogBox.Fill(choices, [this](auto& box, const std::string& target) {
    box.btnp按钮.SetText(Table<cfg::TbNpcDialog>().GetOrDefault(target)->Title);
    box.btnp按钮.OnClick([this, target] { Choose(target); });
  });
}

}  // namespace qelmara
