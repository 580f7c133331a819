#pragma once

namespace qelmara {

struct ItemUIParam {
  int itemId = 0;
};

}  // namespace qelmara
