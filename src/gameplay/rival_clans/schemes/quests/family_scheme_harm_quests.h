#pragma once

#include <optional>
#include <string>

#include "base/ids.h"
#include "config/enums/scheme_quest_kind.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_quest_handler.h"

namespace qelmara {

class RoleBasic;

// The quests that ask for a person tied to the key role to be severely injured or dead, by any means of the game.
struct FamilySchemeHarmKind {
  enum class Target { Enemy, Friend, SecretLover, Sibling, Father, Leader, SpouseSecretLover };

  cfg::SchemeQuestKind kind = cfg::SchemeQuestKind::None;
  Target target = Target::Enemy;
  bool kill = false;
  // Such as "仇敌", in the quest's text when the target is unknown.
  const char* word = "";
  // Such as "目标仇敌", in the tips when the target is unknown.
  const char* missingName = "";
};

class FamilySchemeHarmQuestUtil {
 public:
  // Nothing for a kind that is no harm quest.
  static std::optional<FamilySchemeHarmKind> Find(cfg::SchemeQuestKind kind);
  static RoleId PickTarget(const FamilySchemeHarmKind& harm, const RoleBasic* keyRole);
  static bool IsSatisfied(const FamilySchemeHarmKind& harm, const msg::SchemeStepProgress& step);
  // "尚未使" + the target + "身受重伤" or "殁命", by the kind.
  static std::string FormatInsufficientTip(const FamilySchemeHarmKind& harm, const msg::SchemeStepProgress& step);

 private:
  // A target who has died or left the registry counts; one who was cured of the injury no longer does.
  static bool IsInjurySatisfied(const msg::SchemeStepProgress& step);
  static bool IsDeathSatisfied(const msg::SchemeStepProgress& step);
  static std::string FormatInsufficientInjuryTip(const FamilySchemeHarmKind& harm, const msg::SchemeStepProgress& step);
  static std::string FormatInsufficientDeathTip(const FamilySchemeHarmKind& harm, const msg::SchemeStepProgress& step);
};

class FamilySchemeHarmQuestHandler : public IFamilySchemeQuestHandler {
 public:
  explicit FamilySchemeHarmQuestHandler(cfg::SchemeQuestKind kind);
  bool OnAccept(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                const cfg::FamilySchemeQuest& quest) const override;
  Refusal CompleteRefusal(const FamilySchemeRuntimeContext& ctx, const msg::SchemeStepProgress& step,
                          const cfg::FamilySchemeQuest& quest) const override;
  bool TryComplete(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                   const cfg::FamilySchemeQuest& quest) const override;
  void ClearBubble(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress&) const override {}

 private:
  FamilySchemeHarmKind harm_;
};

template <cfg::SchemeQuestKind Kind>
class FamilySchemeHarmQuestHandlerOf : public FamilySchemeHarmQuestHandler {
 public:
  FamilySchemeHarmQuestHandlerOf() : FamilySchemeHarmQuestHandler(Kind) {}
};

using FamilySchemeInjureEnemyQuestHandler = FamilySchemeHarmQuestHandlerOf<cfg::SchemeQuestKind::击伤仇敌>;
using FamilySchemeKillEnemyQuestHandler = FamilySchemeHarmQuestHandlerOf<cfg::SchemeQuestKind::诛灭仇敌>;
using FamilySchemeKillSecretLoverQuestHandler = FamilySchemeHarmQuestHandlerOf<cfg::SchemeQuestKind::杀死暗侣>;
using FamilySchemeInjureFriendQuestHandler = FamilySchemeHarmQuestHandlerOf<cfg::SchemeQuestKind::重伤朋友>;
using FamilySchemeKillFriendQuestHandler = FamilySchemeHarmQuestHandlerOf<cfg::SchemeQuestKind::杀死朋友>;
using FamilySchemeInjureSiblingQuestHandler = FamilySchemeHarmQuestHandlerOf<cfg::SchemeQuestKind::重伤手足>;
using FamilySchemeKillSiblingQuestHandler = FamilySchemeHarmQuestHandlerOf<cfg::SchemeQuestKind::杀死手足>;
using FamilySchemeKillFatherQuestHandler = FamilySchemeHarmQuestHandlerOf<cfg::SchemeQuestKind::杀死父亲>;
using FamilySchemeKillLeaderQuestHandler = FamilySchemeHarmQuestHandlerOf<cfg::SchemeQuestKind::杀死族长>;

// One class serves both kinds of the spouse's secret lover, and treats them alike.
class FamilySchemeKillSpouseSecretLoverQuestHandler : public FamilySchemeHarmQuestHandler {
 public:
  explicit FamilySchemeKillSpouseSecretLoverQuestHandler(cfg::SchemeQuestKind kind)
      : FamilySchemeHarmQuestHandler(kind) {}
};

}  // namespace qelmara
