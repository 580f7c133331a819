/*
 * Registers a parameterless screen whose behaviour all comes from the UIScreen base.
 */
#include "ui/screens/estate_economy/school/family_teacher_add_ui.h"

#include "views/family_teacher_add_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(FamilyTeacherAddUI);

}  // namespace qelmara
