/*
 * Draws one event session phase by phase and turns the player's taps into calls on it. OnShow
 * finds the instance and its entry node and fetches the session; RefreshFromSession then redraws
 * title, body, roles and buttons from the session's phase. Each button carries a binding of
 * session, revision and showing, which OnActionClicked checks before it selects or confirms. Ads
 * and the dice sheet answer through callbacks that compare the showing and the session first, so
 * an answer meant for an earlier showing is dropped. While either is outstanding, IsBusy holds
 * back the taps.
 */
#include "ui/screens/news_events_court/events/sudden_event_ui.h"

#include "base/routines/frame_clock.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_text_resolver.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_modify_clan_nodes.h"
#include "gameplay/events/nodes/game_event_modify_people_nodes.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/sudden_event_btn_box_view.h"
#include "views/sudden_event_role_box_view.h"
#include "views/sudden_event_ui_view.h"

namespace qelmara {
namespace {

using Phase = GameEventSuddenPhase;
using Kind = SuddenEventUI::ModifyEffectKind;

constexpr char kNotSelectableTip[] = "当前不满足该选项的条件";
// The button looks; the greens give, the reds take.
constexpr char kConfirmTone[] = "green";
constexpr char kCancelTone[] = "red";

// Gives null for a null node as well as for a node of another type, so callers need to test only
// the result.
template <typename T, typename Base>
const T* As(const Base* node) {
  return dynamic_cast<const T*>(node);
}

// Zero would count as a reward here, so callers drop zero amounts first: -3 gives Punishment, 5
// gives Reward.
Kind SignKind(int amount) { return amount < 0 ? Kind::Punishment : Kind::Reward; }

// Looks at the first flow node only; a roll that comes later in the flow is not reported.
bool LeadsToRoll(const GameEventOptionNode* option) {
  return option != nullptr && As<GameEventRollNode>(option->GetFirstFlowNode()) != nullptr;
}

std::vector<const GameEventModifyBase*> ModifiesOf(const GameEventNodeBase* node) {
  if (const auto* option = As<GameEventOptionNode>(node)) return option->GetModifyNodes();
  if (const auto* result = As<GameEventResultNode>(node)) return result->GetModifyNodes();
  return {};
}

}  // namespace

REGISTER_SCREEN(SuddenEventUI);

void SuddenEventUI::OnInit() {
  // Stays disabled until RefreshContent finds the session Faulted.
  uiView().btnpClose.SetInteractable(false);
  // An event that cannot go on is the only one that may be left unfinished.
  uiView().btnpClose.OnClick([this] {
    // The phase is read again at the tap, because the session may have changed since the button
    // was drawn.
    if (session_ != nullptr && session_->Phase() == Phase::Faulted) Close();
  });
}

// Raising viewVersion_ first makes bindings and callbacks of an earlier showing fail their
// comparison. The flags are reset by hand because those stale callbacks return before they would
// clear them. Without a parameter, an instance or an entry node the screen closes itself.
void SuddenEventUI::OnShow() {
  ++viewVersion_;
  rollUiOpen_ = false;
  pendingAdRequest_ = 0;
  lastActionFrame_ = -1;
  if (const SuddenEventUIParam* param = uiParam()) {
    instanceId_ = param->instanceId;
    GameEventManager& events = GameEventManager::Instance();
    inst_ = events.GetInstance(instanceId_);
    entryNode_ = inst_ != nullptr ? events.repository().GetEntry(inst_->GraphId()) : nullptr;
    if (entryNode_ != nullptr) {
      session_ = &GameEventSuddenSession::GetOrCreate(inst_, entryNode_);
      // With true, an event reopened while it waits for a roll goes straight to its dice sheet.
      RefreshFromSession(true);
      return;
    }
  }
  Close();
}

// Covers a session that reached its end while another screen lay on top; in other phases the drawn
// state is left alone.
void SuddenEventUI::OnResume() {
  if (session_ != nullptr && session_->Phase() == Phase::Completed) Close();
}

// Raises the version again so that callbacks arriving between this close and the next showing
// match nothing: a showing that ran as 5 leaves 6 behind, and the next one runs as 7.
void SuddenEventUI::OnClose() {
  ++viewVersion_;
  rollUiOpen_ = false;
  pendingAdRequest_ = 0;
}

// Completed is tested first because nothing is left to draw, and the roll opens last, over a panel
// that is already up to date. The dice sheet's callbacks pass false; with true, a cancelled roll
// that is still waiting would reopen its sheet at once.
void SuddenEventUI::RefreshFromSession(bool openRollIfNeeded) {
  if (session_ == nullptr) return;
  if (session_->Phase() == Phase::Completed) return Close();
  roleIds_.clear();
  // An id of 0 marks an empty slot, so slots 11, 0, 12, 0 give the list 11, 12.
  for (RoleId id : {inst_->RoleId1(), inst_->RoleId2(), inst_->RoleId3(), inst_->RoleId4()}) {
    if (id != 0) roleIds_.push_back(id);
  }
  RefreshContent();
  // The dice sheet tells the check itself; the event's panel would only peek out around it.
  uiView().rtfbg.SetActive(!rollUiOpen_);
  engine::Node::RebuildLayout();
  if (openRollIfNeeded && session_->Phase() == Phase::WaitingForRoll) OpenRoll();
}

void SuddenEventUI::RefreshContent() {
  auto& view = uiView();
  const GameEventOptionNode* confirming =
      session_->Phase() == Phase::ConfirmingOption ? session_->CurrentOption() : nullptr;
  std::string title = entryNode_->title;
  // An option without a title of its own keeps the entry's title on the confirmation page.
  if (confirming != nullptr && !confirming->optionTitle.empty()) title = confirming->optionTitle;
  std::string body = entryNode_->NarrativeTextOf(inst_);
  // The option being confirmed wins over a result's text, and the entry's narrative remains when
  // neither applies. The fault message below overrides all three.
  if (confirming != nullptr) {
    body = confirming->optionDesc;
  } else if (const auto* result = As<GameEventResultNode>(session_->CurrentNode())) {
    body = result->TextOf(inst_);
  }
  const bool faulted = session_->Phase() == Phase::Faulted;
  if (faulted) body = "事件配置异常，暂时无法继续。";
  view.btnpClose.SetActive(faulted);
  view.btnpClose.SetInteractable(faulted);
  view.textptitle.SetText(GameEventTextResolver::GetContext(inst_, title));
  view.textp内容.SetText(GameEventTextResolver::GetContext(inst_, body));
  RefreshRoleContainer();
  RefreshBtnContainer();
}

void SuddenEventUI::RefreshRoleContainer() {
  auto& view = uiView();
  view.go交互角色.SetActive(!roleIds_.empty());
  if (roleIds_.empty()) return;
  view.goSuddenEventRoleBox.Fill(roleIds_, [](SuddenEventRoleBoxView& box, RoleId id) {
    box.userData = id;
    if (const RoleBasic* role = RoleManager::Instance().GetRole(id)) {
      box.avatarRoleMask.Fill(id);
      box.textpname.SetText(role->fullName());
    }
    // The id is captured by value, since the tap comes after this function's parameter is gone.
    box.root.OnClick([id] {
      UIManager::Instance().Show<RoleUI>(
          {.roleId = id, .familyRelationTab = RoleUIFamilyRelationTab::Son, .restrictInteraction = true});
    });
  });
}

// Stamps a button with the state it was drawn from, so it stops working once the session's
// revision or the showing moves on. session_ must not be null here.
SuddenEventUI::ActionBinding SuddenEventUI::BindAction(const GameEventNodeBase* node, bool retryRoll,
                                                       bool confirmOption) const {
  return {.Node = node,
          .Session = session_,
          .Revision = session_->Revision(),
          .ViewVersion = viewVersion_,
          .RetryRoll = retryRoll,
          .ConfirmOption = confirmOption};
}

// Collects the bindings for the current phase before drawing. A phase with no action for the
// player leaves the list empty, which hides both rows.
void SuddenEventUI::RefreshBtnContainer() {
  std::vector<ActionBinding> bindings;
  switch (session_->Phase()) {
    case Phase::ChoosingOption:
      for (const GameEventOptionNode* option : session_->Options()) bindings.push_back(BindAction(option));
      break;
    case Phase::ConfirmingOption:
      bindings.push_back(BindAction(session_->CurrentOption(), false, true));
      break;
    case Phase::WaitingForRoll:
      bindings.push_back(BindAction(session_->CurrentNode(), true));
      break;
    case Phase::ConfirmingResult:
      bindings.push_back(BindAction(session_->CurrentNode()));
      break;
    case Phase::Advancing:
    case Phase::Completed:
    case Phase::Faulted:
      break;
  }
  auto& view = uiView();
  // The first row takes at most two buttons and the second the rest: five options split into 2 and
  // 3, while a single confirm button leaves the second row hidden.
  const std::size_t firstRow = std::min<std::size_t>(bindings.size(), 2);
  view.go按钮布局1.SetActive(!bindings.empty());
  view.go按钮布局2.SetActive(bindings.size() > 2);
  auto render = [this](auto& row, auto begin, auto end) {
    row.StartRender();
    for (auto it = begin; it != end; ++it) {
      row.Render([&](SuddenEventBtnBoxView& box, bool isFirstUse) { RenderBtnBox(box, *it, isFirstUse); });
    }
    row.EndRender();
  };
  render(view.goSuddenEventBtnBox1, bindings.begin(), bindings.begin() + static_cast<std::ptrdiff_t>(firstRow));
  render(view.goSuddenEventBtnBox2, bindings.begin() + static_cast<std::ptrdiff_t>(firstRow), bindings.end());
}

void SuddenEventUI::RenderBtnBox(SuddenEventBtnBoxView& box, const ActionBinding& binding, bool isFirstUse) {
  box.userData = binding;
  if (isFirstUse) {
    // Bound once per box, the handler reads userData at the tap, so a reused box acts on its
    // newest binding. The cast makes a copy, which matters because the action redraws the row and
    // overwrites userData while the binding is still in use. The handler keeps a reference to the
    // box, so the box must outlive it.
    box.btnp按钮.OnClick([this, &box] { OnActionClicked(std::any_cast<ActionBinding>(box.userData)); });
  }
  const auto* option = As<GameEventOptionNode>(binding.Node);
  const auto* result = As<GameEventResultNode>(binding.Node);
  // Only a choice that is still open wears the ad look; confirming the same option later shows a
  // plain button.
  const bool adLook =
      option != nullptr && option->enableAd && !binding.ConfirmOption && session_->Phase() == Phase::ChoosingOption;
  box.go存在广告.SetActive(adLook);
  box.textp按钮文本.SetActive(!adLook);
  box.textp按钮文本开启广告.SetText(adLook ? option->optionTitle : std::string());
  box.textp货币消耗.SetActive(false);
  auto look = [&box](const char* tone, const char* sound) {
    box.btnp按钮.Set("tone", std::string(tone));
    box.btnp按钮.Set("clickSoundPath", std::string(sound));
  };
  // Handled before the general path because this binding also holds an option node, which would
  // otherwise be drawn as a fresh choice with its condition check and effect preview.
  if (binding.ConfirmOption) {
    box.btnp按钮.SetInteractable(!IsBusy());
    box.textp按钮文本.SetText("继续");
    look(kConfirmTone, LeadsToRoll(option) ? GlobalDefines::AUDIO_SFX_CLICK_KEY : GlobalDefines::AUDIO_SFX_REWARD_KEY);
    box.textp获得.SetText("");
    return;
  }
  // Only options have a condition to meet; results and rolls are held back by IsBusy alone.
  const bool selectable = option == nullptr || session_->CanSelect(option);
  box.btnp按钮.SetInteractable(!IsBusy() && selectable);
  // Serves the roll binding, whose button opens the dice sheet again while the session still waits
  // for the roll.
  if (option == nullptr && result == nullptr) {
    box.textp按钮文本.SetText(binding.RetryRoll ? "继续判定" : "");
    look(kCancelTone, GlobalDefines::AUDIO_SFX_FAIL_KEY);
    box.textp获得.SetText("");
    return;
  }
  // A label is shown as the graph writes it; only the title and the body fill in their placeholders.
  box.textp按钮文本.SetText(option != nullptr ? option->optionTitle : result->title);
  const std::vector<const GameEventModifyBase*> modifies = ModifiesOf(binding.Node);
  bool allPunishment = false;
  {
    // The braces end this scope before the next one begins below, so the two do not overlap.
    GameEventEvalScope scope = GameEventEvalScope::Begin(inst_);
    allPunishment = IsAllPunishment(modifies);
  }
  const bool toRoll = LeadsToRoll(option);
  // The tone follows the effects alone, while the sound also depends on what the tap leads to. An
  // all-punishment option that leads to a roll is therefore red but makes the ordinary click
  // sound.
  look(allPunishment ? kCancelTone : kConfirmTone,
       adLook || toRoll ? GlobalDefines::AUDIO_SFX_CLICK_KEY
                        : (allPunishment ? GlobalDefines::AUDIO_SFX_FAIL_KEY : GlobalDefines::AUDIO_SFX_REWARD_KEY));
  GameEventEvalScope scope = GameEventEvalScope::Begin(inst_);
  // An option that leads to a dice check shows a fixed note in place of its effects.
  box.textp获得.SetText(toRoll ? std::string("后有剧情") : BuildPreviewText(modifies));
}

// Sorts by sign for amounts, by operation for traits and relations, and by type for the rest. An
// empty list means the modify has no say in the button's look; null, zero amounts, unresolved
// items and types not matched here all end that way. A new modify type stays neutral until it
// matches a branch.
std::vector<Kind> SuddenEventUI::ClassifyModifyEffects(const GameEventModifyBase* modify) {
  if (modify == nullptr) return {};
  if (const auto* item = As<GameEventModifyItemNode>(modify)) {
    int templateId = 0;
    int count = 0;
    if (!item->TryResolveItem(templateId, count) || count == 0) return {};
    return {SignKind(count)};
  }
  auto byCount = [](int count) -> std::vector<Kind> {
    if (count == 0) return {};
    return {SignKind(count)};
  };
  if (const auto* node = As<GameEventModifyMyFamilyInfluenceNode>(modify)) return byCount(node->ResolveCount());
  if (const auto* node = As<GameEventModifyNpcFamilyStatNodeBase>(modify)) return byCount(node->ResolveCount());
  if (const auto* node = As<GameEventModifyFamilyFactionLoyaltyNode>(modify)) return byCount(node->ResolveCount());
  // One node can yield several kinds: changes of 2, 0 and -1 give Reward and Punishment, which is
  // enough to keep the button green.
  if (const auto* arts = As<GameEventModifySixArtsNode>(modify)) {
    std::vector<Kind> kinds;
    for (const GameEventSixArtsReq& change : arts->sixArtsChanges) {
      if (change.value != 0) kinds.push_back(SignKind(change.value));
    }
    return kinds;
  }
  if (const auto* trait = As<GameEventModifyTraitNode>(modify)) {
    if (trait->traitId == 0) return {};
    return {trait->op == GameEventTraitOp::Add ? Kind::Reward : Kind::Punishment};
  }
  if (As<GameEventModifyMarryNode>(modify) || As<GameEventModifyOpenMarryUINode>(modify) ||
      As<GameEventModifyTakeConcubineNode>(modify) || As<GameEventModifyJoinFamilyNode>(modify) ||
      As<GameEventModifyAcknowledgeKinshipNode>(modify) || As<GameEventModifyAdoptChildNode>(modify) ||
      As<GameEventModifyFeatureUnlockNode>(modify)) {
    return {Kind::Reward};
  }
  // The sense is reversed for enemies: gaining one is the punishment. Keep this test ahead of the
  // relation pair test, which would read a matching node the other way round.
  if (const auto* enemy = As<GameEventModifyEnemyRelationNode>(modify)) {
    return {enemy->op == GameEventRelationOp::Bind ? Kind::Punishment : Kind::Reward};
  }
  if (const auto* pair = As<GameEventModifyRelationPairNodeBase>(modify)) {
    return {pair->op == GameEventRelationOp::Bind ? Kind::Reward : Kind::Punishment};
  }
  if (const auto* betrothal = As<GameEventModifyChildhoodBetrothalNode>(modify)) {
    return {betrothal->op == GameEventRelationOp::Bind ? Kind::Reward : Kind::Punishment};
  }
  if (As<GameEventModifyRoleDeathNode>(modify) || As<GameEventModifyDestroyBuildNode>(modify) ||
      As<GameEventModifyClearSurfaceBuildNode>(modify) || As<GameEventModifyTransferLandToNpcNode>(modify) ||
      As<GameEventModifyOuterFactionRebellionNode>(modify) || As<GameEventModifyNeighborInvasionNode>(modify)) {
    return {Kind::Punishment};
  }
  return {};
}

// True only when at least one effect counts and none is a reward. Two punishments give true, a
// punishment with a reward gives false, and so does an empty list, so a choice with no classified
// effect stays green.
bool SuddenEventUI::IsAllPunishment(const std::vector<const GameEventModifyBase*>& modifies) {
  bool any = false;
  for (const GameEventModifyBase* modify : modifies) {
    for (Kind kind : ClassifyModifyEffects(modify)) {
      if (kind == Kind::Reward) return false;
      any = true;
    }
  }
  return any;
}

// Joins the texts in list order with no trailing break; hidden or empty ones leave no blank line.
// Only the text respects showTips, so a hidden modify still influences the button's colour.
std::string SuddenEventUI::BuildPreviewText(const std::vector<const GameEventModifyBase*>& modifies) {
  std::string text;
  for (const GameEventModifyBase* modify : modifies) {
    if (modify == nullptr || !modify->showTips) continue;
    const std::string line = modify->GetModifyText();
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

// Every stamp has to match, and the manager must still hold this very instance under its id. A
// button drawn at revision 4 does nothing once the session stands at 5.
bool SuddenEventUI::IsCurrentAction(const ActionBinding& binding) const {
  if (binding.Session == nullptr || session_ == nullptr) return false;
  if (inst_ == nullptr || !inst_->IsActive()) return false;
  return binding.Session == session_ && binding.ViewVersion == viewVersion_ &&
         binding.Revision == session_->Revision() && GameEventManager::Instance().GetInstance(instanceId_) == inst_;
}

void SuddenEventUI::OnActionClicked(const ActionBinding& binding) {
  if (!IsCurrentAction(binding) || IsBusy()) return;
  const std::int64_t frame = FrameClock::frameCount();
  // Lets one action through per frame, so of two taps delivered together only the first runs. A
  // tap rejected above does not use up the frame.
  if (frame == lastActionFrame_) return;
  lastActionFrame_ = frame;
  const auto* option = As<GameEventOptionNode>(binding.Node);
  if (binding.RetryRoll) return OpenRoll();
  // Has to come before the ad branch, or confirming an ad option would ask for another ad.
  if (binding.ConfirmOption && option != nullptr) {
    session_->ConfirmOption(option, binding.Revision);
    return RefreshFromSession(true);
  }
  if (const auto* result = As<GameEventResultNode>(binding.Node)) {
    session_->ConfirmResult(result, binding.Revision);
    return RefreshFromSession(true);
  }
  if (option != nullptr && option->enableAd) return WatchOptionAd(binding);
  if (option != nullptr) SelectOption(binding);
  RefreshFromSession(true);
}

// The tip appears only if the session refused and still stands at the choice. Redrawing is left to
// the callers.
void SuddenEventUI::SelectOption(const ActionBinding& binding) {
  const auto* option = As<GameEventOptionNode>(binding.Node);
  if (!session_->SelectOption(option, binding.Revision) && session_->Phase() == Phase::ChoosingOption) {
    ShowTips(kNotSelectableTip);
  }
}

// Checks the option before the ad starts, so the player does not watch one for a choice that
// cannot be taken.
void SuddenEventUI::WatchOptionAd(const ActionBinding& binding) {
  if (!session_->CanSelect(As<GameEventOptionNode>(binding.Node))) {
    ShowTips(kNotSelectableTip);
    return RefreshFromSession(true);
  }
  const std::int64_t request = ++adRequestVersion_;
  // Set before the ad call so that a callback running at once would already find its number, and
  // before the redraw so that the buttons come out disabled.
  pendingAdRequest_ = request;
  RefreshBtnContainer();
  CommercializationMgr::Instance().WatchingADWithoutYuanbao(
      [this, binding, request] { OnOptionAdFinished(binding, request, true); },
      [this, binding, request](const std::string&) { OnOptionAdFinished(binding, request, false); });
}

// Accepts one answer per request: while request 4 is pending an answer to 3 is ignored, and a
// second answer to 4 finds 0 and stops.
void SuddenEventUI::OnOptionAdFinished(const ActionBinding& binding, std::int64_t request, bool success) {
  if (request != pendingAdRequest_ || binding.ViewVersion != viewVersion_ || binding.Session != session_) return;
  // Must be cleared before any redraw, because IsBusy would otherwise keep the new buttons
  // disabled.
  pendingAdRequest_ = 0;
  // The showing is the same but the step or the instance has changed. A live instance is redrawn
  // as it now stands, without selecting the option; otherwise the screen closes.
  if (!IsCurrentAction(binding)) {
    const bool stillThere =
        inst_ != nullptr && inst_->IsActive() && GameEventManager::Instance().GetInstance(instanceId_) == inst_;
    if (stillThere) return RefreshFromSession(true);
    return Close();
  }
  if (success && As<GameEventOptionNode>(binding.Node) != nullptr) SelectOption(binding);
  RefreshFromSession(true);
}

// Reached both from the automatic refresh and from the retry button, so it checks for itself that
// no sheet is open and that a roll is waiting.
void SuddenEventUI::OpenRoll() {
  if (rollUiOpen_ || session_ == nullptr || session_->Phase() != Phase::WaitingForRoll) return;
  const auto* roll = As<GameEventRollNode>(session_->CurrentNode());
  if (roll == nullptr) return;
  // Copied to locals because the callbacks run later, when the members may describe another
  // showing or step.
  GameEventSuddenSession* session = session_;
  const std::int64_t view = viewVersion_;
  const std::int64_t revision = session_->Revision();
  const std::int64_t rollVersion = inst_->RollState().Version();
  GameEventInstance* instance = inst_;
  const std::int32_t instanceId = instanceId_;
  // Set before the redraw, which then disables the buttons, and before Show, so a refresh in
  // between cannot open a second sheet.
  rollUiOpen_ = true;
  RefreshBtnContainer();
  uiView().rtfbg.SetActive(false);
  UIManager::Instance().Show<GameTaskRollUI>(
      {.instanceId = instanceId,
       .rollNode = roll,
       .rollVersion = rollVersion,
       .onComplete =
           [this, session, view, revision, rollVersion, instance, instanceId, roll] {
             if (viewVersion_ != view || session_ != session ||
                 GameEventManager::Instance().GetInstance(instanceId) != instance) {
               return;
             }
             rollUiOpen_ = false;
             // Passes the versions from when the sheet opened, not the current ones, so the
             // session can tell which roll and step the answer belongs to.
             session_->FinishRoll(roll, rollVersion, revision);
             RefreshFromSession(false);
           },
       .onCancelled =
           [this, session, view] {
             // Cancelling makes no call on the session, so a roll that is still waiting comes back
             // as the retry button.
             if (viewVersion_ != view || session_ != session) return;
             rollUiOpen_ = false;
             RefreshFromSession(false);
           }});
}

}  // namespace qelmara
