/*
 * Opens the talk that comes before a step's quest and lets the caller's callback carry on
 * afterwards. When the quest names a dialog, the callback is handed to it and runs later;
 * otherwise it runs before the call returns. The step's key role goes along as a speaker.
 */
#include "gameplay/rival_clans/schemes/family_scheme_dialog_util.h"

#include "config/tables/tb_family_scheme_quest.h"
#include "config/tables/tb_npc_dialog.h"
#include "core/notify/notify_manager.h"
#include "gameplay/roles/dialog_script.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family_scheme.h"

namespace qelmara {

bool FamilySchemeDialogUtil::PlayAcceptQuestDialog(const msg::SchemeStepProgress& step,
                                                   const cfg::FamilySchemeQuest* quest,
                                                   std::function<void()> onComplete) {
  if (quest != nullptr && !quest->AcceptDialogId.empty()) {
    if (Table<cfg::TbNpcDialog>().GetOrDefault(quest->AcceptDialogId) == nullptr) return Refuse("任务对话未配置");
    NotifyManager::Instance().ShowDialog({.dialogId = quest->AcceptDialogId,
                                          .completeDialog =
                                              [onComplete = std::move(onComplete)](const std::string&) {
                                                // Calling an empty std::function throws, so a caller
                                                // that passes no callback relies on this check.
                                                if (onComplete) onComplete();
                                              },
                                          .customSpeakerMap = BuildSpeakerMap(step)});
    // True means here that the talk was opened, not that it has ended; whatever the callback
    // captures must live until then.
    return true;
  }
  if (onComplete) onComplete();
  return true;
}

DialogSpeakerMap FamilySchemeDialogUtil::BuildSpeakerMap(const msg::SchemeStepProgress& step) {
  DialogSpeakerMap speakers;
  // Without a key role, or when it is not found, the map stays empty and the talk still opens.
  const RoleBasic* role = step.key_role_id() != 0 ? RoleManager::Instance().GetRole(step.key_role_id()) : nullptr;
  if (role != nullptr) speakers["CUSTOM_AVATAR_1"] = DialogScript::FromRoleInfo(role->MainInfo(), role->fullName());
  return speakers;
}

}  // namespace qelmara
