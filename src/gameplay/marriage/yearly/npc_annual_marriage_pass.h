#pragma once

#include <functional>
#include <unordered_set>

#include "gameplay/marriage/yearly/npc_wedding_event_trigger.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

class RoleBasic;

// The yearly marriages of other clans and of the player's servants. A leader's own children choose first, and among
// their neighbours; whoever is still alone in their thirties is given a new person.
class NpcAnnualMarriagePass {
 public:
  static void Run();
  // Registered, but in no family yet. Null only without an initiator.
  static RoleBasic* GenerateFallbackSpouse(const RoleBasic* initiator, bool spawnMale);

 private:
  using CandidateTest = std::function<bool(const RoleBasic&)>;

  NpcAnnualMarriagePass();

  void ProcessLmRound();
  void ProcessLfRound();
  void ProcessOmRound();
  void ProcessOfFallback();

  RoleBasic* TrySampleCandidate(const RoleBasic& initiator, const RoleList& pool, MarriageForm form,
                                const CandidateTest& test = {}) const;
  void TryCompleteOrFallback(RoleBasic& initiator, RoleBasic* candidate, MarriageForm form);
  void MarryFallbackSpouse(RoleBasic& initiator, MarriageForm form);
  void CompleteAndEngage(RoleBasic& initiator, RoleBasic& partner, MarriageForm form);
  void Engage(const RoleBasic& a, const RoleBasic& b) { engaged_.insert({&a, &b}); }
  bool IsEngaged(const RoleBasic* role) const { return engaged_.contains(role); }

  // The engaged stay in their pools.
  RoleList linealMen_;
  RoleList linealWomen_;
  RoleList otherMen_;
  RoleList otherWomen_;
  std::unordered_set<const RoleBasic*> engaged_;
  NpcWeddingEventTrigger weddingEvent_;
};

}  // namespace qelmara
