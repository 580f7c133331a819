#include "base/text.h"
#include "config/tables/tb_family_border_color.h"
#include "engine/host.h"
#include "engine/widgets/input_field.h"
#include "gameplay/lineage/generation/role_generation_draft.h"
#include "gameplay/portraits/creation/avatar_create_manager.h"
#include "support/test_tables.h"
#include "support/ui/screen_test.h"
#include "ui/framework/ui_configs.h"
#include "ui/framework/widgets/text_pro.h"
#include "ui/portrait/avatar_graphic.h"
#include "ui/screens/main/front_end/opening_black_ui.h"
#include "ui/screens/people/role_create/role_generation_main_ui.h"

namespace qelmara {
namespace {

using D = UIDefines;

// Stands in for the opening narration: it keeps the choices that it is given, and ends character creation.
std::optional<NewSaveData> handedOver;

class OpeningStandIn : public UICtrl {
  void OnShow() override {
    // any_cast to a value throws if the parameter holds another type, so a changed hand-over type
    // fails here instead of leaving stale data.
    handedOver = std::any_cast<OpeningBlackUIParam>(uiParamRef()->value).saveData;
    UIManager::Instance().Close<RoleConfirmGenerationUI>();
  }
};

class RoleCreateTest : public ScreenTest {
 protected:
  void Start() {
    // The global outlives a test. Without the reset, a hand-over from an earlier test in the same
    // process could satisfy or break the checks of a later one.
    handedOver.reset();
    Launch();
    UIConfigs::Bind<OpeningStandIn, UIView>(D::OpeningBlackUI, "Assets/ABs/UI/Tests/SampleRootUI.qml");
    Open<RoleAvatarGenerationUI>();
  }
  // Looked up on every call rather than stored, so it follows the screens when a test closes and
  // reopens them.
  RoleGenerationMainUI& host() { return *UIManager::Instance().GetUI<RoleGenerationMainUI>(); }
  // This is a reference to the live message, so later taps show through it. Copy or serialise it
  // to keep a state for comparison.
  msg::RoleAvatar& record() { return host().avatarComponent(); }
  // The casts here and in InputOf go to references, so a key that leads to another kind of widget
  // throws instead of giving an empty text.
  std::string TextOf(D screen, std::string_view key) { return dynamic_cast<TextPro&>(Find(screen, key)).text(); }
  std::string InputOf(D screen, std::string_view key) {
    return dynamic_cast<engine::InputField&>(Find(screen, key)).text();
  }
  // Tips arrive a moment later.
  bool SeesTip(std::string_view tip) {
    Wait(0.3f);
    return Sees(tip);
  }
  // Taps a slider near its right end.
  void SlideHigh(std::string_view key) {
    const Rect rect = Find(D::RoleAvatarGenerationUI, key).screenRect();
    // A slider at x 100 with width 200 is tapped at x 280, halfway up its height.
    TapAt({rect.x + rect.width * 0.9f, rect.center().y});
  }
};

TEST_F(RoleCreateTest, EveryPartSliderAndColourReachesTheRecordAndTheNewGame) {
  Start();
  Tap(D::RoleAvatarGenerationUI, "btnp女");
  EXPECT_EQ(record().avatar_index(), 12);
  Tap(D::RoleAvatarGenerationUI, "btnp男");
  EXPECT_EQ(record().avatar_index(), 11);

  // Taken by value, since the taps below change the message behind record().
  const msg::RoleAvatar before = record();
  // The arrow button has one key for all tabs and acts on the tab opened just before it, so each
  // pair of taps moves one part on by one. Clothes come last, which is why the heading below reads
  // "服装调整".
  for (const char* tab : {"btnp头发", "btnp眉毛", "btnp眼睛", "btnp鼻子", "btnp嘴巴", "btnp服装"}) {
    Tap(D::RoleAvatarGenerationUI, tab);
    Tap(D::RoleAvatarGenerationUI, "btnp右切换种类");
  }
  EXPECT_EQ(TextOf(D::RoleAvatarGenerationUI, "textp参数调整"), "服装调整");
  EXPECT_EQ(record().cloth_index(), before.cloth_index() + 1);
  EXPECT_EQ(record().hair_index(), before.hair_index() + 1);
  EXPECT_EQ(record().mouth_index(), before.mouth_index() + 1);

  // The loop ended on the clothes tab, so the eye tab must be opened again before a colour or
  // slider can apply to the eyes.
  Tap(D::RoleAvatarGenerationUI, "btnp眼睛");
  Tap(D::RoleAvatarGenerationUI, "goRoleAvatarGenColorBox4");
  for (const char* slider : {"slider大小", "slider高度", "slider间距", "slider角度"}) SlideHigh(slider);
  EXPECT_EQ(record().eye_hsl_index(), 4);
  // Only lower bounds are checked, because SlideHigh picks a spot on the track and not an exact
  // value.
  EXPECT_GT(record().eye_scale(), 1.05f);
  EXPECT_GT(record().eye_height_offset(), 0.5f);
  EXPECT_GT(record().eye_distance(), 0.2f);
  EXPECT_GT(record().eye_rotation(), 3);
  // The label shows the record's value with two decimals, so a rotation of 4 would read "4.00".
  EXPECT_EQ(TextOf(D::RoleAvatarGenerationUI, "textp角度参数"), fmt::format("{:.2f}", record().eye_rotation()));

  // Tied colours change together in the record as on the preview, and the tie itself is kept in the record.
  const PortraitLook& preview = dynamic_cast<AvatarGraphic&>(Find(D::RoleAvatarGenerationUI, "avatarRoleMask")).look();
  Tap(D::RoleAvatarGenerationUI, "btnp眉毛");
  Tap(D::RoleAvatarGenerationUI, "goRoleAvatarGenColorBox5");
  // The colour was picked on the eyebrow tab but is read from the hair, which shows that the tie
  // also works from eyebrow to hair.
  EXPECT_EQ(record().hair_hsl_index(), 5);
  EXPECT_EQ(preview.hairColor, preview.eyebrowColor);
  Tap(D::RoleAvatarGenerationUI, "btnp头发");
  Tap(D::RoleAvatarGenerationUI, "btnp颜色同色");
  EXPECT_FALSE(record().hair_hsl_sync());
  Tap(D::RoleAvatarGenerationUI, "goRoleAvatarGenColorBox6");
  EXPECT_EQ(record().hair_hsl_index(), 6);
  EXPECT_EQ(record().eyebrow_hsl_index(), 6);
  EXPECT_EQ(preview.eyebrowColor, preview.hairColor);

  Tap(D::RoleAvatarGenerationUI, "btnp下一步");
  EXPECT_FALSE(IsShown<RoleAvatarGenerationUI>());
  // Without an input method, the dice name the character.
  Tap(D::RoleConfirmGenerationUI, "btnp随机");
  const std::string surname = InputOf(D::RoleConfirmGenerationUI, "input姓氏");
  const std::string givenName = InputOf(D::RoleConfirmGenerationUI, "input名字");
  // Lengths count characters and not bytes: a surname of two common Chinese characters takes six
  // bytes in UTF-8. The limits of two and four are the ones that typed names are held to.
  EXPECT_TRUE(Utf8Length(surname) >= 1 && Utf8Length(surname) <= 2) << surname;
  EXPECT_TRUE(Utf8Length(givenName) >= 1 && Utf8Length(givenName) <= 4) << givenName;
  EXPECT_EQ(TextOf(D::RoleConfirmGenerationUI, "textp姓名"), surname + givenName);

  // The box's name counts from 1 and the saved index from 0, so box 3 arrives as selectSpawnIndex
  // 2. The last argument of Tap also counts from 0, so the next tap takes the third match.
  Tap(D::RoleConfirmGenerationUI, "goRoleSpawnGenBox3");
  Tap(D::RoleConfirmGenerationUI, "btnpClick", 2);
  Tap(D::RoleConfirmGenerationUI, "btnp字辈开关");
  Tap(D::RoleConfirmGenerationUI, "btnp字辈编辑");
  Tap(D::GenerationNameEditUI, "btnpClick", 0);
  // The new character passes through two screens, each with its own confirm button, before it is
  // read back from host().
  Type(Find(D::GenerationNameEditConfirmUI, "input改名"), "福");
  Tap(D::GenerationNameEditConfirmUI, "btnp改字确认");
  Tap(D::GenerationNameEditUI, "btnp确定");
  EXPECT_EQ(host().generationChars().front(), "福");
  EXPECT_TRUE(Sees(host().GetGenerationCharsDisplay()));

  Tap(D::RoleConfirmGenerationUI, "btnp下一步");
  TapText("确定");
  ASSERT_TRUE(handedOver);
  EXPECT_EQ(handedOver->familyName, surname);
  EXPECT_EQ(handedOver->playerName, givenName);
  EXPECT_EQ(handedOver->selectSpawnIndex, 2);
  EXPECT_EQ(handedOver->selectBorderColorIndex, 2);
  EXPECT_TRUE(handedOver->generationNamesEnabled);
  EXPECT_EQ(handedOver->generationChars.size(), 10u);
  // Protobuf messages have no operator==, so the serialised bytes are compared, which covers the
  // whole face at once.
  EXPECT_EQ(handedOver->avatarComponent->SerializeAsString(), record().SerializeAsString());
  EXPECT_FALSE(IsShown<RoleGenerationMainUI>());
}

TEST_F(RoleCreateTest, PartsWrapResetAndRandomiseWithinTheirLimits) {
  Start();
  Tap(D::RoleAvatarGenerationUI, "btnp服装");
  // The clothes start at style 1, so one step to the left wraps to the last of 26, and one step to
  // the right from there wraps back to 1.
  Tap(D::RoleAvatarGenerationUI, "btnp左切换种类");
  EXPECT_EQ(TextOf(D::RoleAvatarGenerationUI, "textp种类索引"), "26/26");
  EXPECT_EQ(record().cloth_index(), 26);
  Tap(D::RoleAvatarGenerationUI, "btnp右切换种类");
  EXPECT_EQ(record().cloth_index(), 1);

  Tap(D::RoleAvatarGenerationUI, "btnp眉毛");
  // The draw is random, so it is repeated to give a value out of range more chances to show. Each
  // draw must also change the style, so that a tap on the dice is never without effect.
  for (int i = 0; i < 5; ++i) {
    // Copied before the tap, so the comparison is with the style of the previous round.
    const int style = record().eyebrow_index();
    Tap(D::RoleAvatarGenerationUI, "btnp参数随机");
    EXPECT_NE(record().eyebrow_index(), style);
    EXPECT_TRUE(record().eyebrow_hsl_index() >= 1 && record().eyebrow_hsl_index() <= 7);
    EXPECT_TRUE(record().eyebrow_scale() >= 0.9f && record().eyebrow_scale() <= 1.1f);
    EXPECT_TRUE(record().eyebrow_distance() >= -2 && record().eyebrow_distance() <= 2);
    EXPECT_TRUE(record().eyebrow_rotation() >= -5 && record().eyebrow_rotation() <= 5);
  }
  // Reset returns to the first style and swatch, scale 1 and no shift or turn. The size label must
  // follow too, not just the record.
  Tap(D::RoleAvatarGenerationUI, "btnp参数重置");
  EXPECT_EQ(record().eyebrow_index(), 1);
  EXPECT_EQ(record().eyebrow_hsl_index(), 1);
  EXPECT_EQ(record().eyebrow_scale(), 1);
  EXPECT_EQ(record().eyebrow_distance(), 0);
  EXPECT_EQ(record().eyebrow_height_offset(), 0);
  EXPECT_EQ(record().eyebrow_rotation(), 0);
  EXPECT_EQ(TextOf(D::RoleAvatarGenerationUI, "textp大小参数"), "1.00");

  // The nose offers no colour.
  Tap(D::RoleAvatarGenerationUI, "btnp鼻子");
  // Find throws when it has no match, so the exception is the proof that the swatch is absent.
  EXPECT_THROW(Find(D::RoleAvatarGenerationUI, "goRoleAvatarGenColorBox1"), std::exception);
}

TEST_F(RoleCreateTest, ComingBackFindsTheDraftAsItWasLeft) {
  Start();
  // Drawing the whole face anew asks for confirmation first, hence the second tap.
  Tap(D::RoleAvatarGenerationUI, "btnp整体随机");
  TapText("确定");
  const std::string face = record().SerializeAsString();
  Tap(D::RoleAvatarGenerationUI, "btnp下一步");
  // Three characters against a limit of two: the tip appears and the text is cut to "欧阳", not
  // refused. The given name is likewise cut from five characters to four. Both cut texts are read
  // back after reopening.
  Type(Find(D::RoleConfirmGenerationUI, "input姓氏"), "欧阳修");
  EXPECT_TRUE(SeesTip("只能小于等于2个字符"));
  Type(Find(D::RoleConfirmGenerationUI, "input名字"), "一二三四五");
  EXPECT_TRUE(SeesTip("只能小于等于4个字符"));
  Tap(D::RoleConfirmGenerationUI, "btnp上一步");
  // Going back from the first step ends creation altogether, so what is found after reopening must
  // have been kept outside the screens.
  Tap(D::RoleAvatarGenerationUI, "btnp上一步");
  EXPECT_FALSE(IsShown<RoleGenerationMainUI>());

  Open<RoleAvatarGenerationUI>();
  EXPECT_EQ(record().SerializeAsString(), face);
  Tap(D::RoleAvatarGenerationUI, "btnp下一步");
  EXPECT_EQ(InputOf(D::RoleConfirmGenerationUI, "input姓氏"), "欧阳");
  EXPECT_EQ(InputOf(D::RoleConfirmGenerationUI, "input名字"), "一二三四");
}

TEST_F(RoleCreateTest, TheStartIsRefusedUntilTheNameWillDo) {
  Start();
  Tap(D::RoleAvatarGenerationUI, "btnp下一步");
  const struct {
    const char* surname;
    const char* givenName;
    const char* tip;
  } cases[] = {
      {"", "安", "请填写姓氏"}, {"王", "", "请填写名字"}, {"轩辕", "安", "轩辕姓氏为皇族专用，请选择其他姓氏"}};
  for (const auto& c : cases) {
    // Type replaces what the field holds, so each case starts from its own two names and not from
    // those of the round before.
    Type(Find(D::RoleConfirmGenerationUI, "input姓氏"), c.surname);
    Type(Find(D::RoleConfirmGenerationUI, "input名字"), c.givenName);
    // The card speaks of "X家子弟" only once there is an X.
    const std::string intro = TextOf(D::RoleConfirmGenerationUI, "textp角色介绍");
    // Two bools are compared, so each line tests both directions: with "王" the card must not begin
    // with "源于", and with an empty surname it must.
    EXPECT_EQ(intro.starts_with("源于"), *c.surname == '\0') << intro;
    EXPECT_EQ(intro.find("家子弟") != std::string::npos, *c.surname != '\0') << intro;
    Tap(D::RoleConfirmGenerationUI, "btnp下一步");
    EXPECT_TRUE(SeesTip(c.tip)) << c.tip;
    Wait(3);
  }
  Type(Find(D::RoleConfirmGenerationUI, "input姓氏"), "李a");
  EXPECT_TRUE(SeesTip("请输入中文"));
  // The unwanted letter is dropped and the rest of the entry stays.
  EXPECT_EQ(InputOf(D::RoleConfirmGenerationUI, "input姓氏"), "李");
  EXPECT_FALSE(handedOver);
}

TEST_F(RoleCreateTest, TheClanGetsTheBorderColourThatWasTapped) {
  Start();
  // The rows are set before the confirm screen is opened. The first row is flagged false and gets
  // no swatch, so the swatches are rows two and three. Tapping swatch 1, counted from 0, therefore
  // means the blue row, whose place in the whole table is 2 and not 1.
  SetRows<cfg::TbFamilyBorderColor>({{1, {0.5f, 0.5f, 0.5f}, false}, {2, {1, 0, 0}, true}, {3, {0, 0, 1}, true}});
  Tap(D::RoleAvatarGenerationUI, "btnp下一步");
  Tap(D::RoleConfirmGenerationUI, "btnpClick", 1);
  // The world's builder reads a place in the whole table: the third row.
  EXPECT_EQ(host().selectBorderColorIndex(), 2);
  EXPECT_EQ(Find(D::RoleConfirmGenerationUI, "img颜色", 1).color().b, 1);
}

TEST_F(RoleCreateTest, ThePaletteMakesACustomColourAndGuardsTheRest) {
  Start();
  Tap(D::RoleAvatarGenerationUI, "btnp头发");
  Tap(D::RoleAvatarGenerationUI, "goRoleAvatarGenColorBox9");
  // Each field corrects its own entry: 400 is held to 360, a text that is no number becomes 0, and
  // the negative lightness is kept as typed.
  Type(Find(D::RoleAvatarGenerationUI, "inputH"), "400");
  EXPECT_EQ(InputOf(D::RoleAvatarGenerationUI, "inputH"), "360");
  Type(Find(D::RoleAvatarGenerationUI, "inputS"), "半");
  EXPECT_EQ(InputOf(D::RoleAvatarGenerationUI, "inputS"), "0");
  Type(Find(D::RoleAvatarGenerationUI, "inputL"), "-40");
  EXPECT_EQ(InputOf(D::RoleAvatarGenerationUI, "inputL"), "-40");
  // While the palette is open, changing the tab is refused with a tip, so the hair tab stays open
  // for the save that follows.
  Tap(D::RoleAvatarGenerationUI, "btnp眉毛");
  EXPECT_TRUE(SeesTip("请先关闭或者保存调色盘，再进行此操作"));

  Tap(D::RoleAvatarGenerationUI, "btnp调色盘保存");
  // The colour is stored under the kind of colour and the swatch number, with the corrected values
  // 360, 0 and -40.
  EXPECT_EQ(AvatarCreateManager::Instance().TryGetHSL(SkinColorType::HairColor, 9), HSL(360, 0, -40));
  EXPECT_EQ(record().hair_hsl_index(), 9);

  // An empty slot left without saving gives back the swatch that was chosen before.
  Tap(D::RoleAvatarGenerationUI, "goRoleAvatarGenColorBox10");
  Tap(D::RoleAvatarGenerationUI, "btnp调色盘返回");
  EXPECT_EQ(record().hair_hsl_index(), 9);
  EXPECT_FALSE(AvatarCreateManager::Instance().TryGetHSL(SkinColorType::HairColor, 10));

  // A preset that the player repainted can be set back.
  Tap(D::RoleAvatarGenerationUI, "goRoleAvatarGenColorBox2");
  // Unlike the empty slots 9 and 10, a preset needs the palette button, which then asks whether to
  // go on editing or to reset.
  Tap(D::RoleAvatarGenerationUI, "btnp调色盘");
  TapText("继续修改");
  Tap(D::RoleAvatarGenerationUI, "btnp调色盘保存");
  // Saving puts a custom colour under the preset's own number. Resetting removes that entry, so
  // the lookup finds nothing again.
  EXPECT_TRUE(AvatarCreateManager::Instance().TryGetHSL(SkinColorType::HairColor, 2));
  Tap(D::RoleAvatarGenerationUI, "btnp调色盘");
  TapText("重置颜色");
  EXPECT_FALSE(AvatarCreateManager::Instance().TryGetHSL(SkinColorType::HairColor, 2));
}

TEST_F(RoleCreateTest, AnExportedFaceComesBackAndABadCodeChangesNothing) {
  Start();
  Tap(D::RoleAvatarGenerationUI, "btnp整体随机");
  TapText("确定");
  const std::string face = record().SerializeAsString();
  Tap(D::RoleAvatarGenerationUI, "btnp导出");
  EXPECT_TRUE(Sees("导出成功"));
  // Kept in a string, because the clipboard is overwritten with the broken code further down.
  const std::string code = engine::ClipboardText();
  TapText("确定");

  Tap(D::RoleAvatarGenerationUI, "btnp整体随机");
  TapText("确定");
  // If the second draw gave the same face, the import below would prove nothing, so the test stops
  // here.
  ASSERT_NE(record().SerializeAsString(), face);
  const std::string other = record().SerializeAsString();

  // Half of a real code gets as far as the confirmation and fails only when it is read. The face
  // must then be exactly the one from before the import.
  engine::SetClipboardText(code.substr(0, code.size() / 2));
  Tap(D::RoleAvatarGenerationUI, "btnp导入");
  Tap(D::RoleCreateMsgImportUI, "btnp确认");
  TapText("确定");
  EXPECT_TRUE(SeesTip("解析失败"));
  EXPECT_EQ(record().SerializeAsString(), other);

  engine::SetClipboardText(code);
  Tap(D::RoleAvatarGenerationUI, "btnp导入");
  Tap(D::RoleCreateMsgImportUI, "btnp确认");
  TapText("确定");
  EXPECT_EQ(record().SerializeAsString(), face);
  // The import must reach the shared draft as well as the open screen's record.
  EXPECT_EQ(RoleGenerationDraft::Instance().Avatar->SerializeAsString(), face);
}

TEST_F(RoleCreateTest, TheGenerationCharacterTakesOneChineseCharacter) {
  Start();
  Tap(D::RoleAvatarGenerationUI, "btnp下一步");
  Tap(D::RoleConfirmGenerationUI, "btnp字辈开关");
  Tap(D::RoleConfirmGenerationUI, "btnp字辈编辑");
  Tap(D::GenerationNameEditUI, "btnpClick", 4);
  // The reference is used again after the failed confirmation, so this relies on the dialog
  // staying open when the empty text is refused.
  engine::Node& field = Find(D::GenerationNameEditConfirmUI, "input改名");
  Type(field, "");
  Tap(D::GenerationNameEditConfirmUI, "btnp改字确认");
  EXPECT_TRUE(SeesTip("请输入1个中文"));
  // Two rules act on one entry: the letters are dropped, leaving "福禄", and that is cut to its
  // first character. Both tips must be on screen, the second still after a further wait.
  Type(field, "ab福禄");
  EXPECT_TRUE(SeesTip("请输入中文") && SeesTip("只能输入1个汉字"));
  EXPECT_EQ(InputOf(D::GenerationNameEditConfirmUI, "input改名"), "福");
  Tap(D::GenerationNameEditConfirmUI, "btnpClose");
  // Closing without confirming leaves the clan's characters alone.
  const std::vector<std::string> before(host().generationChars().begin(), host().generationChars().end());
  Tap(D::GenerationNameEditUI, "btnp取消");
  EXPECT_EQ(std::vector<std::string>(host().generationChars().begin(), host().generationChars().end()), before);

  // With generation names on, a drawn given name begins with the first of them.
  Tap(D::RoleConfirmGenerationUI, "btnp随机");
  EXPECT_EQ(Utf8Substr(InputOf(D::RoleConfirmGenerationUI, "input名字"), 0, 1), before.front());
}

}  // namespace
}  // namespace qelmara
