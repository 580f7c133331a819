#pragma once

#include <string>

#include "base/ids.h"
#include "config/enums/scheme_quest_kind.h"
#include "core/refusal.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_quest_handler.h"
#include "gameplay/roles/queries/role_list_query.h"

namespace qelmara {

class RoleBasic;

// Give the key role a side partner from the player's clan: a woman as concubine, or a man as 小侍.
class FamilySchemeSidePartnerQuestHandler : public IFamilySchemeQuestHandler {
 public:
  bool OnAccept(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                const cfg::FamilySchemeQuest& quest) const override;
  bool TryComplete(const FamilySchemeRuntimeContext& ctx, msg::SchemeStepProgress& step,
                   const cfg::FamilySchemeQuest& quest) const override;
  void ClearBubble(const FamilySchemeRuntimeContext&, msg::SchemeStepProgress&) const override {}

 protected:
  explicit FamilySchemeSidePartnerQuestHandler(cfg::SchemeQuestKind kind) : kind_(kind) {}

 private:
  cfg::SchemeQuestKind kind_;
};

class FamilySchemeTakeConcubineQuestHandler : public FamilySchemeSidePartnerQuestHandler {
 public:
  FamilySchemeTakeConcubineQuestHandler() : FamilySchemeSidePartnerQuestHandler(cfg::SchemeQuestKind::迎娶小妾) {}
};

class FamilySchemeTakeServantQuestHandler : public FamilySchemeSidePartnerQuestHandler {
 public:
  FamilySchemeTakeServantQuestHandler() : FamilySchemeSidePartnerQuestHandler(cfg::SchemeQuestKind::迎娶小侍) {}
};

// The readiness tests and the candidates that the scheme screen offers.
class FamilySchemeTakeConcubineUtil {
 public:
  // The clan's living unmarried adult women, oldest first, without the key role's close kin.
  static RoleListQueryParam BuildPlayerCandidateQuery(RoleId keyRoleId);
  // Why the key role cannot be given a side partner now, before the picker opens.
  static Refusal SidePartnerRefusal(RoleId keyRoleId, bool servant);
  // Sends the picked member to the key role as a side partner.
  static bool TryTakeSidePartner(RoleId keyRoleId, RoleId pickedRoleId, bool servant);

 private:
  // Why the picked member cannot go; asked once picked, since the picker may outlast a change.
  static Refusal SidePartnerPickRefusal(RoleId keyRoleId, RoleId pickedRoleId, bool servant);
  static bool HasSelectableCandidate(RoleId keyRoleId);
  static std::string FormatNoCandidateTip() { return "族中暂无未嫁之女可遣"; }
};

class FamilySchemeTakeServantUtil {
 public:
  // The same, of men.
  static RoleListQueryParam BuildPlayerCandidateQuery(RoleId keyRoleId);
  static bool HasSelectableCandidate(RoleId keyRoleId);
  static std::string FormatNoCandidateTip() { return "族中暂无可遣男子"; }
};

}  // namespace qelmara
