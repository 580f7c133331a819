#pragma once

namespace qelmara {

struct KejuSelectUIParam {
  bool isCivil = true;
};

}  // namespace qelmara
