#include "ui/framework/anim/text_animation_extensions.h"

namespace qelmara {

using engine::Tween;

Tween TextAnimationExtensions::TextJump(engine::Text& text, float height, float duration, float interval) {
  Tween sequence = Tween::Sequence().SetTarget(text);
  for (int index = 0; index < text.characterCount(); ++index) {
    if (!text.IsCharacterVisible(index)) continue;
    Tween hop = Tween::Value(0, height, duration / 2, [&text, index](float by) { text.RaiseCharacter(index, by); });
    sequence.Insert(static_cast<float>(index) * interval,
                    hop.SetEase(engine::Ease::OutQuad).SetLoops(2, engine::LoopType::Yoyo));
  }
  return sequence;
}

}  // namespace qelmara
