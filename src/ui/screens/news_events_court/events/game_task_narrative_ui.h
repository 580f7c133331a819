/*
 * Declares the screen that carries a dispatched task through its flow graph, and the parameter
 * that opens it. The parameter names the event instance and the chosen option by id, while the
 * screen itself holds pointers to the instance, the start option and the previous and current
 * nodes. Besides those it keeps the box in use, the choices on offer and flags for what it is
 * waiting on.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/routines/routine.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// Forward declarations are enough here, because the header names these types only behind pointers
// and references. Code that reaches into their members needs their full headers.
class GameEventChoiceNode;
class GameEventFlowNodeBase;
class GameEventInstance;
class GameEventModifyBase;
class GameEventOptionNode;
class GameEventRollNode;
struct GameTaskNarrativeBoxView;
struct GameTaskNarrativeBtnBoxView;

// The preparation screen fills both ids once the dispatch has succeeded. It copies them before it
// closes itself, so nothing here depends on that screen staying open.
struct GameTaskNarrativeUIParam {
  std::int32_t instanceId = 0;
  std::int32_t selectOptionId = 0;
};

// Plays a task out after its preparation: the flow behind the chosen option, a box at a time, with its choices and
// its dice, until its end completes the event. The graph decides the story; taps decide the pace.
class GameTaskNarrativeUI : public UIScreen<GameTaskNarrativeUI> {
 public:
  enum class ModifyDisplay { Neutral, Gain, Loss };

  static constexpr float TYPEWRITER_CHAR_INTERVAL = 0.04f;

  bool isDone() const { return isDone_; }

 private:
  static ModifyDisplay ClassifyModifyDisplay(const GameEventModifyBase* modify);
  static ModifyDisplay ClassifyModifyDisplayByText(const std::string& text);
  static std::string BuildRewardRichText(const std::vector<const GameEventModifyBase*>& modifies);

  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

  void AdvanceTo(const GameEventFlowNodeBase* node);
  void MarkDone();
  GameTaskNarrativeBoxView& NewBox();
  void ShowNarrativeBox(const std::string& text);
  void ShowResultBox(const std::string& text);
  void ShowRollBox();
  void StartTypewriter(const std::string& text);
  Routine TypewriterRoutine(GameTaskNarrativeBoxView* box);
  void StopTypewriter();
  void CompleteTypewriterImmediately();
  void OnClickAdvance();
  void OnNarrativeContinue();
  void ShowChoices(const std::vector<const GameEventChoiceNode*>& choices);
  void RenderChoiceBtn(GameTaskNarrativeBtnBoxView& btn, const GameEventChoiceNode* choice, bool isFirstUse);
  void OnChoiceClicked(const GameEventChoiceNode* choice, const std::string& narrativeNodeId);
  void OnChoiceSelected(const GameEventChoiceNode* choice, const std::string& narrativeNodeId);
  void ApplyChoiceVisual(std::int32_t selectedChoiceId);
  bool TryShowRewards(const std::vector<const GameEventModifyBase*>& modifies);
  void OpenRollUI(const GameEventRollNode* roll);
  // The roll screen's reports count only for the instance, node and roll version they were made for.
  bool IsRollReportCurrent(const GameEventInstance* instance, const GameEventRollNode* roll,
                           std::int64_t version) const;
  // The roll screen sends one report as it closes: completion if its roll is still current and
  // completed, otherwise cancellation.
  void OnRollUiClosed(const GameEventInstance* instance, const GameEventRollNode* roll, std::int64_t version);
  void OnRollUiCancelled(const GameEventInstance* instance, const GameEventRollNode* roll, std::int64_t version);
  void SetHint(const char* hint);
  void ScrollToBottom();

  std::int32_t instanceId_ = 0;
  std::int32_t selectOptionId_ = 0;
  GameEventInstance* inst_ = nullptr;
  const GameEventOptionNode* startOption_ = nullptr;
  bool isDone_ = false;
  // Const members can be set only while the object is constructed, so their values belong to the
  // constructor and stay the same through every show.
  const Color CONFRIM_COLOR;
  const Color CANCEL_COLOR;
  const Color NORMAL_COLOR;
  // The map holds bare pointers, so erasing an entry does not destroy the button it points to.
  std::map<std::int32_t, GameTaskNarrativeBtnBoxView*> activeChoiceBtnDict_;
  const GameEventFlowNodeBase* previousNode_ = nullptr;
  const GameEventFlowNodeBase* currentNode_ = nullptr;
  GameTaskNarrativeBoxView* activeBox_ = nullptr;
  std::vector<const GameEventChoiceNode*> activeChoices_;
  std::string activeChoiceNarrativeNodeId_;
  const GameEventFlowNodeBase* pendingNextAfterReward_ = nullptr;
  bool isTyping_ = false;
  RoutineHandle typewriterRoutine_;
  bool isWaitingForRoll_ = false;
  bool isWaitingForResult_ = false;
  bool isWaitingForChoice_ = false;
  bool isWaitingForRewardContinue_ = false;

 public:
  GameTaskNarrativeUI();
};

}  // namespace qelmara
