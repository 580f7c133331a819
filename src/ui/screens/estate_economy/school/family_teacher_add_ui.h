#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct FamilyTeacherAddUIParam {};

// Registered with its layout; nothing opens it, and it does nothing of its own.
class FamilyTeacherAddUI : public UIScreen<FamilyTeacherAddUI> {};

}  // namespace qelmara
