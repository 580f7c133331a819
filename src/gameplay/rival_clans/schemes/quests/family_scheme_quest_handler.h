#pragma once

#include "config/enums/scheme_line.h"
#include "core/refusal.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;

namespace cfg {
struct FamilyScheme;
struct FamilySchemeQuest;
}  // namespace cfg

// The arguments of one scheme operation, built afresh each time.
struct FamilySchemeRuntimeContext {
  cfg::SchemeLine Line = cfg::SchemeLine::None;
  msg::ActiveScheme* Active = nullptr;
  const cfg::FamilyScheme* SchemeCfg = nullptr;
  // Null once the clan no longer stands as a rival with an estate.
  Family* TargetFamily = nullptr;
};

// What is particular to one kind of step quest.
class IFamilySchemeQuestHandler {
 public:
  virtual ~IFamilySchemeQuestHandler() = default;
  // Fixes what the quest is about; false leaves the step pending.
  virtual bool OnAccept(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                        const cfg::FamilySchemeQuest& quest) const = 0;
  // Why the deed cannot be handed in yet, worded for the player; the screen asks it too.
  virtual Refusal CompleteRefusal(const FamilySchemeRuntimeContext&, const msg::SchemeStepProgress&,
                                  const cfg::FamilySchemeQuest&) const {
    return std::nullopt;
  }
  // Tests the deed and takes what it costs; false takes nothing.
  virtual bool TryComplete(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                           const cfg::FamilySchemeQuest& quest) const = 0;
  // Harmless on a step that never had a bubble.
  virtual void ClearBubble(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step) const = 0;
};

}  // namespace qelmara
