#pragma once

#include <span>
#include <string_view>

#include "core/color_utility.h"
#include "gameplay/portraits/skin_color_type.h"
#include "messages/fwd.h"
#include "ui/portrait/portrait_look.h"

namespace qelmara {

class AvatarGraphic;

// The parts that the portrait editor changes.
enum class RoleSkinType { Avatar, Head, Hair, Eyebrow, Eye, Nose, Mouth, Cloth };
// The name of a part as the editor shows it; empty for the whole portrait.
std::string_view Chinese(RoleSkinType type);

// The ways a feature can be moved. Spacing pushes the two halves apart.
enum class RoleAdjustType { 间距, 高度, 缩放, 角度 };

// One part of a portrait as the editor sees it: its styles, its placement and its colour. It changes the picture
// being edited, and only the colour index goes straight into the record; the editor copies the picture back.
// Operations on a setting that the part lacks do nothing.
class RoleSkinData {
 public:
  explicit RoleSkinData(RoleSkinType type);

  void ApplyGraphic(AvatarGraphic* graphic) { graphic_ = graphic; }
  void ApplyComponent(msg::RoleAvatar* component) { component_ = component; }

  RoleSkinType type() const;
  void ChangeSkin(int index);

  // In the order that the editor lists them.
  std::span<const RoleAdjustType> adjustTypes() const;
  float Min(RoleAdjustType adjust) const;
  float Max(RoleAdjustType adjust) const;
  float Value(RoleAdjustType adjust) const;
  void Change(RoleAdjustType adjust, float value);
  // Spacing, height and angle to 0, the size to 1.
  void Reset(RoleAdjustType adjust);

  bool showColor() const;
  SkinColorType skinColorType() const;
  int selectColorIndexGetter() const;
  // Stores the swatch in the record and shows its colour; 0 is the texture's own colour.
  void ChangeColorIndex(int index);
  // A colour on trial, such as the palette's. The record keeps its swatch.
  void ChangeColor(bool oriColor, HSL color);

  // Hair and eyebrows may share one colour.
  bool skinSyncGetter() const;
  void ChangeColorSync();

  // What a part offers; private to the source file.
  struct Part;

 private:
  // The style shown; 0 for a part without a choice.
  int skinIndexGetter() const;
  // Scale, spacing, height and angle; all at rest for a part that cannot move.
  PartPlacement stGetter() const;

  const Part& part_;
  AvatarGraphic* graphic_ = nullptr;
  msg::RoleAvatar* component_ = nullptr;
};

}  // namespace qelmara
