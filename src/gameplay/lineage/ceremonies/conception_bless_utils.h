#pragma once

#include "messages/joyful_news.h"

namespace qelmara {

class RoleBasic;

// Blessings of pregnancies, and the family's progress toward a bloodline.
class ConceptionBlessUtils {
 public:
  static bool CanBless(const RoleBasic* role);
  static bool PerformBless(RoleBasic* role, msg::ConceptionBlessType type);
};

}  // namespace qelmara
