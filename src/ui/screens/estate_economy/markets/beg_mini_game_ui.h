#pragma once

#include <memory>
#include <vector>
#include "base/geometry.h"
#include "ui/framework/boxes/ui_box_pool.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/estate_economy/markets/beg_mini_game_drop_item_box.h"

namespace qelmara {

namespace engine {
class Node;
}

struct BegMiniGameUIView;
struct BegMiniGameFeedbackUIParam;
class FloatingTextBox;

enum class MiniGameDifficultType { EASY = 0, DIFFICULTY = 1 };

struct BegMiniGameUIParam {
  // The game area it is shown in; its layout stands there already.
  engine::Node* root = nullptr;
  bool firstShow = false;
};

class BegMiniGameUI;

class BegMiniGameState {
 public:
  enum class State { None = 0, Play = 1, Pause = 2, Over = 3 };
  State state = State::None;
};

class BegMiniGameInputControl {
 public:
  enum class InputType { Fixed = 0, Floating = 1 };
  static constexpr float acceleration = 300;
  static constexpr float friction = 2;
  static constexpr float maxVelocity = 400;

  explicit BegMiniGameInputControl(BegMiniGameUI& game);
  void Update(float seconds);
  void Reset();
  // To this x on the track, or off its end.
  void Move(float x);

  bool hasFallen = false;
  float currentVelocity = 0;

 private:
  void Fall();

  BegMiniGameUI& game_;
};

// Which things fall, how often, and how a game is rated.
class BegMiniGameDifficult {
 public:
  using TemplateMap = std::vector<BegMiniDropItemData>;
  static constexpr int 铜币系数 = 50;
  // By kind, in the order of the spawn draw.
  static const TemplateMap easyItemDataTemplateMap;
  static const TemplateMap difficultItemDataTemplateMap1;
  static const TemplateMap difficultItemDataTemplateMap2;
  static const TemplateMap difficultItemDataTemplateMap3;
  static const TemplateMap difficultItemDataTemplateMap4;

  void SetDifficult(MiniGameDifficultType type) { difficultType = type; }
  BegMiniGameInputControl::InputType inputType() const;
  const TemplateMap& itemDataTemplateMap(float timePlayed) const;
  float spawnInternal(float timePlayed) const;
  static BegMiniGameFeedbackUIParam GetRating(int copper, int yuanbao, int livesLeft);

  MiniGameDifficultType difficultType = MiniGameDifficultType::EASY;
};

class BegMiniGameDropItemControl {
 public:
  static constexpr float flySpeed = 10;

  explicit BegMiniGameDropItemControl(BegMiniGameUI& game);
  void Update(float seconds);
  void Reset();
  void MarkBowlDirty() { isBowlRectDirty = true; }

 private:
  // Every coin and ingot falling now is pulled into the bowl.
  void Fly2Bowl();

  void Spawn();
  void Catch(BegMiniGameDropItemBox& item);
  Rect BowlRect();

  BegMiniGameUI& game_;
  UIBoxPool<BegMiniGameDropItemBox> itemBoxPool;
  std::vector<std::shared_ptr<BegMiniGameDropItemBox>> activeItems;
  bool isBowlRectDirty = true;
  Rect cachedBowlRect;
  float spawnTimer = 0;
};

class BegMiniGameLife {
 public:
  explicit BegMiniGameLife(BegMiniGameUI& game) : game_(game) {}
  void Reset();
  void RemoveLife();
  void RefreshLife();

  int allLife = 3;
  int life = 3;

 private:
  BegMiniGameUI& game_;
};

class BegMiniGameTimer {
 public:
  static constexpr float DefaultRoundSeconds = 60;

  explicit BegMiniGameTimer(BegMiniGameUI& game) : game_(game) {}
  void Update(float seconds);
  void Reset();
  void AddRoundSeconds(float seconds);

  float roundTimeLimit = DefaultRoundSeconds;
  float time = 0;

 private:
  void ShowCountDown();

  BegMiniGameUI& game_;
};

// The begging game's play field: a bowl slides along a lane and catches what falls. It lives inside the mini-game
// page, which starts each game on it.
class BegMiniGameUI : public UIScreen<BegMiniGameUI> {
 public:
  void StartGame(MiniGameDifficultType type);
  void GameOver();
  bool playing() const { return gameState.state == BegMiniGameState::State::Play; }

  void AddCopper();
  void AddYuanbao();

  BegMiniGameUIView& view();
  BegMiniGameState gameState;
  BegMiniGameDifficult gameDifficult;
  std::unique_ptr<BegMiniGameInputControl> inputControl;
  std::unique_ptr<BegMiniGameDropItemControl> dropItemControl;
  std::unique_ptr<BegMiniGameTimer> gameTimer;
  std::unique_ptr<BegMiniGameLife> gameLife;
  int 铜币数量 = 0;
  int 元宝数量 = 0;

 private:
  void ShowFloatingText(int amount, int itemId);

  void OnInit() override;
  void OnShow() override;
  void OnUpdate() override;
  void OnPauseClick();

  static constexpr float tipsDuration = 0.8f;
  std::unique_ptr<UIBoxPool<FloatingTextBox>> floatingTextBoxPool;
};

}  // namespace qelmara
