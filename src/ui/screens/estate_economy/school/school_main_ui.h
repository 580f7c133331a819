#pragma once

#include <cstdint>

#include "base/ids.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class BuildSchool;
struct SchoolStudentBoxView;
struct SchoolTeacherBoxView;

struct SchoolMainUIParam {
  std::int64_t buildUnitId = 0;
};

// One family school: three teacher seats, nine student seats, the year's teaching and the next level.
class SchoolMainUI : public UIScreen<SchoolMainUI> {
 public:
  static constexpr int kTeacherSeats = 3;
  static constexpr int kStudentSeats = 9;
  static constexpr const char* UpgradeHighlightColor = "#288051";

 private:
  // Closes the screen when the school is gone.
  void RefreshContent();

  void OnInit() override;
  void OnShow() override;

  BuildSchool* mainBuild() const;
  void RefreshHeader(BuildSchool& school);
  // One row of seats, teachers or students: each box is bound once and drawn for its seat.
  template <typename Box, typename Pool>
  void RenderSeats(Pool& pool, int seats, void (SchoolMainUI::*bind)(Box&),
                   void (SchoolMainUI::*render)(Box&, BuildSchool&, int), BuildSchool& school) {
    pool.StartRender();
    for (int seat = 0; seat < seats; ++seat) {
      pool.Render([&](Box& box, bool isFirstUse) {
        if (isFirstUse) (this->*bind)(box);
        (this->*render)(box, school, seat);
      });
    }
    pool.EndRender();
  }
  void RefreshTeachers(BuildSchool& school);
  void RenderTeacherBox(SchoolTeacherBoxView& box, BuildSchool& school, int seat);
  void RefreshStudents(BuildSchool& school);
  void RenderStudentBox(SchoolStudentBoxView& box, BuildSchool& school, int seat);
  void RefreshUpgrade(BuildSchool& school);

  void BindTeacherBox(SchoolTeacherBoxView& box);
  void BindStudentBox(SchoolStudentBoxView& box);
  void OpenTeacherSelect(int seat);
  void OnTeacherPicked(int seat, RoleId roleId);
  void OnTeacherStarClick(int seat);
  void OpenStudentSelect();
  void OnDropStudentClick(int seat);
  void OnUpgradeClick();
  void ShowTruancyHelp();

  BuildUnitId buildUnitId = 0;
};

}  // namespace qelmara
