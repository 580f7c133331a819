#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct MiniGameMainUIParam {
  int gameId = 0;
};

}  // namespace qelmara
