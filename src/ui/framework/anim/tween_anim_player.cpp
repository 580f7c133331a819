/*
 * Builds tweens from the child entries and keeps their handles in tweens_, which the other calls
 * act on. Play drops the previous run, then either chains the entries into one sequence or starts
 * them side by side. Both ways end in Finish, which raises OnComplete.
 */
#include "ui/framework/anim/tween_anim_player.h"

#include "ui/framework/anim/tween_anim_config.h"

namespace qelmara {

using engine::Tween;

void TweenAnimPlayer::Play() {
  Kill();
  if (children().empty()) return;
  GetString("playMode") == "Sequential" ? CreateSequence() : CreateParallelTweens();
}

void TweenAnimPlayer::CreateSequence() {
  Tween sequence = Tween::Sequence();
  for (const Node* entry : children()) {
    // autoPlay is not consulted here, unlike in the parallel mode.
    if (const Tween tween = TweenAnimConfig(*entry, *parent()).Build(); tween.isActive()) sequence.Append(tween);
  }
  tweens_.push_back(sequence.OnComplete([this] { Finish(); }));
}

void TweenAnimPlayer::CreateParallelTweens() {
  completedCount_ = 0;
  const std::vector<Node*> entries = children();
  for (int index = 0; index < std::ssize(entries); ++index) {
    const TweenAnimConfig config(*entries[index], *parent());
    Tween tween = config.autoPlay() ? config.Build() : Tween();
    if (!tween.isActive()) continue;
    tweens_.push_back(tween.OnComplete([this, index] {
      // Settled before the signal goes out, since a handler may call Play, which resets the count
      // and the list.
      const bool isLast = ++completedCount_ >= std::ssize(tweens_);
      OnAnimComplete.Emit(index);
      if (isLast) Finish();
    }));
  }
}

void TweenAnimPlayer::Finish() { OnComplete.Emit(); }

void TweenAnimPlayer::Kill() {
  for (Tween tween : std::exchange(tweens_, {})) tween.Kill();
}

void TweenAnimPlayer::Complete() {
  for (Tween tween : GetActiveTweens()) tween.Complete();
}

void TweenAnimPlayer::Restart() {
  const std::vector<Tween> active = GetActiveTweens();
  if (active.empty()) return Play();
  // Finished tweens still count: with three tweens and one done this starts at 1, and the two
  // restarted bring it to 3.
  completedCount_ = static_cast<int>(tweens_.size() - active.size());
  for (Tween tween : active) tween.Restart();
}

void TweenAnimPlayer::Rewind() {
  for (Tween tween : GetActiveTweens()) tween.Rewind();
}

std::vector<Tween> TweenAnimPlayer::GetActiveTweens() const {
  std::vector<Tween> active = tweens_;
  std::erase_if(active, [](const Tween& tween) { return !tween.isActive(); });
  return active;
}

}  // namespace qelmara
