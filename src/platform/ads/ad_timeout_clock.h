#pragma once

#include <algorithm>
#include <cstdint>

namespace qelmara {

// Seconds that pass only while the game is in front. After a return it waits a little, for late answers to arrive.
class AdTimeoutClock {
 public:
  static constexpr double ResumeGraceSeconds = 1.0;

  double Time() const { return time_; }

  bool CanCheckTimeouts() const {
    return initialized_ && !isSuspended_ && lastRealtime_ >= resumeGraceUntil_ && resumeGraceThroughFrame_ < lastFrame_;
  }

  // Moves the clock on; false when it was already in that state.
  bool SetSuspended(bool suspended, double realtime, std::int64_t frame) {
    Advance(realtime, frame);
    if (isSuspended_ == suspended) return false;
    if (!suspended) {
      resumeGraceUntil_ = realtime + ResumeGraceSeconds;
      resumeGraceThroughFrame_ = frame + 1;
    }
    isSuspended_ = suspended;
    return true;
  }

 private:
  void Advance(double realtime, std::int64_t frame) {
    if (initialized_ && !isSuspended_ && frame > resumeGraceThroughFrame_) {
      time_ += std::max(0.0, realtime - std::max(lastRealtime_, resumeGraceUntil_));
    }
    initialized_ = true;
    lastRealtime_ = realtime;
    lastFrame_ = frame;
  }

  bool initialized_ = false;
  bool isSuspended_ = false;
  double time_ = 0;
  double lastRealtime_ = 0;
  double resumeGraceUntil_ = 0;
  std::int64_t lastFrame_ = 0;
  std::int64_t resumeGraceThroughFrame_ = -1;
};

}  // namespace qelmara
