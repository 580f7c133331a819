/*
 * Fills a save root by hand, with values computed from each person's id, so the same peopleCount
 * gives the same content. SampleSave writes the modules and the family, then FillPerson adds each
 * member, and FillChronicle gives that member a history of varying length.
 */
#include "support/worlds/sample_save.h"

#include "base/ids.h"
#include "messages/entries.h"
#include "persistence/save_data_migration.h"

namespace qelmara {
namespace {

constexpr FamilyId kFamily = 1;

void FillChronicle(msg::RoleInfo& role, int lineCount) {
  for (int age = 0; age < lineCount; ++age) {
    auto& line = *role.add_chronicle_list();
    line.set_turn_index(200 + age);
    line.set_recorded_age(age);
    // Types run from 1 to 20 and start over: age 19 gives 20, age 20 gives 1.
    line.set_type(age % 20 + 1);
    if (age % 5 == 0) {
      EnsureEntry(*line.mutable_story()->mutable_values(), "地点").mutable_value()->set_s("临安");
    } else {
      line.mutable_relation()->set_target_id(role.id() + age);
    }
  }
}

void FillPerson(msg::RoleInfo& role, RoleId id) {
  role.set_id(id);
  role.mutable_identity()->set_family_id(kFamily);
  role.mutable_identity()->set_name("承泽");
  role.mutable_identity()->set_is_dead(id % 3 == 0);
  role.mutable_vitals()->set_year_age(static_cast<int>(id % 70));
  role.mutable_vitals()->add_trait_id_list(1001);
  role.mutable_six_arts()->mutable_property()->set_rites(12);
  role.mutable_social()->add_partner_list()->set_partner_id(id + 1);
  // Integer division links people into a tree: 4 and 5 have father 2, while person 1 gets 0, which
  // no member has.
  role.mutable_genealogy()->set_father_id(id / 2);
  role.mutable_avatar()->set_eye_scale(1.05f);
  role.mutable_life_stage();
  role.mutable_assignment()->mutable_duty()->mutable_home_rest();
  // The flag ids are added out of ascending order.
  for (const int flagId : {9, 2, 5}) {
    auto& flag = *EnsureEntry(*role.mutable_flag_block()->mutable_flags(), flagId).mutable_value();
    EnsureEntry(*flag.mutable_values(), "count").mutable_value()->set_i32(0);
  }
  // Gives 5 to 34 lines: id 29 has 34, and id 30 is back to 5.
  FillChronicle(role, static_cast<int>(5 + id % 30));
}

}  // namespace

msg::GameMainData SampleSave(int peopleCount) {
  msg::GameMainData root;
  root.mutable_game_turn_module()->set_turn_index(7);
  root.mutable_rng_module()->set_world_seed(42);
  root.mutable_rng_module()->set_state(0xFEDCBA9876543210);
  root.mutable_map_module();
  SaveDataMigration::MarkCurrentVersion(root);

  auto& copper = *root.mutable_item_module()->add_money_list();
  copper.set_template_id(1);
  copper.set_count(1200);

  root.mutable_family_module()->set_player_family_id(kFamily);
  auto& family = *root.mutable_family_module()->add_families();
  family.set_id(kFamily);
  family.set_surname("李");
  family.set_leader_id(1);
  family.mutable_landed()->mutable_estate()->add_owned_positions()->set_x(-3);

  root.mutable_role_module()->set_next_id(peopleCount);
  for (RoleId id = 1; id <= peopleCount; ++id) {
    FillPerson(*root.mutable_role_module()->add_role_list(), id);
    family.add_member_ids(id);
  }
  return root;
}

}  // namespace qelmara
