#pragma once

#include "base/ids.h"
#include "config/enums/history_sub_type.h"
#include "messages/role.h"

namespace qelmara {

// One member back from a study tour, for the settlement screen.
struct StudyTourSettleInfo {
  qelmara::RoleId RoleId = 0;
  msg::RoleChronicleEntry Entry;  // the chronicle line just written
  cfg::HistorySubType SubType = cfg::HistorySubType::None;
};

}  // namespace qelmara
