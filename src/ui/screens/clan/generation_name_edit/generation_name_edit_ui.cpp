/*
 * Edits a private draft of generation characters that reaches the caller only through OnConfirm.
 * OnShow fills the draft, OnBoxClick replaces one entry through a second screen, and OnRandomSet
 * replaces them all; after such a change RefreshBoxes redraws from the draft.
 */
#include "ui/screens/clan/generation_name_edit/generation_name_edit_ui.h"

#include "base/text.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/chinese_character_tool.h"
#include "gameplay/lineage/names/genealogy_generation_name.h"
#include "ui/screens/clan/generation_name_edit/generation_name_edit_confirm_ui.h"
#include "views/generation_name_edit_ui_view.h"

namespace qelmara {
namespace {

constexpr char kFallbackChar[] = "元";

bool IsOneChineseCharacter(std::string_view text) {
  return Utf8Length(text) == 1 && !ChineseCharacterTool::IsContainNonChinese(text);
}

}  // namespace

REGISTER_SCREEN(GenerationNameEditUI);

void GenerationNameEditUI::OnInit() {
  draftChars_.reserve(kCharCount);
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().btnp取消.OnClick([this] { Close(); });
  uiView().btnp确定.OnClick([this] { OnConfirm(); });
  uiView().btnp随机一套.OnClick([this] { OnRandomSet(); });
}

void GenerationNameEditUI::OnShow() {
  draftChars_.clear();
  // Three sources are tried in turn: the caller's set if it has exactly kCharCount entries, a
  // random batch from the table, then the fallback character repeated. A caller's set of nine is
  // therefore ignored whole, not filled up to ten.
  if (uiParam() != nullptr && std::ssize(uiParam()->chars) == kCharCount) {
    draftChars_ = uiParam()->chars;
  } else if (auto batch = GenealogyGenerationName::TryPickRandomBatchFromTableForUi()) {
    draftChars_ = std::move(*batch);
  } else {
    draftChars_.assign(kCharCount, kFallbackChar);
  }
  RefreshBoxes();
}

void GenerationNameEditUI::RefreshBoxes() {
  uiView().goGenerationNameEditBox.Fill(std::ssize(draftChars_), [this](auto& box, int index) {
    box.textp字.SetText(engine::Text::Literal(draftChars_[index]));
    box.btnpClick.OnClick([this, index] { OnBoxClick(index); });
  });
}

void GenerationNameEditUI::OnBoxClick(int index) {
  if (index < 0 || index >= std::ssize(draftChars_)) return;
  UIManager::Instance().Show<GenerationNameEditConfirmUI>(
      {.currentChar = draftChars_[index], .onConfirm = [this, index](const std::string& character) {
         // The answer comes later, when the draft may be another one, so the index is checked
         // again.
         if (index >= std::ssize(draftChars_)) return;
         draftChars_[index] = character;
         RefreshBoxes();
       }});
}

void GenerationNameEditUI::OnRandomSet() {
  NotifyManager::Instance().Notify("提示", "是否随机一套新的字辈？", [this] {
    auto batch = GenealogyGenerationName::TryPickRandomBatchFromTableForUi();
    if (!batch) return ShowTips("字辈表为空，无法随机");
    // Drops single edits made so far along with the old set.
    draftChars_ = std::move(*batch);
    RefreshBoxes();
  });
}

void GenerationNameEditUI::OnConfirm() {
  // Size is checked before content because all_of over an empty draft would be true and let it
  // pass.
  if (std::ssize(draftChars_) != kCharCount) return ShowTips("字辈须为10个字");
  if (!std::ranges::all_of(draftChars_, IsOneChineseCharacter)) return ShowTips("每个字辈须为1个中文");
  // Callback and characters are copied so that whatever the callback does to this screen cannot
  // change them during the call.
  const auto onConfirm = uiParam() != nullptr ? uiParam()->onConfirm : nullptr;
  const std::vector<std::string> chars = draftChars_;
  if (onConfirm) onConfirm(chars);
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  Close();
}

}  // namespace qelmara
