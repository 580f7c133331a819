#pragma once

#include "core/singleton.h"
#include "messages/save/setting.h"
#include "persistence/global_save/setting_event.h"

namespace qelmara {

// The player's settings for the whole device. Each change is applied, written to the global save
// and announced at once.
class SettingManager : public Singleton<SettingManager> {
 public:
  static msg::SettingModule CreateDefaultModule();

  // Works on `module` in place from now on, and applies its audio settings.
  void Load(msg::SettingModule& module);

  float MusicVolume() const { return module_->music_volume(); }
  float SfxVolume() const { return module_->sfx_volume(); }
  bool ShowFamilyName() const { return module_->show_family_name(); }
  bool ShowPlayerBuildingName() const { return module_->show_player_building_name(); }
  bool ShowOtherFamilyBuildingName() const { return module_->show_other_family_building_name(); }
  bool ShowScenicName() const { return module_->show_scenic_name(); }
  bool ShowMarketName() const { return module_->show_market_name(); }
  bool AutoSaveAfterAd() const { return module_->auto_save_after_ad(); }

  // Volumes are clamped to 0..1.
  void SetMusicVolume(float volume);
  void SetSfxVolume(float volume);
  void SetShowFamilyName(bool show);
  void SetShowPlayerBuildingName(bool show);
  void SetShowOtherFamilyBuildingName(bool show);
  void SetShowScenicName(bool show);
  void SetShowMarketName(bool show);
  void SetAutoSaveAfterAd(bool enabled);

 private:
  bool MusicMuted() const { return module_->music_muted(); }
  bool SfxMuted() const { return module_->sfx_muted(); }
  void ApplyAudio() const;
  void CommitAudioChange() const;

  // Stands in until the global save has been read.
  msg::SettingModule defaults_ = CreateDefaultModule();
  msg::SettingModule* module_ = &defaults_;
};

}  // namespace qelmara
