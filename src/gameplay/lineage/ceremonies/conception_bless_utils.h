#pragma once

#include "messages/joyful_news.h"

namespace qelmara {

class RoleBasic;

// Blessings of pregnancies, and the family's progress toward a bloodline.
class ConceptionBlessUtils {
 public:
  static int Progress();
  // Oldest first.
  static const google::protobuf::RepeatedPtrField<msg::ConceptionBlessRecord>& RecordList();

  static bool CanBless(const RoleBasic* role);
  // True when this blessing completed a cycle, which promises the child a bloodline.
  static bool PerformBless(RoleBasic* role, msg::ConceptionBlessType type);

 private:
  static bool TryAddProgress(msg::ConceptionBlessState& state, int delta);
  static void AppendRecord(msg::ConceptionBlessState& state, const RoleBasic& role, msg::ConceptionBlessType type,
                           bool reachedCycle);
};

}  // namespace qelmara
