#pragma once

#include <string>

#include "base/ids.h"
#include "engine/widgets/image.h"
#include "messages/fwd.h"
#include "ui/portrait/portrait_look.h"

namespace qelmara {

// A person's face on screen: Portrait or RoundPortrait in a layout.
class AvatarGraphic : public engine::Image {
 public:
  using Image::Image;

  // A person as they look at their age. These do nothing for somebody unknown or without a portrait record.
  void Fill(RoleId roleId);
  void Fill(const msg::RoleInfo& role);
  // As a baby or a child, however old they are.
  void FillToChild(const msg::RoleInfo& role);
  // A record under another face set, or its own for 0. Ornaments of the bloodline stay as they are.
  void Fill(const msg::RoleAvatar& avatar, int faceSet = 0);
  // A whole figure, such as the silhouettes AVATAR_MALE_BLACK and AVATAR_FEMALE_BLACK.
  void FillFigure(int faceSet);
  void FillBloodlineDecoration(const msg::RoleBloodline& bloodline);
  // The record filled last, as it will look on a person of this age: for a face being made or changed.
  void ShowAge(int age);
  // For the dead. Filling does not change it.
  void SetGrayscale(bool grayscale);

  // Everything but the colour indices, which the editor keeps in the record itself.
  void CopyTo(msg::RoleAvatar& avatar) const;
  // Puts the exchange code of the record, as edited here, on the clipboard.
  std::string ExportAvatarToClipboard(msg::RoleAvatar avatar) const;

  const PortraitLook& look() const { return look_; }
  // The picture follows before the next frame is drawn.
  PortraitLook& mutableLook();
  // Hair and eyebrows change together while both of their sync switches are on.
  void SetPartColor(PartColor PortraitLook::*part, PartColor color);

  void OnCreated() override;
  void OnUpdate() override;

 private:
  // The sets that have only one style of a part take that one.
  void SetAvatarIndex(int faceSet);

  void FillPerson(const msg::RoleInfo& role, int faceSet);
  void TakeRecord(const msg::RoleAvatar& avatar, int faceSet);
  void TakeDecorations(const msg::RoleBloodline& bloodline);
  void Repaint();

  PortraitLook look_;
};

}  // namespace qelmara
