/*
 * Lets the player type one Chinese character and hands it to the caller. Sanitize corrects the
 * field on every change, and the confirm button checks the result again before the callback runs.
 */
#include "ui/screens/clan/generation_name_edit/generation_name_edit_confirm_ui.h"

#include "base/text.h"
#include "core/notify/notify_manager.h"
#include "core/text/chinese_character_tool.h"
#include "views/generation_name_edit_confirm_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(GenerationNameEditConfirmUI);

std::string GenerationNameEditConfirmUI::Sanitize(std::string_view text) {
  std::string kept(text);
  // Filtering precedes the length cut: "a元" becomes "元", while cutting first would have kept the
  // "a".
  if (ChineseCharacterTool::IsContainNonChinese(kept)) {
    NotifyManager::Instance().ShowRefusal(ChineseCharacterTool::ChineseOnlyTip);
    kept = ChineseCharacterTool::RemoveNotChineseCharacter(kept);
  }
  if (Utf8Length(kept) >= 2) {
    NotifyManager::Instance().ShowRefusal("只能输入1个汉字");
    kept = Utf8Substr(kept, 0, 1);
  }
  return kept;
}

void GenerationNameEditConfirmUI::OnInit() {
  auto& input = uiView().input改名;
  uiView().btnpClose.OnClick([this] { Close(); });
  // Writing back without notifying keeps the corrected text from raising this handler again.
  input.OnValueChanged([&input](const std::string& text) { input.SetTextWithoutNotify(Sanitize(text)); });
  uiView().btnp改字确认.OnClick([this, &input] {
    const std::string character = input.text();
    // Sanitize lets an empty field stand, so it is turned away here.
    if (Utf8Length(character) != 1 || ChineseCharacterTool::IsContainNonChinese(character))
      return ShowTips("请输入1个中文");
    // Copied out first, so the call after Close() does not rely on the parameter still being
    // there.
    const auto onConfirm = uiParam() != nullptr ? uiParam()->onConfirm : nullptr;
    Close();
    if (onConfirm) onConfirm(character);
  });
}

void GenerationNameEditConfirmUI::OnShow() {
  const std::string current = uiParam() != nullptr ? uiParam()->currentChar : "";
  uiView().input改名.SetTextWithoutNotify(Utf8Substr(current, 0, 1));
}

}  // namespace qelmara
