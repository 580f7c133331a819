#include <map>
#include <set>

#include <fmt/format.h>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_npc_dialog.h"
#include "config/tables/tb_trait.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "engine/screen.h"
#include "engine/widgets/text.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/dialog_script.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/recorders/forget_event_rests.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/framework/link/link_manager.h"
#include "ui/framework/link/link_trait.h"
#include "ui/framework/ui_utils.h"
#include "ui/screens/clan/family_work_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "ui/screens/news_events_court/joyful_news_main_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/sudden_event_btn_box_view.h"
#include "views/sudden_event_ui_view.h"

namespace qelmara {
namespace {

using testing::ElementsAre;

// The work event of the head hired out to a neighbour, over the main screen: a dialog with a long answer to come.
void ShowWorkEvent(const PlayingWorld& world) {
  GameEventActivationContext context;
  context.FamilyId1 = FamilyManager::Instance().GetNpcFamilies().at(0)->familyId();
  context.OptionParticipant1 = world.clan().leaderId();
  ForgetEventRests();
  ASSERT_NE(GameEventManager::Instance().TryActivateAndShowUI(21002, context), nullptr);
}

TEST_F(ScreenTest, SplashLeadsToMenuAnnouncementAndCredits) {
  LaunchToSplash();
  Wait(2.3f);
  EXPECT_FALSE(IsShown<MainMenuUI>());
  Wait(0.4f);
  EXPECT_FALSE(IsShown<StudioSplashUI>());
  TapText("公告");
  EXPECT_FALSE(Sees("群"));
  Tap(UIDefines::NotifyUI, "btnpClose");
  TapText("鸣谢");
  EXPECT_TRUE(Sees("制作组"));
  Tap(UIDefines::CreditsUI, "btnpClose");
  EXPECT_FALSE(IsShown<CreditsUI>());
}

TEST_F(ScreenTest, ConfirmingMayOpenTheNextDialog) {
  Launch();
  NotifyManager::Instance().Notify("第一问", [] { NotifyManager::Instance().Notify("第二问", Action()); });
  Wait(0.3f);
  TapText("确定");
  EXPECT_TRUE(Sees("第二问"));
  TapText("取消");
  EXPECT_FALSE(IsShown<NotifyUI>());
}

// Three buttons share the row: a price in two currencies, as the one-click upgrade's, stays inside its button, at a
// size that is read; it ran to the button's right border.
TEST_F(ScreenTest, ATwoCurrencyPriceFitsItsButtonInARowOfThree) {
  Launch();
  NotifyUIParam param{.title = "一键满级", .content = "是否要将所有原料建筑升到满级？"};
  param.btnParamList.push_back({.text = "部分升级", .price = cfg::ItemPrice{1, 35980}});
  param.btnParamList.push_back(
      {.text = "全部升级",
       .priceText = fmt::format("{} {} {} {}", EmojiHelper::GetEmoji(2), 1003, EmojiHelper::GetEmoji(1), 36036)});
  param.btnParamList.push_back({.color = NotifyUIParam::BtnColor::Red, .text = "取消"});
  NotifyManager::Instance().Notify(std::move(param));
  Wait(0.3f);
  // The button's frame takes this much of its face.
  constexpr float kFrame = 10;
  int priced = 0;
  for (int nth = 0; nth < 3; ++nth) {
    const engine::Node& button = Find(UIDefines::NotifyUI, "btnp按钮", nth);
    const auto walk = [&](const auto& self, const engine::Node& node) -> void {
      const auto* caption = dynamic_cast<const engine::Text*>(&node);
      if (caption != nullptr && node.name() == "textp货币消耗" && caption->characterCount() > 0) {
        ++priced;
        const std::optional<Rect> drawn = UIUtils::DrawnWords(*caption);
        ASSERT_TRUE(drawn);
        EXPECT_GE(drawn->x, button.screenRect().x + kFrame) << caption->plainText();
        EXPECT_LE(drawn->xMax(), button.screenRect().xMax() - kFrame) << caption->plainText();
        EXPECT_GE(caption->smallestCharacterSize(), 30) << caption->plainText();
      }
      for (const engine::Node* child : node.children()) self(self, *child);
    };
    walk(walk, button);
  }
  EXPECT_EQ(priced, 2);
}

TEST_F(ScreenTest, TipsAskedForBeforeTheLayoutArrivesAllAppear) {
  Launch();
  ShowTips("其一");
  ShowTips("其二");
  Wait(1);
  EXPECT_TRUE(Sees("其一") && Sees("其二"));
  Wait(3);
  EXPECT_FALSE(Sees("其二"));
}

TEST_F(ScreenTest, ATipStandsStillInTheFrameItAppearsAndRisesFromTheNext) {
  Launch();
  Open<TipsUI>();
  ShowTips("其一");
  Step();
  const engine::Node* tip = FindText("其一")->parent();
  EXPECT_EQ(tip->anchoredPosition().y, 0);
  Step();
  EXPECT_FLOAT_EQ(tip->anchoredPosition().y, 600 * FrameClock::kFrameSeconds / 1.5f);
  // It rises for 1.5 s from the frame after it appeared.
  Step(88);
  EXPECT_LT(tip->anchoredPosition().y, 599);
  Step();
  EXPECT_GE(tip->anchoredPosition().y, 599);
}

// A tip's first frame already stands where it then rises from, with its own size, though its plate comes from the
// pool sized for other words and its spot lies off the usual way: the renderer repaints only what changed, and a
// frame drawn elsewhere leaves a hole in the page.
TEST_F(ScreenTest, ATipIsDrawnInItsPlaceFromItsFirstFrame) {
  Launch();
  const PlayingWorld world(*this);
  Open<TipsUI>();
  ShowTips("已升级");
  Wait(3);
  ASSERT_NO_FATAL_FAILURE(ShowWorkEvent(world));
  WaitUntil([this] { return IsShown<SuddenEventUI>(); });
  Wait(0.5f);
  const std::string answer = "打工完成，获得 x500，书经验 +5，此番所得尽数入库";
  ShowTips(answer);
  Step();
  const engine::Node* tip = FindText(answer)->parent();
  const Rect first = tip->screenRect();
  Step();
  const Rect second = tip->screenRect();
  EXPECT_FLOAT_EQ(first.x, second.x);
  EXPECT_FLOAT_EQ(first.width, second.width);
  EXPECT_FLOAT_EQ(first.height, second.height);
  EXPECT_NEAR(first.y, second.y, 600 * FrameClock::kFrameSeconds / 1.5f + 0.01f);
}

// A tip's rounded ends and its middle are one plate wherever it rests: at the fractional scale of a phone's window the
// renderer drew them apart, and a one-pixel stripe of the page showed through beside a rounded end, as if the tip were
// cut there.
class TipsInAPhonesWindow : public testing::Test, public TapDriver {
 protected:
  static constexpr float kScale = 1620.f / 1920;
  TipsInAPhonesWindow() : TapDriver(/*offscreen=*/true, kScale) {}
};

TEST_F(TipsInAPhonesWindow, APlateShowsNoGapBesideItsRoundedEnds) {
  Launch();
  const PlayingWorld world(*this);
  Open<TipsUI>();
  for (const std::string words :
       {"家族威望已至极，无可再增", "失去 200", "获得 7660", "已升级", "家族威望已至极，无可再增，此番所得尽数入库"}) {
    ShowTips(words);
    Wait(1);
    const Rect plate = FindText(words)->parent()->screenRect();
    const engine::Bitmap shot = host().Capture();
    const auto pixel = [&](float x, float y) {
      return shot.At(static_cast<int>(x * kScale), static_cast<int>((engine::Screen::kHeight - y) * kScale));
    };
    // A row just under the top border, clear of the words, from one rounded end to the other.
    const float row = plate.yMax() - 6;
    const float radius = plate.height / 2;
    const engine::Pixel paper = pixel(plate.x + radius + 2, row);
    for (float x = plate.x + radius - 4; x <= plate.xMax() - radius + 4; x += 1 / kScale) {
      const engine::Pixel seen = pixel(x, row);
      EXPECT_LE(std::abs(seen.r - paper.r) + std::abs(seen.g - paper.g) + std::abs(seen.b - paper.b), 24)
          << words << " at " << x;
    }
    Wait(4);
  }
}

// The answer to a tap in a dialog rests where it hides none of the dialog's words.
TEST_F(ScreenTest, ATipShownOverADialogRestsClearOfItsWords) {
  Launch();
  NotifyManager::Instance().Notify("确认兑换", "铜币不足，是否兑换？", [] {});
  WaitUntil([this] { return IsShown<NotifyUI>(); });
  ShowTips("铜币不足");
  Wait(1);
  const Rect tip = FindText("铜币不足")->parent()->screenRect();
  for (const char* words : {"确定", "取消", "确认兑换", "铜币不足，是否兑换？"}) {
    EXPECT_FALSE(tip.Overlaps(FindText(words)->screenRect())) << words;
  }
}

// A tip already rising when a dialog opens over its way moves off the dialog's words.
TEST_F(ScreenTest, ARisingTipMakesWayForADialogThatOpensOverIt) {
  Launch();
  Open<TipsUI>();
  // Wide enough to reach the words of both buttons.
  const std::string answer = "铜币不足，此番兑换未能成交，可先往集市售出货物";
  ShowTips(answer);
  Step(5);
  NotifyManager::Instance().Notify("确认兑换", "铜币不足，是否兑换？", [] {});
  WaitUntil([this] { return IsShown<NotifyUI>(); });
  // Come to rest, where it would lie across the buttons.
  Wait(1.5f);
  const Rect tip = FindText(answer)->parent()->screenRect();
  for (const char* words : {"确定", "取消", "确认兑换", "铜币不足，是否兑换？"}) {
    EXPECT_FALSE(tip.Overlaps(FindText(words)->screenRect())) << words;
  }
}

// A burst of tips whose way a dialog then covers moves together, each still under the one before it: two of them
// overlapping read as one.
TEST_F(ScreenTest, ABurstThatMakesWayForADialogKeepsItsTipsApart) {
  Launch();
  Open<TipsUI>();
  const std::vector<std::string> rites = {"一打聪明（增加1点）铜币不足此番兑换未能成交",
                                          "二打伶俐（增加1点）铜币不足此番兑换未能成交",
                                          "三打明明白白（增加1点）铜币不足此番兑换未能成交"};
  for (const std::string& rite : rites) ShowTips(rite);
  Wait(1.2f);
  NotifyManager::Instance().Notify("确认兑换", "铜币不足，是否兑换？", [] {});
  WaitUntil([this] { return IsShown<NotifyUI>(); });
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    std::vector<Rect> shown;
    for (const std::string& rite : rites) {
      if (const engine::Node* text = FindText(rite)) shown.push_back(text->parent()->screenRect());
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        ASSERT_FALSE(shown[i].Overlaps(shown[j])) << "frame " << frame << ": tips " << i << " and " << j;
      }
    }
  }
}

// A wedding's gains come as a burst at the end of a heavy frame: a tip that rises after one in its stack stops under
// it however long the frame, also when the one above arrives within that frame and rises no further.
TEST_F(ScreenTest, ALongFrameDoesNotCarryATipIntoTheOneAboveIt) {
  Launch();
  Open<TipsUI>();
  const std::vector<std::string> gains = {"获得 1200", "恩义 +8"};
  for (const float longFrame : {0.15f, 0.25f, 0.4f}) {
    for (const std::string& gain : gains) ShowTips(gain);
    WaitUntil([this, &gains] { return Sees(gains[1]); });
    for (int frame = 0; frame < 40; ++frame) {
      FrameClock::Step(frame % 3 == 0 ? longFrame : FrameClock::kFrameSeconds);
      engine::Node::RebuildLayout();
      const engine::Node* first = FindText(gains[0]);
      const engine::Node* second = FindText(gains[1]);
      if (first == nullptr || second == nullptr) break;
      ASSERT_FALSE(first->parent()->screenRect().Overlaps(second->parent()->screenRect()))
          << longFrame << " s, frame " << frame;
    }
    Wait(3);
  }
}

// A report read once is done with: a dialog that opens as it rests or fades puts it away, and it does not come back
// after the dialog, where it would be read a second time beside the next year's news. One still low on its way
// waits for the dialog instead.
TEST_F(ScreenTest, AReportAlreadyReadDoesNotRiseAgainAfterADialog) {
  Launch();
  Open<TipsUI>();
  NotifyManager::Instance().ShowTipsAfterDialogs("章敬 与 岑筠蕙 结为夫妻");
  Wait(1.6f);
  ASSERT_TRUE(Sees("章敬 与 岑筠蕙 结为夫妻"));
  NotifyManager::Instance().ShowTipsAfterDialogs("沈厚贵获得1书");
  Step(2);
  ASSERT_TRUE(Sees("沈厚贵获得1书"));
  NotifyManager::Instance().Notify("背包已满", "库房已满，余货将折价售出", [] {});
  WaitUntil([this] { return IsShown<NotifyUI>(); });
  EXPECT_FALSE(Sees("章敬 与 岑筠蕙 结为夫妻"));
  EXPECT_FALSE(Sees("沈厚贵获得1书"));
  UIManager::Instance().Close<NotifyUI>();
  bool marriageAgain = false;
  bool bookAgain = false;
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    marriageAgain |= Sees("章敬 与 岑筠蕙 结为夫妻");
    bookAgain |= Sees("沈厚贵获得1书");
  }
  EXPECT_FALSE(marriageAgain);
  EXPECT_TRUE(bookAgain);
}

// A rite's gains are told over its page: once read they go when the page closes, and do not stand over the list the
// player goes back to as if they were its news. One not yet read still rises there.
TEST_F(ScreenTest, TipsReadOverAPageGoWithItWhenItCloses) {
  Launch();
  const PlayingWorld world(*this);
  Open<FamilyWorkUI>();
  Open<TipsUI>();
  ShowTips("一打聪明（增加1点）");
  Wait(1);
  ASSERT_TRUE(Sees("一打聪明（增加1点）"));
  ShowTips("二打伶俐（增加1点）");
  Step(2);
  UIManager::Instance().Close<FamilyWorkUI>();
  Wait(0.3f);
  EXPECT_FALSE(Sees("一打聪明（增加1点）"));
  EXPECT_TRUE(Sees("二打伶俐（增加1点）"));
}

// An event's gains, read beside it, are done with when the year's news opens over them: on a page crowded with words
// they fade where they are rather than rest over its tabs and first lines. A tip that comes once the page is open is
// still shown.
TEST_F(ScreenTest, TipsAlreadyReadKeepOffACrowdedPageThatOpensOverThem) {
  Launch();
  const PlayingWorld world(*this);
  RoleList elders;
  for (const int age : {62, 66, 71, 75, 80, 84}) {
    RoleBasic& elder = AddClanMember(world.clan(), {.age = age, .isMale = age % 2 == 0});
    elder.SetLifespan(age + 1);
    elders.push_back(&elder);
  }
  JoyfulNewsManager::Instance().CollectLifespanWarnBriefs(elders);
  // The warned after the first share one line, so the page is crowded with a line for each poisoned.
  for (const RoleBasic* elder : elders) JoyfulNewsManager::Instance().TryAddPoisonedBrief(elder->id());
  Open<TipsUI>();
  const std::vector<std::string> gains = {"喻氏恩义 +10", "获得 10 点家族威望", "喻磊固 与 柏琳潼 结为夫妻"};
  for (const std::string& gain : gains) ShowTips(gain);
  Wait(1.2f);
  ASSERT_TRUE(Sees(gains.front()));
  Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
  Wait(0.5f);
  std::vector<Rect> page{Find(UIDefines::JoyfulNewsMainUI, "btnp大事").screenRect(),
                         Find(UIDefines::JoyfulNewsMainUI, "btnp近闻").screenRect()};
  const auto walk = [&](const auto& self, const engine::Node& node) -> void {
    if (!node.activeInHierarchy()) return;
    if (const auto* text = dynamic_cast<const engine::Text*>(&node); text != nullptr && !text->plainText().empty()) {
      page.push_back(text->screenRect());
    }
    for (const engine::Node* child : node.children()) self(self, *child);
  };
  walk(walk, UIManager::Instance().GetUI<JoyfulNewsBriefUI>()->gameObject());
  ASSERT_GT(page.size(), 8u);
  for (const std::string& gain : gains) {
    const engine::Node* tip = FindText(gain);
    if (tip == nullptr) continue;
    for (const Rect& words : page) EXPECT_FALSE(tip->parent()->screenRect().Overlaps(words)) << gain;
  }
  ShowTips("沈安获得1书");
  Wait(0.3f);
  EXPECT_TRUE(Sees("沈安获得1书"));
  // Two that come over the page together rest clear of its lines, though only one fits in its empty foot.
  Wait(3);
  const std::vector<std::string> found = {"获得 1 青瓷梅瓶", "获得 1 生产令"};
  for (const std::string& gain : found) ShowTips(gain);
  Wait(1.8f);
  for (const std::string& gain : found) {
    const engine::Node* tip = FindText(gain);
    ASSERT_NE(tip, nullptr) << gain;
    for (const Rect& words : page) EXPECT_FALSE(tip->parent()->screenRect().Overlaps(words)) << gain;
  }
}

// A page's title says where the player stands: on a page with no clear room below it, a tip still keeps off it, and
// off the page's words, resting across a card's edge or an icon instead.
TEST_F(ScreenTest, ATipOnACrowdedPageLeavesItsTitleInSight) {
  Launch();
  const PlayingWorld world(*this);
  // A chosen job fills the page with its preview.
  RoleManager::Instance().SetFamilyWorkSelectedRoleId(world.clan().leaderId());
  RoleManager::Instance().SetFamilyWorkSelectedJobId(5);
  Open<FamilyWorkUI>();
  Open<TipsUI>();
  const std::string tip = "铜币不足，尚缺 120 铜币";
  ShowTips(tip);
  Wait(1.7f);
  ASSERT_NE(FindText(tip), nullptr);
  const Rect rested = FindText(tip)->parent()->screenRect();
  constexpr float kHeaderHeight = 168;
  EXPECT_LE(rested.yMax(), engine::Screen::kHeight - kHeaderHeight);
  constexpr UIDefines kTips[] = {UIDefines::TipsUI};
  for (const Rect& word : UIUtils::ReadableWords(kTips, /*withButtons=*/true)) EXPECT_FALSE(rested.Overlaps(word));
}

// A day's work that brings an event opens the event first and answers the tap after: the answer must come to rest
// clear of the event's words, which arrive and grow into place over the frames after it chose its way.
TEST_F(ScreenTest, TheWorksAnswerRestsClearOfTheEventItBrought) {
  Launch();
  const PlayingWorld world(*this);
  Open<FamilyWorkUI>();
  Open<TipsUI>();
  ASSERT_NO_FATAL_FAILURE(ShowWorkEvent(world));
  const std::string answer = "打工完成，获得 x500，书经验 +5";
  ShowTips(answer);
  WaitUntil([this] { return IsShown<SuddenEventUI>(); });
  for (float waited = 0.25f; waited < 2.5f; waited += 0.25f) {
    Wait(0.25f);
    const engine::Node* tip = FindText(answer);
    if (tip == nullptr) break;
    const Rect tipRect = tip->parent()->screenRect();
    SuddenEventUIView& view = UIManager::Instance().GetUI<SuddenEventUI>()->uiView();
    std::vector<const engine::Text*> words{&view.textp内容, &view.textptitle};
    for (auto* row : {&view.goSuddenEventBtnBox1, &view.goSuddenEventBtnBox2}) {
      for (int i = 0; i < row->usedCount(); ++i) {
        words.push_back(&(*row)[i].textp按钮文本);
        words.push_back(&(*row)[i].textp获得);
      }
    }
    for (const engine::Text* text : words) {
      EXPECT_FALSE(tipRect.Overlaps(text->screenRect())) << text->plainText() << " after " << waited << " s";
    }
    // Nor over the dialog's frame, where there is room beside it, nor off the screen.
    EXPECT_FALSE(tipRect.Overlaps(view.rtfbg.screenRect())) << "the frame after " << waited << " s";
    EXPECT_GE(tipRect.y, 0) << "after " << waited << " s";
  }
}

// Where a tip has come to rest (it stood still since the last frame), what it hides of the words, buttons, cards and
// icons of every shown screen, the page under a dialog's light dim too: that page is read again the moment the dialog
// closes.
class RestingTips {
 public:
  explicit RestingTips(std::vector<std::string> tips) : tips_(std::move(tips)) {}

  // Empty while every resting tip lies clear.
  std::string Check(ScreenTest& test) {
    constexpr UIDefines kTips[] = {UIDefines::TipsUI};
    std::vector<Rect> kept;
    const std::vector<Rect> words = UIUtils::ReadableWords(kTips, /*withButtons=*/true, &kept);
    kept.insert(kept.end(), words.begin(), words.end());
    std::string over;
    for (const std::string& tip : tips_) {
      const engine::Node* text = test.FindText(tip);
      if (text == nullptr) continue;
      const Rect box = text->parent()->screenRect();
      const auto last = before_.find(tip);
      const bool resting = last != before_.end() && last->second == box;
      before_[tip] = box;
      if (!resting) continue;
      rested_.insert(tip);
      for (const Rect& rect : kept) {
        if (box.Overlaps(rect))
          over += fmt::format("{} over {},{} {}x{}; ", tip, rect.x, rect.y, rect.width, rect.height);
      }
    }
    return over;
  }
  bool AllRested() const { return rested_.size() == tips_.size(); }

 private:
  std::vector<std::string> tips_;
  std::map<std::string, Rect> before_;
  std::set<std::string> rested_;
};

// A bubble's gains that come while a dialog is open over the main screen rest clear of the dialog and of the main
// screen's header and buttons under its dim: resting over 下一年 they read as part of it.
TEST_F(ScreenTest, GainsOverADialogKeepOffTheMainScreenUnderIt) {
  Launch();
  const PlayingWorld world(*this);
  Open<TipsUI>();
  ASSERT_NO_FATAL_FAILURE(ShowWorkEvent(world));
  WaitUntil([this] { return IsShown<SuddenEventUI>(); });
  Wait(0.5f);
  const std::vector<std::string> gains = {"获得 1 青瓷梅瓶", "获得 1 灵芝", "获得 2 鲜鱼", "获得 3 猪肉"};
  for (const std::string& gain : gains) ShowTips(gain);
  RestingTips resting(gains);
  // Until they have all gone: a stack may move on after its first rest.
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    const std::string over = resting.Check(*this);
    ASSERT_TRUE(over.empty()) << "frame " << frame << ": " << over;
  }
  EXPECT_TRUE(resting.AllRested());
}

// An event's gains, told as its option is chosen, are still rising or waiting for room beside its dialog when the
// player closes it and the year's news opens: none of them rests over the page's tabs or its first card's lines.
TEST_F(ScreenTest, GainsToldOverAnEventKeepOffTheNewsThatOpensAfterIt) {
  Launch();
  const PlayingWorld world(*this);
  RoleList elders;
  for (const int age : {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74}) {
    RoleBasic& elder = AddClanMember(world.clan(), {.age = age, .isMale = age % 2 == 0});
    elder.SetLifespan(age + 1);
    elders.push_back(&elder);
  }
  JoyfulNewsManager::Instance().CollectLifespanWarnBriefs(elders);
  Open<TipsUI>();
  ASSERT_NO_FATAL_FAILURE(ShowWorkEvent(world));
  WaitUntil([this] { return IsShown<SuddenEventUI>(); });
  Wait(0.5f);
  const std::vector<std::string> gains = {"获得 10 点家族威望", "沈基亮获得1书", "家族威望已至极，无可再增",
                                          "获得 1 青瓷梅瓶", "喻氏恩义 +10"};
  // Some are read beside the dialog, the rest still rising or waiting for room when it closes.
  std::set<std::string> seen;
  const auto note = [&] {
    for (const std::string& gain : gains) {
      if (Sees(gain)) seen.insert(gain);
    }
  };
  for (const std::string& gain : gains) ShowTips(gain);
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    note();
  }
  UIManager::Instance().Close<SuddenEventUI>();
  Open<JoyfulNewsMainUI>({.openType = UIDefines::JoyfulNewsBriefUI});
  // Those already read fade where they are, within a few frames.
  Wait(0.3f);
  // On a page of cards from top to foot a tip may rest across a card's edge, never over its lines.
  std::map<std::string, Rect> before;
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    note();
    constexpr UIDefines kTips[] = {UIDefines::TipsUI};
    const std::vector<Rect> words = UIUtils::ReadableWords(kTips, /*withButtons=*/true);
    for (const std::string& gain : gains) {
      const engine::Node* text = FindText(gain);
      if (text == nullptr) continue;
      const Rect box = text->parent()->screenRect();
      const bool resting = before.contains(gain) && before[gain] == box;
      before[gain] = box;
      if (!resting) continue;
      for (const Rect& word : words) {
        ASSERT_FALSE(box.Overlaps(word)) << gain << " at frame " << frame << ", over " << word.x << "," << word.y << " "
                                         << word.width << "x" << word.height;
      }
    }
  }
  // Those that found no room are told once the page closes, not lost.
  UIManager::Instance().Close<JoyfulNewsMainUI>();
  for (int frame = 0; frame < 600 && seen.size() < gains.size(); ++frame) {
    Step();
    note();
  }
  EXPECT_EQ(seen.size(), gains.size());
}

TEST_F(ScreenTest, ProgressMayStartTheNextBar) {
  Launch();
  int done = 0;
  NotifyManager::Instance().ShowProgress("甲", 0,
                                         [&] { NotifyManager::Instance().ShowProgress("乙", 0.2f, [&] { ++done; }); });
  Wait(1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(IsShown<GeneralProgressUI>());
}

TEST_F(ScreenTest, ConversationSkipsMissingChoicesAndPlaysItsQueue) {
  Launch();
  SetRows<cfg::TbNpcDialog>(
      {{"问", "Main_Role", "", "{Main_Role}可愿往？", {"去", "无"}}, {"去", "", "愿往"}, {"尾", "", "", "后会有期"}});
  std::vector<std::string> log;
  Open<DialogUI>({.dialogId = "问",
                  .completeDialog = [&](const std::string& id) { log.push_back("完" + id); },
                  .onEnterDialog = [&](const std::string& id) { log.push_back(id); },
                  .dialogQueue = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"无", "尾"}),
                  .onChooseDialog = [&](const std::string& from, const std::string& to) { log.push_back(from + to); }});
  TapText("愿往");
  Tap(UIDefines::DialogUI, "btnp下一步");
  EXPECT_THAT(log, ElementsAre("问", "问去", "尾", "完尾"));
  EXPECT_FALSE(IsShown<DialogUI>());
}

TEST_F(ScreenTest, InterruptedPulseStillCompletesOnce) {
  Launch();
  Open<MainMenuUI>();
  engine::Node& counter = Find(UIDefines::MainMenuUI, "btnp公告");
  int done = 0;
  const MoneyFlyParam flight{
      .itemId = 1, .itemCount = 20, .endRectTransform = &counter, .playEndScaleAnim = true, .onComplete = [&] {
        ++done;
      }};
  NotifyManager::Instance().MoneyFly(flight);
  NotifyManager::Instance().MoneyFly(flight);
  Wait(1);
  EXPECT_EQ(done, 0);
  Wait(1);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(counter.scale().x, 1);
}

TEST_F(ScreenTest, EveryScreenShownWithoutItsParameterLeavesTheGameUsable) {
  Launch();
  const PlayingWorld world(*this);
  UIManager& ui = UIManager::Instance();
  // A screen that needs its parameter may say so and close, but none may fail.
  const LogCapture log;
#define QELMARA_SCREEN_ID(Name, layout, parent) UIDefines::Name,
  for (const UIDefines screen : {QELMARA_SCREEN_TABLE(QELMARA_SCREEN_ID)}) {
#undef QELMARA_SCREEN_ID
    ui.Show(screen);
    Wait(0.5f);
    ui.CloseAll();
    Step();
  }
  for (const std::string& error : log.errors) EXPECT_THAT(error, testing::Not(testing::HasSubstr("失败"))) << error;
  Open<CreditsUI>();
  Tap(UIDefines::CreditsUI, "btnpClose");
  EXPECT_FALSE(IsShown<CreditsUI>());
}

TEST_F(ScreenTest, ASpeakerWhoseFamilyIsGoneHasNoNameAndNoPortrait) {
  Launch();
  msg::RoleInfo info;
  RoleInfoExtensions::EnsureIdentity(info).set_family_id(987654);
  const DialogSpeaker speaker = DialogScript::FromRoleInfo(info);
  EXPECT_EQ(speaker.speakerName, "");
  EXPECT_EQ(speaker.speakerAvatar, nullptr);
}

// Only whole pairs of word characters count: a signed id is no id.
TEST_F(ScreenTest, ARoleLinkOpensOnlyForAWholeId) {
  Launch();
  const RoleId id = LeaderOf(MakePlayerClan()).id();
  const NotifyRecorder notices;
  LinkManager::ExecuteLinkClick(fmt::format("id:1004#roleId:-{}#名:王安，", id));
  EXPECT_EQ(notices.lastTip(), RoleProtocol::LostPersonTip);
  EXPECT_FALSE(IsShown<RoleUI>());
  LinkManager::ExecuteLinkClick(fmt::format("id:1004#roleId:{}#名:王安，", id));
  Step(2);
  EXPECT_TRUE(IsShown<RoleUI>()) << notices.lastTip();
}

TEST(Links, TraitIsDescribedInSentences) {
  SetRows<cfg::TbTrait>({{.Id = 1,
                          .TraitType = cfg::TraitType::正面特质,
                          .Desc = "聪慧",
                          .AddAttrValues = {.Calligraphy = 2, .Math = 1},
                          .BindAttrExpRate = {{cfg::AttrType::书, 0.125f}},
                          .CareerPromotionRates = {{2, 0.1f}, {3, 0.2f}, {1, 0.1f}},
                          .FertilityRate = -1}});
  EXPECT_EQ(LinkTrait::GetTraitDesc(1),
            "优点：聪慧。书+2，数+1。书培养+12%。入仕朝廷/边军升迁+10%，入仕药王谷升迁+20%。无法生育。");
}

}  // namespace

}  // namespace qelmara
