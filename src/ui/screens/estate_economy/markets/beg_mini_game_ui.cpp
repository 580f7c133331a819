/*
 * Runs the begging game frame by frame. StartGame resets the bowl, falling things, clock and
 * lives, then sets the state to Play. OnUpdate then moves the bowl, moves and catches what falls,
 * and advances the clock, in that order; these helpers share the screen through a back reference
 * and stand still unless the state is Play. Losing the lives, running out of time, sliding off the
 * track or ending from the pause dialog leads to GameOver, which rates the catch and opens the
 * feedback screen.
 */
#include "ui/screens/estate_economy/markets/beg_mini_game_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include "base/routines/frame_clock.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/text/emoji_helper.h"
#include "core/timers/timer_engine.h"
#include "engine/input/input.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "gameplay/mini_game/mini_game_manager.h"
#include "ui/framework/atlas/atlas_binder.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/estate_economy/markets/beg_mini_game_feedback_ui.h"
#include "ui/screens/popups/floating_text_box.h"
#include "views/beg_mini_game_ui_view.h"

namespace qelmara {
namespace {

using Kind = BegMiniDropItemDataType;
using TemplateMap = BegMiniGameDifficult::TemplateMap;

// A magnet's pull is given in world units, a hundred layout units each.
constexpr float kWorldUnit = 100;
constexpr float kHeartSeconds = 10;
constexpr float kSinkDepth = 500;
constexpr float kSinkSeconds = 0.5f;

// Builds a spawn table whose weights are relative shares and need not add up to 100. Entry order
// matters to the draw in Spawn, which walks the table from the front.
TemplateMap Templates(float ingot, float ingotWeight, float rubbish, float magnet, float heart, float coin = 100) {
  TemplateMap map{{Kind::元宝, ingot, "元宝", ingotWeight},
                  {Kind::铜币, 300, "铜币", coin},
                  {Kind::垃圾, 300, "香蕉皮", rubbish},
                  {Kind::磁铁, 500, "磁铁", magnet}};
  // A weight of zero leaves hearts out of the table, as in the easy game, so its round cannot be
  // extended.
  if (heart > 0) map.push_back({Kind::心型, 500, "心型", heart});
  return map;
}

// Moves a node's own rect by its local position, so two nodes can be tested for overlap. This
// compares positions as each parent sees them and takes no account of scale or rotation.
Rect Shifted(const engine::Node& node) {
  Rect rect = node.rect();
  const Vec2 at = node.localPosition();
  rect.x += at.x;
  rect.y += at.y;
  return rect;
}

// Gives the steering direction, negative for left. A tilted joystick wins over the keys and can
// give a partial value, while keys give a full -1 or 1. With both directions held, left wins
// because it is tested first.
float HorizontalInput(const engine::Joystick& joystick) {
  if (const float tilt = joystick.horizontal(); tilt != 0) return tilt;
  using engine::Input;
  using engine::KeyCode;
  if (Input::GetKey(static_cast<KeyCode>('A')) || Input::GetKey(KeyCode::LeftArrow)) return -1;
  if (Input::GetKey(static_cast<KeyCode>('D')) || Input::GetKey(KeyCode::RightArrow)) return 1;
  return 0;
}

}  // namespace

REGISTER_SCREEN(BegMiniGameUI);

// ---- Difficulty

BegMiniGameInputControl::InputType BegMiniGameDifficult::inputType() const {
  return difficultType == MiniGameDifficultType::EASY ? BegMiniGameInputControl::InputType::Fixed
                                                      : BegMiniGameInputControl::InputType::Floating;
}

const TemplateMap BegMiniGameDifficult::easyItemDataTemplateMap = Templates(600, 5, 25, 5, 0);
const TemplateMap BegMiniGameDifficult::difficultItemDataTemplateMap1 = Templates(700, 5, 30, 5, 10);
const TemplateMap BegMiniGameDifficult::difficultItemDataTemplateMap2 = Templates(700, 10, 40, 5, 5, 55);
const TemplateMap BegMiniGameDifficult::difficultItemDataTemplateMap3 = Templates(600, 10, 50, 5, 3, 55);
// Rubbish weighs 60 of 133 here, about 45 percent of spawns, against 30 of 150, or 20 percent, in
// the first minute's table.
const TemplateMap BegMiniGameDifficult::difficultItemDataTemplateMap4 = Templates(600, 10, 60, 5, 3, 55);

const TemplateMap& BegMiniGameDifficult::itemDataTemplateMap(float timePlayed) const {
  if (difficultType == MiniGameDifficultType::EASY) return easyItemDataTemplateMap;
  // A new table every minute played, for games that hearts keep going.
  switch (static_cast<int>(timePlayed / 60)) {
    case 0:
      return difficultItemDataTemplateMap1;
    case 1:
      return difficultItemDataTemplateMap2;
    case 2:
      return difficultItemDataTemplateMap3;
    default:
      return difficultItemDataTemplateMap4;
  }
}

float BegMiniGameDifficult::spawnInternal(float timePlayed) const {
  if (difficultType == MiniGameDifficultType::EASY) return 1.0f;
  static constexpr float intervals[] = {0.8f, 0.7f, 0.6f, 0.5f};
  // The clamp keeps the index inside the four intervals: at 250 seconds the division gives 4,
  // which becomes 3, so spawning stays at one per 0.5 seconds.
  return intervals[std::clamp(static_cast<int>(timePlayed / 60), 0, 3)];
}

// Turns the final counts into the feedback screen's parameter. firstGet keeps its default of false
// here; GameOver sets it, since only a game that has just ended may be paid.
BegMiniGameFeedbackUIParam BegMiniGameDifficult::GetRating(int copper, int yuanbao, int livesLeft) {
  using Rating = BegMiniGameFeedbackUIParam::Rating;
  const int score = MiniGameManager::GetBegGameScore(copper, yuanbao);
  // Each limit belongs to the higher rating: a score of 499 is 初学 and 500 is 妙手.
  const Rating rating = score < 500    ? Rating::初学
                        : score < 1500 ? Rating::妙手
                        : score < 3000 ? Rating::巨匠
                                       : Rating::宗师;
  // The records are copied now, before the feedback screen settles this game, so the player sees
  // the earlier best beside the new result.
  const msg::BegMiniGame& best = MiniGameManager::Instance().begMiniGame();
  return {.铜币数量 = copper,
          .元宝数量 = yuanbao,
          .剩余生命 = livesLeft,
          .rating = rating,
          .历史铜币最高 = best.history_tongbi_max(),
          .历史元宝最高 = best.history_yuanbao_max()};
}

// ---- The bowl

BegMiniGameInputControl::BegMiniGameInputControl(BegMiniGameUI& game) : game_(game) {}

void BegMiniGameInputControl::Reset() {
  // A fall in the last game may still be sinking the bowl. Without stopping that tween, it would
  // go on pulling the bowl down after it is put back on the track.
  engine::Tween::KillTweensOf(game_.view().rtf碗);
  Move(0);
  hasFallen = false;
  currentVelocity = 0;
}

void BegMiniGameInputControl::Update(float seconds) {
  if (!game_.playing()) return;
  const float input = HorizontalInput(game_.view().joystickFloating);
  const bool fixed = game_.gameDifficult.inputType() == InputType::Fixed;
  if (input != 0) {
    // Fixed control takes its speed straight from the input, up to 400 units a second. Floating
    // control builds it up: from rest, full input for half a second gives 300 * 0.5 = 150, and
    // turning round must first use up the old speed.
    currentVelocity = fixed ? input * maxVelocity
                            : std::clamp(currentVelocity + input * acceleration * seconds, -maxVelocity, maxVelocity);
  } else if (fixed) {
    currentVelocity = 0;
  } else {
    // Coasting loses a share of the speed in proportion to the frame time. The clamp limits that
    // share to the whole speed, so a frame longer than half a second stops the bowl instead of
    // reversing it.
    currentVelocity -= currentVelocity * std::clamp(friction * seconds, 0.0f, 1.0f);
    // Proportional braking alone would only creep towards zero, so a tiny remainder is cut off.
    if (std::abs(currentVelocity) <= 0.001f) currentVelocity = 0;
  }
  if (currentVelocity != 0) Move(game_.view().rtf碗.localPosition().x + currentVelocity * seconds);
}

// The bowl's centre decides whether it is still on the track. On a track 600 wide and centred at
// 0, x = 300 holds and x = 301 falls. A successful move also marks the cached bowl rect dirty;
// code that places the bowl another way must do the same, or catches are tested at the old spot.
void BegMiniGameInputControl::Move(float x) {
  const engine::Node& track = game_.view().rtf轨道;
  const float half = track.size().x / 2;
  const float centre = track.localPosition().x;
  if (x < centre - half || x > centre + half) return Fall();
  game_.view().rtf碗.SetLocalPosition({x, track.localPosition().y});
  game_.dropItemControl->MarkBowlDirty();
}

void BegMiniGameInputControl::Fall() {
  // Lives go to zero before GameOver because it reads them for the result: a fall reports no lives
  // left, however many there were.
  game_.gameLife->life = 0;
  game_.gameLife->RefreshLife();
  game_.GameOver();
  hasFallen = true;
  engine::Node& bowl = game_.view().rtf碗;
  engine::Animate(bowl, engine::Track::LocalY, bowl.localPosition().y - kSinkDepth, kSinkSeconds);
}

// ---- What falls

BegMiniGameDropItemControl::BegMiniGameDropItemControl(BegMiniGameUI& game)
    : game_(game), itemBoxPool(game.view().goBegMiniGameDropItemBox.seed()) {}

void BegMiniGameDropItemControl::Reset() {
  for (auto& item : activeItems) itemBoxPool.Release(item);
  activeItems.clear();
  spawnTimer = 0;
}

void BegMiniGameDropItemControl::Spawn() {
  const TemplateMap& map = game_.gameDifficult.itemDataTemplateMap(game_.gameTimer->time);
  float total = 0;
  for (const BegMiniDropItemData& data : map) total += data.weight;
  // The draw picks a point on the line of added weights. The easy table totals 135: a draw of 50
  // passes the ingot's 5 and stops at the coin, whose running sum is 105.
  const float drawn = GameRng::Range(0.0f, total);
  // The last entry is the fallback in case float rounding leaves the running sum just below the
  // drawn number.
  const BegMiniDropItemData* picked = &map.back();
  float running = 0;
  for (const BegMiniDropItemData& data : map) {
    running += data.weight;
    if (running >= drawn) {
      picked = &data;
      break;
    }
  }
  std::shared_ptr<BegMiniGameDropItemBox> item = itemBoxPool.Get();
  const engine::Node& area = game_.view().rtf掉落区;
  const float half = area.size().x / 2;
  const float height = item->gameObject().size().y;
  // Positions are measured from the area's centre, so this puts the thing's lower edge on the top
  // edge of the area. It slides into view rather than appearing inside it.
  item->gameObject().SetLocalPosition({MiscUtils::RandomNumber(-half, half), area.size().y / 2 + height / 2});
  // A copy of the entry keeps this thing's speed and kind unchanged when a later minute switches
  // to another table.
  item->itemData = *picked;
  // Boxes come back from the pool, and this one may have been pulled by a magnet in its last use.
  // Left set, the flag would send a fresh thing straight at the bowl.
  item->isFly = false;
  item->img掉落物.SetSprite(game_.view().atlasBinder().GetSprite(picked->resPath));
  activeItems.push_back(std::move(item));
}

Rect BegMiniGameDropItemControl::BowlRect() {
  if (isBowlRectDirty) {
    cachedBowlRect = Shifted(game_.view().rtf碗);
    isBowlRectDirty = false;
  }
  return cachedBowlRect;
}

void BegMiniGameDropItemControl::Update(float seconds) {
  if (!game_.playing()) return;
  spawnTimer += seconds;
  if (spawnTimer >= game_.gameDifficult.spawnInternal(game_.gameTimer->time)) {
    // The timer starts again from zero and does not carry over the excess, so a long frame spawns
    // one thing at most.
    spawnTimer = 0;
    Spawn();
  }

  const Vec2 bowl = game_.view().rtf碗.localPosition();
  for (auto it = activeItems.rbegin(); it != activeItems.rend(); ++it) {
    engine::Node& node = (*it)->gameObject();
    const Vec2 at = node.localPosition();
    if (!(*it)->isFly) {
      node.SetLocalPosition({at.x, at.y - (*it)->itemData.speed * seconds});
      continue;
    }
    const Vec2 gap{bowl.x - at.x, bowl.y - at.y};
    const float distance = std::hypot(gap.x, gap.y);
    const float step = flySpeed * kWorldUnit * seconds;
    // A step is 10 * 100 * seconds, about 16.7 units at 60 frames a second. When less than that
    // remains, the thing lands exactly on the bowl instead of shooting past and swinging back.
    if (distance < step) {
      node.SetLocalPosition(bowl);
    } else if (distance >= 0.00001f) {
      node.SetLocalPosition({at.x + gap.x / distance * step, at.y + gap.y / distance * step});
    }
  }

  // A catch can end the game, which empties the list: walk a copy.
  const Rect bowlRect = BowlRect();
  const std::vector<std::shared_ptr<BegMiniGameDropItemBox>> falling = activeItems;
  for (auto it = falling.rbegin(); it != falling.rend() && game_.playing(); ++it) {
    if (!Shifted((*it)->gameObject()).Overlaps(bowlRect)) continue;
    // The box leaves the active list before its effect runs, so a caught magnet pulls only what is
    // still falling. The copied list holds a shared pointer that keeps the box valid for Catch
    // after its release.
    std::erase(activeItems, *it);
    itemBoxPool.Release(*it);
    Catch(**it);
  }

  // Misses are cleared after the catches, so a thing that touches the bowl this frame counts as
  // caught. It is dropped once its top edge is below the area, and missing it costs nothing.
  const float bottom = -game_.view().rtf掉落区.size().y / 2;
  for (auto it = activeItems.rbegin(); it != activeItems.rend();) {
    const engine::Node& node = (*it)->gameObject();
    if (node.localPosition().y + node.size().y / 2 >= bottom) {
      ++it;
      continue;
    }
    itemBoxPool.Release(*it);
    // A reverse iterator's base lies one place after its element, so next(it).base() names the
    // element itself. With three boxes and the last one missed, index 2 is erased and the rebuilt
    // iterator goes on at index 1.
    it = decltype(it)(activeItems.erase(std::next(it).base()));
  }
}

void BegMiniGameDropItemControl::Catch(BegMiniGameDropItemBox& item) {
  AudioEngine& audio = AudioEngine::Instance();
  switch (item.itemData.type) {
    case Kind::铜币:
      game_.AddCopper();
      break;
    case Kind::元宝:
      game_.AddYuanbao();
      break;
    case Kind::垃圾:
      audio.PlayOneShotSFX(GlobalDefines::AUDIO_SFX_FAIL_KEY, 1);
      game_.view().anim碗.Play();
      // This only lowers the count. OnUpdate ends the game after the helpers have run, so other
      // catches in the same frame still count.
      game_.gameLife->RemoveLife();
      break;
    case Kind::磁铁:
      audio.PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
      Fly2Bowl();
      break;
    case Kind::心型:
      audio.PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
      game_.gameTimer->AddRoundSeconds(kHeartSeconds);
      break;
  }
}

// Marks what is falling at this moment; things spawned later fall normally. Rubbish, hearts and
// other magnets are left alone.
void BegMiniGameDropItemControl::Fly2Bowl() {
  for (auto& item : activeItems) {
    if (item->itemData.type == Kind::铜币 || item->itemData.type == Kind::元宝) item->isFly = true;
  }
}

// ---- Lives and time

void BegMiniGameLife::Reset() {
  life = allLife;
  RefreshLife();
}

void BegMiniGameLife::RemoveLife() {
  life -= 1;
  RefreshLife();
}

void BegMiniGameLife::RefreshLife() {
  // Boxes below the life count show the solid picture and the rest the hollow one: with 2 lives of
  // 3, boxes 0 and 1 are solid and box 2 is hollow.
  game_.view().goSmallGameLifeBox.Fill(allLife, [this](auto& box, int index) {
    box.go行动力实心.SetActive(index < life);
    box.go行动力空心.SetActive(index >= life);
  });
}

void BegMiniGameTimer::Reset() {
  roundTimeLimit = DefaultRoundSeconds;
  time = 0;
  game_.view().textp计时.SetText("倒计时：");
  ShowCountDown();
}

void BegMiniGameTimer::AddRoundSeconds(float seconds) {
  // A heart moves the limit, not the time played, so the spawn tables and intervals keep getting
  // harder while the countdown grows.
  roundTimeLimit += seconds;
  ShowCountDown();
}

void BegMiniGameTimer::ShowCountDown() {
  // The last frame can overshoot the limit, so the remainder is held at zero. With 75.5 seconds
  // left the text is 1:15, and the padding turns 5 seconds into 0:05.
  const float left = std::max(roundTimeLimit - time, 0.0f);
  const int minutes = static_cast<int>(left / 60);
  const int secondsLeft = static_cast<int>(left - 60.0f * static_cast<float>(minutes));
  game_.view().textp倒计时.SetText(fmt::format("{}:{:02}", minutes, std::min(secondsLeft, 59)));
}

void BegMiniGameTimer::Update(float seconds) {
  if (!game_.playing()) return;
  time += seconds;
  ShowCountDown();
  if (time >= roundTimeLimit) game_.GameOver();
}

// ---- The play field

BegMiniGameUIView& BegMiniGameUI::view() { return uiView(); }

void BegMiniGameUI::OnInit() {
  inputControl = std::make_unique<BegMiniGameInputControl>(*this);
  dropItemControl = std::make_unique<BegMiniGameDropItemControl>(*this);
  gameTimer = std::make_unique<BegMiniGameTimer>(*this);
  gameLife = std::make_unique<BegMiniGameLife>(*this);
  floatingTextBoxPool = std::make_unique<UIBoxPool<FloatingTextBox>>(uiView().goFloatingText.seed());
  uiView().btnp暂停.OnClick([this] { OnPauseClick(); });
}

void BegMiniGameUI::OnShow() {
  BegMiniGameUIParam* param = uiParam();
  // Only the first show hides the field and leaves it idle until StartGame. Clearing the flag in
  // the parameter lets later shows pass without disturbing a game.
  if (param == nullptr || !param->firstShow) return;
  gameState.state = BegMiniGameState::State::None;
  param->firstShow = false;
  SetActive(false);
}

void BegMiniGameUI::StartGame(MiniGameDifficultType type) {
  铜币数量 = 元宝数量 = 0;
  uiView().textp铜币数量.SetText("0");
  uiView().textp元宝数量.SetText("0");
  gameDifficult.SetDifficult(type);
  inputControl->Reset();
  dropItemControl->Reset();
  gameTimer->Reset();
  gameLife->Reset();
  // Play comes after the resets, so the helpers start from fresh values at their first update.
  gameState.state = BegMiniGameState::State::Play;
  SetActive(true);
}

void BegMiniGameUI::OnUpdate() {
  if (!IsEnable()) return;
  const float seconds = FrameClock::deltaTime();
  inputControl->Update(seconds);
  dropItemControl->Update(seconds);
  gameTimer->Update(seconds);
  // Covers lives lost to rubbish. A fall or the clock has already ended the game by itself, and
  // the state check passes over those.
  if (gameState.state != BegMiniGameState::State::Over && gameLife->life <= 0) GameOver();
}

void BegMiniGameUI::GameOver() {
  // Several causes can meet in one frame; the first to arrive ends the game, so one result is
  // shown and paid.
  if (gameState.state == BegMiniGameState::State::Over) return;
  gameState.state = BegMiniGameState::State::Over;
  dropItemControl->Reset();
  // Two pieces of rubbish caught in one frame on the last life would leave -1, which is reported
  // as 0.
  BegMiniGameFeedbackUIParam result = BegMiniGameDifficult::GetRating(铜币数量, 元宝数量, std::max(gameLife->life, 0));
  result.firstGet = true;
  UIManager::Instance().Show<BegMiniGameFeedbackUI>(result);
}

void BegMiniGameUI::AddCopper() {
  铜币数量 += BegMiniGameDifficult::铜币系数;
  uiView().textp铜币数量.SetText(铜币数量);
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  ShowFloatingText(BegMiniGameDifficult::铜币系数, GlobalDefines::item_铜币_ID);
}

void BegMiniGameUI::AddYuanbao() {
  元宝数量 += 1;
  uiView().textp元宝数量.SetText(元宝数量);
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  ShowFloatingText(1, GlobalDefines::item_元宝_ID);
}

void BegMiniGameUI::ShowFloatingText(int amount, int itemId) {
  std::shared_ptr<FloatingTextBox> text = floatingTextBoxPool->Get();
  const engine::Node& bowl = uiView().rtf碗;
  const float lift = bowl.size().y / 2 + text->gameObject().size().y / 2;
  text->gameObject().SetLocalPosition({bowl.localPosition().x, bowl.localPosition().y + lift});
  text->Play(fmt::format("+{}{}", amount, EmojiHelper::GetEmoji(itemId)));
  // The delayed call outlives this function and perhaps the screen. It therefore holds the box
  // weakly and looks the screen up again, returning the box only if both still exist.
  const std::weak_ptr<FloatingTextBox> kept = text;
  TimerEngine::Delay(tipsDuration, [kept] {
    BegMiniGameUI* game = UIManager::Instance().GetUI<BegMiniGameUI>();
    if (const auto box = kept.lock(); box != nullptr && game != nullptr) game->floatingTextBoxPool->Release(box);
  });
}

void BegMiniGameUI::OnPauseClick() {
  if (!playing()) return;
  // Leaving Play is what freezes the game, since the helpers' updates test for it. Both answers
  // act only if the state is still Pause, so a late answer cannot revive or end a different state.
  gameState.state = BegMiniGameState::State::Pause;
  const auto resume = [] {
    BegMiniGameUI* game = UIManager::Instance().GetUI<BegMiniGameUI>();
    if (game != nullptr && game->gameState.state == BegMiniGameState::State::Pause) {
      game->gameState.state = BegMiniGameState::State::Play;
    }
  };
  const auto end = [] {
    BegMiniGameUI* game = UIManager::Instance().GetUI<BegMiniGameUI>();
    if (game != nullptr && game->gameState.state == BegMiniGameState::State::Pause) game->GameOver();
  };
  NotifyManager::Instance().Notify("提示", "请问要结束游戏吗？", end, resume);
}

}  // namespace qelmara
