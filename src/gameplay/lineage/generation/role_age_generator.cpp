/*
 * Sets a person's age, given or default, and a lifespan rolled by type that is then fitted to that
 * age.
 */
#include "gameplay/lineage/generation/role_age_generator.h"

#include <algorithm>

#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/generation/role_generate_context.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;

int RollLifespan(cfg::LifespanType type) {
  using enum cfg::LifespanType;
  // Each range ends one year before the next begins, so the types do not overlap.
  if (type == 短寿) return GameRng::Range(MIN_SHORT_LIFESPAN, MIN_NORMAL_LIFESPAN - 1);
  if (type == 正常) return GameRng::Range(MIN_NORMAL_LIFESPAN, MIN_LONG_LIFESPAN - 1);
  if (type == 长寿) return GameRng::Range(MIN_LONG_LIFESPAN, MAX_LONG_LIFESPAN);

  // Any other type is settled by percentage; the nested call names a type and so goes no deeper.
  const int roll = GameRng::Range(1, 100);
  if (roll <= 短寿概率) return RollLifespan(短寿);
  return RollLifespan(roll <= 短寿概率 + 正常寿命概率 ? 正常 : 长寿);
}

}  // namespace

void RoleAgeGenerator::Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const {
  const int age = context.CustomAge.value_or(DefaultYearAge);
  const int rolled = RollLifespan(context.SpecifiedLifespanType);
  const int margin = GameRng::OrWorld(context.Random).Range(MIN_REMAINING_LIFESPAN_YEARS, MAX_REMAINING_LIFESPAN_YEARS);
  role.mutable_vitals()->set_year_age(age);
  // Someone older than the roll allows still gets some years ahead. The cap is applied last, so
  // near it those years may be fewer than the margin.
  role.mutable_vitals()->set_life_span(std::min(MAX_LONG_LIFESPAN, std::max(rolled, age + margin)));
}

}  // namespace qelmara
