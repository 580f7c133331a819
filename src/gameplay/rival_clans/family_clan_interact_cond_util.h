#pragma once

#include <span>
#include <string>

#include "config/enums/interact_attr_type.h"
#include "config/enums/op_type.h"
#include "config/records/fam_interact_trigger_cond.h"

namespace qelmara {

class Family;

// The conditions on a rival clan's values that gate the player's dealings with it. A list is a conjunction.
class FamilyClanInteractCondUtil {
 public:
  using CondList = std::span<const cfg::FamInteractTriggerCond>;

  // A clan without a rival's part reads 0 for every value.
  static int GetAttrValue(const Family* clan, cfg::InteractAttrType attr);
  static bool Compare(int current, cfg::OpType op, int threshold);
  static std::string AttrDisplayName(cfg::InteractAttrType attr);
  static std::string OpSymbol(cfg::OpType op);

  static bool MeetOne(const Family* clan, const cfg::FamInteractTriggerCond& cond);
  // False for a missing clan or one that is no rival; true for an empty list.
  static bool MeetTriggerCond(const Family* clan, CondList conds);
  // True with the tip of the first condition that fails, or when the clan is missing.
  static bool TryGetFirstTriggerCondBlockTip(const Family* clan, CondList conds, std::string& tip);
  static std::string FormatCondBlockTip(const Family* clan, const cfg::FamInteractTriggerCond& cond);
  static std::string FormatTriggerCond(CondList conds);
};

}  // namespace qelmara
