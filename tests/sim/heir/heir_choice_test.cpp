#include <gmock/gmock.h>

#include "gameplay/families/succession/heir_rules.h"
#include "sim/heir_choice.h"
#include "support/test_clans.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RoleBasic& Member(Family& clan, int age, RoleBasic* parent, int calligraphy = 0) {
  RoleBasic& role = AddClanMember(clan, {.age = age, .parent = parent});
  role.ModifyAttr(cfg::AttrType::书, calligraphy);
  return role;
}

class HeirChoiceTest : public testing::Test {
 protected:
  Family& clan = MakePlayerClan();
  RoleBasic& head = LeaderOf(clan);
};

// The rules presume the eldest child; a head names the one who can rule longest and best.
TEST_F(HeirChoiceTest, AGrownGrandchildIsNamedBeforeAnUntrainedSonPastFifty) {
  RoleBasic& son = Member(clan, 58, &head, 3);
  RoleBasic& grandson = Member(clan, 24, &son, 12);
  Member(clan, 30, nullptr, 20);  // a cousin, not of the head's blood

  EXPECT_EQ(HeirRules::FindPresumptiveHeir(&clan).Heir, &son);
  EXPECT_EQ(HeirChoice::Chosen(clan), &grandson);
  EXPECT_THAT(HeirChoice::ToBringUp(clan), ElementsAre(&grandson));
}

TEST_F(HeirChoiceTest, AFarAblerSonPastFiftyStaysNamedAndHisGrandsonIsBroughtUpBeside) {
  RoleBasic& son = Member(clan, 54, &head, 38);
  RoleBasic& grandson = Member(clan, 17, &son, 2);
  RoleBasic& greatGrandson = Member(clan, 1, &grandson);

  EXPECT_EQ(HeirChoice::Chosen(clan), &son);
  // Past fifty he is trained no more; the one who follows him is.
  EXPECT_THAT(HeirChoice::ToBringUp(clan), ElementsAre(&grandson));
  son.ModifyAttr(cfg::AttrType::书, -30);
  EXPECT_EQ(HeirChoice::Chosen(clan), &grandson);
  EXPECT_THAT(HeirChoice::ToBringUp(clan), ElementsAre(&grandson, &greatGrandson));
}

TEST_F(HeirChoiceTest, WithOnlyChildrenGrowingUpAGrownKinsmanRulesWhileTheEldestChildIsBroughtUp) {
  Member(clan, 6, &head);
  RoleBasic& eldest = Member(clan, 9, &head);
  RoleBasic& cousin = Member(clan, 35, nullptr, 5);
  Member(clan, 70, nullptr, 30);  // too old to be named while a younger man can be

  EXPECT_EQ(HeirChoice::Chosen(clan), &cousin);
  EXPECT_THAT(HeirChoice::ToBringUp(clan), ElementsAre(&eldest));
}

TEST_F(HeirChoiceTest, TheOneWhoseSpanEndsThisYearIsPassedOver) {
  RoleBasic& able = Member(clan, 40, &head, 30);
  RoleBasic& sister = Member(clan, 36, &head, 10);
  able.SetLifespan(able.yearAge() + 1);

  EXPECT_EQ(HeirChoice::Chosen(clan), &sister);
}

TEST_F(HeirChoiceTest, TheHeadsDeathLeavesTheChoiceAmongTheLiving) {
  RoleBasic& daughter = Member(clan, 30, &head, 8);
  head.SetDeath();
  EXPECT_EQ(HeirChoice::Chosen(clan), &daughter);

  daughter.SetDeath();
  EXPECT_EQ(HeirChoice::Chosen(clan), nullptr);
  EXPECT_THAT(HeirChoice::ToBringUp(clan), IsEmpty());
}

}  // namespace
}  // namespace qelmara
