#pragma once

#include <span>
#include <string>

#include "config/enums/interact_attr_type.h"
#include "config/enums/op_type.h"
#include "config/records/fam_interact_trigger_cond.h"
#include "core/refusal.h"

namespace qelmara {

class Family;
class IFamilyClanInteractHandler;

// The conditions on a rival clan's values that gate the player's dealings with it. A list is a conjunction.
class FamilyClanInteractCondUtil {
 public:
  using CondList = std::span<const cfg::FamInteractTriggerCond>;

  static constexpr char NoClanTip[] = "目标家族不存在";

  // The interactions of both lines share one id space.
  static constexpr int InfiltrationInteractHarmonyReduceId = 1;
  static constexpr int InfiltrationInteractDecadenceBoostId = 2;
  static constexpr int InfiltrationInteractBorderConflictId = 3;
  static constexpr int GraceInteractProposeBonusId = 4;
  static constexpr int GraceInteractChangeBehaviorId = 5;
  static constexpr int GraceInteractHarmonyBoostId = 6;
  static constexpr int GraceInteractDecadenceReduceId = 7;

  // The first condition that fails, or the missing clan.
  static Refusal TriggerCondRefusal(const Family* clan, CondList conds);
  static std::string FormatTriggerCond(CondList conds);

  // An interaction: its conditions, its cost on its line (0 or less is free) and its own runtime test.
  static bool CanExecute(const Family* clan, CondList conds, int consumeInfiltration, int consumeGrace,
                         const IFamilyClanInteractHandler* handler);
  // The first reason of the ones CanExecute tests. It asks the handler as CanExecute does, and again for its words.
  static Refusal InteractRefusal(const Family* clan, CondList conds, int consumeInfiltration, int consumeGrace,
                                 const IFamilyClanInteractHandler* handler);

 private:
  static bool Compare(int current, cfg::OpType op, int threshold);
  // A clan without a rival's part reads 0 for every value.
  static int GetAttrValue(const Family* clan, cfg::InteractAttrType attr);
  static std::string AttrDisplayName(cfg::InteractAttrType attr);
  static std::string OpSymbol(cfg::OpType op);
  // False for a missing clan or one that is no rival; true for an empty list.
  static bool MeetTriggerCond(const Family* clan, CondList conds);
  static bool MeetOne(const Family* clan, const cfg::FamInteractTriggerCond& cond);
  static std::string FormatCondBlockTip(const Family* clan, const cfg::FamInteractTriggerCond& cond);
};

}  // namespace qelmara
