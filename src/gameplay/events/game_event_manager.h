#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "gameplay/events/game_event_repository.h"
#include "gameplay/events/instances/game_event_instance_store.h"
#include "messages/events/game_event.h"

namespace qelmara {

class GameEventFlowNodeBase;
class GameEventInstance;
class GameEventOptionNode;
class GameEventRollNode;
class IGameEventPresenter;

// What the caller tells an event that it starts; every member may be absent.
struct GameEventActivationContext {
  std::optional<RoleId> RoleId1;
  std::optional<RoleId> RoleId2;
  std::optional<RoleId> RoleId3;
  std::optional<FamilyId> FamilyId1;
  std::optional<std::int32_t> FactionId1;
  std::optional<BuildUnitId> BuildUnitId1;
  std::optional<msg::ItemSimpleInfo> Item1;
  std::optional<Cell> Location1;
  std::optional<msg::SixArtsReqList> SixArtsReqs1;
  std::optional<RoleId> OptionParticipant1;
};

// Graph ids that code names.
struct GameEventDefines {
  static constexpr int GuideGraphId_Male = 12006;
  static constexpr int GuideGraphId_Female = 12007;
  static constexpr int GraphId_应聘管事 = 21010;
  static constexpr int GraphId_喜宴暗涌 = 11001;
  static constexpr int GraphId_催亲旧约 = 21003;
  static constexpr int GraphId_田产入籍 = 21015;
  static constexpr int GraphId_外家叛乱 = 21025;
  static constexpr int GraphId_邻族犯境 = 21050;
  static constexpr int ChronicleStory_外家叛乱_起事 = 210251;
  static constexpr int ChronicleStory_外家叛乱_得胜 = 210252;
  static constexpr int ChronicleStory_外家叛乱_溃败 = 210253;

  // The opening guide of the player's main role.
  static int ResolveGuideGraphId();
};

// Runs the narrative events: starts them, walks their flows with the screens, times tasks out, and saves them.
class GameEventManager : public Singleton<GameEventManager>, public IGameInit, public IGameTurn, public ISave {
 public:
  static constexpr int MainRolePoolStartTurn = 3;
  static constexpr int MainRolePoolTriggerProbabilityPermyriad = 5500;

  void GameInit() override;
  void GameTurnStart() override;
  void GameTurnEnd() override;
  void Save(msg::GameMainData& data) override;
  void Load(msg::GameMainData& data) override;

  // Starts reading the event graphs; IsGraphsLoaded tells when they are there.
  void LoadGraphsAsync() { repository_.LoadGraphsAsync(); }
  bool IsGraphsLoaded() const { return repository_.IsLoaded(); }
  bool HasGraphLoadFailed() const { return repository_.HasLoadFailed(); }

  GameEventInstance* TryActivate(int graphId, const std::optional<GameEventActivationContext>& context = std::nullopt);
  GameEventInstance* TryActivateAndShowUI(int graphId,
                                          const std::optional<GameEventActivationContext>& context = std::nullopt);
  // A story that a letter put to the head: its rests were weighed when the letter was put, and a story of its theme
  // told since must not leave the letter unanswerable.
  GameEventInstance* TryActivateAskedAndShowUI(int graphId, const GameEventActivationContext& context);
  // Whether the graph, or another of its name, started fewer than its rest of years ago; false for no such graph.
  bool IsGraphResting(int graphId) const;
  // How many sudden events have started in this turn so far, those already answered too; of these graphs, if any are
  // named, only those still in the store.
  int CountSuddenStartedThisTurn(const std::vector<int>& graphIds = {}) const;
  // Starts the graph's rest now, as if it had started, unless it started later; for a story put to the player and
  // left unanswered.
  void RestGraph(int graphId);
  // A dry run: stores nothing and publishes nothing.
  bool CanActivate(int graphId, const std::optional<GameEventActivationContext>& context = std::nullopt);
  // Opens the preparation of a task or the screen of a sudden event.
  void ShowEventUI(const GameEventInstance& instance);
  // False only for a commission that is not accepted yet.
  bool IsAffairMapUnlocked(const GameEventInstance& instance) const;

  // The flow steps. The manager keeps no place in the flow: the caller holds the current node.
  void CommitOption(GameEventInstance* instance, int optionId, std::span<const RoleId> participants);
  void CommitOption(GameEventInstance* instance, const GameEventOptionNode* option,
                    std::span<const RoleId> participants);
  void EnterFlowNode(GameEventInstance* instance, const GameEventFlowNodeBase* node);
  void ApplyFlowSideEffects(GameEventInstance* instance, const GameEventFlowNodeBase* node);
  const GameEventFlowNodeBase* LeaveFlowNode(GameEventInstance* instance, const GameEventFlowNodeBase* node);
  // Applies the node's effects and gives the next node; none where a choice or a dice check must come first.
  const GameEventFlowNodeBase* ContinueFlow(GameEventInstance* instance, const GameEventFlowNodeBase* node);
  bool CommitRoll(GameEventInstance* instance, const GameEventRollNode* node, std::int32_t face,
                  std::int64_t expectedRollVersion);
  // Pays for another throw after a failed one; false changes nothing.
  bool TryBuyReroll(GameEventInstance* instance, const GameEventRollNode* node, std::int64_t expectedRollVersion);
  void CompleteInstance(std::int32_t instanceId);
  // A sudden event waits from the year's end to the year's popups, and a death in between must not leave it telling
  // of the dead. Each one not yet begun that names a person no longer alive is bound again by its trigger check; when
  // that finds no one living for a place, it falls away as a lapsed event does. Its lapse's effects (what it held,
  // such as a wedding) run only while the people its starter named live.
  void RecastSuddenEvents();

  GameEventInstance* GetInstance(std::int32_t instanceId) const;
  // The active instances of a lifecycle, in store order.
  std::vector<GameEventInstance*> GetActive(msg::GameEventLifecycle lifecycle) const;
  // The sudden events that are active and not resolved. One whose graph is gone (a slot of another version), or whose
  // flow was found miswired, cannot be played on, and waits for nobody: counting it would hold the year's events open
  // for ever.
  bool IsUnresolvedSudden(const GameEventInstance& instance) const;
  bool HasUnresolvedSudden() const { return CountUnresolvedSudden() > 0; }
  int CountUnresolvedSudden() const;
  GameEventInstance* GetFirstUnresolvedSudden() const;
  bool IsGraphFinished(int graphId) const { return store_.IsGraphFinished(graphId); }
  // Ends every rest and empties the year of its sudden events, for the console and for tests that play one event over
  // and over.
  void ForgetRests() {
    store_.ForgetTriggerTurnsOfNames();
    store_.ForgetSuddenStarts();
  }
  GameEventInstance* GetActiveByGraphId(int graphId) const { return store_.GetActiveByGraph(graphId); }
  // The options of the graph's entry; empty when there are none.
  std::vector<const GameEventOptionNode*> GetOptions(int graphId) const;
  int GetOpeningGuideGraphId() const { return GameEventDefines::ResolveGuideGraphId(); }

  const GameEventRepository& repository() const { return repository_; }
  GameEventRepository& repository() { return repository_; }

  void SetPresenter(IGameEventPresenter* presenter) { presenter_ = presenter; }
  IGameEventPresenter* presenter() const { return presenter_; }

 private:
  friend class Singleton<GameEventManager>;
  GameEventManager();
  ~GameEventManager();

  GameEventInstance* TryActivateOpeningGuide();
  // Whether the graph, or another of its name, started fewer than its rest of years ago.
  bool IsResting(const GameEventGraph& graph) const;
  GameEventInstance* Activate(const GameEventGraph& graph, const std::optional<GameEventActivationContext>& context);
  void HandleTimeout(GameEventInstance& instance);
  // Takes the instance out of the store, keeping it readable for whoever still holds it.
  void Retire(std::int32_t instanceId);
  void PollGeneral();
  void PollMainRole();
  void TryActivate田产入籍();

  GameEventRepository repository_;
  GameEventInstanceStore store_;
  // Instances that have left the store; a screen or a session may still read them.
  std::vector<std::unique_ptr<GameEventInstance>> retired_;
  IGameEventPresenter* presenter_ = nullptr;
};

}  // namespace qelmara
