#pragma once

namespace Main {
class GameMainData;
}

namespace qelmara {
namespace msg {
using ::Main::GameMainData;
}

// A manager that keeps a section of the save root.
class ISave {
 public:
  virtual void Save(msg::GameMainData& data) = 0;
  // Replaces all of the manager's state. It may move records out of the root.
  virtual void Load(msg::GameMainData& data) = 0;

 protected:
  ~ISave() = default;
};

// A manager with a yearly step. The end step sees the old year, the start step the new one.
class IGameTurn {
 public:
  virtual void GameTurnEnd() = 0;
  virtual void GameTurnStart() = 0;

 protected:
  ~IGameTurn() = default;
};

// A manager with a step that runs once, when a new world has been loaded.
class IGameInit {
 public:
  virtual void GameInit() = 0;

 protected:
  ~IGameInit() = default;
};

}  // namespace qelmara
