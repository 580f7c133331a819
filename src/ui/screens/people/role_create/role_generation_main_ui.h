#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "messages/role.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// The host of character creation. It keeps the new main character's draft, which its two steps change: the face
// (RoleAvatarGenerationUI) and the name and start (RoleConfirmGenerationUI). Only the steps are ever shown by name.
class RoleGenerationMainUI : public UIScreen<RoleGenerationMainUI> {
 public:
  static constexpr int kGenerationCharCount = 10;

  // The record lives in the draft, which outlasts the screens; the editor changes it in place.
  msg::RoleAvatar& avatarComponent() const;
  int selectSpawnIndex() const { return selectSpawnIndex_; }
  void SetSelectSpawnIndex(int index) { selectSpawnIndex_ = index; }
  // A row of the border colour table.
  int selectBorderColorIndex() const { return selectBorderColorIndex_; }
  void SetSelectBorderColorIndex(int index) { selectBorderColorIndex_ = index; }
  bool generationNamesEnabled() const { return generationNamesEnabled_; }
  std::span<const std::string> generationChars() const { return generationCharsCache_; }

  // The typed names reach the draft from the confirmation step itself.
  void CaptureDraft(std::optional<std::string> surname = std::nullopt,
                    std::optional<std::string> givenName = std::nullopt) const;
  // Switching on without ten characters draws a set.
  void SetGenerationNamesEnabled(bool enabled);
  // Anything but ten characters is ignored.
  void SetGenerationCharsCache(std::span<const std::string> chars, bool captureDraft = true);
  std::string GetGenerationCharsDisplay() const;

  // Marks the step that is shown as the current one.
  void RefreshContent();

 private:
  // Ten "元" when the table offers no set of ten.
  void RerollGenerationCharsCache();
  bool IsAvatarGeneration() const;

  void OnShow() override;

  int selectSpawnIndex_ = 0;
  int selectBorderColorIndex_ = 0;
  bool generationNamesEnabled_ = false;
  std::vector<std::string> generationCharsCache_;
};

}  // namespace qelmara
