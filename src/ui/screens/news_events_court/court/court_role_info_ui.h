#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct CourtRoleInfoUIParam {};

// Registered with its layout; nothing opens it, and it does nothing of its own.
class CourtRoleInfoUI : public UIScreen<CourtRoleInfoUI> {};

}  // namespace qelmara
