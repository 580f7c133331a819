/*
 * Draws the page of one school and turns its buttons into changes to that school. OnShow takes the
 * building id from the parameter, and each later step looks the school up again by that id, so no
 * school pointer is held between calls. RefreshContent redraws the header, both rows of seats and
 * the upgrade panel; changes go through SchoolProtocol, and a successful one ends in the same
 * redraw. Picker and confirm callbacks run later, so they carry ids rather than role or school
 * pointers and check that the page is showing before they redraw it.
 */
#include "ui/screens/estate_economy/school/school_main_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/config_table.h"
#include "config/tables/tb_building_school_single.h"
#include "config/tables/tb_school_teach_star.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/duties/duty_lock_ui_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/school_main_ui_view.h"
#include "views/school_student_box_view.h"
#include "views/school_teacher_box_view.h"

namespace qelmara {
namespace {

// Only printed on the teacher boxes; changing it here alters the label and no rule.
constexpr int kTeacherAuthority = 5;
// Only printed in the truancy help. The current rate and the reduction beside it come from
// SchoolProtocol, so a new base rate has to be entered here as well.
constexpr int kBaseTruancyPercent = 90;

// An empty seat (id 0), an id with no role and a dead role all give null, so callers can treat the
// three alike as a vacant seat.
RoleBasic* LivingRole(RoleId roleId) {
  if (roleId == 0) return nullptr;
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  return role != nullptr && !role->isDead() ? role : nullptr;
}

std::string PriceText(const cfg::ItemPrice& price) {
  return fmt::format("{}{}", price.Count, EmojiHelper::GetEmoji(price.ItemId));
}

}  // namespace

REGISTER_SCREEN(SchoolMainUI);

// The handlers read buildUnitId when they fire instead of capturing it, so they act on whichever
// school OnShow chose last.
void SchoolMainUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp升级学堂.OnClick([this] { OnUpgradeClick(); });
  view.btnp入学介绍.OnClick([] {
    NotifyManager::Instance().SimpleNotify(
        "入学介绍",
        "每年年初，适龄子弟将自动入学。\n已任职子弟进入对应职属学堂；无职务子弟在有空位学堂随机分配。\n"
        "可手动指定入塾，次年优先就读同属性学堂。");
  });
  view.btnp逃学率介绍.OnClick([this] { ShowTruancyHelp(); });
  // Changes to other schools are ignored, and so are changes while the page is hidden, since
  // OnShow redraws everything anyway.
  Listen<SchoolEvent>([this](const SchoolEvent& event) {
    if (IsShow() && event.buildUnitId == buildUnitId) RefreshContent();
  });
}

void SchoolMainUI::OnShow() {
  const SchoolMainUIParam* param = uiParam();
  if (param == nullptr) return Close();
  // Must be set before mainBuild() is called, which looks the school up by this member.
  buildUnitId = static_cast<BuildUnitId>(param->buildUnitId);
  if (mainBuild() == nullptr) return Close();
  RefreshContent();
}

// The result can be null, and each caller checks it before use; keep that check in new handlers,
// as a click may come after the school has gone.
BuildSchool* SchoolMainUI::mainBuild() const { return BuildManager::Instance().GetSchoolBuild(buildUnitId); }

void SchoolMainUI::RefreshContent() {
  BuildSchool* school = mainBuild();
  if (school == nullptr) return Close();
  // Comes before the drawing, because the header's seat count and the teacher boxes both read the
  // teacher seats.
  school->EnsureTeacherSlots();
  RefreshHeader(*school);
  RefreshTeachers(*school);
  RefreshStudents(*school);
  RefreshUpgrade(*school);
}

void SchoolMainUI::RefreshHeader(BuildSchool& school) {
  auto& view = uiView();
  const std::string art = school.attrName();
  view.textp建筑名称.SetText(school.schoolName());
  view.textp建筑等级.SetText(fmt::format("{0}・{1}级", art, school.level()));
  view.textp传授经验.SetText(fmt::format("本年末预计传授：{0}经验 <color={1}>+{2}</color> / 人", art,
                                         UpgradeHighlightColor, school.CalcYearTeachAmount()));
  // Only the seated teachers teach, and only this year's students learn: a school built and left alone teaches no one,
  // as the steward fills its seat after the offices, posts and stewards that a small clan's hands run short of.
  const bool teaches = school.CalcYearTeachAmount() > 0;
  // The order of the tests matters: with no teaching and no students the player is told to appoint
  // a teacher first, and the hint about enrolling appears only once the year's amount is above 0.
  view.textp授业提示.SetText(!teaches ? "先生席空着，年末无人授业：可点「任命」亲自指派。"
                             : school.studentCount() == 0 ? "今春无人入学：可点「安排入学」亲自送子弟入塾。"
                                                          : "每九点经验长一分；先生升星、学堂升级添席可多授。");
  view.textp师资席位.SetText(fmt::format("席位 {0}/{1}", school.teacherAssignedCount(), school.teacherSlot()));
  view.textp学生席位.SetText(fmt::format("席位 {0}/{1}", school.studentCount(), school.studentCapacity()));
  view.textp逃学率.SetText(fmt::format("逃学率：{0}%", SchoolProtocol::GetCurrentTruancyPercent()));
}

void SchoolMainUI::RefreshTeachers(BuildSchool& school) {
  // Always draws kTeacherSeats boxes, locked ones included, so the player can see at which level
  // the next seat opens.
  RenderSeats<SchoolTeacherBoxView>(uiView().goSchoolTeacherBox, kTeacherSeats, &SchoolMainUI::BindTeacherBox,
                                    &SchoolMainUI::RenderTeacherBox, school);
}

// A box is in one of three states: locked, vacant or held. The unlocked flag and the teacher
// pointer decide every part of it, and a held seat is always an unlocked one because the teacher
// is looked up only then.
void SchoolMainUI::RenderTeacherBox(SchoolTeacherBoxView& box, BuildSchool& school, int seat) {
  const bool unlocked = school.IsTeacherSlotUnlocked(seat);
  // A seat that still names a dead teacher gives null here, so it is drawn as vacant and offers an
  // appointment.
  const RoleBasic* teacher = unlocked ? LivingRole(school.GetTeacherId(seat)) : nullptr;
  box.textp权柄.SetText(fmt::format("权{}", kTeacherAuthority));
  box.go锁.SetActive(!unlocked);
  box.textp开放等级.SetActive(!unlocked);
  box.go任命.SetActive(unlocked && teacher == nullptr);
  box.go点击任命.SetActive(unlocked && teacher == nullptr);
  box.go头像.SetActive(teacher != nullptr);
  // The && chain makes the count 0 or 1, and the assignment check runs only for an open seat
  // without a living teacher.
  box.reddot老师红点.RefreshWithCount(unlocked && teacher == nullptr &&
                                      SchoolProtocol::CanAssignTeacherSlot(buildUnitId, seat));
  if (!unlocked) box.textp开放等级.SetText(fmt::format("{0}级开放", BuildSchool::GetTeacherUnlockLevel(seat)));
  if (teacher != nullptr) {
    box.avatarRoleMask.Fill(teacher->id());
    box.textp名字.SetText(teacher->fullName());
    box.textp传授经验.SetText(fmt::format("传授{0}经验+{1}", school.attrName(),
                                          BuildSchool::CalcTeacherEffectiveTeach(teacher, school.attrType())));
    // A star below 1 is shown as 1. The button's label depends on this same value, so it reads as
    // full once the star reaches the maximum.
    const int star = std::max(1, BuildSchool::GetTeachStar(teacher));
    box.textp教学星级.SetText(fmt::format("{0}星", star));
    box.btnp升星.SetText(star < BuildSchool::GetMaxTeachStar() ? "升星" : "已满星");
  } else {
    // Boxes are reused between redraws, so the last teacher's texts have to be cleared when the
    // seat falls vacant.
    box.textp名字.SetText("");
    box.textp传授经验.SetText("");
    box.textp教学星级.SetText("");
  }
  // Called in all three states, with null when no living teacher holds the seat.
  DutyLockUiHelper::Refresh(&box.btnp锁职位, &box.btnp解锁职位, teacher);
}

// Runs once for each box, while the box may be drawn many times. The handlers therefore hold the
// box by reference and read boxIndex at the click; a seat number copied here would stay fixed at
// the first one drawn. The box must outlive its buttons' handlers.
void SchoolMainUI::BindTeacherBox(SchoolTeacherBoxView& box) {
  box.btnp锁.OnClick(
      [&box] { ShowTips(fmt::format("学堂{0}级开放该师资席位", BuildSchool::GetTeacherUnlockLevel(box.boxIndex))); });
  box.btnp任命.OnClick([this, &box] {
    const BuildSchool* school = mainBuild();
    if (school != nullptr && school->IsTeacherSlotUnlocked(box.boxIndex)) OpenTeacherSelect(box.boxIndex);
  });
  // Clicking the portrait opens the same picker as an empty seat, which is how a sitting teacher
  // is replaced without being dismissed first.
  box.btnp头像.OnClick([this, &box] {
    const BuildSchool* school = mainBuild();
    if (school != nullptr && school->GetTeacherId(box.boxIndex) != 0) OpenTeacherSelect(box.boxIndex);
  });
  box.btnp撤职.OnClick([this, &box] {
    const BuildSchool* school = mainBuild();
    // The test is on the stored id and not on a living role, so a seat that still names a dead
    // teacher can be cleared too.
    if (school == nullptr || !school->IsTeacherSlotUnlocked(box.boxIndex) || school->GetTeacherId(box.boxIndex) == 0)
      return;
    if (SchoolProtocol::ClearTeacher(buildUnitId, box.boxIndex)) RefreshContent();
  });
  box.btnp升星.OnClick([this, &box] { OnTeacherStarClick(box.boxIndex); });
  // Finds the teacher at the moment of the click, so both lock buttons act on the present holder
  // and not on the one seated when the box was bound. The two handlers copy this lambda, as the
  // local is gone once binding ends.
  const auto holder = [this, &box]() -> RoleBasic* {
    const BuildSchool* school = mainBuild();
    return school != nullptr ? LivingRole(school->GetTeacherId(box.boxIndex)) : nullptr;
  };
  box.btnp锁职位.OnClick([this, holder] {
    if (RoleBasic* teacher = holder(); teacher != nullptr && DutyLockUiHelper::TryLock(teacher)) RefreshContent();
  });
  box.btnp解锁职位.OnClick([this, holder] {
    if (RoleBasic* teacher = holder(); teacher != nullptr && DutyLockUiHelper::TryUnlock(teacher)) RefreshContent();
  });
}

void SchoolMainUI::OpenTeacherSelect(int seat) {
  BuildSchool* school = mainBuild();
  if (school == nullptr) return;
  school->EnsureTeacherSlots();
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isAdult = true;
  query.isDead = false;
  query.isWorking = false;
  for (int other = 0; other < kTeacherSeats; ++other) {
    // Teachers in the school's other seats are left out, so one person is not offered for two
    // seats. With all three filled, opening seat 1 excludes the holders of 0 and 2 but does not
    // exclude its own.
    if (other != seat && school->GetTeacherId(other) != 0) query.excludedRoles.insert(school->GetTeacherId(other));
  }
  query.enableSort = true;
  // Sorts by the attribute this school teaches, highest first.
  query.primarySortType = school->attrType();
  query.primaryAscending = false;
  query.ageAscending = false;
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query,
       .onRoleClick = [this, seat](RoleId roleId) { OnTeacherPicked(seat, roleId); },
       .note = ButlerProtocol::HandPickReassignNote()});
}

void SchoolMainUI::OnTeacherPicked(int seat, RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return;
  const BuildUnitId unitId = buildUnitId;
  // Captures only plain values, because it may run after a confirm dialog, when the page could be
  // closed. The page is looked up again at the end and redrawn only if it is showing.
  const auto appoint = [unitId, seat, roleId] {
    // A failed appointment returns before the picker is closed, so the player can choose someone
    // else, and the hand pick is noted only after success.
    if (!SchoolProtocol::AppointTeacher(unitId, seat, roleId)) return;
    ButlerProtocol::NoteHandPick(roleId);
    UIManager::Instance().Close(UIDefines::RoleSelectPerfectUI);
    if (SchoolMainUI* screen = UIManager::Instance().GetUI<SchoolMainUI>(); screen != nullptr && screen->IsShow())
      screen->RefreshContent();
  };
  // A role whose move needs consent goes through the dialog with the same closure that otherwise
  // runs at once, so both ways share one set of steps.
  if (RoleDutyHelper::NeedsReplaceConfirmForSchoolTeacher(role, unitId)) {
    NotifyManager::Instance().Notify("调任确认", RoleDutyHelper::BuildAssignSchoolTeacherConfirmContent(*role, unitId),
                                     "取消", "确定", appoint);
    return;
  }
  appoint();
}

void SchoolMainUI::OnTeacherStarClick(int seat) {
  const BuildSchool* school = mainBuild();
  const RoleBasic* teacher = school != nullptr ? LivingRole(school->GetTeacherId(seat)) : nullptr;
  if (teacher == nullptr) return;
  // A refusal holds the text to show, so it is tested first and dereferenced only when set.
  if (const Refusal refusal = SchoolProtocol::TeachStarRefusal(teacher->id())) return ShowTips(*refusal);
  const int star = BuildSchool::GetTeachStar(teacher);
  // The row for the star to be reached holds the price: a teacher at 2 stars is quoted the cost in
  // row 3. With no such row there is nothing to buy, and the click ends quietly.
  const cfg::SchoolTeachStar* next = Table<cfg::TbSchoolTeachStar>().GetOrDefault(star + 1);
  if (next == nullptr) return;
  // The dialog's callback keeps the teacher's id and not the seat, so the star goes to the person
  // named in the question even if the seats change while it is open.
  const RoleId teacherId = teacher->id();
  NotifyManager::Instance().Notify(
      "升星确认",
      fmt::format("是否消耗{0}{1}将{2}教学效率升至{3}星？", next->UpgradeCost.Count,
                  EmojiHelper::GetEmoji(next->UpgradeCost.ItemId), teacher->fullName(), star + 1),
      next->UpgradeCost, "取消", "确定", [this, teacherId] {
        if (SchoolProtocol::UpgradeTeachStar(teacherId) && IsShow()) RefreshContent();
      });
}

void SchoolMainUI::RefreshStudents(BuildSchool& school) {
  RenderSeats<SchoolStudentBoxView>(uiView().goSchoolStudentBox, kStudentSeats, &SchoolMainUI::BindStudentBox,
                                    &SchoolMainUI::RenderStudentBox, school);
}

void SchoolMainUI::RenderStudentBox(SchoolStudentBoxView& box, BuildSchool& school, int seat) {
  const bool unlocked = school.IsStudentSlotUnlocked(seat);
  // Students are stored as a list without seat numbers, so the seat is used as an index and the
  // bound must be tested first. With 4 students, seats 0 to 3 read the list and seat 4 is drawn as
  // vacant.
  const RoleBasic* student =
      unlocked && seat < school.studentCount() ? LivingRole(school.studentIdList()[seat]) : nullptr;
  box.go锁.SetActive(!unlocked);
  box.go添加学生.SetActive(unlocked && student == nullptr);
  box.go头像.SetActive(student != nullptr);
  if (student == nullptr) return;
  const int exp = student->GetAttrExpCurrent(school.attrType());
  const int full = GlobalDefines::单次属性提升需要的最大经验值;
  box.avatarRoleMask.Fill(student->id());
  box.textp名字.SetText(student->fullName());
  box.textp经验.SetText(fmt::format("{0}经验 {1}/{2}", school.attrName(), exp, full));
  // Both casts are needed: 3 of 12 gives 0.25, where integer division would give 0. The clamp
  // keeps the bar full when the experience is above the maximum.
  box.slider经验.SetValueWithoutNotify(std::clamp(static_cast<float>(exp) / static_cast<float>(full), 0.0f, 1.0f));
}

void SchoolMainUI::BindStudentBox(SchoolStudentBoxView& box) {
  box.btnp锁.OnClick(
      [&box] { ShowTips(fmt::format("学堂{0}级开放该学生席位", BuildSchool::GetStudentUnlockLevel(box.boxIndex))); });
  // No seat is passed on, since enrolling adds to the school and not to a chosen box.
  box.btnp添加学生.OnClick([this] { OpenStudentSelect(); });
  box.btnp头像.OnClick([this, &box] {
    const BuildSchool* school = mainBuild();
    // The list may be shorter at the click than when the box was drawn, so the index is checked
    // again.
    if (school == nullptr || box.boxIndex >= school->studentCount()) return;
    const RoleId id = school->studentIdList()[box.boxIndex];
    if (id != 0) UIManager::Instance().Show<RoleUI>({.roleId = id, .familyRelationTab = RoleUIFamilyRelationTab::Son});
  });
  box.btnp退学.OnClick([this, &box] { OnDropStudentClick(box.boxIndex); });
}

void SchoolMainUI::OpenStudentSelect() {
  const BuildSchool* school = mainBuild();
  if (school == nullptr) return;
  // Asked before the picker opens, so the player does not choose a child only to be turned down
  // for want of a seat.
  if (const Refusal refusal = SchoolProtocol::StudentSeatRefusal(buildUnitId)) return ShowTips(*refusal);
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isDead = false;
  if (const Family* family = FamilyManager::Instance().myFamily()) {
    for (const RoleId id : family->aliveRoleList()) {
      // Leaves out anyone already studying at any school, not just this one. Unlike the teacher
      // query, no adult filter is set.
      if (SchoolProtocol::IsRoleStudyingAnywhere(id)) query.excludedRoles.insert(id);
    }
  }
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = false;
  const BuildUnitId unitId = buildUnitId;
  UIManager::Instance().Show<RoleSelectPerfectUI>({.queryParam = query, .onRoleClick = [unitId](RoleId roleId) {
                                                     // When enrolment fails the picker stays open for
                                                     // another choice.
                                                     if (!SchoolProtocol::AddStudent(unitId, roleId)) return;
                                                     UIManager::Instance().Close(UIDefines::RoleSelectPerfectUI);
                                                     if (auto* screen = UIManager::Instance().GetUI<SchoolMainUI>();
                                                         screen != nullptr && screen->IsShow())
                                                       screen->RefreshContent();
                                                   }});
}

void SchoolMainUI::OnDropStudentClick(int seat) {
  const BuildSchool* school = mainBuild();
  if (school == nullptr || seat >= school->studentCount()) return;
  const RoleBasic* student = LivingRole(school->studentIdList()[seat]);
  if (student == nullptr) return;
  // The id is kept rather than the seat, because the list can shift while the dialog waits and the
  // same index could then name another child.
  const RoleId studentId = student->id();
  const BuildUnitId unitId = buildUnitId;
  NotifyManager::Instance().Notify("退学确认", "是否令" + student->fullName() + "本年退学？\n对方恐难释怀。", "取消",
                                   "确定", [this, unitId, studentId] {
                                     if (SchoolProtocol::DropStudent(unitId, studentId) && IsShow()) RefreshContent();
                                   });
}

void SchoolMainUI::RefreshUpgrade(BuildSchool& school) {
  auto& view = uiView();
  const cfg::BuildingSchoolSingle* next = school.isLevelMax() ? nullptr : school.GetNextLevelCfg();
  view.go已满级.SetActive(school.isLevelMax());
  view.go待升级.SetActive(!school.isLevelMax());
  // Reached at the top level and also when the next level has no row; the red dot is cleared in
  // both cases so an earlier one does not linger.
  if (next == nullptr) {
    view.reddot升级学堂红点.RefreshWithCount(0);
    return;
  }
  view.textp升级提示.SetText(fmt::format("升至 {0} 级・消耗 {1}", next->Level, PriceText(next->LvUpNeedConsume)));
  // Shows present and next figures side by side: a school with 1 teacher seat whose next row has 2
  // prints 1→2.
  view.textp升级提示2.SetText(fmt::format("老师席 <color={0}>{1}→{2}</color>・学生 <color={3}>{4}→{5}</color>",
                                          UpgradeHighlightColor, school.teacherSlot(), next->TeacherSlot,
                                          UpgradeHighlightColor, school.studentCapacity(), next->StudentCapacity));
  view.reddot升级学堂红点.RefreshWithCount(BuildManager::Instance().CanUpgradeSchool(buildUnitId));
}

void SchoolMainUI::OnUpgradeClick() {
  const BuildSchool* school = mainBuild();
  if (school == nullptr) return;
  if (const Refusal refusal = BuildManager::Instance().SchoolUpgradeRefusal(buildUnitId)) return ShowTips(*refusal);
  const cfg::BuildingSchoolSingle* next = school->GetNextLevelCfg();
  const std::optional<cfg::ItemPrice> cost = school->GetUpgradeConsume();
  // Both the next row and a price are needed, as the question names the new level and the cost.
  // The price here comes from GetUpgradeConsume, while the panel prints the row's own
  // LvUpNeedConsume, so a pricing change has to cover both.
  if (next == nullptr || !cost) return;
  const BuildUnitId unitId = buildUnitId;
  NotifyManager::Instance().Notify(
      "升级确认",
      fmt::format("是否消耗{0}{1}将学堂升至{2}级？", cost->Count, EmojiHelper::GetEmoji(cost->ItemId), next->Level),
      *cost, "取消", "确定", [this, unitId] {
        if (SchoolProtocol::UpgradeSchool(unitId) && IsShow()) RefreshContent();
      });
}

void SchoolMainUI::ShowTruancyHelp() {
  // Asked for directly rather than worked out here from the base and the reduction, so the help
  // agrees with the header.
  const int current = SchoolProtocol::GetCurrentTruancyPercent();
  const int reduce = SchoolProtocol::GetPageBoyTruancyReducePercent();
  NotifyManager::Instance().SimpleNotify(
      "逃学率介绍", std::string("学习非易事，子弟常有贪玩逃学，逃学率将影响本族学堂的就读人数。\n") +
                        fmt::format("当前逃学率：{0}%\n", current) +
                        fmt::format("· 基础逃学率：{0}%\n", kBaseTruancyPercent) +
                        fmt::format("· 目前书童减免：{0}%\n", reduce) + "可在内务编制·外院任命书童。");
}

}  // namespace qelmara
