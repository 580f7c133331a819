/*
 * Checks the household posts against small tables of its own: who may be appointed, how many seats
 * are open, what an appointee's art brings, and which events a change publishes. The fixture fills
 * the tables before each test, so the expected numbers can be worked out from its rows.
 * Appointments go through the protocol, which refuses with a tip or changes the roster, and the
 * results are then read through the helper or the post objects. Changing the family level or a
 * table row in the middle of a test shows which results follow it.
 */
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_internal_post_contribute.h"
#include "config/tables/tb_internal_post_slot.h"
#include "config/tables/tb_internal_post_target.h"
#include "core/event_manager.h"
#include "gameplay/branches/branch_fixture.h"
#include "gameplay/branches/household_posts/domestic_staff_changed_event.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_post_registry.h"
#include "gameplay/branches/household_posts/domestic_staff_posts.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Helper = DomesticStaffHelper;
using Protocol = DomesticStaffProtocol;
using Category = cfg::DomesticStaffCategory;
using Mode = cfg::DomesticStaffMode;
using Art = cfg::AttrType;
constexpr int kServant = DomesticStaffDefines::PostId_家仆;
constexpr int kCoachman = DomesticStaffDefines::PostId_车夫;
constexpr int kLeaderOfTrade = DomesticStaffDefines::PostId_商运领队;
constexpr int kMaid = DomesticStaffDefines::PostId_丫鬟;
constexpr int kButler = DomesticStaffDefines::PostId_管家;

// The tables hold just enough rows to reach the edge cases: two tiers of one bound, tiers out of
// order, a seat that opens later than the one after it, and a level without a target.
class HouseholdPosts : public BranchFixture {
 protected:
  HouseholdPosts() {
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .Name = "白身"}, {.Id = 2, .Name = "寒门"}});
    SetRows<cfg::TbInternalPost>({
        {.Id = kServant, .Category = Category::外院, .Name = "杂役", .Mode = Mode::阈值, .AttrType = Art::御},
        {.Id = kCoachman,
         .Category = Category::外院,
         .Name = "车夫",
         .Mode = Mode::加成,
         .AttrType = Art::御,
         .Sort = 2},
        {.Id = kLeaderOfTrade, .Category = Category::外院, .Mode = Mode::加成, .AttrType = Art::御, .Sort = 1},
        {.Id = kMaid, .Category = Category::内院, .Mode = Mode::阈值, .AttrType = Art::乐},
        {.Id = kButler, .Category = Category::管家, .Name = "管家", .Desc = "总揽庶务", .Mode = Mode::提示},
    });
    // After the post come the highest art the tier holds, what it contributes, and a safety bonus
    // in percent. Rows 1 and 3 share the bound 10, and the coachman's higher tier stands first, so
    // that the reader must sort.
    SetRows<cfg::TbInternalPostContribute>({
        {1, kServant, 10, 10, 0},
        {2, kServant, 999, 20, 0},
        {3, kServant, 10, 99, 0},
        {4, kCoachman, 20, 4, 0},
        {5, kCoachman, 10, 3, 0},
        {6, kLeaderOfTrade, 999, 5, 60},
    });
    // After the post come the seat, counted from 0, and the family level that opens it. The
    // servants have one seat at level 1 and a second at level 2.
    SetRows<cfg::TbInternalPostSlot>({
        {1, kServant, 0, 1},
        {2, kServant, 1, 2},
        {3, kCoachman, 0, 2},
        {4, kCoachman, 1, 1},
        {5, kLeaderOfTrade, 0, 1},
        {6, kMaid, 0, 1},
        {7, kButler, 0, 1},
    });
    // The servants have a target of 30 at level 1 and none at level 2.
    SetRows<cfg::TbInternalPostTarget>({{1, kServant, 1, 30}});
    clan.SetFamilyLevelId(1);
  }
  RoleBasic& Grown(bool male = true, int art = 5) {
    RoleBasic& person = Join(mainHouse, {.male = male});
    // Adding the difference sets 御 to exactly the given art, whatever the new person started with.
    person.ModifyAttr(Art::御, art - person.GetAttr(Art::御));
    return person;
  }
  NotifyRecorder notices;
};

TEST_F(HouseholdPosts, TiersPickTheSmallestBoundThatHoldsTheArt) {
  RoleBasic& low = Grown(true, 10);
  RoleBasic& high = Grown(true, 11);
  RoleBasic& beyond = Grown(true, 1000);
  EXPECT_EQ(Helper::GetRoleContribute(&low, kServant), 10) << "of two tiers of one bound, the first";
  // 11 is above both bounds of 10 and falls to the tier up to 999, which is third once the tiers
  // are sorted, hence Ⅲ.
  EXPECT_EQ(Helper::GetRoleContribute(&high, kServant), 20);
  EXPECT_EQ(Helper::GetRoleContributeTierRoman(&high, kServant), "Ⅲ");
  // 1000 lies above the highest bound, so no tier holds it: the contribution is 0, and the numeral
  // falls back to Ⅰ.
  EXPECT_EQ(Helper::GetRoleContribute(&beyond, kServant), 0);
  EXPECT_EQ(Helper::GetRoleContributeTierRoman(&beyond, kServant), "Ⅰ");
  EXPECT_EQ(Helper::GetRoleContributeTierRoman(&low, kCoachman), "Ⅰ");
  // The tiers are listed from the lowest bound up, though the table has 20 before 10. The first
  // shows no lower limit, and the second starts above the bound before it.
  EXPECT_EQ(Helper::BuildAbilityIntroContent(kCoachman),
            "考核能力：御\n· 御 ≤ 10：货运量 +3\n· 10 < 御 ≤ 20：货运量 +4");
  // The butler has no tiers, and the post's description is shown in their place.
  EXPECT_EQ(Helper::BuildAbilityIntroContent(kButler), "总揽庶务");
}

TEST_F(HouseholdPosts, AppointingChecksEachRuleInTurnAndShowsItsTip) {
  RoleBasic& woman = Grown(false);
  RoleBasic& child = Join(mainHouse, {.age = 8});
  RoleBasic& outsider = AddPerson();
  // Each row breaks one rule, and its tip shows which rule refused. The post is looked up before
  // the person, so 99 is reported as a missing post.
  const struct {
    int post;
    RoleId who;
    const char* tip;
  } refusals[] = {
      {99, woman.id(), "编制不存在"},
      {kServant, 0, "角色不存在"},
      {kServant, outsider.id(), "只能任命本族成员"},
      {kServant, child.id(), "未成年不可任内务编制"},
      {kServant, woman.id(), "杂役仅限男性"},
      {kButler, leader.id(), "族长不可任管家"},
  };
  for (const auto& refusal : refusals) {
    EXPECT_FALSE(Protocol::Assign(refusal.post, refusal.who));
    EXPECT_EQ(notices.lastTip(), refusal.tip);
  }

  RoleBasic& servant = Join(kOuter);
  // The whole branch is marked as servants, which bars its members from the butler's page even
  // when they would pass the other rules.
  FamilyFactionHelper::TryMarkAsServantFaction(kOuter);
  EXPECT_FALSE(Protocol::Assign(kButler, servant.id()));
  EXPECT_EQ(notices.lastTip(), "仆家不可任管家页签编制");
  EXPECT_TRUE(Protocol::Assign(kMaid, woman.id()));
  EXPECT_EQ(woman.internalPostId(), kMaid);
}

TEST_F(HouseholdPosts, SeatsOpenWithTheLevelAndTheRosterShrinksWithIt) {
  RoleBasic& first = Grown();
  RoleBasic& second = Grown();
  EXPECT_TRUE(Protocol::Assign(kServant, first.id()));
  // At level 1 only seat 0 is open and it is taken. The same call succeeds once level 2 opens seat
  // 1.
  EXPECT_FALSE(Protocol::Assign(kServant, second.id()));
  EXPECT_EQ(notices.lastTip(), "席位已满");

  clan.SetFamilyLevelId(2);
  EXPECT_TRUE(Protocol::Assign(kServant, second.id()));
  EXPECT_EQ(Helper::GetAliveAssignees(kServant).size(), 2u);

  int events = 0;
  const auto token = Subscribe<DomesticStaffChangedEvent>([&](const auto&) { ++events; });
  clan.SetFamilyLevelId(1);
  // A lower level closes seat 1, and EnsureRoster brings the roster into line: whoever sat there
  // loses the post, the first seat is kept, and no event is published.
  Protocol::EnsureRoster(kServant);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(Helper::GetAssigneeRoleId(kServant, 0), first.id());
  EXPECT_EQ(Helper::GetAssigneeRoleId(kServant, 1), 0);
  EXPECT_EQ(second.internalPostId(), 0);
}

TEST_F(HouseholdPosts, MovingToAnotherPostPublishesTheOldPostThenTheNew) {
  RoleBasic& man = Grown();
  std::vector<int> changed;
  const auto token = Subscribe<DomesticStaffChangedEvent>([&](const auto& e) { changed.push_back(e.postId); });
  EXPECT_TRUE(Protocol::Assign(kServant, man.id()));
  // Naming the man to the post he already holds succeeds but publishes nothing. The second
  // kServant in the list comes from the move, which reports the post he leaves before the one he
  // takes.
  EXPECT_TRUE(Protocol::Assign(kServant, man.id()));
  EXPECT_TRUE(Protocol::Assign(kLeaderOfTrade, man.id()));
  EXPECT_THAT(changed, testing::ElementsAre(kServant, kServant, kLeaderOfTrade));
  EXPECT_EQ(Helper::GetAliveAssignees(kServant).size(), 0u);

  // Clearing a seat that nobody holds is refused, while clearing the real one also takes the post
  // from the man.
  EXPECT_FALSE(Protocol::ClearAt(kLeaderOfTrade, 1));
  EXPECT_TRUE(Protocol::ClearAt(kLeaderOfTrade, 0));
  EXPECT_EQ(man.internalPostId(), 0);
}

TEST_F(HouseholdPosts, AThresholdIsMetOnlyWhereTheLevelSetsATarget) {
  RoleBasic& a = Grown(true, 15);
  HouseServantPost post;
  EXPECT_TRUE(Protocol::Assign(kServant, a.id()));
  // An art of 15 lies above 10 and gives 20, short of the 30 asked at level 1, so the penalty is
  // shown.
  EXPECT_EQ(post.BuildProgressText(), "清洁度 20/30");
  EXPECT_EQ(post.BuildEffectText(), "玩家家族成员好感-5");
  clan.SetFamilyLevelId(2);
  EXPECT_TRUE(Protocol::Assign(kServant, Grown(true, 15).id()));
  // Level 2 has no target row. A target of 0 counts as not met, even with servants at work.
  EXPECT_EQ(Helper::GetTargetValue(kServant), 0);
  EXPECT_FALSE(Helper::IsThresholdMet(kServant));
  clan.SetFamilyLevelId(1);
  // Back at level 1 the target is lowered to 20, which the first servant reaches alone. Reaching
  // it exactly is enough.
  SetRows<cfg::TbInternalPostTarget>({{1, kServant, 1, 20}});
  EXPECT_TRUE(Helper::IsThresholdMet(kServant));
}

TEST_F(HouseholdPosts, TheCaravanSumsTheBonusesOfEveryPostThatHasThem) {
  RoleBasic& driver = Grown(true, 12);
  EXPECT_TRUE(Protocol::Assign(kLeaderOfTrade, driver.id()));
  int freight = 0;
  int safety = 0;
  // The caravan does not know the posts by name: it asks each one whether it offers a bonus, so a
  // post may give freight, safety, both or neither.
  for (const DomesticStaffPostBase* post : DomesticStaffPostRegistry::GetAll()) {
    if (const auto* bonus = dynamic_cast<const IAutoTradeFreightBonus*>(post))
      freight += bonus->GetFreightCapacityBonus();
    if (const auto* bonus = dynamic_cast<const IAutoTradeSafetyBonus*>(post)) safety += bonus->GetSafetyRateBpBonus();
  }
  // Only the leader of trade is filled. His art of 12 falls to the tier up to 999 with 5 freight
  // and 60 percent, which is 6000 in hundredths of a percent. The empty coachman's post adds
  // nothing.
  EXPECT_EQ(freight, 5);
  EXPECT_EQ(safety, 6000);
  const auto outer = DomesticStaffPostRegistry::GetByCategory(Category::外院);
  ASSERT_EQ(outer.size(), 3u);
  // Posts of a category are ordered by Sort and not by their place in the table: the servants' row
  // leaves it at 0, trade has 1 and the coachman, listed earlier, has 2.
  EXPECT_EQ(outer[0]->PostId(), kServant);
  EXPECT_EQ(outer[1]->PostId(), kLeaderOfTrade);
}

TEST_F(HouseholdPosts, APageBoyKeepsTheSchoolsPupilsFromTruancy) {
  constexpr int kPageBoy = DomesticStaffDefines::PostId_书童;
  AddRows<cfg::TbInternalPost>({{.Id = kPageBoy, .Category = Category::内院, .Mode = Mode::加成, .AttrType = Art::书}});
  AddRows<cfg::TbInternalPostContribute>({{7, kPageBoy, 999, 20, 0}});
  AddRows<cfg::TbInternalPostSlot>({{8, kPageBoy, 0, 1}});
  // Read with the post's rows in place but its seat still empty, so the 20 points of difference
  // come from the appointment alone.
  const int idle = SchoolProtocol::GetCurrentTruancyPercent();
  EXPECT_TRUE(Protocol::Assign(kPageBoy, Grown().id()));
  EXPECT_EQ(SchoolProtocol::GetCurrentTruancyPercent(), idle - 20);
  EXPECT_EQ(PageBoyPost().BuildProgressText(), "逃学率 -20%");
}

TEST_F(HouseholdPosts, ALeaderCannotStayButler) {
  RoleBasic& butler = Grown();
  EXPECT_TRUE(Protocol::Assign(kButler, butler.id()));
  EXPECT_TRUE(butler.dutyLocked());
  // Assign refuses a leader as butler, but a butler can still become leader afterwards.
  // ClearButlerIfLeader then empties the seat and takes the post from him.
  clan.SetFamilyLeader(butler.id());
  Protocol::ClearButlerIfLeader();
  EXPECT_EQ(butler.internalPostId(), 0);
  EXPECT_EQ(Helper::GetAliveAssignees(kButler).size(), 0u);
}

}  // namespace
}  // namespace qelmara
