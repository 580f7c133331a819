#include <fmt/format.h>
#include <gmock/gmock.h>

#include "config/tables/tb_family_level.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_internal_post_slot.h"
#include "config/tables/tb_joyful_brief.h"
#include "config/tables/tb_role_chronicle_body.h"
#include "config/tables/tb_role_duty.h"
#include "core/global_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/duty_optimal_assign.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/rival_clans/family_vassal_helper.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/roles/duties/duty_lock_helper.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Art = cfg::AttrType;
using Category = cfg::DomesticStaffCategory;
constexpr int kServant = DomesticStaffDefines::PostId_家仆;
constexpr int kMaid = DomesticStaffDefines::PostId_丫鬟;
constexpr int kButler = DomesticStaffDefines::PostId_管家;

class DutyAssignTest : public testing::Test {
 protected:
  DutyAssignTest() {
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "布衣"}});
    SetRows<cfg::TbInternalPost>({
        {.Id = kServant,
         .Category = Category::外院,
         .Name = "杂役",
         .AttrType = Art::射,
         .AuthorityWeight = 3,
         .AnnualSalary = 60},
        {.Id = kMaid, .Category = Category::内院, .Name = "丫鬟", .AttrType = Art::乐, .AuthorityWeight = 2},
        {.Id = kButler, .Category = Category::管家, .Name = "管家", .AuthorityWeight = 50},
    });
    clan.SetFamilyLevelId(1);
  }

  static void OpenSlots(std::vector<cfg::InternalPostSlot> slots) {
    SetRows<cfg::TbInternalPostSlot>(std::move(slots));
  }
  RoleBasic& Member(bool male, int archery) {
    RoleBasic& person = AddClanMember(clan, {.age = 25, .isMale = male});
    person.ModifyAttr(Art::射, archery - person.GetAttr(Art::射));
    return person;
  }

  // A vassal's tribute, so that the year's ledger has something over.
  void GainTribute() { FamilyVassalHelper::MakePlayerVassal(&MakeRivalClan()); }

  NotifyRecorder screen;
  Family& clan = MakePlayerClan();
};

TEST_F(DutyAssignTest, WithoutSeatsEveryoneGoesIntoTheWorld) {
  RoleBasic& son = Member(true, 10);
  const DutyOptimalAssign::Result first = DutyOptimalAssign::Run();
  EXPECT_EQ(first.appointed, 0);
  EXPECT_EQ(first.socialTrain, 2);
  EXPECT_TRUE(first.changed);
  EXPECT_TRUE(son.isSocialTrain());
  const DutyOptimalAssign::Result second = DutyOptimalAssign::Run();
  EXPECT_EQ(second.socialTrain, 2);
  EXPECT_FALSE(second.changed);
}

TEST_F(DutyAssignTest, TheSeatGoesToTheBestInItsArtAndTiesToTheEarlier) {
  OpenSlots({{1, kServant, 0, 0}});
  RoleBasic& first = Member(true, 60);
  RoleBasic& second = Member(true, 60);
  LeaderOf(clan).ModifyAttr(Art::射, -LeaderOf(clan).GetAttr(Art::射));
  EXPECT_EQ(DutyOptimalAssign::CountUnfilledSeats(), 1);
  EXPECT_EQ(DutyOptimalAssign::Run().appointed, 1);
  EXPECT_EQ(first.internalPostId(), kServant);
  EXPECT_TRUE(second.isSocialTrain());
  EXPECT_EQ(DutyOptimalAssign::CountUnfilledSeats(), 0);

  second.ModifyAttr(Art::射, 1);
  EXPECT_TRUE(DutyOptimalAssign::Run().changed);
  EXPECT_EQ(second.internalPostId(), kServant);
  EXPECT_TRUE(first.isSocialTrain());
}

TEST_F(DutyAssignTest, MaidsAreWomenAndLockedOrRestingMembersStay) {
  OpenSlots({{1, kMaid, 0, 0}, {2, kServant, 0, 0}});
  RoleBasic& daughter = Member(false, 0);
  RoleBasic& resting = Member(true, 99);
  ASSERT_TRUE(ButlerProtocol::TryAddHomeRest(resting.id(), false));
  RoleBasic& leader = LeaderOf(clan);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(kServant, leader.id()));
  ASSERT_TRUE(DutyLockHelper::TrySetLocked(&leader, true));

  EXPECT_EQ(DutyOptimalAssign::Run().appointed, 1);
  EXPECT_EQ(daughter.internalPostId(), kMaid);
  EXPECT_EQ(leader.internalPostId(), kServant);
  EXPECT_TRUE(resting.isHomeRest());
  EXPECT_FALSE(DutyOptimalAssign::Run().changed);
}

TEST_F(DutyAssignTest, TheButlerArrangesTheHouseholdOnlyWhenThereIsOne) {
  OpenSlots({{1, kButler, 0, 0}});
  Member(true, 10);
  ButlerProtocol::TryAnnualButlerDutyAssign();
  EXPECT_TRUE(ButlerManager::Instance().socialTrainRoleIds().empty());
  EXPECT_TRUE(JoyfulNewsManager::Instance().briefEntryList().empty());

  RoleBasic& butler = Member(true, 10);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(kButler, butler.id()));
  EXPECT_TRUE(DutyOptimalAssign::HasLivingButler());
  EXPECT_FALSE(ButlerManager::Instance().NeedShowVacantDutyRedDot());
  ButlerProtocol::TryAnnualButlerDutyAssign();
  EXPECT_EQ(ButlerManager::Instance().socialTrainRoleIds().size(), 2u);
  EXPECT_EQ(butler.internalPostId(), kButler);
  EXPECT_EQ(JoyfulNewsManager::Instance().briefEntryList().size(), 1);
  ButlerProtocol::TryAnnualButlerDutyAssign();
  EXPECT_EQ(JoyfulNewsManager::Instance().briefEntryList().size(), 1);
}

// No one but the player seats a steward, not the yearly pass nor the one-click fill, so the news tells of his death
// with his age and its cause, and the seat stays empty.
TEST_F(DutyAssignTest, TheStewardsDeathIsToldAndHisSeatWaitsForThePlayer) {
  SetRows<cfg::TbRoleChronicleBody>({{.Id = 301,
                                      .Type = cfg::RoleChronicleType::离世,
                                      .Variant = GlobalDefines::角色编年史_离世_寿尽,
                                      .Body = "尘缘已尽，溘然长逝。"}});
  OpenSlots({{1, kButler, 0, 0}, {2, kServant, 0, 0}});
  RoleBasic& butler = Member(true, 10);
  RoleBasic& hand = Member(true, 20);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(kButler, butler.id()));
  RoleDeathComponent& death = RoleManager::Instance().roleDeathComponent();
  death.KillRole(&hand, GlobalDefines::角色编年史_离世_寿尽, true, false);
  EXPECT_TRUE(JoyfulNewsManager::Instance().briefEntryList().empty()) << "a member without the seat";

  death.KillRole(&butler, GlobalDefines::角色编年史_离世_寿尽, true, false);
  const auto& news = JoyfulNewsManager::Instance().briefEntryList();
  ASSERT_EQ(news.size(), 1);
  EXPECT_EQ(news[0].type(), static_cast<int>(cfg::JoyfulBriefType::管家辞世));
  EXPECT_EQ(news[0].role_id(), butler.id());
  EXPECT_EQ(news[0].extra_name(), fmt::format("{}岁，尘缘已尽，溘然长逝。", butler.yearAge()));
  EXPECT_FALSE(DutyOptimalAssign::HasLivingButler());

  Member(true, 30);
  DutyOptimalAssign::Run();
  EXPECT_FALSE(DutyOptimalAssign::HasLivingButler()) << "the seat is the player's to fill";
  EXPECT_EQ(news.size(), 1);
}

// The steward moves people unasked, and a servant's seat costs a wage: the letter names whom he seated and what the
// servants' wages come to, and when they fall again.
TEST_F(DutyAssignTest, TheStewardsLetterNamesWhomHeSeatedAndTheWages) {
  SetRows<cfg::TbJoyfulBrief>({{1, cfg::JoyfulBriefType::府务按才任用, 0, "任用：{changes}"},
                               {2, cfg::JoyfulBriefType::府务按才任用, 1, "任用，俸增：{changes}"},
                               {3, cfg::JoyfulBriefType::府务按才任用, 2, "任用，俸减：{changes}"}});
  SetRows<cfg::TbRoleDuty>({{.Id = 5, .Name = "内务"}, {.Id = 6, .Name = "社会历练"}});
  OpenSlots({{1, kButler, 0, 0}, {2, kServant, 0, 0}});
  RoleBasic& butler = Member(true, 0);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(kButler, butler.id()));
  AddBranch(clan, "孙", {30}, true);
  GainTribute();
  RoleBasic& hand = *RoleManager::Instance().GetRole(clan.roleList().back());
  LeaderOf(clan).ModifyAttr(Art::射, -LeaderOf(clan).GetAttr(Art::射));
  hand.ModifyAttr(Art::射, 99 - hand.GetAttr(Art::射));
  const auto letter = [] {
    const auto& brief = JoyfulNewsManager::Instance().briefEntryList();
    return brief.empty() ? std::string() : JoyfulBriefUtils::FormatEntry(brief.Get(brief.size() - 1));
  };

  ButlerProtocol::TryAnnualButlerDutyAssign();
  ASSERT_EQ(hand.internalPostId(), kServant);
  EXPECT_THAT(letter(), testing::HasSubstr(hand.fullName() + "任"));
  EXPECT_THAT(letter(), testing::HasSubstr("杂役，年俸60文"));
  EXPECT_THAT(letter(), testing::HasSubstr("俸增：")) << "the variant of wages that rose";
  EXPECT_THAT(letter(), testing::HasSubstr("在岗仆人年俸合计由0文增至60文，年终照此支付"));

  JoyfulNewsManager::Instance().BeginNewYearBrief();
  LeaderOf(clan).ModifyAttr(Art::射, 200);
  ButlerProtocol::TryAnnualButlerDutyAssign();
  ASSERT_EQ(LeaderOf(clan).internalPostId(), kServant);
  EXPECT_THAT(letter(), testing::HasSubstr(hand.fullName() + "改任社会历练，不再领俸"));
  EXPECT_THAT(letter(), testing::HasSubstr("俸减："));
  EXPECT_THAT(letter(), testing::HasSubstr("在岗仆人年俸合计由60文减至0文"));
}

// A big house moves more people than the letter names: the rest are counted apart, so that three names and "共4人"
// are not read as a miscount.
TEST_F(DutyAssignTest, TheLetterCountsTheUnnamedMovesApartFromTheNamed) {
  SetRows<cfg::TbJoyfulBrief>({{1, cfg::JoyfulBriefType::府务按才任用, 0, "任用：{changes}"}});
  const auto letter = [](const ButlerDutyAssignChanges& changes) {
    JoyfulNewsManager::Instance().BeginNewYearBrief();
    JoyfulNewsManager::Instance().TryAddButlerDutyAssignBrief(changes);
    const auto& brief = JoyfulNewsManager::Instance().briefEntryList();
    return brief.empty() ? std::string() : JoyfulBriefUtils::FormatEntry(brief.Get(brief.size() - 1));
  };
  const std::vector<std::string> three{"甲改任社会历练", "乙改任社会历练", "丙改任社会历练"};
  EXPECT_EQ(letter({.named = three, .movedCount = 4}),
            "任用：甲改任社会历练；乙改任社会历练；丙改任社会历练；另有1人亦换了差事");
  EXPECT_EQ(letter({.named = three, .movedCount = 3}), "任用：甲改任社会历练；乙改任社会历练；丙改任社会历练");
  EXPECT_EQ(letter({.movedCount = 2}), "任用：共2人换了差事") << "moved out of every seat, so nobody is named";
}

// Only a lock keeps a seat from the steward's spring dealing: the pickers say so while he serves, and his letter names
// first the player's own picks that he moved. A pick he leaves where it was is still the player's the next spring.
TEST_F(DutyAssignTest, TheStewardsLetterNamesThePlayersOwnPicksThatHeMoved) {
  SetRows<cfg::TbJoyfulBrief>({{1, cfg::JoyfulBriefType::府务按才任用, 0, "任用：{changes}"}});
  SetRows<cfg::TbRoleDuty>({{.Id = 5, .Name = "内务"}, {.Id = 6, .Name = "社会历练"}});
  OpenSlots({{1, kButler, 0, 0}, {2, kServant, 0, 0}, {3, kMaid, 0, 0}});
  LeaderOf(clan).ModifyAttr(Art::射, -LeaderOf(clan).GetAttr(Art::射));
  RoleBasic& son = Member(true, 50);
  RoleBasic& daughter = Member(false, 0);
  RoleBasic& cousin = Member(true, 90);
  EXPECT_EQ(ButlerProtocol::HandPickReassignNote(), "") << "no steward, nobody deals the seats again";
  RoleBasic& butler = Member(true, 0);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(kButler, butler.id()));
  EXPECT_THAT(ButlerProtocol::HandPickReassignNote(), testing::HasSubstr("「锁定」"));

  for (RoleBasic* picked : {&son, &daughter}) {
    ASSERT_TRUE(DomesticStaffProtocol::Assign(picked == &son ? kServant : kMaid, picked->id()));
    ButlerProtocol::NoteHandPick(picked->id());
  }
  ButlerProtocol::NoteHandPick(son.id());  // Noted twice, told once.
  msg::GameMainData saved;
  ButlerManager::Instance().Save(saved);
  ButlerManager::Instance().Load(saved);
  ASSERT_EQ(ButlerManager::Instance().handPicks().size(), 2u);

  ButlerProtocol::TryAnnualButlerDutyAssign();
  ASSERT_EQ(cousin.internalPostId(), kServant);
  ASSERT_EQ(daughter.internalPostId(), kMaid);
  const auto& brief = JoyfulNewsManager::Instance().briefEntryList();
  ASSERT_EQ(brief.size(), 1);
  const std::string letter = JoyfulBriefUtils::FormatEntry(brief.Get(0));
  EXPECT_THAT(letter, testing::StartsWith("任用：" + son.fullName() + "（亲点的内务・杂役）改任社会历练"));
  EXPECT_THAT(letter, testing::Not(testing::HasSubstr("亲点的丫鬟"))) << "a pick left in its seat is not told";
  ASSERT_EQ(ButlerManager::Instance().handPicks().size(), 1u);
  EXPECT_EQ(ButlerManager::Instance().handPicks()[0].role_id(), daughter.id());

  // A seat the steward dealt is his, not the player's: when it moves again the letter does not call it a pick.
  JoyfulNewsManager::Instance().BeginNewYearBrief();
  son.ModifyAttr(Art::射, 60);
  ButlerProtocol::TryAnnualButlerDutyAssign();
  ASSERT_EQ(son.internalPostId(), kServant);
  EXPECT_THAT(JoyfulBriefUtils::FormatEntry(brief.Get(brief.size() - 1)), testing::Not(testing::HasSubstr("亲点的")));
}

// The steward moves people unasked and a servant's seat is paid: he raises the servants' wages only out of half of
// what the year's ledger has over, so that a household that balanced keeps the rest, and seats the clan's own for
// nothing.
TEST_F(DutyAssignTest, TheStewardRaisesServantsWagesOnlyOutOfHalfTheYearsSurplus) {
  SetRows<cfg::TbInternalPost>({{.Id = kServant,
                                 .Category = Category::外院,
                                 .Name = "杂役",
                                 .AttrType = Art::射,
                                 .AuthorityWeight = 3,
                                 .AnnualSalary = 150}});
  OpenSlots({{1, kServant, 0, 0}, {2, kServant, 1, 0}});
  AddBranch(clan, "孙", {30, 28}, true);
  std::vector<RoleBasic*> servants;
  for (const RoleId id : clan.roleList()) {
    RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (id == clan.leaderId()) continue;
    role->ModifyAttr(Art::射, 90 - role->GetAttr(Art::射));
    servants.push_back(role);
  }
  ASSERT_EQ(servants.size(), 2u);
  RoleBasic& leader = LeaderOf(clan);
  leader.ModifyAttr(Art::射, -leader.GetAttr(Art::射));
  const auto seated = [&servants] {
    return std::ranges::count_if(servants, [](const RoleBasic* role) { return role->internalPostId() == kServant; });
  };

  // Nothing over: the abler servants wait in the world, and the head, who draws no wage, takes a seat.
  ASSERT_LT(YearLedgerSnapshot::GetNetAfterTaxAndBuyForPlayer(), 300);
  EXPECT_EQ(DutyOptimalAssign::Run().leftForWages, 1) << "the second seat, which only a servant would take";
  EXPECT_EQ(seated(), 0);
  EXPECT_EQ(leader.internalPostId(), kServant);
  EXPECT_EQ(DutyOptimalAssign::CountUnfilledSeats(), 1);

  // Half of what is over pays one wage: one servant is seated, and the other half stays the player's.
  GainTribute();
  const int over = YearLedgerSnapshot::GetNetAfterTaxAndBuyForPlayer();
  ASSERT_GE(over, 300);
  ASSERT_LT(over, 600);
  EXPECT_EQ(DutyOptimalAssign::Run().leftForWages, 0);
  EXPECT_EQ(seated(), 1);
  EXPECT_GE(YearLedgerSnapshot::GetNetAfterTaxAndBuyForPlayer(), over / 2);
  // A servant already paid keeps his seat the next spring: keeping it raises nothing.
  EXPECT_FALSE(DutyOptimalAssign::Run().changed);
}

// A young clan's first spring with the shipped posts: the one grown manservant sweeps the house, since an empty 杂役
// costs every member goodwill while a carter or an escort without a caravan does nothing; he was dealt to 趟子手 for
// his archery and the house went unswept, undoing the pick the opening's guide had just taught. Nor is the other
// servant paid as an escort while the caravan has no leader: a clan of one went from a balanced year into debt so.
TEST_F(DutyAssignTest, TheHouseIsSweptAndTheCaravansHandsArePaidOnlyWhileItHasALeader) {
  LoadRealTables();
  clan.SetFamilyLevelId(1);
  RoleBasic& wife = Member(false, 0);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(kButler, wife.id()));
  const int book = AddBranch(clan, "戚", {30}, true);
  RoleBasic& hand = *RoleManager::Instance().GetRole(clan.roleList().back());
  RoleBasic& handsWife = AddClanMember(clan, {.age = 28, .isMale = false, .surname = "戚", .genealogy = book});
  hand.ModifyAttr(Art::射, 90 - hand.GetAttr(Art::射));
  handsWife.ModifyAttr(Art::射, -handsWife.GetAttr(Art::射));
  ASSERT_TRUE(DomesticStaffProtocol::Assign(kServant, hand.id())) << "the guide's pick";
  GainTribute();
  ASSERT_GE(YearLedgerSnapshot::GetNetAfterTaxAndBuyForPlayer(), 200) << "room for the servants' wages";
  const auto wages = [this] { return FamilyFactionServantCostHelper::PreviewPlayerTotal(&clan).SalaryCopper; };

  ButlerProtocol::TryAnnualButlerDutyAssign();
  EXPECT_EQ(hand.internalPostId(), kServant);
  EXPECT_EQ(wife.internalPostId(), kButler);
  EXPECT_TRUE(handsWife.isSocialTrain()) << "no caravan runs, so no escort's wage";
  EXPECT_EQ(wages(), FamilyFactionServantCostHelper::GetPostSalary(kServant));

  // With a leader of the clan's own kept on the caravan, its escort has work and is paid for it.
  RoleBasic& leader = LeaderOf(clan);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_商运领队, leader.id()));
  ASSERT_TRUE(DutyLockHelper::TrySetLocked(&leader, true));
  ButlerProtocol::TryAnnualButlerDutyAssign();
  EXPECT_EQ(hand.internalPostId(), kServant);
  EXPECT_EQ(handsWife.internalPostId(), DomesticStaffDefines::PostId_趟子手);
}

// A dealing by talent gives the ablest horseman the heavier seats first, so the recruiters may come out lesser riders
// and the clan able to keep fewer troops; the excess goes at the year's end. A player found a third of his gone with
// nothing said, so the letter says it while there is a year to mend it.
TEST_F(DutyAssignTest, TheLetterSaysWhenTheNewRecruitersKeepFewerTroops) {
  LoadRealTables();
  clan.SetFamilyLevelId(2);
  ASSERT_TRUE(DomesticStaffProtocol::Assign(kButler, Member(false, 0).id()));
  RoleBasic& rider = Member(true, 0);
  rider.ModifyAttr(Art::御, 25 - rider.GetAttr(Art::御));
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_募兵, rider.id()));
  const int capBefore = FamilyArmyHelper::GetTroopCap(&clan);
  FamilyArmyHelper::SetTroopCount(&clan, capBefore);

  ButlerProtocol::TryAnnualButlerDutyAssign();
  const int cap = FamilyArmyHelper::GetTroopCap(&clan);
  ASSERT_LT(cap, capBefore) << "the rider was dealt a heavier seat";
  const auto& brief = JoyfulNewsManager::Instance().briefEntryList();
  ASSERT_FALSE(brief.empty());
  EXPECT_THAT(JoyfulBriefUtils::FormatEntry(brief.Get(brief.size() - 1)),
              testing::HasSubstr(fmt::format("部曲上限由{}降为{}，年终将遣散{}人", capBefore, cap, capBefore - cap)));

  // Nothing is said when no troop would go.
  EXPECT_EQ(ButlerProtocol::TroopLossNote(cap), "");
}

}  // namespace
}  // namespace qelmara
