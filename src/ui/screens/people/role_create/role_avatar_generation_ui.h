#pragma once

#include <array>
#include <string>

#include "core/color_utility.h"
#include "ui/framework/ui_screen.h"
#include "ui/screens/people/role_create/avatar_gen_skin_controller.h"

namespace qelmara {

class RoleGenerationMainUI;
struct RoleAvatarGenColorBoxView;

// Step one of character creation: the player shapes the face of the new main character, part by part, on a live
// preview. It changes the host's record in place.
class RoleAvatarGenerationUI : public UIScreen<RoleAvatarGenerationUI> {
 public:
  static constexpr int kColorBoxCount = 12;

 private:
  enum class Channel { H, S, L };

  void OnInit() override;
  void OnShow() override;

  msg::RoleAvatar& record() const;
  RoleSkinData& currentModel() { return skinController_.GetSkinData(currentPart_); }
  const AvatarGenPartUIConfig& currentConfig() const { return AvatarGenPartConfigs::Config(currentPart_); }
  // True, with a tip, while the palette is open.
  bool GuardPalette() const;

  void RefreshContent();
  void RefreshColorBoxes();
  void RefreshPaletteButton();
  void RefreshSyncButton();
  void RefreshKindLabel();
  void RefreshSliders();
  void RefreshAreas();

  void OnPartClick(AvatarGenPart part);
  void OnColorBoxClick(int colorIndex);
  // The eyebrows follow the hair's swatch while their colours are tied, and the hair the eyebrows' while both are.
  void SelectColor(int colorIndex);
  void OnColorSyncClick();
  void OnAdjust(RoleAdjustType adjust, float value);
  void OnRandomPart();
  void OnResetPart();
  void OnSexClick(int faceSet);
  void OnRandomFace();
  void OnExport();
  void OnImport();
  void ImportCode(const std::string& code);
  void OnNext();
  // Starts the editor again on the host's record, as after a new face.
  void Reload();

  void OnPaletteClick();
  void OpenPalette(int colorIndex, HSL color);
  void SetPaletteControls();
  void PreviewPalette();
  void OnPaletteSlider(Channel channel, float value);
  void OnPaletteText(Channel channel, const std::string& text);
  void ClosePalette(bool save);

  RoleGenerationMainUI* mainUI_ = nullptr;
  std::array<RoleAvatarGenColorBoxView*, kColorBoxCount> colorContainer_{};
  AvatarGenSkinController skinController_;
  AvatarGenPart currentPart_ = AvatarGenPart::肤色;
  bool refreshingSliders_ = false;
  bool isPaletteOpen_ = false;
  int editingColorIndex_ = 0;
  HSL editingHSL_;
  int previousColorIndex_ = 0;
  bool refreshingPalette_ = false;
};

}  // namespace qelmara
