/*
 * Rolls a talent tier, a peak that suits the tier and age, and a template that suits the tier,
 * then fills the six arts from the template's bands. If no art reaches the peak, one of the
 * template's strongest is raised to it. Generate passes a single random source through all these
 * steps, so their order is part of the result for a given seed.
 */
#include "gameplay/lineage/generation/npc/npc_adult_property_generator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "base/ranges.h"
#include "config/tables/tb_role_property_template.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/lineage/generation/talent_tier.h"
#include "gameplay/roles/arts/six_arts.h"

namespace qelmara {
namespace {

struct Band {
  int min;
  int max;
};

// By PropertyTemplateType from 低等 up, and by TalentTier.
constexpr Band kArtBands[] = {{1, 3}, {4, 8}, {9, 14}, {15, 22}};
// Indexed by the tier's numeric value, so the rows must keep the order of the enum.
constexpr Band kPeakBands[] = {{1, 10}, {11, 15}, {16, 25}};

// A peak is expected to grow a point every three years from the age of six.
constexpr int kFirstLearningAge = 6;
constexpr int kYearsPerPoint = 3;
constexpr int kAgeTolerance = 3;
constexpr int kAgeNudge = 2;

// The templates of each shape of talent.
constexpr int MediocreIds[] = {1, 2, 3};
constexpr int ShallowBiasIds[] = {4, 5, 6, 7, 8, 9};
constexpr int DeepSpecialtyIds[] = {10, 11, 12, 13, 14, 15};
constexpr int DualIds[] = {16, 17, 18, 19, 20};
constexpr int BalancedIds[] = {21, 22, 23};

// rollBelow is cumulative within a tier and the first match wins, so the rows of a tier must rise.
// For a Beginner, 0 to 49 gives a shallow bias and 50 to 59 a dual talent. The last row of each
// tier must be 100, or a high roll would find no shape.
struct ShapeOdds {
  TalentTier tier;
  int rollBelow;
  std::span<const int> templateIds;
};

constexpr ShapeOdds kShapeOdds[] = {
    {TalentTier::Beginner, 50, ShallowBiasIds},     {TalentTier::Beginner, 60, DualIds},
    {TalentTier::Beginner, 85, MediocreIds},        {TalentTier::Beginner, 100, BalancedIds},
    {TalentTier::Intermediate, 30, ShallowBiasIds}, {TalentTier::Intermediate, 70, DeepSpecialtyIds},
    {TalentTier::Intermediate, 90, DualIds},        {TalentTier::Intermediate, 95, MediocreIds},
    {TalentTier::Intermediate, 100, BalancedIds},   {TalentTier::Advanced, 60, DeepSpecialtyIds},
    {TalentTier::Advanced, 100, DualIds},
};

// In the order of SixArts::All.
std::array<cfg::PropertyTemplateType, 6> TypesOf(const cfg::RolePropertyTemplate& row) {
  return {row.RitesType, row.ArtType, row.ArcheryType, row.CharioteeringType, row.CalligraphyType, row.MathType};
}

int RollPeak(TalentTier tier, std::optional<int> age, RngScope& rng) {
  const Band band = kPeakBands[static_cast<int>(tier)];
  const int peak = rng.Range(band.min, band.max);
  // Without a given age there is nothing to compare the peak with.
  if (!age) return peak;

  // At 30 the expected peak is (30 - 6) / 3 = 8. A Beginner's 9 is within tolerance and stays,
  // while a 3 moves up to 5.
  const int expected = std::max(0, *age - kFirstLearningAge) / kYearsPerPoint;
  if (std::abs(peak - expected) < kAgeTolerance) return peak;
  // The nudge moves towards the expected value without having to reach it, and never leaves the
  // tier's band: at 20 an Advanced 16 would drop to 14 but is held at 16.
  return std::clamp(peak + (expected < peak ? -kAgeNudge : kAgeNudge), band.min, band.max);
}

int RollTemplateId(TalentTier tier, RngScope& rng) {
  const int roll = rng.Range(0, 99);
  const ShapeOdds* shape =
      FindIf(kShapeOdds, [=](const ShapeOdds& odds) { return odds.tier == tier && roll < odds.rollBelow; });
  return rng.Pick(shape->templateIds);
}

void RaiseToPeak(msg::SixArtsValues& arts, const cfg::RolePropertyTemplate& row, int peak, RngScope& rng) {
  // One art at or above the peak is enough; nothing is ever lowered.
  if (std::ranges::any_of(SixArts::All, [&](cfg::AttrType art) { return SixArts::Get(arts, art) >= peak; })) return;

  const auto types = TypesOf(row);
  // Several arts may share the template's highest type, and then any of them may be the one
  // raised.
  const auto strongest =
      Filter(SixArts::All, [&](cfg::AttrType art) { return types[SixArts::IndexOf(art)] == std::ranges::max(types); });
  SixArts::Set(arts, rng.Pick(strongest), peak);
}

}  // namespace

msg::SixArtsValues NpcAdultPropertyGenerator::Generate(const RoleGenerateContext& context) {
  RngScope& rng = GameRng::OrWorld(context.Random);
  const TalentTier tier = RollTalentTier(rng);
  const int peak = RollPeak(tier, context.CustomAge, rng);
  const auto* row = Table<cfg::TbRolePropertyTemplate>().GetOrDefault(RollTemplateId(tier, rng));
  // A template id without a row leaves the arts at their defaults, with no peak applied.
  if (row == nullptr) return {};

  msg::SixArtsValues arts = RollFromTemplate(*row, &rng);
  RaiseToPeak(arts, *row, peak, rng);
  return arts;
}

msg::SixArtsValues NpcAdultPropertyGenerator::RollFromTemplate(const cfg::RolePropertyTemplate& row, RngScope* rng) {
  msg::SixArtsValues arts;
  for (const cfg::AttrType art : SixArts::All) {
    // The lowest type has the value 1 and reads the first band; a value of 2 gives 4 to 8. A type
    // outside the four bands leaves its art unset.
    const int band = static_cast<int>(TypesOf(row)[SixArts::IndexOf(art)]) - 1;
    if (band < 0 || band >= CountOf(kArtBands)) continue;
    SixArts::Set(arts, art, GameRng::OrWorld(rng).Range(kArtBands[band].min, kArtBands[band].max));
  }
  return arts;
}

}  // namespace qelmara
