#pragma once

namespace qelmara {

namespace cfg {
struct ProposeMarriage;
}

// 纳吉: drawing a stick before a proposal. The first draw is free; each redraw costs yuanbao.
class ProposeDivination {
 public:
  enum class State { NotDivined, Divining, Divined };

  static constexpr float VideoFallbackTimeout = 6.0F;
  static constexpr float VideoTimeoutPadding = 3.0F;
  static constexpr float MinPlaybackSpeed = 0.01F;

  explicit ProposeDivination(int resultId = 0);

  State state() const { return state_; }
  int resultId() const { return resultId_; }

  // Only before the first draw.
  bool Start();
  // The clip has ended, failed or timed out. Draws the stick; an empty table goes back to the start.
  bool Settle();
  // Pays for another draw and starts it; false when the price could not be paid, and the old result stays.
  bool TryRedraw();
  // The result to keep, or 0 when there is none to confirm.
  int Confirm() const { return state_ == State::Divined ? resultId_ : 0; }

  // How long to wait for the clip before settling anyway.
  static float TimeoutFor(float clipLengthSeconds, float playbackSpeed);

 private:
  // By weight; none for an empty table.
  static const cfg::ProposeMarriage* RollDivination();
  State state_;
  int resultId_;
};

}  // namespace qelmara
