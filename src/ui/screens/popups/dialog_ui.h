#pragma once

#include "core/notify/notify_params.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// Plays a scripted conversation. Showing it again starts the new one at once, and the old one never completes.
class DialogUI : public UIScreen<DialogUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void Advance();
  void Choose(std::string nextSid);
  void DoJump(std::string nextSid);
  void FinishCurrentSegment();
  void RefreshSpeaker();
  void RefreshChoices();

  // Runs one of the caller's callbacks. False when it closed the screen or began another conversation.
  template <typename Callback, typename... Ids>
  bool Report(const Callback& callback, Ids... ids) {
    const int opening = showPriority();
    Invoke(callback, ids...);
    return showPriority() == opening;
  }

  std::string currentDialogId_;
  size_t queueIndex_ = 0;
};

}  // namespace qelmara
