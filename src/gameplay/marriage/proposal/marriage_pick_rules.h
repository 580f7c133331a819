#pragma once

#include <string>

#include "base/ids.h"
#include "base/signal.h"
#include "core/refusal.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

class RoleBasic;

// What the marriage and concubine pickers commit: which member of the clan pairs with the person from outside, and
// where that leads. Nothing is charged until every check has passed.
class MarriagePickRules {
 public:
  // "（你的族员脱离家族）" and the like, for the chosen form.
  static std::string FormTip(const RoleBasic& target, MarriageForm form);

  // To the wedding for one of the clan, through the leave-family confirmation when the member would go, or to the
  // proposal. `closePicker` runs once the way forward is taken.
  static bool Propose(RoleId memberId, RoleId targetId, MarriageForm form, const Action& closePicker);

  static bool TakeConcubine(RoleId masterId, RoleId targetId, int interactionId, const Action& closePicker);

 private:
  static Refusal ProposeRefusal(const RoleBasic* member, const RoleBasic* target, MarriageForm form);
  static Refusal ConcubineRefusal(const RoleBasic* master, const RoleBasic* target, bool isTakingConcubine);
};

}  // namespace qelmara
