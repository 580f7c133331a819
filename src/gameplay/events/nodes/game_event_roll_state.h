#pragma once

#include <cstdint>

namespace qelmara {

class GameEventInstance;
class GameEventRollNode;

// Base and difficulty of a dice check, fixed when its node is entered.
struct RollPreview {
  std::int32_t ParticipantBase = 0;
  std::int32_t Difficulty = 0;
};

// One committed attempt; the default means no result.
struct RollResult {
  std::int32_t ParticipantBase = 0;
  std::int32_t Difficulty = 0;
  std::int32_t RollBonus = 0;
  bool Success = false;

  std::int32_t TotalValue() const { return ParticipantBase + RollBonus; }
};

// The dice check running for one instance, so that one face is committed once, for the roll really running.
class GameEventRollState {
 public:
  void Begin(const GameEventRollNode* node, RollPreview preview);
  bool IsCurrent(const GameEventRollNode* node, std::int64_t version) const;
  bool TryStartAttempt(const GameEventRollNode* node, std::int64_t version);
  bool TryCommit(GameEventInstance* instance, const GameEventRollNode* node, std::int64_t version,
                 std::int32_t rollBonus);
  bool TryFinalize(const GameEventRollNode* node, std::int64_t version);

  const GameEventRollNode* Node() const { return node_; }
  std::int64_t Version() const { return version_; }
  bool IsCompleted() const { return isCompleted_; }
  bool IsFinalized() const { return isFinalized_; }
  const RollPreview& Preview() const { return preview_; }
  const RollResult& LastResult() const { return lastResult_; }

 private:
  const GameEventRollNode* node_ = nullptr;
  std::int64_t version_ = 0;
  bool isCompleted_ = false;
  bool isFinalized_ = false;
  RollPreview preview_;
  RollResult lastResult_;
};

}  // namespace qelmara
