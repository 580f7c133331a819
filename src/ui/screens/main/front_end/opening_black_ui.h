#pragma once

#include <optional>
#include <string>

#include "persistence/new_save_data.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct OpeningBlackUIParam {
  NewSaveData saveData;
};

// The story that opens a new game, then the talk in which the founder picks an origin, a talent and the tutorial.
class OpeningBlackUI : public UIScreen<OpeningBlackUI> {
 public:
  static constexpr float TYPEWRITER_CHAR_INTERVAL = 0.04f;

 private:
  static std::string BuildContext(bool isMale);
  void OnInit() override;
  void OnShow() override;

  bool IsMale() const;
  Routine TypewriterRoutine(std::string text);
  void StopCurrentTypewriter();
  void CompleteText();
  void OnClickAdvance();
  void ShowDialog();
  void OnEnterDialog(const std::string& dialogId);
  void OnDialogComplete(const std::string& lastDialogId);

  bool isTyping_ = false;
  bool isTextComplete_ = false;
  RoutineHandle typewriterHandle_;
  std::optional<NewSaveData> saveData_;
  std::string contextText_;
  bool canDialogClick_ = false;
};

}  // namespace qelmara
