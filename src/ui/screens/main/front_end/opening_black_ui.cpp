/*
 * Plays the opening story as typed text and then a dialog whose branches set up the new game.
 * OnShow copies the pending save data and starts the typewriter; a first click completes the text,
 * and the next one opens the dialog. OnEnterDialog writes the player's choices into the copy, and
 * OnDialogComplete passes it to the slot screen. The flags isTyping_, isTextComplete_ and
 * canDialogClick_ decide what a click does.
 */
#include "ui/screens/main/front_end/opening_black_ui.h"

#include "base/routines/frame_clock.h"
#include "base/text.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "ui/screens/main/front_end/save_slot_ui.h"
#include "views/opening_black_ui_view.h"

namespace qelmara {
namespace {

constexpr char kOpeningDialog[] = "游戏开局_1_1";

// Each line ends with CR LF, and an empty line parts the paragraphs.
constexpr char kBeforeMarriage[] =
    "大梦初醒，星移斗转。\r\n"
    "你孑然一身，竟已置身于九州故土。\r\n"
    "此间世家大族盘根错节，上通庙堂，下连乡野，\r\n"
    "富者田连阡陌，贫者无立锥之地。\r\n"
    "\r\n"
    "欲在此立足，须得徐徐经营：\r\n"
    "周旋于高门世族之间，结交名士，广布人脉；\r\n"
    "先置地建宅，再开作坊、通商路，\r\n"
    "一点一滴，攒下传家的基业。\r\n"
    "\r\n"
    "然一代之功，难成百年望族。\r\n"
    "你需要";
// Goes on in the middle of the sentence that kBeforeMarriage leaves open, so it begins with a
// comma. BuildContext puts the words that depend on the avatar between the two.
constexpr char kAfterMarriage[] =
    "，繁衍宗脉，开设族学，教化子弟；\r\n"
    "待子孙金榜题名、入仕为官，家族方能立足朝堂；\r\n"
    "此后兼并土地、权谋倾轧与时局骤变，更将接踵而来。\r\n"
    "\r\n"
    "百年风云变幻之中，你将如何抉择？\r\n"
    "是随波逐流、渐至式微，\r\n"
    "还是步步为营、吞并群雄？\r\n"
    "愿这寒微之家历经数代，终成天下第一等的门第。\r\n"
    "\r\n"
    "你的家族传奇，正要开始。";

}  // namespace

REGISTER_SCREEN(OpeningBlackUI);

std::string OpeningBlackUI::BuildContext(bool isMale) {
  return std::string(kBeforeMarriage) + (isMale ? "娶妻纳妾" : "招赘纳侍") + kAfterMarriage;
}

void OpeningBlackUI::OnInit() {
  uiView().btnpClick.OnClick([this] { OnClickAdvance(); });
}

void OpeningBlackUI::OnShow() {
  UIManager::Instance().Close<RoleConfirmGenerationUI>();
  // The choices are written to this copy and not to the param. Without a param it is empty, and
  // OnEnterDialog then records nothing.
  saveData_ = uiParam() != nullptr ? std::optional(uiParam()->saveData) : std::nullopt;
  contextText_ = BuildContext(IsMale());

  isTyping_ = isTextComplete_ = false;
  uiView().goNext.SetActive(false);
  uiView().textp内容.SetText("");

  // A routine left from an earlier show has to end first, or two of them would write to the same
  // text.
  StopCurrentTypewriter();
  isTyping_ = true;
  typewriterHandle_ = StartRoutine(TypewriterRoutine(contextText_));
  canDialogClick_ = true;
}

// Missing save data or a missing avatar counts as not male, which selects the second wording in
// BuildContext.
bool OpeningBlackUI::IsMale() const {
  return saveData_ && saveData_->avatarComponent &&
         saveData_->avatarComponent->avatar_index() == GlobalDefines::AVATAR_ADULT_MALE;
}

// Frames do not fall on the interval, so the characters follow the time that has passed.
Routine OpeningBlackUI::TypewriterRoutine(std::string text) {
  // Splitting into whole characters keeps a Chinese character, several bytes long in UTF-8, from
  // being shown in part.
  const std::vector<std::string> characters = Utf8Characters(text);
  const double start = FrameClock::time();
  std::string shown;
  uiView().textp内容.SetText(shown);
  for (size_t typed = 0; typed < characters.size();) {
    // The first appears at once, and each next one an interval later.
    const auto due = static_cast<size_t>((FrameClock::time() - start) / TYPEWRITER_CHAR_INTERVAL) + 1;
    // Catches up after a slow frame: 3.4 intervals after the start due is 4, so if 2 characters
    // are typed, 2 more are added at once. The min stops it at the end of the text.
    for (; typed < std::min(due, characters.size()); ++typed) shown += characters[typed];
    uiView().textp内容.SetText(shown);
    co_await NextFrame();
  }
  co_await WaitSeconds(TYPEWRITER_CHAR_INTERVAL);
  // The routine is about to end by itself, so the handle is dropped before the text is marked
  // complete.
  typewriterHandle_ = {};
  CompleteText();
}

void OpeningBlackUI::StopCurrentTypewriter() {
  typewriterHandle_.Stop();
  typewriterHandle_ = {};
}

void OpeningBlackUI::CompleteText() {
  isTyping_ = false;
  isTextComplete_ = true;
  uiView().goNext.SetActive(true);
}

void OpeningBlackUI::OnClickAdvance() {
  // While typing, a click shows the full text and goes no further, so it takes another click to
  // open the dialog.
  if (isTyping_) {
    StopCurrentTypewriter();
    uiView().textp内容.SetText(contextText_);
    return CompleteText();
  }
  if (isTextComplete_ && canDialogClick_) ShowDialog();
}

void OpeningBlackUI::ShowDialog() {
  NotifyManager::Instance().ShowDialog(
      kOpeningDialog, [this](const std::string& id) { OnDialogComplete(id); },
      [this](const std::string& id) { OnEnterDialog(id); });
  // Blocks further clicks from opening the dialog a second time. The next OnShow allows them
  // again.
  canDialogClick_ = false;
}

void OpeningBlackUI::OnEnterDialog(const std::string& dialogId) {
  if (!saveData_) return;
  static const std::map<std::string, std::function<void(NewSaveData&)>, std::less<>> kChoices{
      {"游戏开局_1_3", [](NewSaveData& data) { data.selectOriginIndex = 1; }},
      {"游戏开局_1_4", [](NewSaveData& data) { data.selectOriginIndex = 2; }},
      {"游戏开局_1_5", [](NewSaveData& data) { data.selectOriginIndex = 3; }},
      {"游戏开局_1_6", [](NewSaveData& data) { data.selectAttrIndex = 1; }},
      {"游戏开局_1_7", [](NewSaveData& data) { data.selectAttrIndex = 2; }},
      {"游戏开局_1_8", [](NewSaveData& data) { data.selectAttrIndex = 3; }},
      {"游戏开局_1_11", [](NewSaveData& data) { data.guideEnabled = true; }},
      {"游戏开局_1_12", [](NewSaveData& data) { data.guideEnabled = false; }},
  };
  // Entering a branch records its choice, and a later branch for the same field overwrites it:
  // 游戏开局_1_3 followed by 游戏开局_1_5 leaves selectOriginIndex at 3. Other ids change nothing.
  if (const auto choice = kChoices.find(dialogId); choice != kChoices.end()) choice->second(*saveData_);
}

// The last id doesn't matter here, because the choices were already stored as their branches were
// entered.
void OpeningBlackUI::OnDialogComplete(const std::string& /*lastDialogId*/) {
  UIManager::Instance().Show<SaveSlotUI>(
      {.saveSlotState = SaveSlotState::NewGamePickSlot, .pendingNewSaveData = saveData_});
}

}  // namespace qelmara
