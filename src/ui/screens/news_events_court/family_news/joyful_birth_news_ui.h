#pragma once

#include "ui/framework/ui_defines.h"

namespace qelmara {

struct JoyfulBirthNewsUIParam {
  // The entry to show first; a negative one keeps the last.
  int selectedIndex = 0;
};

}  // namespace qelmara
