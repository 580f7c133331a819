/*
 * Builds the parts of a new person in a fixed order: the face, then the sex read from its set,
 * then bloodline and face genes. The genes come last because they read the set number from the
 * face record and write their styles into it. InheritedAvatar therefore fills in only head, hair,
 * cloth, colours and proportions, and its record is not complete until the genes have been
 * applied.
 */
#include "gameplay/portraits/genetics/role_gender_avatar_generator.h"

#include <algorithm>
#include <cmath>

#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/generation/bloodlines/role_bloodline_utils.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/portraits/avatar_fields.h"
#include "gameplay/portraits/avatar_texture_config.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/portraits/genetics/role_facial_genetics_utils.h"
#include "gameplay/roles/role_utils.h"

namespace qelmara {
namespace {

using namespace avatar_fields;

constexpr float BLEND_WEIGHT_MIN = 0.3f;
constexpr float BLEND_WEIGHT_MAX = 0.7f;
constexpr float PERTURBATION_RATIO_MIN = -0.1f;
constexpr float PERTURBATION_RATIO_MAX = 0.1f;
constexpr float kNearZero = 0.0001f;

int FromEitherParent(int father, int mother) { return MiscUtils::RandomNumber(0, 1) == 1 ? mother : father; }

int RandomFeatureIndex(int faceSet, AvatarType type) {
  // The inner limit of 1 keeps the range from turning into 1 to 0 for a set that lacks the layer.
  return MiscUtils::RandomNumber(1, std::max(1, AvatarTextureConfig::GetMaxIndex(faceSet, type)));
}

int InheritParentFeatureIndex(int father, int mother, int faceSet, AvatarType type) {
  const int index = FromEitherParent(father, mother);
  // A parent's index may be beyond what the child's set offers; then the child gets a fresh one.
  return RoleFacialGeneticsUtils::IsValidFeatureIndex(index, faceSet, type) ? index : RandomFeatureIndex(faceSet, type);
}

// Mixes the parents with 30 to 70 percent from the father, then shifts the result by up to a
// tenth. With father 2, mother 0, weight 0.6 and ratio 0.1 the blend is 1.2 and the result 1.32.
// With both at 0 in a range of -2 to 1, the same ratio gives 0.3.
float InheritBlendedFloatValue(float father, float mother, float min, float max) {
  const float weight = MiscUtils::RandomNumber(BLEND_WEIGHT_MIN, BLEND_WEIGHT_MAX);
  const float blend = weight * father + (1 - weight) * mother;
  const float ratio = MiscUtils::RandomNumber(PERTURBATION_RATIO_MIN, PERTURBATION_RATIO_MAX);
  // A share of nothing would never vary, so at zero the share is of the whole range.
  return std::clamp(blend + ratio * (std::abs(blend) > kNearZero ? blend : max - min), min, max);
}

msg::RoleAvatar ChooseFace(const RoleGenerateContext& context) {
  // A ready-made face wins over a family's figure, and both return before the rules' stream is
  // touched.
  if (context.CustomAvatar) return *context.CustomAvatar;
  if (context.SummariseFamilyId)
    return AvatarUtils::GetCustomAvatar(AvatarUtils::GetRandomAvatar(*context.SummariseFamilyId));

  // The sex decides rules, so it is drawn from the rules' stream. The looks are cosmetic but saved: their draws are
  // seeded from that stream too, so that a slot resumed in another process, and a world seed, make the same people.
  RngScope& rules = GameRng::OrWorld(context.Random);
  cfg::GenderType gender = context.SpecifiedGender;
  if (gender == cfg::GenderType::None) gender = rules.Next(0, 2) == 0 ? cfg::GenderType::Male : cfg::GenderType::Female;
  // The object must live until the function returns, because both calls below draw their looks
  // through MiscUtils.
  const MiscUtils::PinnedDraws looks(rules.NextUInt64());
  if (!context.HasParents()) return AvatarUtils::RandomAvatar(gender);
  return RoleGenderAvatarGenerator::InheritedAvatar(*context.CustomFather, *context.CustomMother, gender);
}

void ApplyFacialGeneticsAndBloodline(msg::RoleInfo& role, const RoleGenerateContext& context) {
  // Parents count here however the face was chosen, so a ready-made face also gets its gene styles
  // from them.
  if (context.HasParents()) {
    RoleBloodlineUtils::InheritFromParents(role, *context.CustomFather, *context.CustomMother,
                                           context.ParentMarriageForm);
    RoleFacialGeneticsUtils::InheritFromParents(role, *context.CustomFather, *context.CustomMother);
  } else {
    RoleBloodlineUtils::EnsureInitialized(role);
    RoleFacialGeneticsUtils::InitializeFromAvatar(role);
  }
}

}  // namespace

void RoleGenderAvatarGenerator::Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const {
  *role.mutable_avatar() = ChooseFace(context);
  // The sex follows the face set and not the requested gender, since a ready-made face or a clan's
  // figure brings its own. A set that does not seem male is recorded as not male.
  role.mutable_identity()->set_is_male(RoleUtils::GetSeemingGender(role.avatar().avatar_index()) ==
                                       cfg::GenderType::Male);
  ApplyFacialGeneticsAndBloodline(role, context);
}

msg::RoleAvatar RoleGenderAvatarGenerator::InheritedAvatar(const msg::RoleInfo& father, const msg::RoleInfo& mother,
                                                           cfg::GenderType gender) {
  if (!father.has_avatar() || !mother.has_avatar()) return AvatarUtils::RandomAvatar(gender);

  const msg::RoleAvatar& his = father.avatar();
  const msg::RoleAvatar& hers = mother.avatar();
  // Any gender but Male gives the woman's set, so None has to be settled by the caller, as
  // ChooseFace does.
  const int faceSet =
      gender == cfg::GenderType::Male ? GlobalDefines::AVATAR_ADULT_MALE : GlobalDefines::AVATAR_ADULT_FEMALE;
  msg::RoleAvatar child;
  child.set_avatar_index(faceSet);
  child.set_head_index(InheritParentFeatureIndex(his.head_index(), hers.head_index(), faceSet, AvatarType::Head));
  for (const Style& style : {kHair, kCloth}) style.Set(child, RandomFeatureIndex(faceSet, style.layer));
  // Each colour has its own toss, so a child may have the father's hair and the mother's eyes.
  for (const Tint& tint : kTints) tint.Set(child, FromEitherParent(tint.Get(his), tint.Get(hers)));
  for (const Adjustment& field : kAdjustments) {
    field.Set(child, InheritBlendedFloatValue(field.Get(his), field.Get(hers), field.min, field.max));
  }
  // Syncing survives only if both parents have it.
  child.set_hair_hsl_sync(his.hair_hsl_sync() && hers.hair_hsl_sync());
  child.set_eyebrow_hsl_sync(his.eyebrow_hsl_sync() && hers.eyebrow_hsl_sync());
  return child;
}

}  // namespace qelmara
