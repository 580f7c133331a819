/*
 * Shows the couple's portraits and joined names with a reward sound, then updates an open role
 * sheet on the way out. OnShow takes the member from the marriage manager's context and the
 * partner from the param, and keeps the match info in matchInfo_ because OnClose needs the
 * partner's id again. Without a param or match info the screen still opens, with the names left
 * blank.
 */
#include "ui/screens/people/marriage/procession/marry_success_ui.h"

#include <fmt/format.h>

#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/people/marriage/couple_portraits.h"
#include "ui/screens/people/role_ui.h"
#include "views/marry_success_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(MarrySuccessUI);

void MarrySuccessUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
  uiView().btnp同贺.OnClick([this] { Close(); });
}

void MarrySuccessUI::OnShow() {
  const MarrySuccessUIParam* param = uiParam();
  matchInfo_ = param != nullptr ? param->matchInfo : nullptr;
  MarrySuccessUIView& view = uiView();
  const RoleId memberId = MarryManager::Instance().matchMarryContext().matchRoleId();
  FillCouple(view.avatarmale, view.avatarfemale, memberId, matchInfo_ ? &matchInfo_->roleInfo : nullptr);
  const RoleBasic* member = RoleManager::Instance().GetRole(memberId);
  const RoleBasic* partner = matchInfo_ ? RoleManager::Instance().GetRole(matchInfo_->roleInfo.id()) : nullptr;
  // The names in the portraits' order: the groom on the left, whichever of them is the member.
  const RoleBasic* groom = member != nullptr && member->isMale() ? member : partner;
  // With a female member and a male partner, groom is the partner and bride the member; with two
  // men the member comes first. Either pointer may be null here, so the names are read only after
  // both have been checked.
  const RoleBasic* bride = groom == member ? partner : member;
  view.textp新人.SetText(member != nullptr && partner != nullptr
                             ? fmt::format("{} 与 {}", groom->fullName(), bride->fullName())
                             : std::string());
  AudioEngine::Instance().PlaySFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
}

void MarrySuccessUI::OnClose() {
  const MatchMarryContext& context = MarryManager::Instance().matchMarryContext();
  RoleUI* sheet = UIManager::Instance().GetUI<RoleUI>();
  // The sheet is refreshed only in the concubine flow, and only if one is found.
  if (!context.isConcubineFlow() || sheet == nullptr) return;
  sheet->TryRefreshAfterConcubineAdded(context.matchRoleId(), matchInfo_ ? matchInfo_->roleInfo.id() : 0);
}

}  // namespace qelmara
