/*
 * Listens to press steps and plays a node's sound when the step matches its trigger.
 */
#include "ui/framework/widgets/ui_click_sound.h"

#include <algorithm>

#include "core/audio/audio_engine.h"
#include "engine/widgets/selectable.h"

namespace qelmara {

void UIClickSound::Install() { engine::Input::onPressStep().Connect(OnPressStep).Detach(); }

void UIClickSound::OnPressStep(const engine::Node& node, engine::PressStep step) {
  const std::string address = node.GetString("clickSoundPath");
  if (address.empty() || node.GetInt("triggerMode") != static_cast<int>(step)) return;
  // A disabled control, or one that takes no touches, stays silent; a node that is no Selectable
  // has no such state and is not held back.
  const auto* control = dynamic_cast<const engine::Selectable*>(&node);
  if (control != nullptr && !(control->interactable() && control->raycastTarget())) return;
  AudioEngine::Instance().PlayOneShotSFX(address, std::clamp(node.GetFloat("volumeScale"), 0.f, 1.f));
}

}  // namespace qelmara
