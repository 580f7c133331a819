/*
 * Runs one dice throw for an event's roll node, from the lever to the stored result. OnShow takes
 * the base and the difficulty from the roll state; a pull draws the result at once, and the reel
 * and then the slider only play it out. CommitRoll stores it when the animation ends or is
 * skipped, and a failed throw may be bought again. OnClose reports completion or cancellation
 * through the callbacks it was given. Each animation run carries a version number, so that
 * callbacks from a killed run do nothing.
 */
#include "ui/screens/news_events_court/events/game_task_roll_ui.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_text_resolver.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/items/item_events.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "views/game_task_roll_ui_view.h"

namespace qelmara {
namespace {

constexpr char kReelSound[] = "Assets/ABs/Sound/SFX/老虎机_滚动.mp3";
constexpr char kDoneSound[] = "Assets/ABs/Sound/SFX/老虎机_结束.mp3";

// The bar may stand above the mark before the pull and the chance still fall short of a whole: the die has faces
// below zero.
std::string DescribeDie(int participantBase, int difficulty) {
  const int count = GameEventRollJudgment::GetRollValueCount();
  std::vector<int> faces;
  for (int i = 0; i < count; ++i) faces.push_back(GameEventRollJudgment::GetRollValueAt(i));
  const int max = GameEventRollJudgment::GetRollMax();
  std::vector<std::string> low;
  for (const int face : GameEventRollJudgment::NegativeRollValues) low.push_back(std::to_string(face));
  const std::string die =
      fmt::format("骰点共{}面（1至{}，及{}）；族人本领加骰点不低于须达之数即成", count, max, fmt::join(low, "、"));
  // The subtraction is done in 64 bits so that it cannot overflow an int. With a base of 12 and a
  // difficulty of 15, needed is 3: a face of 3 passes and a face of 2 does not.
  const std::int64_t needed = std::int64_t{difficulty} - participantBase;
  const auto passing = std::ranges::count_if(faces, [needed](int face) { return face >= needed; });
  if (passing == count) return die + "。\n今掷出哪一面都成。";
  if (passing == 0) return die + "。\n今掷出哪一面都不成。";
  return die + fmt::format("。\n今骰点须不低于{}，{}面中有{}面可成。", needed, count, passing);
}

// The bar's first number is the sum of the asked arts of everyone sent, which no sheet shows: a player saw 15 beside a
// 数 of 3 and could not tell where it came from.
std::string DescribeBase(const GameEventInstance* instance, const std::vector<GameEventSixArtsReq>& asked, int base) {
  std::vector<std::string> people;
  for (const RoleId id : GameEventRollJudgment::ReadParticipantIds(instance)) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    // A role that cannot be found is left out. If nobody remains, or no art is asked, the result
    // is empty and the caller shows the die text alone.
    if (role == nullptr) continue;
    std::vector<std::string> arts;
    for (const GameEventSixArtsReq& req : asked)
      arts.push_back(cfg::ToString(req.attr) + std::to_string(role->GetAttr(req.attr)));
    people.push_back(role->fullName() + fmt::format("{}", fmt::join(arts, "、")));
  }
  if (people.empty() || asked.empty()) return {};
  return fmt::format("族人本领{}，是{}之和。\n", base, fmt::join(people, "，"));
}

}  // namespace

REGISTER_SCREEN(GameTaskRollUI);

void GameTaskRollUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { OnCloseClick(); });
  view.btnp确认.OnClick([this] { OnCloseClick(); });
  view.btnp拉杆朝上.OnClick([this] { OnStartRollClick(); });
  view.btnp重新Roll.OnClick([this] { OnReRollClick(); });
  view.btnp跳过.OnClick([this] { OnSkipClick(); });
  // The price is coloured by whether it can be paid, so a change of money redraws it, though only
  // while a failed throw is showing.
  Listen<MoneyEvent>([this](const MoneyEvent&) {
    if (isDone_ && !isSuccess_) RefreshReRollPriceText();
  });
}

// The callbacks are taken before anything is checked, so an opening that fails still has a cancel
// callback to report to when OnClose runs. A roll that was already thrown but not finalized opens
// on its stored result, with no lever to pull.
void GameTaskRollUI::OnShow() {
  KillTweens();
  const GameTaskRollUIParam* param = uiParam();
  onComplete_ = param != nullptr ? param->onComplete : nullptr;
  onCancelled_ = param != nullptr ? param->onCancelled : nullptr;
  inst_ = nullptr;
  rollNode_ = nullptr;
  rollVersion_ = 0;
  isRolling_ = isDone_ = isSuccess_ = false;
  if (param != nullptr) {
    instanceId_ = param->instanceId;
    rollNode_ = param->rollNode;
    inst_ = GameEventManager::Instance().GetInstance(instanceId_);
    if (inst_ != nullptr && rollNode_ != nullptr) {
      rollVersion_ = param->rollVersion;
      if (IsCurrentRoll()) {
        const GameEventRollState& state = inst_->RollState();
        participantBase_ = state.Preview().ParticipantBase;
        difficulty_ = state.Preview().Difficulty;
        isDone_ = state.IsCompleted();
        isSuccess_ = isDone_ && state.LastResult().Success;
        RefreshContent();
        return;
      }
    }
  }
  Close();
}

void GameTaskRollUI::OnClose() {
  uiView().dtAnimdone.Rewind();
  KillTweens();
  // Both callbacks are moved out and cleared before either runs, so one that opens or closes this
  // screen again meets no leftover callback.
  Action complete = std::move(onComplete_);
  Action cancelled = std::move(onCancelled_);
  onComplete_ = nullptr;
  onCancelled_ = nullptr;
  // At most one callback runs. Completion needs a settled throw that is still current; closing
  // before that, for example while the reel turns, reports a cancellation.
  if (isDone_ && IsCurrentRoll()) {
    const bool completed = inst_->RollState().IsCompleted();
    isRolling_ = isDone_ = false;
    if (completed) {
      if (complete) complete();
      return;
    }
  }
  isRolling_ = isDone_ = false;
  if (cancelled) cancelled();
}

// True while the instance is active, is still the object the manager holds under this id, and its
// roll state matches the node and version the screen was opened with. A completed roll stays
// current until it is finalized, which is what lets the result be shown, rerolled and reported.
bool GameTaskRollUI::IsCurrentRoll() const {
  if (inst_ == nullptr || !inst_->IsActive()) return false;
  if (GameEventManager::Instance().GetInstance(instanceId_) != inst_) return false;
  const GameEventRollState& state = inst_->RollState();
  return state.IsCurrent(rollNode_, rollVersion_) && !state.IsFinalized();
}

void GameTaskRollUI::SetProgress(int value) {
  auto& view = uiView();
  // The bar stops at the difficulty but the text does not: 18 against 15 fills the bar and reads
  // 18/15.
  view.slider进度.SetValueWithoutNotify(static_cast<float>(std::min(value, difficulty_)));
  view.textp进度.SetText(fmt::format("{}/{}", value, difficulty_));
}

void GameTaskRollUI::RefreshContent() {
  auto& view = uiView();
  view.scrollReel.SetScrollOffset({view.scrollReel.scrollOffset().x, 0});
  view.textp内容.SetText(GameEventTextResolver::GetContext(inst_, rollNode_->text));
  view.slider进度.SetRange(0, static_cast<float>(std::max(difficulty_, 1)));
  SetProgress(participantBase_);
  view.slider进度.SetValueWithoutNotify(static_cast<float>(std::min(participantBase_, difficulty_)));
  const RollResult& last = inst_->RollState().LastResult();
  view.goGameTaskRollBox.Fill(
      1, [&](auto& cell, int) { cell.textp数字.SetText(isDone_ ? std::to_string(last.RollBonus) : std::string("?")); });
  if (isDone_) SetProgress(last.TotalValue());
  RefreshState();
}

void GameTaskRollUI::RefreshState() {
  auto& view = uiView();
  // One of three states shows: ready for the pull, rolling, or settled. The odds are hidden while
  // rolling, and the early return keeps the code below from switching them on again.
  const bool settled = isDone_ && !isRolling_;
  view.btnp拉杆朝上.SetActive(!isRolling_ && !isDone_);
  view.go拉杆朝下.SetActive(isRolling_ || isDone_);
  view.go按钮区.SetActive(settled);
  view.btnp跳过.SetActive(isRolling_);
  // The dice cannot be left before a throw is settled, so a cross that answered nothing read as broken.
  view.btnp关闭.SetActive(settled);
  view.rtfdone.SetActive(settled);
  view.graybg.SetIsGray(settled);
  view.textp骰面说明.SetActive(!isRolling_);
  if (isRolling_) {
    view.textp成功率.SetActive(false);
    return;
  }
  if (settled) {
    view.go成功.SetActive(isSuccess_);
    view.go失败.SetActive(!isSuccess_);
    view.btnp重新Roll.SetActive(!isSuccess_);
    if (!isSuccess_) RefreshReRollPriceText();
    RefreshSuccessRateText(SuccessRateColorAfter);
    return;
  }
  RefreshSuccessRateText(SuccessRateColorBefore);
}

void GameTaskRollUI::RefreshSuccessRateText(const char* color) {
  auto& text = uiView().textp成功率;
  text.SetActive(true);
  // The estimate uses the base and the difficulty, not the throw, so the percentage is the same
  // before and after it and only the colour differs.
  const int percent = GameEventRollJudgment::EstimateSuccessRatePercent(participantBase_, difficulty_);
  const std::string emojis = GameEventRollJudgment::FormatAttrEmojis(rollNode_->GetNeededSixArts());
  text.SetText(fmt::format("<color={}>成功率：{}%{}</color>", color, percent, emojis));
  uiView().textp骰面说明.SetText(DescribeBase(inst_, rollNode_->GetNeededSixArts(), participantBase_) +
                                 DescribeDie(participantBase_, difficulty_));
}

void GameTaskRollUI::RefreshReRollPriceText() {
  const cfg::ItemPrice price = GlobalDefines::重新Roll点消耗;
  const bool enough = ItemManager::Instance().CheckItemEnough(price);
  uiView().textp尝试价格.SetText(fmt::format("<color={}>{}", enough ? "#7FC97D" : "#B64E48", price.GetText()));
}

void GameTaskRollUI::OnStartRollClick() {
  if (isRolling_ || isDone_ || !IsCurrentRoll()) return;
  if (!inst_->RollState().TryStartAttempt(rollNode_, rollVersion_)) return;
  // The target is drawn first, so that one pull always takes the same draws from the world stream.
  const int target = GameEventRollJudgment::DrawRollBonus();
  std::vector<int> faces;
  // Cell 0 holds the question mark, cells 1 to ROLL_COUNT - 1 hold faces drawn for show, and the
  // last cell, at index ROLL_COUNT, holds the target.
  faces.reserve(ROLL_COUNT + 1);
  faces.push_back(0);
  for (int i = 1; i < ROLL_COUNT; ++i) faces.push_back(GameEventRollJudgment::DrawRollBonus());
  faces.push_back(target);
  uiView().goGameTaskRollBox.Fill(std::ssize(faces), [&](auto& cell, int index) {
    cell.textp数字.SetText(index == 0 ? std::string("?") : std::to_string(faces[static_cast<std::size_t>(index)]));
  });
  pendingRollVal_ = target;
  StartRollAnimation(target);
}

float GameTaskRollUI::CellHeight() const { return uiView().goGameTaskRollBox[0].gameObject().size().y; }

void GameTaskRollUI::StartRollAnimation(int target) {
  const int version = ++animationVersion_;
  isRolling_ = true;
  RefreshState();
  engine::ScrollArea& reel = uiView().scrollReel;
  // The reel was just refilled, so the layout is rebuilt before the cell height is measured.
  // Scrolling by ROLL_COUNT heights then brings the cell at that index, the target, to where cell
  // 0 stood.
  engine::Node::RebuildLayout();
  const float end = CellHeight() * ROLL_COUNT;
  reel.SetScrollOffset({reel.scrollOffset().x, 0});
  reelTween_ = engine::Tween::Value(0, end, ROLL_DURATION,
                                    [&reel](float y) {
                                      reel.SetScrollOffset({reel.scrollOffset().x, y});
                                    })
                   .SetEase(engine::Ease::InOutQuart)
                   .OnComplete([this, target, version] { StartSliderAnimation(target, version); });
  AudioEngine::Instance().PlayOneShotSFX(kReelSound);
}

void GameTaskRollUI::StartSliderAnimation(int target, int version) {
  if (version != animationVersion_ || !isRolling_ || !IsCurrentRoll()) return;
  // From a base of 12 with a target of 5 the total is 17, and halfway the value is 14.5, shown as
  // 14. A negative target makes the count run down instead.
  const int total = participantBase_ + target;
  sliderAnimProgress_ = 0;
  sliderTween_ = engine::Tween::Value(0, 1, SLIDER_DURATION,
                                      [this, total, version](float t) {
                                        if (version != animationVersion_) return;
                                        sliderAnimProgress_ = t;
                                        const float shown =
                                            static_cast<float>(participantBase_) +
                                            std::clamp(t, 0.0f, 1.0f) * static_cast<float>(total - participantBase_);
                                        // Halves go to the even neighbour.
                                        SetProgress(static_cast<int>(std::nearbyint(shown)));
                                      })
                     .SetEase(engine::Ease::OutCubic)
                     .OnComplete([this, total, target, version] { OnAllAnimationsComplete(total, target, version); });
}

void GameTaskRollUI::OnAllAnimationsComplete(int total, int bonus, int version) {
  // This is where the screen stores the throw. The checks keep a killed run or a second call from
  // committing again, and success is read from the stored result instead of being worked out here.
  if (version != animationVersion_ || !isRolling_ || isDone_ || !IsCurrentRoll()) return;
  if (!GameEventManager::Instance().CommitRoll(inst_, rollNode_, bonus, rollVersion_)) return;
  SetProgress(total);
  isSuccess_ = inst_->RollState().LastResult().Success;
  isRolling_ = false;
  isDone_ = true;
  RefreshState();
  uiView().rtfdone.SetScale({1, 1});
  uiView().dtAnimdone.Restart();
  AudioEngine::Instance().PlayOneShotSFX(kDoneSound);
}

void GameTaskRollUI::OnSkipClick() {
  if (!isRolling_ || isDone_ || !IsCurrentRoll()) return;
  // KillTweens raises the version, so the new number is the one to pass on; the old one would be
  // turned away. The value is the one drawn at the pull, so skipping cannot change the outcome.
  KillTweens();
  engine::ScrollArea& reel = uiView().scrollReel;
  reel.SetScrollOffset({reel.scrollOffset().x, CellHeight() * ROLL_COUNT});
  OnAllAnimationsComplete(participantBase_ + pendingRollVal_, pendingRollVal_, animationVersion_);
}

void GameTaskRollUI::OnReRollClick() {
  if (!isDone_ || isSuccess_ || !IsCurrentRoll()) return;
  // The purchase comes first, and a refused one leaves the failed result on display. After a paid
  // one the flags are cleared before RefreshContent, so that it shows a single question mark and
  // the lever again.
  if (!GameEventManager::Instance().TryBuyReroll(inst_, rollNode_, rollVersion_)) return;
  KillTweens();
  isRolling_ = isDone_ = isSuccess_ = false;
  RefreshContent();
}

void GameTaskRollUI::OnCloseClick() {
  if (isDone_ && IsCurrentRoll()) Close();
}

void GameTaskRollUI::KillTweens() {
  // Raising the version also disarms any callback that a killed tween might still deliver.
  ++animationVersion_;
  reelTween_.Kill();
  sliderTween_.Kill();
}

}  // namespace qelmara
