/*
 * Plays a narrative event as a growing page of text boxes, walking the node graph of the option
 * the player picked. OnShow finds the instance and the option and calls AdvanceTo, which enters
 * nodes until one needs the player. OnClickAdvance then reads the waiting flags to decide what a
 * tap means: finish the typing, go on after a reward or result, open the dice screen, or show
 * choices. Choice buttons and the dice screen's callbacks lead back into AdvanceTo. A flow that
 * runs out ends in MarkDone, which completes the instance and lets the page be closed.
 */
#include "ui/screens/news_events_court/events/game_task_narrative_ui.h"

#include <algorithm>

#include "core/audio/audio_engine.h"
#include "core/color_utility.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_flow_walk.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_text_resolver.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_modify_clan_nodes.h"
#include "gameplay/events/nodes/game_event_modify_people_nodes.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/newgame/guide_manager.h"
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"
#include "views/game_task_narrative_box_view.h"
#include "views/game_task_narrative_btn_box_view.h"
#include "views/game_task_narrative_ui_view.h"

namespace qelmara {
namespace {

using Display = GameTaskNarrativeUI::ModifyDisplay;

constexpr char kHintContinue[] = "<-- 点击继续 -->";
constexpr char kHintChoose[] = "<-- 请选择 -->";
constexpr char kHintRetryRoll[] = "<-- 点击继续判定 -->";
constexpr char kHintDone[] = "<-- 点击空白处关闭界面 -->";

// Serves both as a type test and as a cast: a node of another type, or a null one, gives null.
template <typename T, typename Base>
const T* As(const Base* node) {
  return dynamic_cast<const T*>(node);
}

Display BySign(int amount) {
  if (amount > 0) return Display::Gain;
  if (amount < 0) return Display::Loss;
  return Display::Neutral;
}

std::string NodeIdOf(const GameEventFlowNodeBase* node) {
  // Choices are stored by the node's id, which a node of an older graph may have to be given first.
  return const_cast<GameEventFlowNodeBase*>(node)->EnsureNodeId();
}

}  // namespace

REGISTER_SCREEN(GameTaskNarrativeUI);

GameTaskNarrativeUI::GameTaskNarrativeUI()
    : CONFRIM_COLOR(ColorUtility::GetColorByHtml("#34673D")),
      CANCEL_COLOR(ColorUtility::GetColorByHtml("#673434")),
      NORMAL_COLOR(ColorUtility::GetColorByHtml("#333333")) {}

void GameTaskNarrativeUI::OnInit() {
  uiView().btnpClose.OnClick([this] {
    // The close button works only once the event has finished; until then it just shows a tip.
    if (isDone_) return Close();
    ShowTips("事件尚未结束，不能退出");
  });
  uiView().btnpClick.OnClick([this] { OnClickAdvance(); });
}

// Clears the whole state of any earlier showing before looking for the option, since a leftover
// flag or node would change what the first tap does. A missing parameter, instance or option
// closes the screen.
void GameTaskNarrativeUI::OnShow() {
  const GameTaskNarrativeUIParam* param = uiParam();
  if (param == nullptr) return Close();
  instanceId_ = param->instanceId;
  selectOptionId_ = param->selectOptionId;
  GameEventManager& events = GameEventManager::Instance();
  inst_ = events.GetInstance(instanceId_);
  if (inst_ == nullptr) return Close();
  isDone_ = isTyping_ = false;
  currentNode_ = previousNode_ = pendingNextAfterReward_ = nullptr;
  activeBox_ = nullptr;
  activeChoices_.clear();
  activeChoiceNarrativeNodeId_.clear();
  isWaitingForRoll_ = isWaitingForResult_ = isWaitingForChoice_ = isWaitingForRewardContinue_ = false;
  activeChoiceBtnDict_.clear();
  startOption_ = nullptr;
  for (const GameEventOptionNode* option : events.GetOptions(inst_->GraphId())) {
    if (option->optionId == selectOptionId_) {
      startOption_ = option;
      break;
    }
  }
  if (startOption_ == nullptr) return Close();
  auto& view = uiView();
  view.textp标题.SetText(startOption_->optionTitle);
  view.btnpClick.SetActive(true);
  StopTypewriter();
  view.goGameTaskNarrativeBox.Clear();
  // An option without any node is completed on the spot. The page stays open with isDone_ set, so
  // the next tap closes it.
  const GameEventFlowNodeBase* first = startOption_->GetFirstFlowNode();
  if (first == nullptr) {
    isDone_ = true;
    events.CompleteInstance(instanceId_);
    return;
  }
  AdvanceTo(first);
  ScrollToBottom();
}

void GameTaskNarrativeUI::OnClose() {
  StopTypewriter();
  // OnShow can close the screen before an instance was found, so inst_ may be null here. Graph id
  // 0 stands for no graph and never starts the guide, even if the manager also answers 0.
  const int graphId = inst_ != nullptr ? inst_->GraphId() : 0;
  if (graphId != 0 && graphId == GameEventManager::Instance().GetOpeningGuideGraphId()) {
    GuideManager::Instance().TryStartGuide1002();
  }
}

void GameTaskNarrativeUI::SetHint(const char* hint) { uiView().textp界面提示.SetText(hint); }

// The layout is rebuilt first, so that the scroll position is set against the height of the text
// just added.
void GameTaskNarrativeUI::ScrollToBottom() {
  engine::Node::RebuildLayout();
  uiView().scroll事件描述.SetVerticalNormalizedPosition(0);
}

// Enters nodes one after another until one has something to show, then returns and waits for a
// tap. Narrative, result and roll nodes each open a box, and an end node or a null node finishes
// the event. Other nodes are entered and passed in the same call, without the player noticing
// them.
void GameTaskNarrativeUI::AdvanceTo(const GameEventFlowNodeBase* node) {
  GameEventManager& events = GameEventManager::Instance();
  while (true) {
    // ShowResultBox looks at the previous node to learn whether a result comes straight from a
    // roll.
    previousNode_ = currentNode_;
    currentNode_ = node;
    isWaitingForChoice_ = isWaitingForRewardContinue_ = false;
    pendingNextAfterReward_ = nullptr;
    activeChoices_.clear();
    activeChoiceNarrativeNodeId_.clear();
    if (node == nullptr) return MarkDone();
    if (const auto* end = As<GameEventEndNode>(node)) {
      events.EnterFlowNode(inst_, end);
      events.ApplyFlowSideEffects(inst_, end);
      // The end's gains need one more tap to be read. pendingNextAfterReward_ is null at this
      // point, so that tap leads OnClickAdvance to MarkDone.
      if (TryShowRewards(end->GetModifyNodes())) {
        isWaitingForRewardContinue_ = true;
        SetHint(kHintContinue);
        ScrollToBottom();
        return;
      }
      return MarkDone();
    }
    events.EnterFlowNode(inst_, node);
    SetHint(kHintContinue);
    if (const auto* narrative = As<GameEventNarrativeNode>(node)) return ShowNarrativeBox(narrative->text);
    if (const auto* result = As<GameEventResultNode>(node)) return ShowResultBox(result->TextOf(inst_));
    if (As<GameEventRollNode>(node) != nullptr) return ShowRollBox();
    node = node->GetNextNode();
  }
}

void GameTaskNarrativeUI::MarkDone() {
  isDone_ = true;
  isWaitingForChoice_ = isWaitingForRewardContinue_ = false;
  // The hint asks for a tap on the blank page, so the page stays there to take it.
  SetHint(kHintDone);
  GameEventManager::Instance().CompleteInstance(instanceId_);
}

// Starts with each optional part hidden, so a caller switches on only what its kind of node needs.
// The box becomes activeBox_, where the typewriter, the choices and the rewards that follow will
// write.
GameTaskNarrativeBoxView& GameTaskNarrativeUI::NewBox() {
  GameTaskNarrativeBoxView& box = uiView().goGameTaskNarrativeBox.Render();
  box.textp事件描述.SetActive(false);
  box.textpRoll点描述.SetActive(false);
  box.go骰子.SetActive(false);
  box.go选项.SetActive(false);
  box.go奖励.SetActive(false);
  box.textp奖励.SetText("");
  activeBox_ = &box;
  return box;
}

void GameTaskNarrativeUI::ShowNarrativeBox(const std::string& text) {
  isWaitingForRoll_ = isWaitingForResult_ = false;
  GameTaskNarrativeBoxView& box = NewBox();
  box.textp事件描述.SetActive(true);
  box.textp事件描述.SetColor(NORMAL_COLOR);
  box.textp事件描述.SetText("");
  StartTypewriter(text);
}

void GameTaskNarrativeUI::ShowResultBox(const std::string& text) {
  isWaitingForRoll_ = false;
  isWaitingForResult_ = true;
  GameTaskNarrativeBoxView& box = NewBox();
  box.textp事件描述.SetActive(true);
  Color color = NORMAL_COLOR;
  // Only a result directly after a roll is coloured, by success or failure; other results keep the
  // normal colour.
  if (As<GameEventRollNode>(previousNode_) != nullptr) color = inst_->RollSuccess() ? CONFRIM_COLOR : CANCEL_COLOR;
  box.textp事件描述.SetColor(color);
  StartTypewriter(text);
}

// Shows the dice and a placeholder line, then waits. The tap that follows goes to OpenRollUI,
// which replaces the placeholder with the roll's own text.
void GameTaskNarrativeUI::ShowRollBox() {
  isWaitingForRoll_ = true;
  isWaitingForResult_ = false;
  GameTaskNarrativeBoxView& box = NewBox();
  box.textpRoll点描述.SetActive(true);
  box.go骰子.SetActive(true);
  box.textpRoll点描述.SetText("\t...");
  ScrollToBottom();
}

void GameTaskNarrativeUI::StartTypewriter(const std::string& text) {
  StopTypewriter();
  // The flag goes up before the routine starts: raised afterwards, it would stay stuck if the
  // routine had already ended.
  isTyping_ = true;
  activeBox_->textp事件描述.SetText(GameEventTextResolver::GetContext(inst_, text));
  typewriterRoutine_ = StartRoutine(TypewriterRoutine(activeBox_));
}

// Reveals the text one character at a time and keeps the newest line in view. It works on the box
// it was given, not on activeBox_, so its target cannot change while it waits.
Routine GameTaskNarrativeUI::TypewriterRoutine(GameTaskNarrativeBoxView* box) {
  // The rebuild comes before the count, so that characterCount() speaks of the text just set.
  engine::Node::RebuildLayout();
  const int count = box->textp事件描述.characterCount();
  box->textp事件描述.SetMaxVisibleCharacters(0);
  for (int i = 1; i <= count; ++i) {
    box->textp事件描述.SetMaxVisibleCharacters(i);
    ScrollToBottom();
    co_await WaitSeconds(TYPEWRITER_CHAR_INTERVAL);
  }
  // A limit of -1 lifts the restriction, so the whole text is visible.
  box->textp事件描述.SetMaxVisibleCharacters(-1);
  typewriterRoutine_ = {};
  isTyping_ = false;
}

// Stops the routine but leaves isTyping_ as it was. The caller has to set it: StartTypewriter
// raises it again, while CompleteTypewriterImmediately and OnShow clear it.
void GameTaskNarrativeUI::StopTypewriter() {
  typewriterRoutine_.Stop();
  typewriterRoutine_ = {};
}

// A tap during typing only finishes the text; moving on takes another tap.
void GameTaskNarrativeUI::CompleteTypewriterImmediately() {
  StopTypewriter();
  if (activeBox_ != nullptr) activeBox_->textp事件描述.SetMaxVisibleCharacters(-1);
  isTyping_ = false;
  ScrollToBottom();
}

// Decides what a tap on the page means. The order of the tests matters: a finished event closes
// first, running text is completed before anything else moves, and an open choice swallows the tap
// because only its buttons may answer it. After those come the reward, result and roll waits, and
// last a plain narrative.
void GameTaskNarrativeUI::OnClickAdvance() {
  if (isDone_) return Close();
  if (isTyping_) return CompleteTypewriterImmediately();
  if (isWaitingForChoice_) return;
  GameEventManager& events = GameEventManager::Instance();
  if (isWaitingForRewardContinue_) {
    // The next node is taken out before moving on, because AdvanceTo clears the pending field. A
    // null one means that the flow ended with the reward.
    const GameEventFlowNodeBase* next = pendingNextAfterReward_;
    pendingNextAfterReward_ = nullptr;
    isWaitingForRewardContinue_ = false;
    if (next == nullptr) return MarkDone();
    return AdvanceTo(next);
  }
  if (isWaitingForResult_) {
    const auto* result = As<GameEventResultNode>(currentNode_);
    const bool rewardShowing = activeBox_ != nullptr && activeBox_->go奖励.activeSelf();
    // A result's changes are applied on the first tap after its text has been read. Once the
    // reward panel is showing this branch is skipped, so they are not applied a second time.
    if (result != nullptr && !result->GetModifyNodes().empty() && !rewardShowing) {
      events.ApplyFlowSideEffects(inst_, result);
      // The node is left before the reward is read, and the next one is kept in
      // pendingNextAfterReward_ until the following tap.
      const GameEventFlowNodeBase* next = events.LeaveFlowNode(inst_, result);
      isWaitingForResult_ = false;
      if (TryShowRewards(result->GetModifyNodes())) {
        AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY);
        isWaitingForRewardContinue_ = true;
        pendingNextAfterReward_ = next;
        ScrollToBottom();
        return;
      }
      // Changes that give no text to show need no pause, so the flow goes straight on.
      return AdvanceTo(next);
    }
    isWaitingForResult_ = false;
    return AdvanceTo(events.LeaveFlowNode(inst_, currentNode_));
  }
  if (isWaitingForRoll_) {
    if (const auto* roll = As<GameEventRollNode>(currentNode_)) OpenRollUI(roll);
    return;
  }
  if (As<GameEventNarrativeNode>(currentNode_) != nullptr) return OnNarrativeContinue();
  if (currentNode_ != nullptr) AdvanceTo(currentNode_->GetNextNode());
}

// Applies the narrative's changes, shows their rewards, and then either offers its choices or
// moves on. With choices the reward needs no tap of its own, since the choice already holds the
// page. Without them a visible reward puts off the next node until one more tap.
void GameTaskNarrativeUI::OnNarrativeContinue() {
  const auto* narrative = As<GameEventNarrativeNode>(currentNode_);
  GameEventManager& events = GameEventManager::Instance();
  events.ApplyFlowSideEffects(inst_, narrative);
  const bool rewarded = TryShowRewards(narrative->GetModifyNodes());
  if (rewarded) AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY);
  if (narrative->HasChoices()) return ShowChoices(narrative->GetChoiceNodes());
  const GameEventFlowNodeBase* next = events.LeaveFlowNode(inst_, narrative);
  if (!rewarded) return AdvanceTo(next);
  isWaitingForRewardContinue_ = true;
  pendingNextAfterReward_ = next;
  ScrollToBottom();
}

void GameTaskNarrativeUI::ShowChoices(const std::vector<const GameEventChoiceNode*>& choices) {
  // Choices need a box to stand in and a narrative node to be stored under; without these, or with
  // none to offer, the event is ended instead of leaving the player stuck.
  if (activeBox_ == nullptr || choices.empty() || As<GameEventNarrativeNode>(currentNode_) == nullptr) {
    return MarkDone();
  }
  activeChoices_ = choices;
  isWaitingForChoice_ = true;
  // Must be set before the buttons are rendered, because RenderChoiceBtn copies it into each click
  // handler.
  activeChoiceNarrativeNodeId_ = NodeIdOf(currentNode_);
  activeBox_->go选项.SetActive(true);
  // The map points at buttons of an earlier choice, which must not be restyled along with the new
  // ones.
  activeChoiceBtnDict_.clear();
  auto& buttons = activeBox_->goGameTaskNarrativeBtnBox;
  buttons.StartRender();
  for (const GameEventChoiceNode* choice : choices) {
    buttons.Render(
        [&](GameTaskNarrativeBtnBoxView& btn, bool isFirstUse) { RenderChoiceBtn(btn, choice, isFirstUse); });
  }
  buttons.EndRender();
  const std::string key = GameEventKeys::ChoiceSelectedKey(activeChoiceNarrativeNodeId_);
  if (inst_->HasVar(key)) {
    ApplyChoiceVisual(inst_->GetI32(key));
    isWaitingForChoice_ = false;
  }
  SetHint(kHintChoose);
  ScrollToBottom();
}

void GameTaskNarrativeUI::RenderChoiceBtn(GameTaskNarrativeBtnBoxView& btn, const GameEventChoiceNode* choice,
                                          bool isFirstUse) {
  btn.userData = choice;
  activeChoiceBtnDict_[choice->choiceId] = &btn;
  // Copied by value into the handler: AdvanceTo clears the member, yet a button further up the
  // page must still know which narrative it belongs to.
  const std::string nodeId = activeChoiceNarrativeNodeId_;
  // The button is bound again on every showing, to the choice and node it now stands for.
  btn.btnp选项.OnClick([this, choice, nodeId] { OnChoiceClicked(choice, nodeId); });
  (void)isFirstUse;
  btn.btnp选项.SetText(choice->optionTitle);
  btn.btnp选项.SetSelected(false);
  btn.gray选项.SetIsGray(false);
  // The rate shown is that of the first roll found downstream of this choice.
  btn.textp成功率.SetText(
      GameEventRollJudgment::FormatChoiceSuccessRateText(inst_, GameEventFlowWalk::FindFirstRollDownstream(choice)));
}

void GameTaskNarrativeUI::OnChoiceClicked(const GameEventChoiceNode* choice, const std::string& narrativeNodeId) {
  if (choice == nullptr || narrativeNodeId.empty() || inst_ == nullptr) return;
  // The pick is stored on the instance under the narrative's node id, so a button tapped again
  // after the story has moved on only brings up a tip.
  if (inst_->HasVar(GameEventKeys::ChoiceSelectedKey(narrativeNodeId))) {
    ShowTips("已经选过了");
    return;
  }
  if (isWaitingForChoice_ && !activeChoices_.empty()) OnChoiceSelected(choice, narrativeNodeId);
}

void GameTaskNarrativeUI::OnChoiceSelected(const GameEventChoiceNode* choice, const std::string& narrativeNodeId) {
  if (activeChoiceBtnDict_.empty()) return;
  // The pick is stored before the flow moves, so any later tap on the same set of buttons is
  // turned away.
  inst_->SetVar(GameEventKeys::ChoiceSelectedKey(narrativeNodeId), static_cast<std::int32_t>(choice->choiceId));
  isWaitingForChoice_ = false;
  // Has to come before AdvanceTo, which empties activeChoices_ and would leave no buttons to
  // restyle.
  ApplyChoiceVisual(choice->choiceId);
  SetHint(kHintContinue);
  ScrollToBottom();
  AdvanceTo(choice->GetFirstFlowNode());
  // When the choice leads to a roll, the dice open at once and the player is spared another tap.
  if (const auto* roll = As<GameEventRollNode>(currentNode_); roll != nullptr && isWaitingForRoll_) OpenRollUI(roll);
}

void GameTaskNarrativeUI::ApplyChoiceVisual(std::int32_t selectedChoiceId) {
  for (const GameEventChoiceNode* choice : activeChoices_) {
    auto it = activeChoiceBtnDict_.find(choice->choiceId);
    if (it == activeChoiceBtnDict_.end()) continue;
    it->second->btnp选项.SetText(choice->optionTitle);
    it->second->btnp选项.SetSelected(choice->choiceId == selectedChoiceId);
    it->second->gray选项.SetIsGray(choice->choiceId != selectedChoiceId);
  }
}

// Only displays the changes; applying them is the caller's work. The return value tells whether
// any text appeared, which callers use to decide if the player needs a tap to read it.
bool GameTaskNarrativeUI::TryShowRewards(const std::vector<const GameEventModifyBase*>& modifies) {
  if (activeBox_ == nullptr || modifies.empty()) return false;
  std::string text;
  {
    // GetModifyText() is not handed the instance, so the text is built inside an evaluation scope
    // begun for it. The inner braces end the scope as soon as the text is ready.
    GameEventEvalScope scope = GameEventEvalScope::Begin(inst_);
    text = BuildRewardRichText(modifies);
  }
  if (text.empty()) return false;
  // The end's gains follow those of the step before in the same box: each stays listed.
  if (activeBox_->go奖励.activeSelf() && !activeBox_->textp奖励.text().empty()) {
    text = activeBox_->textp奖励.text() + '\n' + text;
  }
  activeBox_->go奖励.SetActive(true);
  activeBox_->textp奖励.SetText(text);
  return true;
}

// Joins the texts of the changes, one to a line, skipping null entries and empty texts. Only a
// loss is red; neutral lines share the green of gains. A gain reading 声望+5 becomes
// <color=#7FC97D>[声望+5]</color>.
std::string GameTaskNarrativeUI::BuildRewardRichText(const std::vector<const GameEventModifyBase*>& modifies) {
  std::string text;
  for (const GameEventModifyBase* modify : modifies) {
    if (modify == nullptr) continue;
    const std::string line = modify->GetModifyText();
    if (line.empty()) continue;
    if (!text.empty()) text += '\n';
    const char* color = ClassifyModifyDisplay(modify) == Display::Loss ? "#B64E48" : "#7FC97D";
    text += std::string("<color=") + color + ">[" + line + "]</color>";
  }
  return text;
}

// Judges a change by its node type first, and by its wording only when no type matches. A new kind
// of node therefore works without an entry here, but its colour then depends on its text. The
// result affects display only.
GameTaskNarrativeUI::ModifyDisplay GameTaskNarrativeUI::ClassifyModifyDisplay(const GameEventModifyBase* modify) {
  if (const auto* item = As<GameEventModifyItemNode>(modify)) {
    int templateId = 0;
    int count = 0;
    // An item that cannot be resolved has no count to judge by, so it stays neutral.
    if (!item->TryResolveItem(templateId, count)) return Display::Neutral;
    return BySign(count);
  }
  if (const auto* node = As<GameEventModifyMyFamilyInfluenceNode>(modify)) return BySign(node->ResolveCount());
  if (const auto* node = As<GameEventModifyNpcFamilyStatNodeBase>(modify)) return BySign(node->ResolveCount());
  if (const auto* node = As<GameEventModifyFamilyFactionLoyaltyNode>(modify)) return BySign(node->ResolveCount());
  if (const auto* arts = As<GameEventModifySixArtsNode>(modify)) {
    // Changes that all point one way decide the result; a mix such as +3 and -2 is neutral,
    // whatever the sum.
    const bool anyUp = std::ranges::any_of(arts->sixArtsChanges, [](const auto& c) { return c.value > 0; });
    const bool anyDown = std::ranges::any_of(arts->sixArtsChanges, [](const auto& c) { return c.value < 0; });
    if (anyUp && !anyDown) return Display::Gain;
    if (anyDown && !anyUp) return Display::Loss;
    return Display::Neutral;
  }
  if (const auto* trait = As<GameEventModifyTraitNode>(modify)) {
    // Trait id 0 counts as no trait. For others, adding is a gain and any other operation a loss,
    // whichever trait it is.
    if (trait->traitId == 0) return Display::Neutral;
    return trait->op == GameEventTraitOp::Add ? Display::Gain : Display::Loss;
  }
  if (As<GameEventModifyMarryNode>(modify) || As<GameEventModifyOpenMarryUINode>(modify) ||
      As<GameEventModifyTakeConcubineNode>(modify) || As<GameEventModifyJoinFamilyNode>(modify) ||
      As<GameEventModifyAcknowledgeKinshipNode>(modify) || As<GameEventModifyAdoptChildNode>(modify)) {
    return Display::Gain;
  }
  // Enmity reads the other way round from the relations below: forming it is a loss and ending it
  // a gain.
  if (const auto* enemy = As<GameEventModifyEnemyRelationNode>(modify)) {
    return enemy->op == GameEventRelationOp::Bind ? Display::Loss : Display::Gain;
  }
  if (const auto* pair = As<GameEventModifyRelationPairNodeBase>(modify)) {
    return pair->op == GameEventRelationOp::Bind ? Display::Gain : Display::Loss;
  }
  if (const auto* betrothal = As<GameEventModifyChildhoodBetrothalNode>(modify)) {
    return betrothal->op == GameEventRelationOp::Bind ? Display::Gain : Display::Loss;
  }
  if (As<GameEventModifyRoleDeathNode>(modify) || As<GameEventModifyDestroyBuildNode>(modify) ||
      As<GameEventModifyClearSurfaceBuildNode>(modify) || As<GameEventModifyTransferLandToNpcNode>(modify) ||
      As<GameEventModifyOuterFactionRebellionNode>(modify) || As<GameEventModifyNeighborInvasionNode>(modify)) {
    return Display::Loss;
  }
  if (As<GameEventModifyRoleFlagNode>(modify) || As<GameEventModifyRoleFlagLadderNode>(modify) ||
      As<GameEventModifyRoleChronicleNode>(modify)) {
    return Display::Neutral;
  }
  // A null change fails each type test above and arrives here, where it is neutral.
  return modify != nullptr ? ClassifyModifyDisplayByText(modify->GetModifyText()) : Display::Neutral;
}

// Looks for telling words and signs. 声望+5 is a gain and a text with 死亡 a loss, while one holding
// both 获得 and 失去 is neutral. A minus sign counts only when nothing else was found, so 声望-5 is a
// loss but a text with both + and - remains a gain.
GameTaskNarrativeUI::ModifyDisplay GameTaskNarrativeUI::ClassifyModifyDisplayByText(const std::string& text) {
  const bool positive = text.find("获得") != std::string::npos || text.find('+') != std::string::npos;
  bool negative = false;
  for (const char* word : {"失去", "绝交", "死亡", "辞世", "仇敌", "摧毁"}) {
    negative = negative || text.find(word) != std::string::npos;
  }
  if (positive && !negative) return Display::Gain;
  if (negative && !positive) return Display::Loss;
  if (!positive && !negative && text.find('-') != std::string::npos) return Display::Loss;
  return Display::Neutral;
}

void GameTaskNarrativeUI::OpenRollUI(const GameEventRollNode* roll) {
  if (!isWaitingForRoll_ || activeBox_ == nullptr) return;
  activeBox_->textpRoll点描述.SetText("\t" + GameEventTextResolver::GetContext(inst_, roll->text));
  // Lowered before the dice screen opens, so that another tap cannot open a second one for the
  // same roll.
  isWaitingForRoll_ = false;
  GameEventInstance* instance = inst_;
  // The version is noted now and handed to both callbacks, which lets a late report from an
  // earlier roll be told apart from the current one.
  const std::int64_t version = inst_->RollState().Version();
  UIManager::Instance().Show<GameTaskRollUI>(
      {.instanceId = instanceId_,
       .rollNode = roll,
       .rollVersion = version,
       .onComplete = [this, instance, roll, version] { OnRollUiClosed(instance, roll, version); },
       .onCancelled = [this, instance, roll, version] { OnRollUiCancelled(instance, roll, version); }});
}

// Accepts a report only if the page still shows the same instance and the same roll node, the
// event is active, and the roll state knows this version. The instance comparison comes first, so
// inst_ is known to be the one the roll was opened on before it is dereferenced.
bool GameTaskNarrativeUI::IsRollReportCurrent(const GameEventInstance* instance, const GameEventRollNode* roll,
                                              std::int64_t version) const {
  return inst_ == instance && currentNode_ == roll && inst_->IsActive() && inst_->RollState().IsCurrent(roll, version);
}

void GameTaskNarrativeUI::OnRollUiClosed(const GameEventInstance* instance, const GameEventRollNode* roll,
                                         std::int64_t version) {
  if (!IsRollReportCurrent(instance, roll, version)) return;
  const GameEventRollState& state = inst_->RollState();
  // The flow moves on only from a roll that has been completed and not yet finalized, so an
  // unfinished roll or a repeated report changes nothing.
  if (!state.IsCompleted() || state.IsFinalized()) return;
  AdvanceTo(GameEventManager::Instance().LeaveFlowNode(inst_, roll));
}

void GameTaskNarrativeUI::OnRollUiCancelled(const GameEventInstance* instance, const GameEventRollNode* roll,
                                            std::int64_t version) {
  if (!IsRollReportCurrent(instance, roll, version) || inst_->RollState().IsFinalized()) return;
  // Raises the flag that OpenRollUI lowered, so the next tap on the page opens the dice again for
  // the same node.
  isWaitingForRoll_ = true;
  SetHint(kHintRetryRoll);
}

}  // namespace qelmara
