/*
 * Shoots the sample theme layout, which is built straight from its file, made active and has its
 * particle effect started before the save.
 */
#include "engine/effects/ui_particle_player.h"
#include "engine/layouts.h"
#include "shots/shot.h"

namespace qelmara {

SHOT(ThemeGallery) {
  engine::Node* root = engine::InstantiateLayout("Assets/ABs/UI/Tests/SampleThemeUI.qml", engine::InterfaceRoot());
  root->SetActive(true);
  root->Find<engine::UIParticlePlayer>("effect")->Play();
  ui.Save("ThemeGallery");
}

}  // namespace qelmara
