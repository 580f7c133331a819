#include <fmt/format.h>

#include <algorithm>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_social_train_event.h"
#include "config/tables/tb_trade_area.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "engine/screen.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/duty_optimal_assign.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/markets/trade/auto_trade_component.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/markets/trade/trade_protocol.h"
#include "gameplay/markets/trade/trade_session.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/roles/role_basic.h"
#include "messages/economy/butler.h"
#include "support/test_butler.h"
#include "support/test_clans.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/framework/ui_utils.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/butler_main_ui_view.h"
#include "views/main_ui_view.h"

namespace qelmara {
namespace {

ButlerManager& Office() { return ButlerManager::Instance(); }

class ButlerScreensTest : public ScreenTest {
 protected:
  ButlerScreensTest() { Launch(); }

  ButlerMainUI& host() { return *UIManager::Instance().GetUI<ButlerMainUI>(); }
  bool SeesTip(std::string_view words) {
    Step();
    return Sees(words);
  }
  void AppointCaravanLeader() {
    RoleBasic& leader = AddClanMember(clan, {.age = 34});
    leader.BaseProperty().set_charioteering(30);
    ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_商运领队, leader.id()));
  }
  // The leader and two able carters: a caravan that carries more pieces than the shelf's two rows of five show.
  void FitOutCaravanWithTwoCarters() {
    AppointCaravanLeader();
    clan.SetFamilyLevelId(2);
    for (int i = 0; i < 2; ++i) {
      RoleBasic& driver = AddClanMember(clan, {.age = 30});
      driver.BaseProperty().set_charioteering(100);
      ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_车夫, driver.id()));
    }
  }
  // Letters of four kinds from young members, `rounds` of each: enough rounds fill the page past any clear room.
  void FileLettersOfFourKinds(int rounds) {
    for (int i = 0; i < rounds; ++i) {
      for (const int eventId : {102, 201, 501, 601})
        FileSocialTrainReport(AddClanMember(clan, {.age = 19}).id(), eventId);
    }
  }
  // Every shown widget of the household page with this key, top first.
  std::vector<engine::Node*> AllShownOnHousehold(const char* key) {
    std::vector<engine::Node*> found;
    try {
      for (int nth = 0;; ++nth) found.push_back(&Find(UIDefines::ButlerHouseholdUI, key, nth));
    } catch (const std::runtime_error&) {
    }
    return found;
  }

  Family& clan = StartNewWorld();
};

TEST_F(ButlerScreensTest, TheOfficeOpensWhereAttentionIsNeeded) {
  // With every grown member out in the world, the household asks for nothing.
  ButlerProtocol::AutoArrangeIdleToSocialTrain();
  ASSERT_FALSE(Office().NeedShowHouseholdRedDot());
  Open<ButlerMainUI>();
  EXPECT_TRUE(Find(UIDefines::ButlerMainUI, "btnp子弟").GetBool("selected"));
  EXPECT_TRUE(Sees("子弟安置"));
  UIManager::Instance().Close<ButlerMainUI>();

  FileSocialTrainReport(LeaderOf(clan).id(), 102);
  Open<ButlerMainUI>();
  EXPECT_TRUE(Find(UIDefines::ButlerMainUI, "btnp请示").GetBool("selected"));
  Tap(UIDefines::ButlerRequestUI, "btnp阅读");
  UIManager::Instance().Close<ButlerMainUI>();
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  EXPECT_TRUE(Find(UIDefines::ButlerMainUI, "btnp请示").GetBool("selected"));
  EXPECT_TRUE(Sees("今日府中清静"));
}

// The steward in office speaks with his own face, a woman with hers; the drawn clerk stands in for an empty seat.
TEST_F(ButlerScreensTest, TheNoticeShowsTheStewardInOffice) {
  Open<ButlerMainUI>();
  EXPECT_TRUE(host().uiView().img管家.activeInHierarchy());
  EXPECT_FALSE(host().uiView().avatar管家.activeInHierarchy());
  UIManager::Instance().Close<ButlerMainUI>();

  const RoleBasic& steward = AddClanMember(clan, {.age = 30, .isMale = false});
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, steward.id()));
  Open<ButlerMainUI>();
  EXPECT_FALSE(host().uiView().img管家.activeInHierarchy());
  EXPECT_TRUE(host().uiView().avatar管家.activeInHierarchy());
}

TEST_F(ButlerScreensTest, AReportIsReadFromItsRowAndPaysWhatItSays) {
  RoleBasic& son = AddClanMember(clan, {.age = 19});
  FileSocialTrainReport(son.id(), 102);
  const int copper = ItemManager::Instance().copper();
  const int pay = Table<cfg::TbSocialTrainEvent>().Get(102)->CopperDelta;
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  EXPECT_TRUE(Sees("今日有 1 桩事"));
  EXPECT_TRUE(Sees(fmt::format("东家赏钱{}文", pay)));
  Tap(UIDefines::ButlerRequestUI, "btnp阅读");
  EXPECT_EQ(ItemManager::Instance().copper(), copper + pay);
  EXPECT_TRUE(Office().requestList()[0].executed());
  EXPECT_TRUE(Sees("今日府中清静"));
  EXPECT_TRUE(SeesTip(fmt::format("获得 {}", pay)));
  Tap(UIDefines::ButlerRequestUI, "btnp阅读");
  WaitUntil([this] { return Sees("已阅读"); }, 10);
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  WaitUntil([this] { return Sees("暂无未阅读的禀帖"); }, 10);
}

// What a page of reports read at once brings rises to rest clear of the steward's line, the tabs, the sum and the
// button; on a page full of letters, over the letters just read, which is the only room left.
TEST_F(ButlerScreensTest, WhatReadingAllBringsRestsClearOfThePagesWords) {
  for (const int eventId : {102, 101, 101, 201, 501}) {
    FileSocialTrainReport(AddClanMember(clan, {.age = 19}).id(), eventId);
  }
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Wait(0.5f);
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  const Rect letters = Find(UIDefines::ButlerRequestUI, "sv请示").screenRect();
  std::vector<Rect> kept = {Find(UIDefines::ButlerMainUI, "textp管家通告").parent()->screenRect()};
  for (const char* tab : {"btnp请示", "btnp子弟", "btnp府务"})
    kept.push_back(Find(UIDefines::ButlerMainUI, tab).screenRect());
  constexpr UIDefines kTips[] = {UIDefines::TipsUI};
  const auto delta = [](int eventId) { return Table<cfg::TbSocialTrainEvent>().Get(eventId)->CopperDelta; };
  const int gain = delta(102) + 2 * delta(101);
  const std::string tips[] = {fmt::format("获得 {}", gain), fmt::format("失去 {}", delta(201)),
                              fmt::format("获得 {} 点家族威望", delta(501))};
  std::map<std::string, Rect> last;
  std::set<std::string> rested;
  for (int frame = 0; frame < 400 && rested.size() < std::size(tips); ++frame) {
    Step();
    for (const std::string& words : tips) {
      const engine::Node* tip = FindText(words);
      if (tip == nullptr) continue;
      const Rect box = tip->parent()->screenRect();
      const auto before = last.find(words);
      // Still where it was a frame ago: it has come to rest.
      if (before != last.end() && before->second.x == box.x && before->second.y == box.y &&
          rested.insert(words).second) {
        for (const Rect& word : UIUtils::ReadableWords(kTips)) {
          if (letters.Contains(word.center())) continue;
          EXPECT_FALSE(box.Overlaps(word))
              << words << " over " << word.x << "," << word.y << " " << word.width << "x" << word.height;
        }
        for (const Rect& rect : kept) EXPECT_FALSE(box.Overlaps(rect)) << words << " over the head or a tab";
        // Wholly on the screen, where it is read.
        EXPECT_GE(box.y, 0) << words;
        EXPECT_LE(box.yMax(), 1920) << words;
      }
      last[words] = box;
    }
  }
  EXPECT_EQ(rested.size(), std::size(tips));

  // The tips pass; the net stays in one line above the button, over no petition.
  EXPECT_TRUE(Sees(fmt::format("阅毕5封，铜钱合计+{}", gain - delta(201))));
  // Each side says how many letters it came in.
  EXPECT_TRUE(Sees(fmt::format("\n（3封得{}，1封失{}），\n家族威望合计+{}。", gain, delta(201), delta(501))));
  const Rect sum = Find(UIDefines::ButlerRequestUI, "textp阅读合计").screenRect();
  EXPECT_FALSE(sum.Overlaps(Find(UIDefines::ButlerRequestUI, "sv请示").screenRect()));
  EXPECT_FALSE(sum.Overlaps(Find(UIDefines::ButlerRequestUI, "btnp一键阅读").screenRect()));
}

// A tip shown while a dialog is open over the page rests clear of the page's sum where it can: the sum is read again
// once the dialog closes, and the tip stayed over it.
TEST_F(ButlerScreensTest, ATipOverADialogKeepsOffTheSumUnderItsDim) {
  for (const int eventId : {102, 501}) FileSocialTrainReport(AddClanMember(clan, {.age = 30}).id(), eventId);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  Wait(8);
  const engine::Text& sum = dynamic_cast<const engine::Text&>(Find(UIDefines::ButlerRequestUI, "textp阅读合计"));
  const std::optional<Rect> read = UIUtils::DrawnWords(sum);
  ASSERT_TRUE(read && sum.activeInHierarchy());
  NotifyManager::Instance().Notify("提示", "是否继续？", "取消", "确定", [] {});
  Step(2);
  // The dim is light and the sum stays legible under it: a tip keeps off it as it does the dialog's own words.
  constexpr UIDefines kTips[] = {UIDefines::TipsUI};
  std::vector<Rect> shapes;
  const std::vector<Rect> words = UIUtils::ReadableWords(kTips, /*withButtons=*/true, &shapes);
  EXPECT_TRUE(std::ranges::any_of(words, [&](const Rect& rect) { return rect.Overlaps(*read); }));
  NotifyManager::Instance().ShowTips("获得 10 点家族威望");
  Wait(1);
  const engine::Node* tip = FindText("获得 10 点家族威望");
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->parent()->screenRect().Overlaps(*read));
}

// A wide tip told while an answer's dialog stands over a page full of letters, before and after a reading of all, rests
// in the band left above the button: it had lain on the corner of 一键阅读, or across two letters' cards.
TEST_F(ButlerScreensTest, AWideTipOverADialogOnAFullPageRestsClearOfCardsAndButtons) {
  for (int i = 0; i < 12; ++i) FileSocialTrainReport(AddClanMember(clan, {.age = 19}).id(), 102);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Wait(0.5f);
  constexpr UIDefines kTips[] = {UIDefines::TipsUI};
  const std::string words = "获得 10 点家族威望";
  for (const bool readAll : {false, true}) {
    SCOPED_TRACE(readAll ? "after reading all" : "before");
    if (readAll) {
      Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
      Wait(8);
    }
    NotifyManager::Instance().SimpleNotify("资助他回乡", "寄去盘缠三百文。", [] {});
    Step(2);
    std::vector<Rect> kept;
    std::ranges::copy(UIUtils::ReadableWords(kTips, /*withButtons=*/true, &kept), std::back_inserter(kept));
    kept.push_back(Find(UIDefines::ButlerRequestUI, "btnp一键阅读").screenRect());
    NotifyManager::Instance().ShowTips(words);
    const std::optional<Rect> rested = RestingTip(words);
    ASSERT_TRUE(rested);
    for (const Rect& rect : kept) {
      EXPECT_FALSE(rested->Overlaps(rect))
          << "over " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    }
    Wait(3);
    UIManager::Instance().Close<NotifyUI>();
    Step(2);
  }
}

// On a page too full of letters for any clear room, the tips of a reading of all had only the letters to rest on: the
// list makes room above the sum for them, which closes once they have gone.
TEST_F(ButlerScreensTest, ReadingAFullPageMakesRoomForItsTipsClearOfEveryWord) {
  FileLettersOfFourKinds(12);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Wait(0.5f);
  const float fullList = Find(UIDefines::ButlerRequestUI, "sv请示").screenRect().height;
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  std::vector<Rect> kept = {Find(UIDefines::ButlerMainUI, "textp管家通告").parent()->screenRect()};
  for (const char* tab : {"btnp请示", "btnp子弟", "btnp府务"})
    kept.push_back(Find(UIDefines::ButlerMainUI, tab).screenRect());
  const auto delta = [](int eventId) { return 12 * Table<cfg::TbSocialTrainEvent>().Get(eventId)->CopperDelta; };
  const std::string tips[] = {fmt::format("失去 {}", delta(201)), fmt::format("获得 {}", delta(102)),
                              fmt::format("失去 {} 点家族威望", delta(601)),
                              fmt::format("获得 {} 点家族威望", delta(501))};
  constexpr UIDefines kTips[] = {UIDefines::TipsUI};
  std::map<std::string, Rect> last;
  std::set<std::string> rested;
  for (int frame = 0; frame < 400 && rested.size() < std::size(tips); ++frame) {
    Step();
    for (const std::string& words : tips) {
      const engine::Node* tip = FindText(words);
      if (tip == nullptr) continue;
      const Rect box = tip->parent()->screenRect();
      for (const Rect& rect : kept) EXPECT_FALSE(box.Overlaps(rect)) << words;
      // Whole on the screen, the wider ones of a stack too.
      EXPECT_TRUE(box.x >= 0 && box.xMax() <= engine::Screen::kWidth) << words << " at " << box.x;
      const auto before = last.find(words);
      if (before != last.end() && before->second.x == box.x && before->second.y == box.y &&
          rested.insert(words).second) {
        for (const Rect& word : UIUtils::ReadableWords(kTips)) {
          EXPECT_FALSE(box.Overlaps(word))
              << words << " over " << word.x << "," << word.y << " " << word.width << "x" << word.height;
        }
      }
      last[words] = box;
    }
  }
  EXPECT_EQ(rested.size(), std::size(tips));
  // The room closes once the tips have gone, and only the sum keeps its line, on its plate.
  constexpr float kPlatePadding = 32;
  const float withSum =
      fullList - Find(UIDefines::ButlerRequestUI, "textp阅读合计").screenRect().height - kPlatePadding - 12;
  WaitUntil([&] { return std::abs(Find(UIDefines::ButlerRequestUI, "sv请示").screenRect().height - withSum) < 2; }, 15);
}

// Each side of a reading of all stays up as long as the others: the copper lost, its first tip, was gone long before
// the three below it.
TEST_F(ButlerScreensTest, EveryTipOfAReadingOfAllStaysAsLongAsTheOthers) {
  FileLettersOfFourKinds(12);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Wait(0.5f);
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  const auto delta = [](int eventId) { return 12 * Table<cfg::TbSocialTrainEvent>().Get(eventId)->CopperDelta; };
  const std::string tips[] = {fmt::format("失去 {}", delta(201)), fmt::format("获得 {}", delta(102)),
                              fmt::format("失去 {} 点家族威望", delta(601)),
                              fmt::format("获得 {} 点家族威望", delta(501))};
  std::map<std::string, int> framesSeen;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    for (const std::string& words : tips) {
      if (const engine::Node* tip = FindText(words); tip != nullptr && tip->parent()->alpha() > 0.5f)
        ++framesSeen[words];
    }
  }
  // Read together, they go together: the first as long as the last.
  int longest = 0;
  for (const auto& [words, frames] : framesSeen) longest = std::max(longest, frames);
  EXPECT_GE(longest * FrameClock::kFrameSeconds, 1.5f);
  for (const std::string& words : tips)
    EXPECT_GE(framesSeen[words], longest * 9 / 10) << words << " " << framesSeen[words] << "/" << longest;
}

// The list cut short for the tips of a reading of all ends on a whole petition: it ended a few pixels into the next
// one, which showed as a blank card.
TEST_F(ButlerScreensTest, TheListCutShortForTheTipsShowsNoHalfCard) {
  FileLettersOfFourKinds(8);
  for (int i = 0; i < 6; ++i) FileSocialTrainReport(AddClanMember(clan, {.age = 19}).id(), 701);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Wait(0.5f);
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  Step();
  ASSERT_TRUE(Find(UIDefines::ButlerRequestUI, "go阅读提示位").activeSelf());
  const Rect list = Find(UIDefines::ButlerRequestUI, "sv请示").screenRect();
  int whole = 0;
  try {
    for (int nth = 0;; ++nth) {
      const Rect card = Find(UIDefines::ButlerRequestUI, "textp内容", nth).parent()->screenRect();
      if (!card.Overlaps(list)) continue;
      EXPECT_TRUE(card.y >= list.y - 1 && card.yMax() <= list.yMax() + 1)
          << "card " << nth << " at " << card.y << "-" << card.yMax() << " in a list of " << list.y << "-"
          << list.yMax();
      ++whole;
    }
  } catch (const std::runtime_error&) {
  }
  EXPECT_GE(whole, 1);
}

// Letters read together are never shown, so the sum names the arts they moved, and the head's own: her 射 that
// fell by a letter fell with nothing saying why.
TEST_F(ButlerScreensTest, ReadingAllSaysWhichArtsTheLettersMoved) {
  RoleBasic& head = LeaderOf(clan);
  const int archery = head.BaseProperty().archery();
  FileSocialTrainReport(head.id(), 402);
  FileSocialTrainReport(AddClanMember(clan, {.age = 30}).id(), 303);
  FileSocialTrainReport(AddClanMember(clan, {.age = 30}).id(), 403);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  EXPECT_EQ(head.BaseProperty().archery(), archery - 1);
  EXPECT_TRUE(Sees("族人六艺：射升1降1 书降1（家主" + head.fullName() + "射−1）。"));
}

// A year that costs more than it brings says so in its sum, with each side's gross as the tips give it and the letters
// it came in; the sum stays while the page is open, and a new visit to the page starts without one.
TEST_F(ButlerScreensTest, ReadingAllSaysWhatTheReportsCostInAll) {
  for (const int eventId : {203, 101, 502, 602, 603}) {
    FileSocialTrainReport(AddClanMember(clan, {.age = 30}).id(), eventId);
  }
  const int copper = ItemManager::Instance().copper();
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  const int net =
      Table<cfg::TbSocialTrainEvent>().Get(101)->CopperDelta - Table<cfg::TbSocialTrainEvent>().Get(203)->CopperDelta;
  ASSERT_LT(net, 0);
  EXPECT_EQ(ItemManager::Instance().copper(), copper + net);
  EXPECT_TRUE(Sees(fmt::format("阅毕5封，铜钱合计{}", net)));
  // One report of name gained and two of name lost: the tips give each side's gross, the sum the net beside both.
  const int gained = Table<cfg::TbSocialTrainEvent>().Get(502)->CopperDelta;
  const int lost =
      Table<cfg::TbSocialTrainEvent>().Get(602)->CopperDelta + Table<cfg::TbSocialTrainEvent>().Get(603)->CopperDelta;
  ASSERT_LT(gained, lost);
  EXPECT_TRUE(Sees(fmt::format("家族威望合计{}（1封得{}，2封失{}）。", gained - lost, gained, lost)));
  // Shown again while open, as when a matter's screen closes over it, the page keeps the sum.
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  EXPECT_TRUE(Sees("阅毕5封"));
  UIManager::Instance().Close<ButlerMainUI>();
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  EXPECT_FALSE(Sees("阅毕"));
}

// At the cap a letter's gain of name lands nowhere: neither its tip nor the sum tells it as gained.
TEST_F(ButlerScreensTest, ReportsOfNameReadAtThePrestigeCapSayTheCapNotAGain) {
  FamilyManager::Instance().ModifyPlayerInfluence(clan.GetInfluenceCap());
  const std::string cap = clan.DescribeInfluenceCap();
  ASSERT_FALSE(cap.empty());
  const int gain = Table<cfg::TbSocialTrainEvent>().Get(501)->CopperDelta;
  ASSERT_GT(gain, 0);
  FileSocialTrainReport(AddClanMember(clan, {.age = 30}).id(), 501);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Tap(UIDefines::ButlerRequestUI, "btnp阅读");
  EXPECT_TRUE(SeesTip(cap));
  EXPECT_FALSE(Sees(fmt::format("获得 {} 点家族威望", gain)));

  for (const int eventId : {101, 501, 501}) FileSocialTrainReport(AddClanMember(clan, {.age = 30}).id(), eventId);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  EXPECT_EQ(clan.influence(), clan.GetInfluenceCap());
  EXPECT_TRUE(Sees("阅毕3封，铜钱合计+"));
  EXPECT_TRUE(Sees("，\n" + cap + "。"));
  EXPECT_FALSE(Sees("家族威望合计"));
  EXPECT_FALSE(Sees(fmt::format("获得 {} 点家族威望", 2 * gain)));

  // A loss read among the gains is won back by them: the tips tell how far the prestige truly moved, not the loss.
  const int loss = Table<cfg::TbSocialTrainEvent>().Get(601)->CopperDelta;
  ASSERT_GT(loss, 0);
  for (const int eventId : {601, 501, 501}) FileSocialTrainReport(AddClanMember(clan, {.age = 30}).id(), eventId);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  const int moved = clan.influence() - clan.GetInfluenceCap();
  // The tips pass one after another.
  std::set<std::string> told;
  const std::string truth = moved == 0 ? cap : fmt::format("失去 {} 点家族威望", -moved);
  const std::string lost = fmt::format("失去 {} 点家族威望", loss);
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    for (const std::string& words : {truth, lost})
      if (Sees(words)) told.insert(words);
  }
  EXPECT_TRUE(told.contains(truth));
  if (moved != -loss) {
    EXPECT_FALSE(told.contains(lost));
  }
}

TEST_F(ButlerScreensTest, AnIdleMemberIsSentIntoTheWorldAndCalledBack) {
  RoleBasic& son = AddClanMember(clan, {.age = 19});
  Open<ButlerMainUI>({.openTab = ButlerMainTab::ClanYouth});
  EXPECT_TRUE(Find(UIDefines::ButlerMainUI, "btnp子弟").GetBool("selected"));
  EXPECT_TRUE(Sees("已安排 0 人"));
  Tap(Find(UIDefines::ButlerClanYouthUI, "btnp添加角色", 1));
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  Tap(Find(UIDefines::RoleSelectPerfectUI, "btnpClick", 0));
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(Office().socialTrainRoleIds().size(), 1u);
  EXPECT_TRUE(Sees("已安排 1 人"));

  Tap(UIDefines::ButlerClanYouthUI, "btnp一键安排");
  TapText("确定");
  EXPECT_TRUE(son.isSocialTrain());
  EXPECT_TRUE(LeaderOf(clan).isSocialTrain());
  Tap(UIDefines::ButlerClanYouthUI, "btnp一键撤销");
  EXPECT_TRUE(Office().socialTrainRoleIds().empty());
  WaitUntil([this] { return Sees("已撤销 2 人"); }, 10);
}

// Dealing the seats again frees everyone before it seats them, and the page redrew its count at each freed seat: a
// second press that changed nothing left "空闲族人:209" on a household where nobody was idle.
TEST_F(ButlerScreensTest, TheDutyCountIsTheHouseholdsAfterEveryDealing) {
  for (int i = 0; i < 7; ++i) AddClanMember(clan, {.age = 20 + i});
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  const auto summary = [this] {
    return dynamic_cast<engine::Text&>(Find(UIDefines::ButlerHouseholdUI, "textp岗位信息")).plainText();
  };
  // The dealing never seats a steward, so while his seat is empty it says where the player fills it.
  for (const char* press : {"the first dealing", "a second that changes nothing"}) {
    Tap(UIDefines::ButlerHouseholdUI, "btnp一键安排空缺岗位");
    TapText("确定");
    EXPECT_TRUE(Sees("管家之位仍空着")) << press;
    TapText("确定");
    ASSERT_FALSE(Office().socialTrainRoleIds().empty()) << press;
    EXPECT_THAT(summary(), testing::HasSubstr("空闲族人:0")) << press;
  }
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, AddClanMember(clan, {.age = 40}).id()));
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键安排空缺岗位");
  TapText("确定");
  EXPECT_FALSE(Sees("管家之位仍空着")) << "a steward serves";
}

// The troops that a dealing leaves without a recruiter go only at the year's end; the page says so before the tip.
TEST_F(ButlerScreensTest, ADealingThatCostsTroopsSaysSoBeforeItsTip) {
  clan.SetFamilyLevelId(2);
  RoleBasic& rider = AddClanMember(clan, {.age = 30});
  rider.BaseProperty().set_charioteering(25);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_募兵, rider.id()));
  FamilyArmyHelper::SetTroopCount(&clan, FamilyArmyHelper::GetTroopCap(&clan));
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键安排空缺岗位");
  TapText("确定");
  EXPECT_TRUE(Sees("年终将遣散"));
  TapText("确定");
  EXPECT_TRUE(SeesTip("已按才任用"));
}

// The reseating empties the carters' seats before it fills them again: the shelf loaded before it keeps its goods.
TEST_F(ButlerScreensTest, ReseatingByTalentKeepsTheLoadedShelf) {
  FitOutCaravanWithTwoCarters();
  // Enough good drivers that the carters' seats are filled again after the seats that rank above them.
  for (int i = 0; i < 12; ++i) AddClanMember(clan, {.age = 30}).BaseProperty().set_charioteering(90);
  ItemManager::Instance().AddItem(1, 100000);
  const int capacity = AutoTradeComponent::GetFreightCapacity();
  ItemManager::Instance().AddItem(30005, capacity);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  const std::vector<int> loaded = Office().autoTrade().ShelfSlots();
  ASSERT_EQ(std::ranges::count(loaded, 30005), capacity);

  Tap(UIDefines::ButlerHouseholdUI, "btnp一键安排空缺岗位");
  TapText("确定");

  ASSERT_EQ(AutoTradeComponent::GetFreightCapacity(), capacity) << "the carters are seated again";
  EXPECT_EQ(Office().autoTrade().ShelfSlots(), loaded);
}

TEST_F(ButlerScreensTest, WithoutALeaderTheCaravanButtonOpensTheLeadersPost) {
  ButlerProtocol::AutoArrangeIdleToSocialTrain();
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp安排领队");
  const FamilyDomesticStaffUI* posts = UIManager::Instance().GetUI<FamilyDomesticStaffUI>();
  ASSERT_TRUE(posts != nullptr && posts->IsShow());
  EXPECT_TRUE(Sees("商运领队"));
}

TEST_F(ButlerScreensTest, ACaravanIsLoadedAndSentFromTheHouseholdTab) {
  AppointCaravanLeader();
  for (const int item : {30001, 30005}) ItemManager::Instance().AddItem(item, 1);
  Open<ButlerMainUI>();
  EXPECT_TRUE(Find(UIDefines::ButlerMainUI, "btnp府务").GetBool("selected"));
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  EXPECT_EQ(Office().autoTrade().CountFilledShelf(), 2);
  // The year's court order asks for the rice.
  EXPECT_TRUE(SeesTip("胭脂米（"));

  // Leaving the tab empties the shelf; the goods never left the bags.
  Tap(UIDefines::ButlerMainUI, "btnp子弟");
  EXPECT_EQ(Office().autoTrade().CountFilledShelf(), 0);
  Tap(UIDefines::ButlerMainUI, "btnp府务");
  Tap(UIDefines::ButlerHouseholdUI, "btnp出发");
  WaitUntil([this] { return Sees("请先填充货物"); }, 3);
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  // The order's rice is on the shelf: the departure asks first, and a no sends nothing.
  Tap(UIDefines::ButlerHouseholdUI, "btnp出发");
  EXPECT_TRUE(Sees("货架上有订单要用的胭脂米（"));
  TapText("取消");
  EXPECT_FALSE(Office().autoTradeTrip());
  EXPECT_EQ(Office().autoTrade().CountFilledShelf(), 2);
  Tap(UIDefines::ButlerHouseholdUI, "btnp出发");
  TapText("仍要出发");
  EXPECT_TRUE(Sees("确认出发前往"));
  TapText("确定");
  ASSERT_TRUE(Office().autoTradeTrip());
  EXPECT_EQ(ItemManager::Instance().GetCount(30005), 0);
  EXPECT_EQ(ItemManager::Instance().GetCount(30001), 0);
  EXPECT_TRUE(Sees("剩余 3 年"));
}

// A slot only reserves a piece in the bags: the court's rice handed over from the store while it lay on the shelf
// leaves it, so the page, its estimate and the departure count only what is held, where the departure had failed with
// the rice still shown and priced.
TEST_F(ButlerScreensTest, GoodsHandedOverElsewhereLeaveTheShelf) {
  AppointCaravanLeader();
  for (const int item : {30001, 30005}) ItemManager::Instance().AddItem(item, 1);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  ASSERT_EQ(Office().autoTrade().CountFilledShelf(), 2);
  ASSERT_TRUE(ItemManager::Instance().TryRemoveItem(30001, 1));
  Step();
  EXPECT_EQ(Office().autoTrade().CountShelfReserved(30001), 0);
  EXPECT_EQ(Office().autoTrade().CountFilledShelf(), 1);
  EXPECT_TRUE(Sees("已装1/"));
  // Nothing on the shelf is the order's now, so the departure asks only where to.
  Tap(UIDefines::ButlerHouseholdUI, "btnp出发");
  EXPECT_FALSE(Sees("货架上有订单要用的"));
  TapText("确定");
  ASSERT_TRUE(Office().autoTradeTrip());
  EXPECT_EQ(AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(*Office().autoTradeTrip())), 1);
  EXPECT_EQ(ItemManager::Instance().GetCount(30005), 0);

  // The departure itself lets go of them too, with no page open: a shelf whose goods all went is told to fill first.
  Tap(UIDefines::ButlerMainUI, "btnpClose");
  Office().SetAutoTradeTripForProtocol(std::nullopt);
  ItemManager::Instance().AddItem(30005, 1);
  ASSERT_TRUE(ButlerProtocol::TryFillShelfSlot(0, 30005));
  ASSERT_TRUE(ItemManager::Instance().TryRemoveItem(30005, 1));
  EXPECT_EQ(ButlerProtocol::DepartAutoTradeRefusal(), "请先填充货物");
}

// The shelf shows two rows of its slots, and the filling puts the dearest goods first, so the piece an order needs may
// land out of view: it is marked and brought into view, after the filling and before the departure's question.
TEST_F(ButlerScreensTest, TheFillingShowsAndMarksThePieceAnOrderNeeds) {
  FitOutCaravanWithTwoCarters();
  const int capacity = AutoTradeComponent::GetFreightCapacity();
  ASSERT_GT(capacity, 10) << "more pieces than two rows of five";
  ItemManager::Instance().AddItem(30005, capacity - 1);
  ItemManager::Instance().AddItem(30001, 1);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  ASSERT_EQ(Office().autoTrade().ShelfSlots().back(), 30001) << "the court's rice sells cheapest and comes last";
  EXPECT_TRUE(SeesTip("标「订」者可取下"));
  Step(5);
  const Rect shelf = Find(UIDefines::ButlerHouseholdUI, "sv货物栏").screenRect();
  const std::vector<engine::Node*> marks = AllShownOnHousehold("go订单");
  ASSERT_EQ(marks.size(), 1u) << "only the rice is marked, and it is in view";
  const Rect piece = marks[0]->parent()->screenRect();
  EXPECT_TRUE(shelf.Contains(piece.center()));
  for (engine::Node* revoke : AllShownOnHousehold("btnp撤销")) {
    if (piece.Contains(revoke->screenRect().center())) Tap(*revoke);
  }
  EXPECT_EQ(Office().autoTrade().CountShelfReserved(30001), 0);
}

// The word that the filling took an order's piece rests clear of the page's cards and lines: a loaded caravan leaves no
// room between them, and it lay across the refugees' card and the caravan's.
TEST_F(ButlerScreensTest, TheFillingsWordOfAnOrdersPieceRestsClearOfTheCards) {
  FitOutCaravanWithTwoCarters();
  ItemManager::Instance().AddItem(30005, AutoTradeComponent::GetFreightCapacity() - 1);
  ItemManager::Instance().AddItem(30001, 1);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Wait(0.3f);
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  const std::optional<Rect> rested = RestingTip("标「订」者可取下");
  ASSERT_TRUE(rested);
  constexpr UIDefines kTips[] = {UIDefines::TipsUI};
  std::vector<Rect> kept;
  std::ranges::copy(UIUtils::ReadableWords(kTips, /*withButtons=*/true, &kept), std::back_inserter(kept));
  for (const Rect& rect : kept) {
    EXPECT_FALSE(rested->Overlaps(rect)) << "over " << rect.x << "," << rect.y << " " << rect.width << "x"
                                         << rect.height;
  }
}

// A short load whose order piece lies in the second row is shown whole: the view brought the rice's row to the top and
// scrolled the first five pieces away above empty slots.
TEST_F(ButlerScreensTest, AShortLoadWithAnOrdersPieceIsShownWhole) {
  FitOutCaravanWithTwoCarters();
  ASSERT_GT(AutoTradeComponent::GetFreightCapacity(), 10) << "more pieces than two rows of five";
  constexpr int kKept = 6;
  constexpr int kRice = 2;
  ItemManager::Instance().AddItem(30005, kKept);
  ItemManager::Instance().AddItem(30001, kRice);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  ASSERT_EQ(Office().autoTrade().CountFilledShelf(), kKept + kRice);
  Step(5);
  const Rect shelf = Find(UIDefines::ButlerHouseholdUI, "sv货物栏").screenRect();
  std::vector<engine::Node*> revokes = AllShownOnHousehold("btnp撤销");
  std::erase_if(revokes, [&](const engine::Node* node) { return !shelf.Contains(node->screenRect().center()); });
  EXPECT_EQ(revokes.size(), static_cast<std::size_t>(kKept + kRice)) << "every loaded piece is in view";
  EXPECT_EQ(AllShownOnHousehold("go订单").size(), static_cast<std::size_t>(kRice));
}

// Taking pieces off moves the later ones up. The filling shows the order's rice after the goods kept, a row down; once
// the rice is off, the shelf ends its view on the goods still loaded rather than on empty slots with them scrolled
// away above.
TEST_F(ButlerScreensTest, TakingPiecesOffLeavesTheLoadedGoodsInView) {
  FitOutCaravanWithTwoCarters();
  const int capacity = AutoTradeComponent::GetFreightCapacity();
  ASSERT_GT(capacity, 10) << "more pieces than two rows of five";
  // The kept goods reach into the second row.
  constexpr int kKept = 6;
  ItemManager::Instance().AddItem(30005, kKept);
  ItemManager::Instance().AddItem(30001, capacity - kKept);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  Step(5);
  const Rect shelf = Find(UIDefines::ButlerHouseholdUI, "sv货物栏").screenRect();
  const auto revokesInView = [&] {
    std::vector<engine::Node*> found = AllShownOnHousehold("btnp撤销");
    std::erase_if(found, [&](const engine::Node* node) { return !shelf.Contains(node->screenRect().center()); });
    return found;
  };
  // The rice, cheapest, fills the shelf's end: take off the last piece in view until none is left.
  while (Office().autoTrade().CountShelfReserved(30001) > 0) {
    const std::vector<engine::Node*> revokes = revokesInView();
    ASSERT_FALSE(revokes.empty());
    const int before = Office().autoTrade().CountFilledShelf();
    Tap(*revokes.back());
    ASSERT_EQ(Office().autoTrade().CountFilledShelf(), before - 1);
    Step(5);
  }
  EXPECT_EQ(Office().autoTrade().CountFilledShelf(), kKept);
  EXPECT_EQ(revokesInView().size(), static_cast<std::size_t>(kKept)) << "every loaded piece is in view";
}

// One slot holds one piece and taking one out moves the rest up, so the line under the shelf counts each good, the
// one an order wants first; the trip's cargo is counted the same way on the road.
TEST_F(ButlerScreensTest, TheShelfCountsEachGoodLoadedAndATakenPieceLowersItsCount) {
  AppointCaravanLeader();
  ItemManager::Instance().AddItem(30001, 3);
  ItemManager::Instance().AddItem(30005, 2);
  const auto name = [](int item) { return Table<cfg::TbItem>().Get(item)->Name; };
  const std::string capacity = std::to_string(AutoTradeComponent::GetFreightCapacity());
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  ASSERT_EQ(Office().autoTrade().CountFilledShelf(), 5);
  const auto loaded = [this] {
    return dynamic_cast<engine::Text&>(Find(UIDefines::ButlerHouseholdUI, "textp已装货物")).plainText();
  };
  // The year's court order asks for the rice.
  EXPECT_EQ(loaded(), "已装5/" + capacity + "件：" + name(30001) + "×3、" + name(30005) + "×2");
  const int rice = static_cast<int>(std::ranges::find(Office().autoTrade().ShelfSlots(), 30001) -
                                    Office().autoTrade().ShelfSlots().begin());
  Tap(UIDefines::ButlerHouseholdUI, "btnp撤销", rice);
  EXPECT_EQ(loaded(), "已装4/" + capacity + "件：" + name(30001) + "×2、" + name(30005) + "×2");

  Tap(UIDefines::ButlerHouseholdUI, "btnp出发");
  TapText("确定");
  ASSERT_TRUE(Office().autoTradeTrip());
  EXPECT_EQ(dynamic_cast<engine::Text&>(Find(UIDefines::ButlerHouseholdUI, "textp途中货物")).plainText(),
            "已装4/" + capacity + "件：" + name(30001) + "×2、" + name(30005) + "×2");
}

// The caravan's figure is what the goods fetch, not a gain, and a market buys a treasure it does not stock dearer: the
// line under it says what selling the load at home would bring, and a sale there brings exactly that.
TEST_F(ButlerScreensTest, TheCaravansFigureStandsBesideWhatTheHomeMarketPays) {
  AppointCaravanLeader();
  constexpr int kInkstone = 40005;
  ItemManager::Instance().AddItem(kInkstone, 1);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  const auto text = [this](const char* key) {
    return dynamic_cast<engine::Text&>(Find(UIDefines::ButlerHouseholdUI, key)).plainText();
  };
  const auto lastNumber = [](const std::string& words) {
    const std::size_t end = words.find_last_of("0123456789");
    const std::size_t begin = words.find_last_not_of("0123456789", end);
    return std::stoi(words.substr(begin + 1, end - begin));
  };
  const std::string preview = text("textp前往市场");
  const std::string home = text("textp本地售价");
  ASSERT_NE(preview.find("可赚取"), std::string::npos) << preview;
  const cfg::TradeArea& area = *TradeComponent::GetTradeAreaByPos(clan.centerPos());
  EXPECT_NE(home.find("非净赚"), std::string::npos) << home;
  EXPECT_NE(home.find(area.Name + "集市"), std::string::npos) << home;
  const int caravan = lastNumber(preview.substr(0, preview.find("可赚取") + 40));
  const int atHome = lastNumber(home);
  EXPECT_GT(atHome, caravan) << "an unstocked treasure sells dearer at a market than on the caravan's reckoning";

  // A market pays out no more than its pool holds, and the line says so.
  const int pool = atHome - 1;
  TradeManager::Instance().GetAreaInfo(area.Id)->set_fund_pool_remain(pool);
  Tap(UIDefines::ButlerMainUI, "btnp子弟");
  Tap(UIDefines::ButlerMainUI, "btnp府务");
  Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  EXPECT_EQ(lastNumber(text("textp本地售价")), pool);
  EXPECT_NE(text("textp本地售价").find("钱池仅余"), std::string::npos) << text("textp本地售价");

  // Sold at home in person, the inkstone brings what the line said.
  UIManager::Instance().Close<ButlerMainUI>();
  Step();
  TradeSession session = TradeSession::Create(area.Id);
  ASSERT_TRUE(session.TrySellOne(kInkstone));
  const int before = ItemManager::Instance().copper();
  ASSERT_TRUE(TradeProtocol::SettleMarketTrade(&session));
  EXPECT_EQ(ItemManager::Instance().copper() - before, pool);
}

// The pay of a caravan that came home is told where it is taken, and rests clear of the page's words.
TEST_F(ButlerScreensTest, ClaimingTheCaravansPayTellsHowMuchCameIn) {
  AppointCaravanLeader();
  ItemManager::Instance().AddItem(30005, 1);
  ButlerProtocol::AutoFillShelf();
  ASSERT_TRUE(ButlerProtocol::TryDepartAutoTrade());
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 3);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  const int before = ItemManager::Instance().copper();
  Tap(UIDefines::ButlerHouseholdUI, "btnp获取收入");
  const int income = ItemManager::Instance().copper() - before;
  ASSERT_GT(income, 0);
  WaitUntil([&] { return Sees(fmt::format("已领取贸易收入 {}", income)); }, 3);
}

TEST_F(ButlerScreensTest, ARefugeeTeamIsSettledAsAServantHousehold) {
  Office().SetRefugeeTeamCountForProtocol(1);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  EXPECT_TRUE(Sees("招纳流民(剩余1队)"));
  Tap(UIDefines::ButlerHouseholdUI, "btnp招纳流民");
  EXPECT_TRUE(Sees("安置流民"));
  TapText("安置");
  EXPECT_EQ(Office().refugeeTeamCount(), 0);
  WaitUntil([this] { return Sees("口人加入家族"); }, 10);
  EXPECT_TRUE(Sees("招纳流民(剩余0队)"));
  // A new clan keeps only one servant household.
  Tap(UIDefines::ButlerHouseholdUI, "btnp招纳流民");
  WaitUntil([this] { return Sees("仆家已达上限（1/1）"); }, 10);
}

// A refusal tapped beside the caravan comes to rest clear of the goods' slots, where its fading would read as lying
// behind them.
TEST_F(ButlerScreensTest, TheServantCapRefusalRestsClearOfTheCaravansShelf) {
  AppointCaravanLeader();
  Office().SetRefugeeTeamCountForProtocol(1);
  Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  Tap(UIDefines::ButlerHouseholdUI, "btnp招纳流民");
  TapText("安置");
  WaitUntil([this] { return !Sees("口人加入家族"); }, 10);
  const Rect shelf = Find(UIDefines::ButlerHouseholdUI, "sv货物栏").parent()->screenRect();
  Tap(UIDefines::ButlerHouseholdUI, "btnp招纳流民");
  std::optional<Rect> last;
  for (int frame = 0; frame < 400; ++frame) {
    Step();
    const engine::Node* tip = FindText("仆家已达上限");
    if (tip == nullptr) continue;
    const Rect box = tip->parent()->screenRect();
    if (last && last->x == box.x && last->y == box.y) {
      EXPECT_FALSE(box.Overlaps(shelf)) << box.x << "," << box.y << " " << box.width << "x" << box.height;
      return;
    }
    last = box;
  }
  FAIL() << "The refusal never came to rest";
}

class ButlerRoadTest : public ScreenTest {
 protected:
  ButlerRoadTest() { Launch(); }
  MainUI& main() { return *UIManager::Instance().GetUI<MainUI>(); }
};

// From the main screen to the posts, where a butler is chosen by taps; his office opens and staffs the house each year.
TEST_F(ButlerRoadTest, AButlerAppointedByTapsStaffsTheHouseEachYear) {
  const PlayingWorld world(*this);
  Family& clan = world.clan();
  RoleBasic& butler = AddClanMember(clan, {.age = 40});
  butler.BaseProperty().set_math(30);
  RoleBasic& idle = AddClanMember(clan, {.age = 22});
  for (RoleBasic* person : {&butler, &idle}) person->SetLifespan(80);
  // The office opens with its first butler.
  EXPECT_FALSE(main().uiView().btnp管家.activeSelf());

  Open<FamilyDomesticStaffUI>({.category = cfg::DomesticStaffCategory::管家});
  Tap(Find(UIDefines::FamilyDomesticStaffUI, "btnpClick", 0));
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  Tap(Find(UIDefines::RoleSelectPerfectUI, "btnpClick", 0));
  ASSERT_TRUE(DutyOptimalAssign::HasLivingButler());
  UIManager::Instance().Close<FamilyDomesticStaffUI>();
  Step();

  Tap(UIDefines::MainUI, "btnp管家");
  EXPECT_TRUE(IsShown<ButlerMainUI>());
  UIManager::Instance().Close<ButlerMainUI>();
  PassYears(1);
  EXPECT_TRUE(idle.hasDuty());
  const auto& brief = JoyfulNewsManager::Instance().briefEntryList();
  const auto told = std::find_if(brief.begin(), brief.end(), [](const auto& entry) {
    return entry.type() == static_cast<int>(cfg::JoyfulBriefType::府务按才任用);
  });
  ASSERT_NE(told, brief.end());
  // The steward moved people by himself: the line says how the player keeps someone in the post he chose.
  EXPECT_THAT(JoyfulBriefUtils::FormatEntry(*told), testing::HasSubstr("「锁定」"));
}

}  // namespace
}  // namespace qelmara
