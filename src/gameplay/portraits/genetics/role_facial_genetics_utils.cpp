/*
 * Gives people the hidden styles of their facial features and passes styles from parents to a
 * child, one entry of kLoci at a time. A child takes one style from each parent, shows one and
 * carries the other. Both are checked against the child's own face set, whose styles may differ
 * from a parent's, so the child's avatar must have its set number before InheritFromParents runs.
 */
#include "gameplay/portraits/genetics/role_facial_genetics_utils.h"

#include <algorithm>

#include "core/random/game_rng.h"
#include "gameplay/portraits/avatar_fields.h"
#include "gameplay/portraits/avatar_texture_config.h"

namespace qelmara {
namespace {

using Genes = msg::RoleFacialGenetics;

constexpr int kMaxRecessiveDraws = 24;
constexpr float kVisiblePassChance = 0.9f;

struct FacialGeneLocus {
  avatar_fields::Style visible;
  avatar_fields::Field<Genes, int> recessive;
};

constexpr FacialGeneLocus kLoci[] = {
    {avatar_fields::kEye, {&Genes::eye_recessive_index, &Genes::set_eye_recessive_index}},
    {avatar_fields::kEyebrow, {&Genes::eyebrow_recessive_index, &Genes::set_eyebrow_recessive_index}},
    {avatar_fields::kNose, {&Genes::nose_recessive_index, &Genes::set_nose_recessive_index}},
    {avatar_fields::kMouth, {&Genes::mouth_recessive_index, &Genes::set_mouth_recessive_index}},
};

int PickAllele(const msg::RoleInfo& parent, const FacialGeneLocus& locus) {
  const int recessive = locus.recessive.Get(parent.facialgenetics());
  const bool carries =
      RoleFacialGeneticsUtils::IsValidFeatureIndex(recessive, parent.avatar().avatar_index(), locus.visible.layer);
  // A roll of 0.9 or more, about one in ten, passes the hidden style. A parent whose hidden index
  // is not valid, such as 0, passes the visible one, and then no number is drawn.
  return carries && GameRng::NextFloat01() >= kVisiblePassChance ? recessive : locus.visible.Get(parent.avatar());
}

int SanitizeFeatureIndex(int index, int faceSet, AvatarType type) {
  if (RoleFacialGeneticsUtils::IsValidFeatureIndex(index, faceSet, type)) return index;
  const int count = AvatarTextureConfig::GetMaxIndex(faceSet, type);
  // Style 12 in a set of 9 is redrawn from 1 to 9. In a set without the layer only an index below
  // 1 gets this far, and it becomes 1.
  return count < 1 ? 1 : GameRng::Range(1, count);
}

void InheritLocus(msg::RoleInfo& child, const msg::RoleInfo& father, const msg::RoleInfo& mother,
                  const FacialGeneLocus& locus) {
  int shown = PickAllele(father, locus);
  int hidden = PickAllele(mother, locus);
  // Without this toss the father's style would always be the one shown.
  if (GameRng::Range(0, 1) == 1) std::swap(shown, hidden);

  const int faceSet = child.avatar().avatar_index();
  locus.visible.Set(*child.mutable_avatar(), SanitizeFeatureIndex(shown, faceSet, locus.visible.layer));
  locus.recessive.Set(*child.mutable_facialgenetics(), SanitizeFeatureIndex(hidden, faceSet, locus.visible.layer));
}

}  // namespace

void RoleFacialGeneticsUtils::InitializeFromAvatar(msg::RoleInfo& role) {
  if (!role.has_avatar()) return;
  for (const FacialGeneLocus& locus : kLoci) {
    const int hidden =
        RandomRecessiveIndex(locus.visible.Get(role.avatar()), role.avatar().avatar_index(), locus.visible.layer);
    locus.recessive.Set(*role.mutable_facialgenetics(), hidden);
  }
}

void RoleFacialGeneticsUtils::InheritFromParents(msg::RoleInfo& child, const msg::RoleInfo& father,
                                                 const msg::RoleInfo& mother) {
  // One missing record makes the child count as somebody without parents. If it is the child's
  // own, InitializeFromAvatar does nothing.
  if (!child.has_avatar() || !father.has_avatar() || !mother.has_avatar()) {
    InitializeFromAvatar(child);
    return;
  }
  for (const FacialGeneLocus& locus : kLoci) InheritLocus(child, father, mother, locus);
}

bool RoleFacialGeneticsUtils::IsValidFeatureIndex(int index, int faceSet, AvatarType type) {
  const int count = AvatarTextureConfig::GetMaxIndex(faceSet, type);
  return index >= 1 && (count == 0 || index <= count);
}

int RoleFacialGeneticsUtils::RandomRecessiveIndex(int visible, int faceSet, AvatarType type) {
  const int count = AvatarTextureConfig::GetMaxIndex(faceSet, type);
  if (count < 1) return std::max(visible, 1);
  // A single style cannot differ from itself, so the loop below would use up its draws for
  // nothing.
  if (count == 1) return 1;

  int style = visible;
  // Redraws while the hidden style equals the visible one. The cap ends the loop for certain, at
  // the price that the two may, very rarely, stay equal.
  for (int draws = 0; draws < kMaxRecessiveDraws && style == visible; ++draws) style = GameRng::Range(1, count);
  return style;
}

}  // namespace qelmara
