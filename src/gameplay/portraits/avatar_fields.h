/*
 * Describes portrait fields as data, so that a rule can loop over them instead of naming each one.
 * An entry joins a field's getter and setter with what bounds its value: a picture layer, a colour
 * group or a range. Callers either walk a whole table or use a single named entry.
 */
#pragma once

#include "gameplay/portraits/avatar_type.h"
#include "gameplay/portraits/role_defines.h"
#include "messages/role.h"

// The fields of a portrait record as tables, for the rules that treat them all alike. The order is that of the draws.
namespace qelmara::avatar_fields {

using Avatar = msg::RoleAvatar;

// Holds pointers to a record's accessors and no record of its own, so one constant entry serves
// any number of records. T must match the accessors' type exactly.
template <typename Record, typename T>
struct Field {
  // Both pointers must belong to the same field. The compiler checks only their types, so a getter
  // paired with another field's setter would still build.
  T (Record::*getter)() const;
  void (Record::*setter)(T);

  T Get(const Record& record) const { return (record.*getter)(); }
  void Set(Record& record, T value) const { (record.*setter)(value); }
};

// The layer tells which pictures the style index counts through.
struct Style : Field<Avatar, int> {
  AvatarType layer;
};

// Several fields may share a group and still keep an index of their own.
struct Tint : Field<Avatar, int> {
  SkinColorType group;
};

// Carries its limits as plain data. Set does not clamp, so keeping a value between min and max is
// up to the caller.
struct Adjustment : Field<Avatar, float> {
  float min;
  float max;
};

inline constexpr Style kHead{{&Avatar::head_index, &Avatar::set_head_index}, AvatarType::Head};
// The record has one index for both eyes, and the left layer stands for the pair. The eyebrows
// below work the same way.
inline constexpr Style kEye{{&Avatar::eye_index, &Avatar::set_eye_index}, AvatarType::LeftEye};
inline constexpr Style kEyebrow{{&Avatar::eyebrow_index, &Avatar::set_eyebrow_index}, AvatarType::LeftEyebrow};
inline constexpr Style kNose{{&Avatar::nose_index, &Avatar::set_nose_index}, AvatarType::Nose};
inline constexpr Style kMouth{{&Avatar::mouth_index, &Avatar::set_mouth_index}, AvatarType::Mouth};
// One index covers all the hair. The front layer is the one to count by: adult sets have every
// style there, but gaps in the back hair.
inline constexpr Style kHair{{&Avatar::hair_index, &Avatar::set_hair_index}, AvatarType::FrontHair};
inline constexpr Style kCloth{{&Avatar::cloth_index, &Avatar::set_cloth_index}, AvatarType::Cloth};
// Holds copies of the entries above, so compare entries by layer and not by address.
inline constexpr Style kStyles[] = {kHead, kEye, kEyebrow, kNose, kMouth, kHair, kCloth};

inline constexpr Tint kSkinTint{{&Avatar::skin_hsl_index, &Avatar::set_skin_hsl_index}, SkinColorType::SkinColor};
inline constexpr Tint kEyeTint{{&Avatar::eye_hsl_index, &Avatar::set_eye_hsl_index}, SkinColorType::EyeColor};
inline constexpr Tint kHairTint{{&Avatar::hair_hsl_index, &Avatar::set_hair_hsl_index}, SkinColorType::HairColor};
// Draws on the same colours as the hair, but through its own index, so brows and hair can differ.
inline constexpr Tint kEyebrowTint{{&Avatar::eyebrow_hsl_index, &Avatar::set_eyebrow_hsl_index},
                                   SkinColorType::HairColor};
inline constexpr Tint kMouthTint{{&Avatar::mouth_hsl_index, &Avatar::set_mouth_hsl_index}, SkinColorType::MouthColor};
inline constexpr Tint kTints[] = {kSkinTint, kEyeTint, kHairTint, kEyebrowTint, kMouthTint};

// The inner braces fill the Field base, and the two numbers after them are min and max. A row put
// in the middle shifts the draws of those after it.
inline constexpr Adjustment kAdjustments[] = {
    {{&Avatar::eye_distance, &Avatar::set_eye_distance}, RoleDefines::EYE_MIN_DISTANCE, RoleDefines::EYE_MAX_DISTANCE},
    {{&Avatar::eye_scale, &Avatar::set_eye_scale}, RoleDefines::EYE_MIN_SCALE, RoleDefines::EYE_MAX_SCALE},
    {{&Avatar::eye_height_offset, &Avatar::set_eye_height_offset},
     RoleDefines::EYE_MIN_HEIGHT,
     RoleDefines::EYE_MAX_HEIGHT},
    {{&Avatar::eye_rotation, &Avatar::set_eye_rotation}, RoleDefines::EYE_MIN_ROTATE, RoleDefines::EYE_MAX_ROTATE},
    {{&Avatar::eyebrow_distance, &Avatar::set_eyebrow_distance},
     RoleDefines::EYEBROW_MIN_DISTANCE,
     RoleDefines::EYEBROW_MAX_DISTANCE},
    {{&Avatar::eyebrow_scale, &Avatar::set_eyebrow_scale},
     RoleDefines::EYEBROW_MIN_SCALE,
     RoleDefines::EYEBROW_MAX_SCALE},
    {{&Avatar::eyebrow_height_offset, &Avatar::set_eyebrow_height_offset},
     RoleDefines::EYEBROW_MIN_HEIGHT,
     RoleDefines::EYEBROW_MAX_HEIGHT},
    {{&Avatar::eyebrow_rotation, &Avatar::set_eyebrow_rotation},
     RoleDefines::EYEBROW_MIN_ROTATE,
     RoleDefines::EYEBROW_MAX_ROTATE},
    {{&Avatar::nose_scale, &Avatar::set_nose_scale}, RoleDefines::NOSE_MIN_SCALE, RoleDefines::NOSE_MAX_SCALE},
    {{&Avatar::nose_height_offset, &Avatar::set_nose_height_offset},
     RoleDefines::NOSE_MIN_HEIGHT,
     RoleDefines::NOSE_MAX_HEIGHT},
    {{&Avatar::mouth_scale, &Avatar::set_mouth_scale}, RoleDefines::MOUTH_MIN_SCALE, RoleDefines::MOUTH_MAX_SCALE},
    {{&Avatar::mouth_height_offset, &Avatar::set_mouth_height_offset},
     RoleDefines::MOUTH_MIN_HEIGHT,
     RoleDefines::MOUTH_MAX_HEIGHT},
};

}  // namespace qelmara::avatar_fields
