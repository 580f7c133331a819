/*
 * Turns a portrait record into the look that PortraitPainter paints, and back into a record.
 * Filling copies the record into look_ and repaints at once. Edits through mutableLook only turn
 * ticking on; the next OnUpdate paints and Repaint turns it off again, so several edits between
 * two updates cost one painting.
 */
#include "ui/portrait/avatar_graphic.h"

#include "engine/host.h"
#include "gameplay/portraits/avatar_texture_config.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/portraits/creation/avatar_exchange_code.h"
#include "gameplay/portraits/role_defines.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/portrait/portrait_painter.h"

namespace qelmara {
namespace {

// With the origin index the part keeps the colour its texture is painted in: hsl is then left as
// it was, and counts for nothing while useHSL is false.
void TakeColor(PartColor& color, SkinColorType type, int index) {
  color.useHSL = index != RoleDefines::ORIGIN_COLOR_INDEX;
  if (color.useHSL) color.hsl = RoleDefines::GetHSL(type, index);
}

}  // namespace

void AvatarGraphic::Fill(RoleId roleId) {
  if (const RoleBasic* role = RoleManager::Instance().GetRole(roleId)) Fill(role->MainInfo());
}

void AvatarGraphic::Fill(const msg::RoleInfo& role) { FillPerson(role, AvatarUtils::GetShownFaceSet(role)); }

void AvatarGraphic::FillToChild(const msg::RoleInfo& role) { FillPerson(role, AvatarUtils::GetChildFaceSet(role)); }

void AvatarGraphic::Fill(const msg::RoleAvatar& avatar, int faceSet) {
  // Age and wrinkles are not part of this record: an editable set keeps those already in the look
  // until ShowAge, while other sets clear them in SetAvatarIndex.
  TakeRecord(avatar, faceSet != 0 ? faceSet : avatar.avatar_index());
  Repaint();
}

// Passes no face set on, so the avatar_index of the custom record decides what is drawn.
void AvatarGraphic::FillFigure(int faceSet) { Fill(AvatarUtils::GetCustomAvatar(faceSet)); }

void AvatarGraphic::FillBloodlineDecoration(const msg::RoleBloodline& bloodline) {
  TakeDecorations(bloodline);
  Repaint();
}

// Call it after filling, since the face set in the look decides the result: a set that is not
// editable gets age 0, which stands for unknown.
void AvatarGraphic::ShowAge(int age) {
  PortraitLook& look = mutableLook();
  look.age = AvatarUtils::IsEditableSet(look.avatarIndex) ? age : 0;
  look.openWrinkle = AvatarUtils::ShowsWrinkles(look.avatarIndex, age);
}

void AvatarGraphic::SetGrayscale(bool grayscale) {
  look_.grayscale = grayscale;
  Repaint();
}

void AvatarGraphic::FillPerson(const msg::RoleInfo& role, int faceSet) {
  // Without a record the last picture stays.
  if (!role.has_avatar()) return;
  TakeRecord(role.avatar(), faceSet);
  TakeDecorations(role.bloodline());
  // Wrinkles and age must follow TakeRecord, whose SetAvatarIndex clears both for sets that are
  // not editable. Age goes by the record's own set, not by faceSet, so a grown record drawn with a
  // child's face still passes its years on to the painter.
  look_.openWrinkle = AvatarUtils::ShowsWrinkles(role);
  look_.age = AvatarUtils::IsEditableSet(role.avatar().avatar_index()) ? role.vitals().year_age() : 0;
  Repaint();
}

void AvatarGraphic::TakeRecord(const msg::RoleAvatar& avatar, int faceSet) {
  look_.headIndex = avatar.head_index();
  look_.clothIndex = avatar.cloth_index();
  look_.noseIndex = avatar.nose_index();
  look_.mouthIndex = avatar.mouth_index();
  look_.eyebrowIndex = avatar.eyebrow_index();
  look_.eyeIndex = avatar.eye_index();
  look_.hairIndex = avatar.hair_index();

  TakeColor(look_.skinColor, SkinColorType::SkinColor, avatar.skin_hsl_index());
  TakeColor(look_.eyeColor, SkinColorType::EyeColor, avatar.eye_hsl_index());
  TakeColor(look_.hairColor, SkinColorType::HairColor, avatar.hair_hsl_index());
  // Eyebrows have no palette of their own: their index is looked up among the hair colours.
  TakeColor(look_.eyebrowColor, SkinColorType::HairColor, avatar.eyebrow_hsl_index());
  TakeColor(look_.mouthColor, SkinColorType::MouthColor, avatar.mouth_hsl_index());
  look_.hairHSLSync = avatar.hair_hsl_sync();
  look_.eyebrowHSLSync = avatar.eyebrow_hsl_sync();

  look_.eyeST = {avatar.eye_scale(), avatar.eye_distance(), avatar.eye_height_offset(), avatar.eye_rotation()};
  look_.eyebrowST = {avatar.eyebrow_scale(), avatar.eyebrow_distance(), avatar.eyebrow_height_offset(),
                     avatar.eyebrow_rotation()};
  // Nose and mouth have only a scale and a height in the record; distance and rotation keep their
  // defaults.
  look_.noseST = {.scale = avatar.nose_scale(), .height = avatar.nose_height_offset()};
  look_.mouthST = {.scale = avatar.mouth_scale(), .height = avatar.mouth_height_offset()};
  // Has to come last, because it may replace the head, clothes and feature styles copied above.
  SetAvatarIndex(faceSet);
}

void AvatarGraphic::TakeDecorations(const msg::RoleBloodline& bloodline) {
  look_.frontHornIndex = bloodline.front_horn_index();
  look_.tailIndex = bloodline.tail_index();
  look_.foreheadOrnamentIndex = bloodline.forehead_ornament_index();
}

// Writes the styles as shown, so under a set that is not editable they are the replaced ones. Age,
// wrinkles and the ornaments of the bloodline are not written.
void AvatarGraphic::CopyTo(msg::RoleAvatar& avatar) const {
  avatar.set_avatar_index(look_.avatarIndex);
  avatar.set_head_index(look_.headIndex);
  avatar.set_eye_index(look_.eyeIndex);
  avatar.set_eyebrow_index(look_.eyebrowIndex);
  avatar.set_nose_index(look_.noseIndex);
  avatar.set_mouth_index(look_.mouthIndex);
  avatar.set_hair_index(look_.hairIndex);
  avatar.set_cloth_index(look_.clothIndex);

  avatar.set_eye_scale(look_.eyeST.scale);
  avatar.set_eye_distance(look_.eyeST.distance);
  avatar.set_eye_height_offset(look_.eyeST.height);
  avatar.set_eye_rotation(look_.eyeST.rotate);
  avatar.set_eyebrow_scale(look_.eyebrowST.scale);
  avatar.set_eyebrow_distance(look_.eyebrowST.distance);
  avatar.set_eyebrow_height_offset(look_.eyebrowST.height);
  avatar.set_eyebrow_rotation(look_.eyebrowST.rotate);
  avatar.set_nose_scale(look_.noseST.scale);
  avatar.set_nose_height_offset(look_.noseST.height);
  avatar.set_mouth_scale(look_.mouthST.scale);
  avatar.set_mouth_height_offset(look_.mouthST.height);

  avatar.set_hair_hsl_sync(look_.hairHSLSync);
  avatar.set_eyebrow_hsl_sync(look_.eyebrowHSLSync);
}

// The record comes by value: its colour indices go into the code, and the caller's own record is
// not changed.
std::string AvatarGraphic::ExportAvatarToClipboard(msg::RoleAvatar avatar) const {
  CopyTo(avatar);
  std::string code = AvatarExchangeCode::Export(avatar);
  engine::SetClipboardText(code);
  return code;
}

// Ask for the reference again for each later change: ticking ends with the next painting, and
// writing through a kept reference does not restart it.
PortraitLook& AvatarGraphic::mutableLook() {
  SetTicking(true);
  return look_;
}

void AvatarGraphic::SetAvatarIndex(int faceSet) {
  PortraitLook& look = mutableLook();
  look.avatarIndex = faceSet;
  if (AvatarUtils::IsEditableSet(faceSet)) return;
  look.headIndex = look.clothIndex = 1;
  // A child's face set has a few styles of each feature and of hair: each child takes the one that its own grown
  // styles fall on, so that brothers do not share one face. Sets without styles keep the first.
  const auto childStyle = [faceSet](int own, AvatarType type) {
    const int count = AvatarTextureConfig::GetMaxIndex(faceSet, type);
    // Styles count from 1, hence the shift before and after the remainder: of 4 styles, own 4
    // gives 4, 5 gives 1 and 6 gives 2. An own style below 1 gives 1.
    return count > 1 && own >= 1 ? (own - 1) % count + 1 : 1;
  };
  look.noseIndex = childStyle(look.noseIndex, AvatarType::Nose);
  look.mouthIndex = childStyle(look.mouthIndex, AvatarType::Mouth);
  look.eyebrowIndex = childStyle(look.eyebrowIndex, AvatarType::LeftEyebrow);
  look.eyeIndex = childStyle(look.eyeIndex, AvatarType::LeftEye);
  look.hairIndex = childStyle(look.hairIndex, AvatarType::FrontHair);
  look.openWrinkle = false;
  look.age = 0;
}

void AvatarGraphic::SetPartColor(PartColor PortraitLook::*part, PartColor color) {
  PortraitLook& look = mutableLook();
  look.*part = color;
  const bool isHair = part == &PortraitLook::hairColor || part == &PortraitLook::eyebrowColor;
  // Either of the two parts sets both, so it does not matter which one was picked.
  if (isHair && look.hairHSLSync && look.eyebrowHSLSync) look.hairColor = look.eyebrowColor = color;
}

// A new extent only turns ticking on, so changing width and height together takes one painting.
void AvatarGraphic::OnCreated() {
  // The size decides how finely the picture is painted.
  for (const char* extent : {"width", "height"}) Watch(extent, [this] { SetTicking(true); });
}

void AvatarGraphic::OnUpdate() { Repaint(); }

// Size and roundness are read afresh at each painting. Turning ticking off here also drops an
// update still pending, as this painting already shows those edits.
void AvatarGraphic::Repaint() {
  SetTicking(false);
  SetSprite(PortraitPainter::Instance().Paint(look_, PortraitFormat::Fitting(size(), GetBool("round"))));
}

}  // namespace qelmara
