/*
 * Drives the new-game opening through the real screens: narrative text, question dialog, save-slot
 * pick, loaded game. The fixture launches the game and supplies the choices, the text on screen,
 * the dialog walk and the saved data read back from disk. A tap on the opening screen while text
 * is still typing completes it, and a tap after that opens the dialog, so the tests tap in that
 * order. The dialog must be answered to its end before the slot screen shows.
 */
#include "base/text.h"
#include "engine/widgets/text.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/portraits/avatar_utils.h"
#include "messages/save/main.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"
#include "support/ui/screen_test.h"
#include "ui/screens/main/front_end/opening_black_ui.h"
#include "ui/screens/main/front_end/save_slot_ui.h"
#include "ui/screens/popups/dialog_ui.h"
#include "views/opening_black_ui_view.h"

namespace qelmara {
namespace {

class OpeningTest : public ScreenTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so the launch runs before every test
  // body.
  OpeningTest() { Launch(); }

  static NewSaveData Choices(int avatarIndex) {
    NewSaveData choices;
    choices.avatarComponent = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
    // Overrides the random index. The avatar is generated as male even for index 12, so the
    // wording expected below follows the index alone.
    choices.avatarComponent->set_avatar_index(avatarIndex);
    choices.familyName = "沈";
    choices.playerName = "清和";
    return choices;
  }
  static constexpr std::string_view kLastLine = "你的家族传奇，正要开始。";
  // The cast is to a reference, so a widget of another type throws std::bad_cast instead of
  // yielding null.
  std::string Shown() { return dynamic_cast<engine::Text&>(Find(UIDefines::OpeningBlackUI, "textp内容")).plainText(); }
  bool MarkerShown() { return UIManager::Instance().GetUI<OpeningBlackUI>()->uiView().goNext.activeInHierarchy(); }
  // Through the talk, taking the nth answer of each question.
  void Answer(int origin, int talent, int guide) {
    // The first tap passes the line before the first question; after that each answer needs its
    // own tap to move on.
    Tap(UIDefines::DialogUI, "btnp下一步");
    for (const int nth : {origin, talent, guide}) {
      Tap(UIDefines::DialogUI, "btnp按钮", nth);
      Tap(UIDefines::DialogUI, "btnp下一步");
    }
  }
  static msg::GameMainData SavedRoot(int slot) {
    return *SaveUtils::LoadFromFile<msg::GameMainData>(SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(slot)));
  }
};

// The male head's avatar; any other is a woman's.
TEST_F(OpeningTest, NamesTheMarriageBySexInFiveParagraphs) {
  for (const auto& [avatar, male] : {std::pair{11, true}, std::pair{12, false}}) {
    Open<OpeningBlackUI>({Choices(avatar)});
    Tap(UIDefines::OpeningBlackUI, "btnpClick");
    const std::string text = Shown();
    EXPECT_EQ(ContainsText(text, "你需要娶妻纳妾，繁衍宗脉"), male);
    EXPECT_EQ(ContainsText(text, "你需要招赘纳侍，繁衍宗脉"), !male);
    EXPECT_TRUE(text.starts_with("大梦初醒，星移斗转。\n"));
    EXPECT_TRUE(text.ends_with("\n\n" + std::string(kLastLine)));
    EXPECT_EQ(Split(text, "\n\n").size(), 5u);
    // Sixteen lines in the first four paragraphs, one closing line and four empty pieces from the
    // blank lines between paragraphs make 21.
    EXPECT_EQ(Split(text, "\n").size(), 4u * 4 + 1 + 4);
    UIManager::Instance().Close<OpeningBlackUI>();
    Step();
  }
}

TEST_F(OpeningTest, TypesOutThenOpensTheTalkOnce) {
  Open<OpeningBlackUI>({Choices(11)});
  // Stopping half an interval past the tenth character keeps clear of a boundary, and the 9 to 12
  // range absorbs frame timing.
  Wait(OpeningBlackUI::TYPEWRITER_CHAR_INTERVAL * 10.5f);
  const std::string early = Shown();
  EXPECT_GE(Utf8Length(early), 9);
  EXPECT_LE(Utf8Length(early), 12);
  EXPECT_FALSE(MarkerShown());

  Tap(UIDefines::OpeningBlackUI, "btnpClick");
  EXPECT_TRUE(Shown().ends_with(kLastLine)) << Shown();
  EXPECT_TRUE(MarkerShown());
  EXPECT_FALSE(IsShown<DialogUI>());
  Tap(UIDefines::OpeningBlackUI, "btnpClick");
  EXPECT_TRUE(IsShown<DialogUI>());
  EXPECT_TRUE(Sees("醒了？"));
}

TEST_F(OpeningTest, TheTextCompletesByItselfAndTheAnswersReachTheNewWorld) {
  Open<OpeningBlackUI>({Choices(12)});
  // Some three hundred characters.
  Wait(OpeningBlackUI::TYPEWRITER_CHAR_INTERVAL * 400);
  EXPECT_TRUE(Shown().ends_with(kLastLine)) << Shown();
  EXPECT_TRUE(MarkerShown());
  Tap(UIDefines::OpeningBlackUI, "btnpClick");
  Answer(/*origin=*/1, /*talent=*/0, /*guide=*/0);

  ASSERT_TRUE(IsShown<SaveSlotUI>());
  EXPECT_TRUE(Sees("选择存档位"));
  EXPECT_ANY_THROW(Find(UIDefines::SaveSlotUI, "btnpClose")) << "a new game must pick a slot";
  // Button positions count from 0 and slots from 1, so position 2 is read back as slot 3.
  Tap(UIDefines::SaveSlotUI, "btnp保存", 2);
  WaitUntil([] { return LoadManager::Instance().isInGame() && !LoadManager::Instance().isLoading(); });
  const msg::GameMainData root = SavedRoot(3);
  EXPECT_TRUE(root.guide_module().guide_enabled());
  EXPECT_TRUE(root.guide_module().finished_guide_ids().empty());
  const auto& money = root.item_module();
  EXPECT_THAT(money.DebugString(), testing::HasSubstr("1500"));  // The soldier's family.
}

TEST_F(OpeningTest, WithoutChoicesTheSlotPickRefusesToStart) {
  Open<OpeningBlackUI>();
  Tap(UIDefines::OpeningBlackUI, "btnpClick");
  // With no choices passed in, the text takes the same wording as avatar 12.
  EXPECT_TRUE(ContainsText(Shown(), "招赘纳侍"));
  Tap(UIDefines::OpeningBlackUI, "btnpClick");
  Answer(2, 2, 1);
  ASSERT_TRUE(IsShown<SaveSlotUI>());
  Tap(UIDefines::SaveSlotUI, "btnp保存", 0);
  // The refusal comes only at the slot pick: the message appears, no load is running and the slot
  // screen stays open.
  WaitUntil([this] { return Sees("开局数据异常"); }, 3);
  EXPECT_FALSE(LoadManager::Instance().isLoading());
  EXPECT_TRUE(IsShown<SaveSlotUI>());
}

}  // namespace
}  // namespace qelmara
