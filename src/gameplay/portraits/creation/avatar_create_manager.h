#pragma once

#include <optional>

#include "core/color_utility.h"
#include "core/singleton.h"
#include "gameplay/portraits/skin_color_type.h"
#include "messages/fwd.h"

namespace qelmara {

// The colour presets of character creation, which live in the global save. One at a table's index overrides it.
class AvatarCreateManager : public Singleton<AvatarCreateManager> {
 public:
  // The module stays where it is; a change to it goes into the next SaveManager::GlobalSave.
  void Load(msg::AvatarCreateModule& module);

  const msg::AvatarCustomColor* TryGetCustomColor(SkinColorType type, int index) const;
  std::optional<HSL> TryGetHSL(SkinColorType type, int index) const;

  // These two write the global save at once.
  void SaveColor(SkinColorType type, int index, HSL hsl);
  bool RemoveColor(SkinColorType type, int index);
  // This one waits for the next write.
  void SaveColorTemporary(SkinColorType type, const msg::AvatarCustomColor& color);

 private:
  void UpdateColor(SkinColorType type, int index, HSL hsl);

  msg::AvatarCreateModule* module_ = nullptr;
};

}  // namespace qelmara
