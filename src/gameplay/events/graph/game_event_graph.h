#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/events/graph/node_graph.h"
#include "messages/events/game_event.h"

namespace qelmara {

enum class GameEventTriggerMode { AutoPoll = 0, ManualOnly = 1 };

// General graphs are rolled one by one; MainRole sudden graphs compete in one weighted draw.
enum class GameEventTriggerPool { General = 0, MainRole = 1 };

// Which list of open business a task graph belongs to. A commission is never polled and starts unaccepted.
enum class GameEventAffairType { Opportunity = 0, Commission = 1 };

// A chance per poll in ten-thousandths, or a weight in the main-role draw.
enum class GameEventTriggerProbability {
  Never = 0,
  One = 1,
  Ten = 2,
  Hundred = 3,
  FiveHundred = 4,
  Thousand = 5,
  FiveThousand = 6,
  Always = 7,
  Custom = 99,
};

class GameEventTriggerProbabilityExt {
 public:
  // A value that is no member counts as certain.
  static int ToPermyriad(GameEventTriggerProbability probability, int customPermyriad);
  // One chance roll on the world stream; certain and impossible chances draw nothing.
  static bool Roll(GameEventTriggerProbability probability, int customPermyriad);
};

// One narrative event as authored: its trigger settings and its nodes.
class GameEventGraph : public NodeGraph {
 public:
  int graphId = 0;
  std::string graphName;
  msg::GameEventLifecycle lifecycle = msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK;
  GameEventAffairType affairType = GameEventAffairType::Opportunity;
  std::string affairBrief;
  GameEventTriggerMode triggerMode = GameEventTriggerMode::AutoPoll;
  GameEventTriggerPool triggerPool = GameEventTriggerPool::General;
  GameEventTriggerProbability triggerProbability = GameEventTriggerProbability::Always;
  int customProbabilityPermyriad = 10000;
  // Any negative value means no countdown.
  int countdownTurns = -1;
  // False: once finished, the graph never starts again.
  bool allowRepeatTrigger = true;
  // Years after a start of this graph, or of another of the same name (its variants), before it may start again; 0
  // for none. Callers that must always get their event leave it 0.
  int restTurns = 0;
  // Graphs told under other names that a player still reads as one story (the cure stories, the boat letters) share a
  // theme: for themeRestTurns years after any of them started, or was put to the head, none of the theme starts. A
  // story may be of two (a letter of soup kitchens abroad is a soup kitchen and a stranger in trouble).
  std::vector<std::string> themes;
  int themeRestTurns = 0;

  bool SharesThemeWith(const GameEventGraph& other) const;

  bool CheckTriggerProbability() const;
  int GetTriggerWeightPermyriad() const;
  bool IsSuddenAutoPoll() const;
};

}  // namespace qelmara
