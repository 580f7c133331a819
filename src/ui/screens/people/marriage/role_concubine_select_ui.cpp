/*
 * Lets the player choose which clan member takes an outsider as a side partner. OnShow fixes the
 * target and the kind of bond, lists the members who qualify, and clears the choice. Picking a
 * member updates selectedMyRoleId_ and the bloodline display, and the take button hands both ids
 * to MarriagePickRules. Only ids are kept between calls, so roles are looked up afresh when
 * needed.
 */
#include "ui/screens/people/marriage/role_concubine_select_ui.h"

#include <fmt/format.h>

#include "core/notify/notify_manager.h"
#include "gameplay/interactions/social/propose_interaction_handlers.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/marriage/proposal/marriage_pick_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/people/marriage/partner_picker_support.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "views/role_concubine_select_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(RoleConcubineSelectUI);

void RoleConcubineSelectUI::OnInit() {
  RoleConcubineSelectUIView& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp纳妾.OnClick([this] { OnTakeClick(); });
  view.btnp纳侍.OnClick([this] { OnTakeClick(); });
}

void RoleConcubineSelectUI::OnShow() {
  const RoleConcubineSelectUIParam* param = uiParam();
  const RoleBasic* target = param != nullptr ? RoleManager::Instance().GetRole(param->roleId) : nullptr;
  // A missing param also yields a null target, so past this line param can be read without another
  // check.
  if (target == nullptr || target->isDead()) return Close();
  targetRoleId_ = target->id();
  interactionId_ = param->interactionId;
  // The target's sex decides the kind: a woman is taken as a concubine, a man as a male side
  // partner. Of the two take buttons just the matching one is shown, and both run the same
  // handler.
  isTakingConcubine_ = !target->isMale();
  selectedMyRoleId_ = 0;

  RoleConcubineSelectUIView& view = uiView();
  view.avatar求亲对象.Fill(target->MainInfo());
  view.textp名字.SetText(target->fullName());
  view.textp年龄.SetText(fmt::format("{}岁", target->yearAge()));
  // The difficulty depends on the target alone, so it is worked out once here and not again when a
  // member is picked.
  view.textp说媒难度.SetText(
      MarryUtils::FormatMatchmakingDifficultyText(MarryUtils::CalcConcubineMatchmakingDifficulty(target)));
  view.btnp纳妾.SetActive(isTakingConcubine_);
  view.btnp纳侍.SetActive(!isTakingConcubine_);

  RoleListQueryParam query =
      TakeConcubineInteractionHandlerBase::BuildMyFamilyConcubineQuery(*target, isTakingConcubine_);
  for (const RoleBasic* member : RoleListQuery::Find(query)) {
    // The base query is narrowed by exclusion: a member drops out if not allowed a concubine, if
    // no slot is free, or if too closely related to the target. One with a free slot who is close
    // kin is thus still left out.
    if (!member->CanTakeConcubine() || !member->HasEmptyConcubineSlot() ||
        GenealogyRules::IsCloseKinForbidden(member, target)) {
      query.excludedRoles.insert(member->id());
    }
  }
  view.goRoleSelectGeneralBox.Refresh(
      &query, [this](RoleId id) { OnSelectRole(id); }, view.atlasBinder(), 0, false, true);
  // No member is chosen yet, so the bloodlines are filled from the target only, with no marriage
  // form.
  PartnerPickerSupport::FillBloodlines(view, nullptr, target, MarriageForm::None);
}

void RoleConcubineSelectUI::OnSelectRole(RoleId roleId) {
  RoleManager& roles = RoleManager::Instance();
  const RoleBasic* member = roles.GetRole(roleId);
  // An id that no longer resolves leaves the previous choice in place.
  if (member == nullptr) return;
  selectedMyRoleId_ = roleId;
  RoleConcubineSelectUIView& view = uiView();
  view.goRoleSelectGeneralBox.SetSelectedRoleId(roleId);
  PartnerPickerSupport::FillBloodlines(view, member, roles.GetRole(targetRoleId_),
                                       MarryFlowUtils::ResolveDefaultMarriageForm(member));
}

void RoleConcubineSelectUI::OnTakeClick() {
  // Before a pick the member id is 0 and is passed on as such. The screen closes through the
  // callback, not directly after the call.
  MarriagePickRules::TakeConcubine(selectedMyRoleId_, targetRoleId_, interactionId_, [this] { Close(); });
}

}  // namespace qelmara
