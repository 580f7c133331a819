/*
 * Runs the school building through its protocol calls on a small estate: teachers and pupils are
 * seated and removed, a yearly enrolment is sent out, teaching is paid when the buildings end
 * their turn, and stars and levels are bought. The fixture swaps the teaching tables for short
 * ones, so the numbers expected later can be worked out from its constructor. A refused call is
 * checked by its false result and usually by the tip left on the screen. Seats live in the school
 * and duties in the role, so the tests look at both sides.
 */
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building.h"
#include "config/tables/tb_building_school_main.h"
#include "config/tables/tb_building_school_single.h"
#include "config/tables/tb_role_favor.h"
#include "config/tables/tb_school_teach_base.h"
#include "config/tables/tb_school_teach_star.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/roles/role_manager.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
using cfg::AttrType;

constexpr int kMusicSchool = 9002000;

class SchoolTest : public EstateFixture {
 protected:
  SchoolTest() {
    AddRows<cfg::TbBuildMain>({{.Id = kMusicSchool, .BuildType = cfg::BuildType::学堂}});
    AddRows<cfg::TbBuilding>({{.Id = kMusicSchool + 1, .MainId = kMusicSchool, .Lv = 1}});
    SetRows<cfg::TbBuildingSchoolMain>({{kSchool, AttrType::礼, "明礼堂"}, {kMusicSchool, AttrType::乐, "清音阁"}});
    // A row holds an id, the art a teacher needs and the teaching it is worth: 12 in rites reaches
    // the row for 10 and teaches 5, while 25 reaches the row for 20 and teaches 7.
    SetRows<cfg::TbSchoolTeachBase>({{1, 0, 1}, {2, 10, 5}, {3, 20, 7}});
    // A star scales that base by a percentage. The pair is the item and amount paid to reach it,
    // so the second star costs 400 of item 1 and the third 900.
    SetRows<cfg::TbSchoolTeachStar>({{1, 50}, {2, 100, {1, 400}}, {3, 120, {1, 900}}});
  }

  BuildSchool& OwnSchool(int templateId = kSchool, int level = 1) {
    return *buildings.GetSchoolBuild(Own(templateId, {.level = level}));
  }
  RoleBasic& Member(int age, int rites = 0) {
    RoleBasic& member = AddClanMember(player, {.age = age});
    // ModifyAttr adds to the value, so the difference from the present base is passed and the
    // member ends with `rites`, whatever he was created with.
    member.ModifyAttr(AttrType::礼, rites - member.BaseProperty().rites());
    return member;
  }

  int schoolEvents = 0;
  // Keep this below schoolEvents: members are built in order and destroyed in reverse, so the
  // counter is ready before the first event and outlives the handle.
  Subscription countEvents = Subscribe<SchoolEvent>([this](const SchoolEvent&) { ++schoolEvents; });
};

TEST_F(SchoolTest, StudentsGainTheTeachersSummedTeachingAtTheYearsEnd) {
  // Seat 1 opens at level 2, and this test needs two teachers.
  BuildSchool& school = OwnSchool(kSchool, 2);
  RoleBasic& first = Member(40, 25);  // base 7 at 50 percent: ceil(3.5) = 4
  RoleBasic& second = Member(40, 12);
  second.SetTeachStar(2);  // base 5 at 100 percent
  ASSERT_TRUE(SchoolProtocol::AppointTeacher(school.unitId(), 0, first.id()));
  ASSERT_TRUE(SchoolProtocol::AppointTeacher(school.unitId(), 1, second.id()));
  EXPECT_EQ(school.CalcYearTeachAmount(), 9);

  RoleBasic& pupil = Member(8, 3);
  ASSERT_TRUE(SchoolProtocol::AddStudent(school.unitId(), pupil.id()));
  EXPECT_EQ(pupil.schoolEnrollPref(), AttrType::礼);
  buildings.GameTurnEnd();
  EXPECT_EQ(pupil.BaseProperty().rites(), 4);  // nine experience make a point
  // The 9 taught this year went wholly into the point from 3 to 4, so nothing is carried over.
  EXPECT_EQ(pupil.GetAttrExpCurrent(AttrType::礼), 0);

  // A seat left over beyond the level's count teaches nothing; neither does a dead teacher.
  school.SetBuildLv(1);
  EXPECT_EQ(school.CalcYearTeachAmount(), 4);
  first.SetDeath();
  EXPECT_EQ(school.CalcYearTeachAmount(), 0);
  buildings.GameTurnEnd();
  EXPECT_EQ(pupil.BaseProperty().rites(), 4);
}

TEST_F(SchoolTest, AppointingRefusesBadSeatsAndPeopleAndMovesTheFormerHolderOut) {
  BuildSchool& school = OwnSchool();
  RoleBasic& adult = Member(30);
  RoleBasic& child = Member(10);
  RoleBasic& stranger = AddClanMember(MakeRivalClan());
  struct Case {
    int seat;
    RoleId roleId;
    const char* tip;
  };
  // Level 1 opens seat 0 alone, so -1 and 1 miss it on either side. The other rows name the open
  // seat, which leaves the person as the reason for the refusal.
  for (const Case& refused :
       {Case{-1, adult.id(), "席位未解锁"}, Case{1, adult.id(), "席位未解锁"}, Case{0, 999999, "角色不存在"},
        Case{0, stranger.id(), "只能任命本族成员"}, Case{0, child.id(), "未成年不可任老师"}}) {
    EXPECT_FALSE(SchoolProtocol::AppointTeacher(school.unitId(), refused.seat, refused.roleId)) << refused.tip;
    EXPECT_EQ(screen.lastTip(), refused.tip);
  }
  EXPECT_FALSE(SchoolProtocol::AppointTeacher(999999, 0, adult.id()));
  EXPECT_EQ(screen.lastTip(), "建筑不存在");
  // A refusal must leave no trace, neither an event nor a duty on the adult.
  EXPECT_EQ(schoolEvents, 0);
  EXPECT_FALSE(adult.hasDuty());

  OwnFarm().SetLeader(adult.id());
  // The setters write one side each, so farm and role are linked by hand; the farm just made is
  // found again as the last in the list.
  adult.SetManagedBuildingUnitId(buildings.GetIndustryNodeBuildList().back()->unitId());
  ASSERT_TRUE(SchoolProtocol::AppointTeacher(school.unitId(), 0, adult.id()));
  // Taking a teacher's seat gives up the stewardship, on the farm's side too.
  EXPECT_FALSE(buildings.GetIndustryNodeBuildList().back()->hasLeader());
  EXPECT_EQ(adult.schoolTeachBuildUnitId(), school.unitId());
  const int events = schoolEvents;
  // Naming the present holder again succeeds but changes nothing, so no further event goes out.
  EXPECT_TRUE(SchoolProtocol::AppointTeacher(school.unitId(), 0, adult.id()));
  EXPECT_EQ(schoolEvents, events);

  RoleBasic& successor = Member(35);
  ASSERT_TRUE(SchoolProtocol::AppointTeacher(school.unitId(), 0, successor.id()));
  EXPECT_FALSE(adult.isSchoolTeacher());
  EXPECT_TRUE(SchoolProtocol::ClearTeacher(school.unitId(), 0));
  EXPECT_FALSE(successor.hasDuty());
  EXPECT_EQ(school.GetTeacherId(0), 0);
}

TEST_F(SchoolTest, StudentsByHandAreCheckedAndDroppingThemCostsFavour) {
  SetRows<cfg::TbRoleFavor>(
      {{.Id = 29, .FavorDelta = -15, .DurationTurns = 5, .StackRule = cfg::RoleFavorStackType::REPLACE}});
  BuildSchool& school = OwnSchool();
  BuildSchool& other = OwnSchool(kMusicSchool);
  RoleBasic& pupil = Member(9);
  RoleBasic& infant = Member(5);
  // He is enrolled elsewhere first, so the refusal that follows comes from that place and not from
  // a lack of seats.
  ASSERT_TRUE(SchoolProtocol::AddStudent(other.unitId(), pupil.id()));
  EXPECT_FALSE(SchoolProtocol::AddStudent(school.unitId(), pupil.id()));
  EXPECT_EQ(screen.lastTip(), pupil.fullName() + " 已在学堂就读");
  EXPECT_FALSE(SchoolProtocol::AddStudent(school.unitId(), infant.id()));
  EXPECT_EQ(screen.lastTip(), infant.fullName() + " 年龄不符合就读条件");
  EXPECT_FALSE(SchoolProtocol::AddStudent(school.unitId(), AddClanMember(MakeRivalClan(), {.age = 9}).id()));
  EXPECT_EQ(screen.lastTip(), "只能安排本族成员");
  // Level 1 has three pupils' seats and the refused calls took none of them, so these three fill
  // the school.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(SchoolProtocol::AddStudent(school.unitId(), Member(10 + i).id()));
  EXPECT_FALSE(SchoolProtocol::AddStudent(school.unitId(), Member(12).id()));
  EXPECT_EQ(screen.lastTip(), "学生席位已满");
  BuildSchool& unbuilt = *buildings.GetSchoolBuild(Own(kSchool, {.built = false}));
  EXPECT_FALSE(SchoolProtocol::AddStudent(unbuilt.unitId(), Member(12).id()));
  EXPECT_EQ(screen.lastTip(), "安排失败");

  EXPECT_FALSE(SchoolProtocol::DropStudent(school.unitId(), 0));
  // A drop must name the school he attends; he is on the music school's roll, not this one's.
  EXPECT_FALSE(SchoolProtocol::DropStudent(school.unitId(), pupil.id()));
  EXPECT_EQ(screen.lastTip(), "该角色未在本学堂就读");
  const int favour = pupil.favorToPlayerFamily();
  EXPECT_TRUE(SchoolProtocol::DropStudent(other.unitId(), pupil.id()));
  EXPECT_EQ(screen.lastTip(), "退学成功");
  EXPECT_EQ(pupil.schoolEnrollPref(), AttrType::None);
  EXPECT_LT(pupil.favorToPlayerFamily(), favour);
}

TEST_F(SchoolTest, EnrollmentSkipsAPreferenceWhoseSchoolIsFullAndStopsWhenNoSeatIsLeft) {
  // The only row gives level 1 a single pupil's seat, so one enrolment fills a school.
  SetRows<cfg::TbBuildingSchoolSingle>({{1, 1, 1}});
  BuildSchool& rites = OwnSchool();
  BuildSchool& music = OwnSchool(kMusicSchool);
  std::vector<RoleBasic*> keen;
  for (int i = 0; i < 4; ++i) {
    keen.push_back(&Member(10 + i));
    keen.back()->SetSchoolEnrollPref(AttrType::礼);
  }
  // Each candidate who found a school rolls for truancy; with no page boys nine in ten stay away.
  EXPECT_EQ(SchoolProtocol::GetCurrentTruancyPercent(), 90);
  // Even with one roll a year, a hundred misses in a row have a chance of 0.9^100, about 1 in
  // 38,000. The loop ends with the first pupil, so the roll is inspected in that same year.
  for (int year = 0; year < 100 && rites.studentCount() == 0; ++year) SchoolProtocol::DispatchYearEnrollment();
  ASSERT_EQ(rites.studentCount(), 1);
  EXPECT_EQ(RoleManager::Instance().GetRole(rites.studentIdList()[0])->schoolEnrollPref(), AttrType::礼);
  // Once rites was full, the other fans of rites stayed out although music had room.
  for (const RoleBasic* fan : keen) EXPECT_FALSE(music.HasStudent(fan->id()));

  // A level without a row seats nobody, so the next year's enrolment sends no one.
  rites.SetBuildLv(9);
  music.SetBuildLv(9);
  SchoolProtocol::DispatchYearEnrollment();
  // Rites had one pupil before, so zero also means that he was not carried over.
  EXPECT_EQ(rites.studentCount() + music.studentCount(), 0);
}

// A teacher's duty sends him each spring to a school of his art, and a steward may seat a pupil as teacher: neither
// leaves him on his own school's roll, where he took a seat and was taught by himself.
TEST_F(SchoolTest, ATeacherIsNeverAPupilOfHisOwnSchool) {
  BuildSchool& school = OwnSchool();
  // At twenty he passes both age checks, old enough to teach and still allowed to study.
  RoleBasic& pupil = Member(20, 12);
  ASSERT_TRUE(SchoolProtocol::AddStudent(school.unitId(), pupil.id()));
  ASSERT_TRUE(SchoolProtocol::AppointTeacher(school.unitId(), 0, pupil.id()));
  EXPECT_FALSE(school.HasStudent(pupil.id())) << "made teacher, he leaves the roll";
  EXPECT_FALSE(SchoolProtocol::AddStudent(school.unitId(), pupil.id()));
  EXPECT_EQ(screen.lastTip(), pupil.fullName() + " 在本学堂任教");

  // Nine in ten stay away each spring without page boys, so a hundred springs give him his chances.
  for (int year = 0; year < 100; ++year) {
    SchoolProtocol::DispatchYearEnrollment();
    ASSERT_FALSE(school.HasStudent(pupil.id())) << "spring " << year;
  }
}

TEST_F(SchoolTest, StarsAndLevelsArePaidForAndCapped) {
  RoleBasic& teacher = Member(40);
  // Star 0 counts as the first star: the upgrade leads straight to 2 and costs 400, leaving 1600
  // of 2000.
  teacher.SetTeachStar(0);
  items.AddItem(1, 2000);
  EXPECT_TRUE(SchoolProtocol::UpgradeTeachStar(teacher.id()));
  EXPECT_EQ(teacher.teachStar(), 2);
  EXPECT_EQ(items.GetCount(1), 1600);
  // The third star costs 900 and leaves 700. It is the last row, so the next attempt is refused.
  EXPECT_TRUE(SchoolProtocol::UpgradeTeachStar(teacher.id()));
  EXPECT_FALSE(SchoolProtocol::UpgradeTeachStar(teacher.id()));
  EXPECT_EQ(screen.lastTip(), "已满星");

  BuildSchool& school = OwnSchool();
  // Seats are counted from 0, so these lines ask about the second teacher's seat and the ninth
  // pupil's.
  EXPECT_EQ(BuildSchool::GetTeacherUnlockLevel(1), 2);
  EXPECT_EQ(BuildSchool::GetStudentUnlockLevel(8), 3);
  EXPECT_TRUE(SchoolProtocol::UpgradeSchool(school.unitId()));
  EXPECT_EQ(school.level(), 2);
  EXPECT_EQ(items.GetCount(1), 500);  // the price of reaching level 2
  EXPECT_EQ(screen.lastTip(), "升级成功");
  EXPECT_TRUE(school.IsTeacherSlotUnlocked(1));
}

}  // namespace
}  // namespace qelmara
