/*
 * Plays the clan's screens by tapping widgets and reading the words shown, then checks the
 * managers behind them, so that screen and game are seen to agree. The fixture launches the game
 * and makes a clan of three whose rites are set apart, which fixes the order in the office picker.
 * Tests often prepare their state through managers and protocols before a screen opens; the two on
 * generation names start a new world of their own instead.
 */
#include <fmt/format.h>

#include "config/tables/tb_family_influence.h"
#include "config/tables/tb_family_level.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_influence_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/genealogy.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/clan/employ_servant_ui.h"
#include "ui/screens/clan/family_office_ui.h"
#include "ui/screens/clan/family_work_ui.h"
#include "ui/screens/clan/my_family_main_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/my_family_main_ui_view.h"
#include "views/role_select_perfect_ui_view.h"

namespace qelmara {
namespace {

constexpr int kCopper = 1;
constexpr int kFamilyOffices = 3;

// The leader of forty, a scholar of thirty and a youth of twenty.
class ClanScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    clan_ = &MakePlayerClan();
    leader_ = &LeaderOf(*clan_);
    scholar_ = &AddClanMember(*clan_, {.age = 30});
    // Rites of 20 against 8 put the scholar ahead of the youth in the office picker, which matters
    // wherever a test picks by place.
    scholar_->BaseProperty().set_rites(20);
    youth_ = &AddClanMember(*clan_, {.age = 20});
    youth_->BaseProperty().set_rites(8);
  }

  // Waits half a second before it looks, as a tip need not be on screen in the frame of the tap.
  bool SeesTip(std::string_view words) {
    Wait(0.5f);
    return Sees(words);
  }
  void PickNth(int nth) { Tap(Find(UIDefines::RoleSelectPerfectUI, "btnpClick", nth)); }

  Family* clan_ = nullptr;
  RoleBasic* leader_ = nullptr;
  RoleBasic* scholar_ = nullptr;
  RoleBasic* youth_ = nullptr;
};

// Each action point earns 100 copper here: the first round spends 4 of the 5 points for 400, and
// the second spends the last one, which makes 500 in all.
TEST_F(ClanScreensTest, WorkTurnsActionPointsIntoCopper) {
  SetActionPoints(5);
  const int copper = ItemManager::Instance().GetCount(kCopper);
  Open<FamilyWorkUI>();
  EXPECT_FALSE(Find(UIDefines::FamilyWorkUI, "btnp开始打工").GetBool("interactable"));
  // The preview's box says what it waits for, the year's work done too.
  EXPECT_TRUE(Sees("请先指派家族成员"));

  Tap(Find(UIDefines::FamilyWorkUI, "btnp角色"));
  PickNth(0);
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_TRUE(Sees("请先选择杂工"));
  Tap(Find(UIDefines::FamilyWorkUI, "dropdown打工产业选择"));
  TapText("佣书抄经 · 【书】");
  // All 5 points are staked at first, so the preview adds 5 practice to a worker who starts from
  // 0, short of the 9 that the next point of the art needs.
  EXPECT_TRUE(Sees("书：0\t书经验： 5 / 9"));
  EXPECT_TRUE(Sees("消耗 AP  5 / 5"));
  Tap(Find(UIDefines::FamilyWorkUI, "btnp减少行动力"));
  Tap(Find(UIDefines::FamilyWorkUI, "btnp开始打工"));

  EXPECT_EQ(ItemManager::Instance().GetCount(kCopper), copper + 400);
  EXPECT_EQ(RoleManager::Instance().ap(), 1);
  EXPECT_EQ(RoleManager::Instance().familyWorkSelectedJobId(), 5);
  // The stake has dropped to the single point left, so it cannot be raised.
  Tap(Find(UIDefines::FamilyWorkUI, "btnp增加行动力"));
  EXPECT_TRUE(SeesTip("已经是最大消耗"));
  Tap(Find(UIDefines::FamilyWorkUI, "btnp开始打工"));
  EXPECT_EQ(ItemManager::Instance().GetCount(kCopper), copper + 500);
  EXPECT_TRUE(Find(UIDefines::FamilyWorkUI, "btnp重置行动力").activeInHierarchy());
  EXPECT_TRUE(Sees("本年行动力已用尽"));
}

// A scholar's trait speeds the practice: the preview, the tip after the work and the card agree, and an art raised
// while the screen is open shows at once.
TEST_F(ClanScreensTest, WorkTellsThePracticeThatTheWorkerGains) {
  RoleBasic& scholar = AddClanMember(*clan_, {.age = 50});
  scholar.AddTrait(5125);
  scholar.BaseProperty().set_calligraphy(10);
  SetActionPoints(4);
  RoleManager::Instance().SetFamilyWorkSelectedRoleId(scholar.id());
  RoleManager::Instance().SetFamilyWorkSelectedJobId(5);
  Open<FamilyWorkUI>();
  const int before = scholar.GetAttr(cfg::AttrType::书);
  const int exp = scholar.GetAttrExpCurrent(cfg::AttrType::书);
  const int after = exp + 6;  // 4 action points at half as much again.
  // Nine practice make one point: with 5 in hand, 5 + 6 = 11 would raise the art by 11 / 9 = 1 and
  // leave 11 % 9 = 2.
  EXPECT_TRUE(Sees(fmt::format("书：{}\t书经验： {} / 9", before + after / 9, after % 9)));
  Tap(Find(UIDefines::FamilyWorkUI, "btnp开始打工"));
  EXPECT_TRUE(SeesTip("书经验 +6"));
  EXPECT_EQ(scholar.GetAttr(cfg::AttrType::书), before + after / 9);
  EXPECT_EQ(scholar.GetAttrExpCurrent(cfg::AttrType::书), after % 9);

  const int reckoning = scholar.GetAttr(cfg::AttrType::数);
  RoleProtocol::ModifyAttrVal(scholar.id(), cfg::AttrType::数, 2);
  EXPECT_EQ(Find(UIDefines::FamilyWorkUI, "textp数").GetString("text"), std::to_string(reckoning + 2));
}

// The event that the work may start opens its dialog some frames after the tap: what the work earned waits under it
// and is told once the dialog is gone, not spent unread behind it.
TEST_F(ClanScreensTest, WorksEarningsAreToldAfterTheDialogThatFollowsIt) {
  SetActionPoints(3);
  RoleManager::Instance().SetFamilyWorkSelectedRoleId(scholar_->id());
  RoleManager::Instance().SetFamilyWorkSelectedJobId(5);
  Open<FamilyWorkUI>();
  Tap(Find(UIDefines::FamilyWorkUI, "btnp开始打工"));
  // The test raises the dialog itself, so it does not depend on whether the work starts an event.
  NotifyManager::Instance().SimpleNotify("雨夜抢收", "东家急得团团转。", {});
  // A full second is twice what SeesTip allows, so a tip still unseen is being held back and is
  // not merely late.
  Wait(1.0f);
  EXPECT_FALSE(Sees("打工完成")) << "told under the dialog";
  NotifyManager::Instance().CloseNotify();
  EXPECT_TRUE(SeesTip("打工完成"));
}

TEST_F(ClanScreensTest, ABreakthroughUnlocksTheOffices) {
  FamilyManager::Instance().ModifyPlayerInfluence(60);
  Open<MyFamilyMainUI>();
  EXPECT_FALSE(Sees("射尉"));
  EXPECT_TRUE(Sees("门第达到寒门后"));
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp突破门第"));
  TapText("确定");
  EXPECT_EQ(clan_->level(), 2);
  EXPECT_TRUE(FeatureUnlockManager::Instance().IsUnlocked(kFamilyOffices));
  EXPECT_TRUE(Find(UIDefines::MyFamilyMainUI, "go职司").activeInHierarchy());
  EXPECT_FALSE(Sees("门第达到寒门后"));

  // The offices' guide starts with the breakthrough and highlights them; its tap opens them.
  Tap(Find(UIDefines::ForceGuideUI, "btnp自定义回调"));
  EXPECT_TRUE(IsShown<FamilyOfficeUI>());
}

TEST_F(ClanScreensTest, TheClanPagesButtonsLeadWhereTheySayOrSayTheyAreNotOpen) {
  Open<MyFamilyMainUI>();
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp族人总览"));
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(UIManager::Instance().GetUI<RoleSelectPerfectUI>()->uiView().textp标题.plainText(), "族人总览");

  Tap(Find(UIDefines::RoleSelectPerfectUI, "btnpClose"));
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp内务编制"));
  Wait(0.3f);
  EXPECT_TRUE(UIManager::Instance().IsUIShow(UIDefines::FamilyDomesticStaffUI));

  // Opened without arguments after it has served as the overview, the picker must show its default
  // title and not keep the last one.
  Open<RoleSelectPerfectUI>({});
  EXPECT_EQ(UIManager::Instance().GetUI<RoleSelectPerfectUI>()->uiView().textp标题.plainText(), "择人");
}

TEST_F(ClanScreensTest, AnOfficeHolderIsAppointedAndReplaced) {
  FeatureUnlockManager::Instance().Unlock(kFamilyOffices);
  Open<FamilyOfficeUI>();
  Tap(Find(UIDefines::FamilyOfficeUI, "btnp安排", 0));
  // The best at rites comes first.
  PickNth(0);
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(clan_->GetOfficeRoleId(cfg::FamilyOfficeType::礼伯), scholar_->id());
  EXPECT_TRUE(Sees("改任"));

  // The music office goes to the youth, who is then moved to rites.
  Tap(Find(UIDefines::FamilyOfficeUI, "btnp安排", 1));
  // The scholar now holds an office and is left out of the list by default, so the youth comes
  // first.
  PickNth(0);
  ASSERT_EQ(clan_->GetOfficeRoleId(cfg::FamilyOfficeType::乐正), youth_->id());
  Tap(Find(UIDefines::FamilyOfficeUI, "btnp安排", 0));
  // Brings in those who already have work; by rites the list then starts with the scholar at 20
  // and the youth at 8, so the youth is number 1.
  Tap(Find(UIDefines::RoleSelectPerfectUI, "btnp包含已工作"));
  PickNth(1);
  EXPECT_TRUE(Sees("调任确认"));
  TapText("确定");
  // One person holds one seat: the move to rites empties the music office, whose holder id goes
  // back to 0, and leaves the scholar without a duty.
  EXPECT_EQ(clan_->GetOfficeRoleId(cfg::FamilyOfficeType::礼伯), youth_->id());
  EXPECT_EQ(clan_->GetOfficeRoleId(cfg::FamilyOfficeType::乐正), 0);
  EXPECT_FALSE(scholar_->hasDuty());
}

// The steward deals every unlocked seat again each spring: while one serves, the picker says so above a list that still
// takes its taps, and the pick is remembered as the player's own for his letter.
TEST_F(ClanScreensTest, WhileAStewardServesTheOfficePickerWarnsThatHeDealsTheSeatsAgain) {
  FeatureUnlockManager::Instance().Unlock(kFamilyOffices);
  Open<FamilyOfficeUI>();
  Tap(Find(UIDefines::FamilyOfficeUI, "btnp安排", 0));
  EXPECT_FALSE(Sees("开春按才重排"));
  Tap(Find(UIDefines::RoleSelectPerfectUI, "btnpClose"));

  // A newcomer takes the post, so that the scholar stays free and still heads the list for rites.
  ASSERT_TRUE(
      DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, AddClanMember(*clan_, {.age = 50}).id()));
  Tap(Find(UIDefines::FamilyOfficeUI, "btnp安排", 0));
  EXPECT_TRUE(Sees("开春按才重排"));
  EXPECT_TRUE(Sees("「锁定」"));
  PickNth(0);
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  ASSERT_EQ(clan_->GetOfficeRoleId(cfg::FamilyOfficeType::礼伯), scholar_->id());
  ASSERT_EQ(ButlerManager::Instance().handPicks().size(), 1u);
  EXPECT_EQ(ButlerManager::Instance().handPicks()[0].role_id(), scholar_->id());
}

// The last level cannot be broken through, but its prestige tiers still rise: the card says what the next brings.
TEST_F(ClanScreensTest, AtTheLastLevelTheCardTellsWhatPrestigeStillBrings) {
  const auto& levels = Table<cfg::TbFamilyLevel>().DataList();
  const int last = levels.back().Id;
  clan_->SetFamilyLevelId(last);
  const cfg::FamilyInfluence* next = FamilyInfluenceHelper::GetNextInfluenceTierCfg(last, clan_->influence());
  ASSERT_NE(next, nullptr);
  Open<MyFamilyMainUI>();
  EXPECT_TRUE(Sees("等级已满"));
  EXPECT_FALSE(Sees("下一门第可得"));
  EXPECT_TRUE(Sees(fmt::format("威望达到 {} 时称「{}」", next->Influence, next->Name)));

  // Enough to pass the last tier; the page opened again then has no next tier to name.
  FamilyManager::Instance().ModifyPlayerInfluence(1000000);
  UIManager::Instance().Close<MyFamilyMainUI>();
  Open<MyFamilyMainUI>();
  EXPECT_TRUE(Sees("门第已至最高一等，威望亦已至顶。"));
}

TEST_F(ClanScreensTest, TheLandNoteNamesTheOfficeThatWidensTheLand) {
  FeatureUnlockManager::Instance().Unlock(kFamilyOffices);
  scholar_->BaseProperty().set_charioteering(12);
  ASSERT_TRUE(FamilyProtocol::AppointOffice(cfg::FamilyOfficeType::舆御, scholar_->id()));
  Open<MyFamilyMainUI>();
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp土地数量介绍"));
  EXPECT_TRUE(Sees("舆御职司 +2"));
  EXPECT_FALSE(Sees("射尉职司"));
  EXPECT_FALSE(Sees("占地已超上限"));
  TapText("确定");

  // Land taken up to the cap stays when the office falls vacant, and the note says why the count is over.
  for (int x = 0; std::ssize(clan_->posList()) < clan_->GetOwnPlotLimit(); ++x) clan_->AddPos({x, 40});
  // With the office empty the limit drops by 2 while the land stays: a clan filled to a cap of n
  // now holds n plots against n - 2.
  ASSERT_TRUE(FamilyProtocol::ClearOffice(cfg::FamilyOfficeType::舆御));
  Open<MyFamilyMainUI>();
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp土地数量介绍"));
  EXPECT_TRUE(Sees(fmt::format("当前占地 {}/{}。", clan_->posList().size(), clan_->GetOwnPlotLimit())));
  EXPECT_TRUE(Sees("占地已超上限 2 块"));
}

TEST_F(ClanScreensTest, TheTroopNoteNamesTheRecruitersThatMakeTheCap) {
  Open<MyFamilyMainUI>();
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp兵力介绍"));
  EXPECT_TRUE(Sees("眼下无人募兵"));
  EXPECT_TRUE(Sees("年终遣散至上限"));
  TapText("确定");

  clan_->SetFamilyLevelId(2);
  RoleBasic& recruiter = AddClanMember(*clan_, {.age = 30});
  recruiter.BaseProperty().set_charioteering(30);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_募兵, recruiter.id()));
  // The share comes from the helper, so the test does not fix the formula; it must be above 0, or
  // a recruiter who adds nothing would do.
  const int share = DomesticStaffHelper::GetRoleContribute(&recruiter, DomesticStaffDefines::PostId_募兵);
  ASSERT_GT(share, 0);
  Open<MyFamilyMainUI>();
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp兵力介绍"));
  EXPECT_TRUE(Sees(fmt::format("现任募兵：{} +{}。", recruiter.fullName(), share)));
  EXPECT_FALSE(Sees("眼下无人募兵"));
}

TEST_F(ClanScreensTest, ServantHiringStopsAtWhatTheCopperPays) {
  ItemManager::Instance().TryRemoveItem({kCopper, ItemManager::Instance().GetCount(kCopper)});
  ItemProtocol::AddItem({kCopper, 1000});
  Open<EmployServantUI>();
  // The largest hire takes the purse to its last coin, so one more is refused as over the maximum.
  // With nothing left, the second opening refuses for lack of copper instead.
  Tap(Find(UIDefines::EmployServantUI, "btnp最大"));
  EXPECT_TRUE(Sees("1000"));
  Tap(Find(UIDefines::EmployServantUI, "btnp增加"));
  EXPECT_TRUE(SeesTip("已经是最大招募数量"));
  Tap(Find(UIDefines::EmployServantUI, "btnp招募"));
  EXPECT_FALSE(IsShown<EmployServantUI>());
  EXPECT_EQ(ItemManager::Instance().GetCount(kCopper), 0);

  Open<EmployServantUI>();
  Tap(Find(UIDefines::EmployServantUI, "btnp增加"));
  EXPECT_TRUE(SeesTip("铜币不足"));
}

TEST_F(ScreenTest, AnUnknownGenerationSlotContinuesTheSequence) {
  Launch();
  Family& clan = StartNewWorld({.generationChars = {"永", "嗣", "承", "宗", "德", "世", "泽", "长", "绵", "延"}});
  Open<MyFamilyMainUI>();
  EXPECT_TRUE(Sees("永") && Sees("延"));
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp不存在汉字", 0));
  ASSERT_TRUE(UIManager::Instance().IsUIShow(UIDefines::GenerationNameEditUI));
  // Confirms without typing, so the game supplies the new names: 10 given and 10 more make 20, and
  // index 10 is the first of the new.
  Tap(Find(UIDefines::GenerationNameEditUI, "btnp确定"));
  const GenealogyBook* book = GenealogyManager::Instance().Get(clan.officialGenealogyId());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->generationChars().size(), 20u);
  EXPECT_TRUE(Sees(book->generationChars()[10]));
}

TEST_F(ScreenTest, GenerationRowsGrowWithTheGenerations) {
  Launch();
  Family& clan = StartNewWorld({.generationChars = {"永", "嗣", "承", "宗", "德", "世", "泽", "长", "绵", "延"}});
  GenealogyBook* book = GenealogyManager::Instance().Get(clan.officialGenealogyId());
  ASSERT_NE(book, nullptr);
  auto& screen = Open<MyFamilyMainUI>();
  // The pairs lie on both sides of each step: slots come in tens and cover the highest index plus
  // 4, so 16 + 4 fills 20 exactly while 17 + 4 = 21 needs 30. The first pair names its type
  // because the bare braces after it give none to deduce.
  for (const auto& [maxIndex, slots] : {std::pair{16, 20}, {17, 30}, {26, 30}, {27, 40}}) {
    // Changes the book directly while the screen is open, so the screen has to be told to refresh.
    book->Proto().set_generation_max_index(maxIndex);
    screen.RefreshDisplay();
    EXPECT_EQ(screen.uiView().goRoleGenerationCharacterBox.usedCount(), slots) << maxIndex;
  }
}

TEST_F(ClanScreensTest, ThePreviewNamesWhatTheNextLevelChanges) {
  const cfg::FamilyLevel current{.Id = 1, .Name = "布衣", .KejuLimit = 1, .MaxConcubineCount = 2};
  cfg::FamilyLevel next = current;
  next.Id = 2;
  next.Name = "寒门";
  clan_->SetFamilyLevelId(1);
  // Captures next by reference: each call puts the row as it stands now into the table, which then
  // holds just these two levels, and opens the page again to build the text from them.
  const auto preview = [&] {
    SetRows<cfg::TbFamilyLevel>({current, next});
    return Open<MyFamilyMainUI>().uiView().textp下一级权益预览.GetString("text");
  };
  // The two levels differ only in id and name, so there is no change to list and the preview names
  // the level instead.
  EXPECT_EQ(preview(), "突破至「寒门」");
  // Changes are shown with their sign and in the page's own order, not the order set here: 3 - 1
  // gives +2 and 1 - 2 gives -1.
  next.MaxConcubineCount = 1;
  next.KejuLimit = 3;
  EXPECT_EQ(preview(), "科举名额+2\n侧室上限-1");
  // The current row leaves this cap unset, which counts as 0, so 40 shows as +40.
  next.PlayerHouseholdCap = 40;
  EXPECT_EQ(preview(), "科举名额+2\n侧室上限-1\n人丁上限+40");
}

}  // namespace
}  // namespace qelmara
