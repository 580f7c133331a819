#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ids.h"
#include "config/enums/family_behavior.h"
#include "core/refusal.h"

namespace qelmara {

class Family;

// One clan interaction of the grace or the infiltration line.
class IFamilyClanInteractHandler {
 public:
  virtual ~IFamilyClanInteractHandler() = default;
  virtual int InteractId() const = 0;
  // A test of its own beside the row's conditions and cost.
  virtual Refusal RuntimeRefusal(const Family* clan) const = 0;
  virtual bool Execute(FamilyId familyId) const = 0;
};

// The interactions of one line by id. Registering an id again replaces the earlier handler.
class FamilyClanInteractActions {
 public:
  void Register(std::unique_ptr<IFamilyClanInteractHandler> handler);
  const IFamilyClanInteractHandler* GetHandler(int interactId) const;
  bool TryExecute(int interactId, FamilyId familyId) const;

 private:
  std::map<int, std::unique_ptr<IFamilyClanInteractHandler>> handlerMap_;
};

// Registers the handlers of ids 4 to 7.
class FamilyGraceInteractActions : public FamilyClanInteractActions {
 public:
  FamilyGraceInteractActions();
};

// Registers the handlers of ids 1 to 3.
class FamilyInfiltrationInteractActions : public FamilyClanInteractActions {
 public:
  FamilyInfiltrationInteractActions();
};

// The behaviours that a rival clan could turn to instead of its current one.
class FamilyChangeBehaviorUtil {
 public:
  // Why the clan has no other aim to turn to. Draws as a real pick would.
  static Refusal NoAlternativeRefusal(const Family* clan);
  static bool TryPickRandomBehavior(const Family* clan, cfg::FamilyBehavior& behavior);

 private:
  static void CollectCandidates(const Family* clan, std::vector<cfg::FamilyBehavior>& output);
  static std::vector<cfg::FamilyBehavior>& CandidateBuffer();
};

}  // namespace qelmara
