#pragma once

#include "messages/joyful_news.h"

namespace qelmara {

class RoleBasic;

// The family's record of its burials.
class FuneralTombstoneUtils {
 public:
  // Oldest first.
  static const google::protobuf::RepeatedPtrField<msg::FuneralTombstoneRecord>& RecordList();
  // Sets the level, raises the tombstone and strikes the person off the unburied. Charges and publishes nothing.
  static void Bury(RoleBasic& role, int funeralLevel);

 private:
  static void AppendRecord(const RoleBasic* role, int funeralLevel);
};

}  // namespace qelmara
