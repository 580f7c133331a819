/*
 * Checks the school's window against the school it shows: seats that open with the level, teachers
 * appointed, starred and dismissed, students enrolled and dropped, and the upgrade to the top
 * level. Each test adds a school of a chosen level to a new world, opens the window by the
 * building's id and then taps. Results are read twice where it matters, from the boxes on the
 * screen and from the school object. Changes made by game calls while the window is open need a
 * Step before the screen is read.
 */
#include "ui/screens/estate_economy/school/school_main_ui.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/test_clans.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/school_main_ui_view.h"
#include "views/school_student_box_view.h"
#include "views/school_teacher_box_view.h"

namespace qelmara {
namespace {

constexpr int kRitesSchool = 9001000;

class SchoolScreenTest : public ScreenTest {
 protected:
  // Member initialisers run before this body, so the new world behind clan already stands when the
  // game is launched.
  SchoolScreenTest() { Launch(); }

  // The school is added ready at the given level, without the palette or a price; the id returned
  // is what opens the window and finds the school again.
  BuildUnitId Own(int level) { return AddBuilding(&clan, kRitesSchool, {.level = level}).unitId(); }
  BuildSchool& School(BuildUnitId id) { return *BuildManager::Instance().GetSchoolBuild(id); }
  // Looks up the open window on each call, so this and the two seat helpers may be used only after
  // Open and not once the window has closed.
  SchoolMainUIView& view() { return UIManager::Instance().GetUI<SchoolMainUI>()->uiView(); }
  SchoolTeacherBoxView& Teacher(int seat) { return view().goSchoolTeacherBox[seat]; }
  SchoolStudentBoxView& Student(int seat) { return view().goSchoolStudentBox[seat]; }
  bool SeesTip(std::string_view words) {
    Step();
    return Sees(words);
  }
  // Each call adds a new child of the leader to the clan, so two calls with the same age give two
  // different children.
  RoleBasic& Child(int age) { return AddClanMember(clan, {.age = age, .parent = &LeaderOf(clan)}); }

  Family& clan = StartNewWorld();
};

TEST_F(SchoolScreenTest, SeatsOpenWithTheLevelAndLockedOnesSayWhen) {
  const BuildUnitId school = Own(1);
  Open<SchoolMainUI>({school});
  EXPECT_EQ(view().textp建筑名称.text(), "明礼堂");
  EXPECT_EQ(view().textp建筑等级.text(), "礼・1级");
  EXPECT_EQ(view().textp逃学率.text(), "逃学率：90%");

  EXPECT_TRUE(Teacher(0).go任命.activeSelf());
  // Level 1 opens one teacher's seat; the second waits for level 3 and the third for level 5.
  for (const int seat : {1, 2}) EXPECT_TRUE(Teacher(seat).go锁.activeSelf());
  EXPECT_EQ(Teacher(1).textp开放等级.text(), "3级开放");
  EXPECT_EQ(Teacher(2).textp开放等级.text(), "5级开放");
  // All nine student seats are drawn at level 1: 0 to 2 offer a place, 3 to 8 show a lock, and no
  // seat shows both.
  for (int seat = 0; seat < 9; ++seat) {
    EXPECT_EQ(Student(seat).go添加学生.activeSelf(), seat < 3) << seat;
    EXPECT_EQ(Student(seat).go锁.activeSelf(), seat >= 3) << seat;
  }
  Tap(Teacher(1).btnp锁);
  EXPECT_TRUE(SeesTip("学堂3级开放该师资席位"));
  Wait(3);  // Tips come one after another.
  Tap(Student(3).btnp锁);
  EXPECT_TRUE(SeesTip("学堂2级开放该学生席位"));
}

TEST_F(SchoolScreenTest, ATeacherIsAppointedByThePickerAndDismissed) {
  const BuildUnitId school = Own(1);
  Open<SchoolMainUI>({school});
  Tap(Teacher(0).btnp任命);
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  // The first candidate is taken by a single tap, which also closes the picker; in this new world
  // that candidate is the leader.
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick");
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(School(school).GetTeacherId(0), clan.leaderId());
  EXPECT_TRUE(Teacher(0).go头像.activeSelf());
  EXPECT_EQ(Teacher(0).textp名字.text(), LeaderOf(clan).fullName());
  EXPECT_EQ(Teacher(0).textp教学星级.text(), "1星");
  // The total counts open seats, so it is 1 here although three are drawn.
  EXPECT_EQ(view().textp师资席位.text(), "席位 1/1");

  Tap(Teacher(0).btnp撤职);
  // A teacher id of 0 marks an empty seat.
  EXPECT_EQ(School(school).GetTeacherId(0), 0);
  EXPECT_TRUE(Teacher(0).go任命.activeSelf());
}

// A school built and left alone teaches no one: the screen says what is missing and where to tap, in turn.
TEST_F(SchoolScreenTest, TheHeaderSaysWhyNoOneIsTaught) {
  const BuildUnitId school = Own(1);
  Open<SchoolMainUI>({school});
  EXPECT_EQ(view().textp传授经验.text(), "本年末预计传授：礼经验 <color=#288051>+0</color> / 人");
  EXPECT_EQ(view().textp授业提示.text(), "先生席空着，年末无人授业：可点「任命」亲自指派。");
  // Filling the teacher's seat takes away the first reason, so the hint moves on to the missing
  // students.
  Tap(Teacher(0).btnp任命);
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick");
  EXPECT_EQ(view().textp授业提示.text(), "今春无人入学：可点「安排入学」亲自送子弟入塾。");
  // The child is enrolled by a game call and not by a tap, so the window needs the Step below
  // before its hint is read.
  ASSERT_TRUE(SchoolProtocol::AddStudent(school, Child(9).id()));
  Step();
  EXPECT_EQ(view().textp授业提示.text(), "每九点经验长一分；先生升星、学堂升级添席可多授。");
}

TEST_F(SchoolScreenTest, AStarIsBoughtAfterItsConfirmation) {
  const BuildUnitId school = Own(1);
  // A star belongs to a teacher, so the seat is filled before the window opens. Both kinds of
  // money are added so that the price cannot stand in the way.
  ASSERT_TRUE(SchoolProtocol::AppointTeacher(school, 0, clan.leaderId()));
  ItemProtocol::AddItem(1, 20000);
  ItemProtocol::AddItem(2, 2000);
  Open<SchoolMainUI>({school});
  Tap(Teacher(0).btnp升星);
  EXPECT_TRUE(Sees("升星确认"));
  TapText("确定");
  EXPECT_EQ(Teacher(0).textp教学星级.text(), "2星");
}

TEST_F(SchoolScreenTest, StudentsAreEnrolledShownAndDropped) {
  const BuildUnitId school = Own(1);
  // Three children fill all the seats that level 1 opens.
  for (const int age : {12, 10, 9}) ASSERT_TRUE(SchoolProtocol::AddStudent(school, Child(age).id()));
  Open<SchoolMainUI>({school});
  EXPECT_EQ(view().textp学生席位.text(), "席位 3/3");
  EXPECT_EQ(Student(0).textp经验.text(), "礼经验 0/9");
  EXPECT_FLOAT_EQ(Student(0).slider经验.GetFloat("value"), 0);

  Tap(Student(2).btnp退学);
  EXPECT_TRUE(Sees("退学确认"));
  // Backing out of the question must leave the school as it was.
  TapText("取消");
  EXPECT_EQ(School(school).studentCount(), 3);

  // The id is read before the drop, since afterwards the list no longer holds it.
  const RoleId first = School(school).studentIdList()[0];
  Tap(Student(0).btnp退学);
  TapText("确定");
  EXPECT_FALSE(School(school).HasStudent(first));
  EXPECT_EQ(view().textp学生席位.text(), "席位 2/3");

  // Seat 0 was emptied, yet the free place is now seat 2: the two who remain move up to seats 0
  // and 1.
  Tap(Student(2).btnp添加学生);
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick");
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(School(school).studentCount(), 3);
}

TEST_F(SchoolScreenTest, AFullSchoolTipsInsteadOfOpeningThePicker) {
  const BuildUnitId school = Own(1);
  for (const int age : {12, 10, 9}) ASSERT_TRUE(SchoolProtocol::AddStudent(school, Child(age).id()));
  // Taking out the third child leaves two, so the window draws seat 2 as free when it opens.
  School(school).RemoveStudentId(School(school).studentIdList()[2]);
  Open<SchoolMainUI>({school});
  // Enrolled behind the screen's back, so that the seat is still drawn empty.
  School(school).AddStudentId(Child(7).id());
  // The tap is judged by the school's own count, which is 3 again, and not by the empty seat that
  // is still drawn.
  Tap(Student(2).btnp添加学生);
  EXPECT_TRUE(SeesTip("学生席位已满"));
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
}

TEST_F(SchoolScreenTest, TheSchoolIsUpgradedForThePriceShownUpToItsTop) {
  const BuildUnitId school = Own(4);
  // Tops the purse up to exactly 11000, whatever the new world gave, so the 0 left after the
  // upgrade shows that 11000 was the price taken.
  ItemProtocol::AddItem(1, 11000 - ItemManager::Instance().copper());
  Open<SchoolMainUI>({school});
  EXPECT_EQ(view().textp升级提示2.text(), "老师席 <color=#288051>2→3</color>・学生 <color=#288051>8→9</color>");
  Tap(view().btnp升级学堂);
  EXPECT_TRUE(Sees("升级确认"));
  TapText("确定");
  EXPECT_EQ(School(school).level(), 5);
  EXPECT_EQ(ItemManager::Instance().copper(), 0);
  // Level 5 is the top, so the upgrade panel gives way to the finished one, and the third
  // teacher's seat opens in the same window.
  EXPECT_TRUE(view().go已满级.activeSelf());
  EXPECT_FALSE(view().go待升级.activeSelf());
  EXPECT_TRUE(Teacher(2).go任命.activeSelf());
}

TEST_F(SchoolScreenTest, AVanishedSchoolClosesTheScreen) {
  // No school was added and the id names none, so the window must close itself instead of drawing.
  Open<SchoolMainUI>({987654});
  EXPECT_FALSE(IsShown<SchoolMainUI>());
}

}  // namespace
}  // namespace qelmara
