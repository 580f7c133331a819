/*
 * Runs the stick draw as a small state machine: Start or a paid TryRedraw enters Divining, and
 * Settle leaves it. A call in the wrong state returns false and changes nothing, so a clip that
 * both ends and times out draws one stick.
 */
#include "gameplay/marriage/proposal/propose_divination.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "config/tables/tb_propose_marriage.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/random/pick_weighted.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"

namespace qelmara {

// An id of 1 or more resumes an earlier result, after which Start refuses and another draw has to
// be paid for.
ProposeDivination::ProposeDivination(int resultId)
    : state_(resultId >= 1 ? State::Divined : State::NotDivined), resultId_(resultId) {}

bool ProposeDivination::Start() {
  if (state_ != State::NotDivined) return false;
  state_ = State::Divining;
  return true;
}

bool ProposeDivination::Settle() {
  if (state_ != State::Divining) return false;
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  const cfg::ProposeMarriage* stick = RollDivination();
  if (stick == nullptr) {
    LogError("[ProposeMarriageDivinationUI] ProposeMarriage 表为空");
    state_ = State::NotDivined;
    return false;
  }
  resultId_ = stick->Id;
  state_ = State::Divined;
  return true;
}

bool ProposeDivination::TryRedraw() {
  if (state_ != State::Divined) return false;
  const cfg::ItemPrice price = GlobalDefines::重卜消耗;
  if (!ItemProtocol::CheckItemEnough(price) || !ItemManager::Instance().TryRemoveItem(price)) return false;
  state_ = State::Divining;
  return true;
}

float ProposeDivination::TimeoutFor(float clipLengthSeconds, float playbackSpeed) {
  if (clipLengthSeconds <= 0) return VideoFallbackTimeout;
  // An 8 second clip at double speed waits 8 / 2 + 3 = 7 seconds. The floor on the speed keeps a
  // speed of zero from dividing by zero.
  return clipLengthSeconds / std::max(playbackSpeed, MinPlaybackSpeed) + VideoTimeoutPadding;
}

const cfg::ProposeMarriage* ProposeDivination::RollDivination() {
  const auto& sticks = Table<cfg::TbProposeMarriage>().DataList();
  if (sticks.empty()) return nullptr;
  const auto* picked = PickWeighted(sticks, [](const cfg::ProposeMarriage& stick) { return stick.Weight; });
  // Falls back to the first stick when the weighted pick yields none, so null means an empty table
  // and nothing else.
  return picked != nullptr ? picked : &sticks.front();
}

}  // namespace qelmara
