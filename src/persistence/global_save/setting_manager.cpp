/*
 * Reads and changes settings through a pointer, first to the manager's own defaults and after Load
 * to the caller's module. Setters write the module and then ask SaveManager to save. Volume
 * setters apply the audio before that, and volume and display setters publish an event last.
 */
#include "persistence/global_save/setting_manager.h"

#include <algorithm>

#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "persistence/save_manager.h"

namespace qelmara {
namespace {

// 1.7 becomes 1 and -0.2 becomes 0.
float ClampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

// Listeners are told after the save call has returned. The event carries only its type, so they
// must read the new values from the manager.
void SaveAndPublish(SettingEvent::EventType eventType) {
  SaveManager::Instance().GlobalSave();
  Publish(SettingEvent{eventType});
}

void CommitDisplayChange() { SaveAndPublish(SettingEvent::EventType::DisplayNameChange); }

}  // namespace

// Other families' building names and the two mute flags are not set here and keep the message's
// own defaults.
msg::SettingModule SettingManager::CreateDefaultModule() {
  msg::SettingModule module;
  module.set_music_volume(1);
  module.set_sfx_volume(1);
  module.set_show_family_name(true);
  module.set_show_player_building_name(true);
  module.set_show_scenic_name(true);
  module.set_show_market_name(true);
  module.set_auto_save_after_ad(true);
  return module;
}

void SettingManager::Load(msg::SettingModule& module) {
  // Only the address is kept, so the module must outlive its use here and stay where it is.
  module_ = &module;
  ApplyAudio();
}

void SettingManager::SetMusicVolume(float volume) {
  module_->set_music_volume(ClampVolume(volume));
  CommitAudioChange();
}

void SettingManager::SetSfxVolume(float volume) {
  module_->set_sfx_volume(ClampVolume(volume));
  CommitAudioChange();
}

void SettingManager::SetShowFamilyName(bool show) {
  module_->set_show_family_name(show);
  CommitDisplayChange();
}

void SettingManager::SetShowPlayerBuildingName(bool show) {
  module_->set_show_player_building_name(show);
  CommitDisplayChange();
}

void SettingManager::SetShowOtherFamilyBuildingName(bool show) {
  module_->set_show_other_family_building_name(show);
  CommitDisplayChange();
}

void SettingManager::SetShowScenicName(bool show) {
  module_->set_show_scenic_name(show);
  CommitDisplayChange();
}

void SettingManager::SetShowMarketName(bool show) {
  module_->set_show_market_name(show);
  CommitDisplayChange();
}

void SettingManager::SetAutoSaveAfterAd(bool enabled) {
  module_->set_auto_save_after_ad(enabled);
  // This setting is saved without an event.
  SaveManager::Instance().GlobalSave();
}

void SettingManager::ApplyAudio() const {
  AudioEngine::Instance().ApplySettings(MusicVolume(), SfxVolume(), MusicMuted(), SfxMuted());
}

void SettingManager::CommitAudioChange() const {
  ApplyAudio();
  SaveAndPublish(SettingEvent::EventType::AudioChange);
}

}  // namespace qelmara
