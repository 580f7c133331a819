/*
 * Pops up a menu of what the player's character can do with one other person, placed beside the
 * control that opened it. One table ties each button to its interaction id and drives both the
 * binding in OnInit and the refresh on each show. A click either opens a screen to pick a family
 * member or runs the interaction through the shared component. Each time the menu is disabled, it
 * stamps the frame in a static that others can read.
 */
#include "ui/screens/people/role_interaction_toast_ui.h"

#include <array>

#include "base/game_reset.h"
#include "base/routines/frame_clock.h"
#include "core/notify/notify_manager.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/interactions/social/propose_interaction_handlers.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/attach/ui_attach.h"
#include "ui/screens/people/marriage/role_concubine_select_ui.h"
#include "ui/screens/people/marriage/role_marry_select_ui.h"
#include "views/role_interaction_toast_ui_view.h"

namespace qelmara {
namespace {

using Ids = RoleInteractionComponent;

// Points at the view's own widgets, so an entry must not outlive the view. The table is built anew
// for each use and never stored.
struct InteractionButton {
  ButtonPro* button;
  GrayscaleComponent* gray;
  int interactionId;
};

// In the order in which the menu refreshes and binds them.
std::array<InteractionButton, 24> Buttons(RoleInteractionToastUIView& view) {
  // The array's size must change along with the rows. Too many rows fail to compile, but too few
  // leave entries with null pointers, which OnInit would dereference.
  return {{
      {&view.btnp求亲, &view.gray求亲, Ids::ProposeMarriage},
      {&view.btnp袭击, &view.gray袭击, Ids::Attack},
      {&view.btnp赠礼, &view.gray赠礼, Ids::Gift},
      {&view.btnp纳妾, &view.gray纳妾, Ids::TakeFemaleConcubine},
      {&view.btnp纳侍, &view.gray纳侍, Ids::TakeMaleServant},
      {&view.btnp娃娃亲, &view.gray娃娃亲, Ids::ChildhoodBetrothal},
      {&view.btnp滴血认亲, &view.gray滴血认亲, Ids::BloodKinship},
      {&view.btnp揭发身世, &view.gray揭发身世, Ids::RevealBloodKinship},
      {&view.btnp收养婴儿, &view.gray收养婴儿, Ids::AdoptBaby},
      {&view.btnp下毒, &view.gray下毒, Ids::Poison},
      {&view.btnp服用丹药, &view.gray服用丹药, Ids::Pill},
      {&view.btnp装备道具, &view.gray装备道具, Ids::Equip},
      {&view.btnp结为朋友, &view.gray结为朋友, Ids::Friend},
      {&view.btnp结为暗侣, &view.gray结为暗侣, Ids::SecretLover},
      {&view.btnp捉奸, &view.gray捉奸, Ids::CatchAffair},
      {&view.btnp休离, &view.gray休离, Ids::ForcedDivorce},
      {&view.btnp侧室扶正, &view.gray侧室扶正, Ids::PromoteConcubine},
      {&view.btnp驱逐, &view.gray驱逐, Ids::Expel},
      {&view.btnp犯罪调查, &view.gray犯罪调查, Ids::CrimeInvestigate},
      {&view.btnp寻医问药, &view.gray寻医问药, Ids::Medical},
      {&view.btnp开始独身, &view.gray开始独身, Ids::StartCelibacy},
      {&view.btnp结束独身, &view.gray结束独身, Ids::EndCelibacy},
      {&view.btnp分手, &view.gray分手, Ids::BreakUp},
      {&view.btnp教导, &view.gray教导, Ids::Teach},
  }};
}

// Below the anchor with their right edges aligned, as the menu prefers, or else the nearest place that fits.
constexpr std::array kPlacements = {
    UIAttachRegularType::Right_Up_2_Right_Down,        UIAttachRegularType::Middle_Up_2_Middle_Down,
    UIAttachRegularType::Left_Up_2_Left_Down,          UIAttachRegularType::Right_Down_2_Right_Up,
    UIAttachRegularType::Middle_Down_2_Middle_Up,      UIAttachRegularType::Left_Down_2_Left_Up,
    UIAttachRegularType::Middle_Middle_2_Screen_Center};

RoleInteractionComponent& Interactions() { return RoleManager::Instance().roleInteractionComponent(); }

}  // namespace

// Static, so it can be read after the menu is gone; -1 means that it has not closed in this game.
std::int64_t RoleInteractionToastUI::LastCloseFrame = -1;

namespace {

// The frames are counted again from nought in a fresh game.
const ForgetWithGame forget([] { RoleInteractionToastUI::LastCloseFrame = -1; });

}  // namespace

REGISTER_SCREEN(RoleInteractionToastUI);

void RoleInteractionToastUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  for (const InteractionButton& entry : Buttons(view)) {
    // The id is copied into the handler because the table lasts only for this loop. The target is
    // read from roleId_ at the click, so one binding serves whoever the menu is opened for.
    entry.button->OnClick([this, id = entry.interactionId] { OnInteractionClick(id); });
  }
}

void RoleInteractionToastUI::OnShow() {
  const RoleInteractionToastUIParam* param = uiParam();
  if (param == nullptr) return Close();
  roleId_ = param->roleId;
  attachUI_ = param->attachUI;
  onInteractionCompleted_ = param->onInteractionCompleted;
  // Comes last because placing the menu needs attachUI_ and the button states need roleId_.
  RefreshContent();
}

void RoleInteractionToastUI::OnDisable() { LastCloseFrame = FrameClock::frameCount(); }

void RoleInteractionToastUI::RefreshContent() {
  auto& view = uiView();
  const RoleBasic* actor = RoleManager::Instance().GetMyRole();
  const RoleBasic* target = RoleManager::Instance().GetRole(roleId_);
  for (const InteractionButton& entry : Buttons(view)) {
    const IRoleInteractionHandler* handler = Interactions().GetHandler(entry.interactionId);
    // An interaction with no handler, or one whose handler declines to show it, is hidden
    // outright. One that applies but is held back stays visible in grey, so the gray state is
    // asked only for shown buttons.
    const bool shown = handler != nullptr && handler->CanShow(actor, target);
    entry.gray->SetActive(shown);
    if (shown) entry.gray->SetIsGray(Interactions().IsInteractionGrayed(target, entry.interactionId));
  }
  // Hiding buttons changes the menu's size, so the layout is settled before the menu is fitted to
  // its anchor.
  engine::Node::RebuildLayout();
  UIAttach::Attach(view.rtf查看行为, attachUI_, kPlacements);
}

void RoleInteractionToastUI::OnInteractionClick(int interactionId) {
  RoleBasic* actor = RoleManager::Instance().GetMyRole();
  RoleBasic* target = RoleManager::Instance().GetRole(roleId_);
  if (target == nullptr) return;
  const bool proposes = interactionId == Ids::ProposeMarriage;
  // These three need a member of the player's family chosen first, so they lead to a selection
  // screen instead of executing here.
  if (proposes || interactionId == Ids::TakeFemaleConcubine || interactionId == Ids::TakeMaleServant) {
    // Asked before closing, so a refusal shows its reason and leaves the menu open for another
    // choice.
    if (const Refusal refusal = Interactions().ClickRefusal(actor, target, interactionId)) return ShowTips(*refusal);
    const RoleId targetId = target->id();
    Close();
    if (proposes) {
      UIManager::Instance().Show<RoleMarrySelectUI>(
          {.roleId = targetId, .queryParam = ProposeMarriageInteractionHandler::BuildMyFamilyProposeQuery(*target)});
    } else {
      // Both kinds share this screen. The id tells it which one was asked for, and the query's
      // flag is true for TakeFemaleConcubine and false for TakeMaleServant.
      UIManager::Instance().Show<RoleConcubineSelectUI>(
          {.roleId = targetId,
           .interactionId = interactionId,
           .queryParam = TakeConcubineInteractionHandlerBase::BuildMyFamilyConcubineQuery(
               *target, interactionId == Ids::TakeFemaleConcubine)});
    }
    return;
  }
  RoleInteractionExecuteContext context;
  // Closing is handed over as a callback, so the menu does not close itself on this path; that is
  // left to whoever receives the context. The callback captures this screen and must not be called
  // after it is destroyed.
  context.CloseHostUI = [this] { Close(); };
  context.OnCompleted = onInteractionCompleted_;
  Interactions().TryExecute(actor, target, interactionId, context);
}

}  // namespace qelmara
