/*
 * Picks the source of a person's six arts and writes the result over the record's property
 * message. Values given by the caller come first, then a template, then the age rule.
 */
#include "gameplay/lineage/generation/role_property_generator.h"

#include "config/tables/tb_role_property_template.h"
#include "gameplay/lineage/generation/npc/npc_adult_property_generator.h"
#include "gameplay/lineage/generation/role_generate_context.h"

namespace qelmara {
namespace {

constexpr int kLastUntaughtAge = 5;

msg::SixArtsValues RollArts(const RoleGenerateContext& context) {
  if (context.CustomProperty) return *context.CustomProperty;
  // An id with no row in the table falls through to the age rule.
  if (context.SpecifiedRolePropertyTemplateId != 0) {
    const auto* row = Table<cfg::TbRolePropertyTemplate>().GetOrDefault(context.SpecifiedRolePropertyTemplateId);
    if (row != nullptr) return NpcAdultPropertyGenerator::RollFromTemplate(*row, context.Random);
  }
  // Age 6 rolls arts, while 5 or no age gives an empty message. The context's age is read because
  // the record's own is set by a later part.
  return context.CustomAge.value_or(0) > kLastUntaughtAge ? NpcAdultPropertyGenerator::Generate(context)
                                                          : msg::SixArtsValues{};
}

}  // namespace

void RolePropertyGenerator::Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const {
  *role.mutable_six_arts()->mutable_property() = RollArts(context);
}

}  // namespace qelmara
