/*
 * Registers single people and sets their bonds and action points through RoleManager. AddPerson
 * completes the record before handing it over, then takes the steps that need a live role: the
 * parents' child lists, the family and death. Wed and TakeConcubine work on people who are already
 * registered. Action points can be set in two ways, by the game's refill and spending or by a trip
 * through a save slot.
 */
#include "support/test_people.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "messages/save/main.h"

namespace qelmara {

RoleBasic& AddPerson(const PersonSpec& spec) {
  RoleManager& roles = RoleManager::Instance();
  msg::RoleInfo info;
  info.set_id(roles.GetNextId());

  msg::RoleIdentity& identity = RoleInfoExtensions::EnsureIdentity(info);
  identity.set_is_male(spec.male);
  identity.set_surname(spec.surname);
  identity.set_name(spec.name);
  identity.set_genealogy_id(spec.genealogy);

  msg::RoleVitals& vitals = RoleInfoExtensions::EnsureVitals(info);
  vitals.set_year_age(spec.age);
  vitals.set_life_span(spec.lifespan);
  vitals.mutable_trait_id_list()->Assign(spec.traits.begin(), spec.traits.end());

  msg::RoleGenealogy& links = RoleInfoExtensions::EnsureGenealogy(info);
  // The parents double as the biological ones. The last field prefers the father: father 3 and
  // mother 4 give 3, and mother 4 alone gives 4.
  links.set_father_id(spec.father);
  links.set_biological_father_id(spec.father);
  links.set_mother_id(spec.mother);
  links.set_biological_mother_id(spec.mother);
  links.set_born_from_id(spec.father != 0 ? spec.father : spec.mother);

  RoleBasic& role = *roles.AddRole(std::move(info));
  // A parent whom GetRole does not find is skipped, though the child's record still names that id.
  for (const RoleId parentId : {spec.father, spec.mother}) {
    if (RoleBasic* parent = roles.GetRole(parentId)) parent->AddSon(role.id());
  }
  if (spec.family != 0) role.SetFamily(spec.family);
  if (spec.dead) role.SetDeath();
  return role;
}

void Wed(RoleBasic& husband, RoleBasic& wife, MarriageForm form) {
  // Each side is handed the other's family id as it stands at this call, so settle families before
  // the wedding.
  husband.SetPrimaryPartner(wife.id(), form, wife.familyId());
  wife.SetPrimaryPartner(husband.id(), form, husband.familyId());
}

void TakeConcubine(RoleBasic& master, RoleBasic& concubine) {
  master.SetConcubinePartner(concubine.id(), concubine.familyId());
  concubine.SetSidePartnerMaster(master.id(), master.familyId());
}

std::vector<RoleId> IdsOf(const RoleList& roles) {
  std::vector<RoleId> ids;
  for (const RoleBasic* role : roles) ids.push_back(role->id());
  return ids;
}

bool HasChronicleLine(const RoleBasic& role, cfg::RoleChronicleType type) {
  return std::ranges::any_of(role.chronicleDatas(),
                             [type](const RoleChronicleData& line) { return line.chronicleType() == type; });
}

void SetActionPoints(int ap) {
  RoleManager& roles = RoleManager::Instance();
  roles.ResetAP();
  // ModifyAP takes a difference: if the refill leaves 10, asking for 4 passes -6. A target that is
  // not reached fails the test but does not stop it.
  roles.ModifyAP(ap - roles.ap());
  if (roles.ap() != ap) ADD_FAILURE() << ap << " action points are beyond the cap of " << roles.GetMaxAP();
}

// The role module is saved and loaded as a whole with only this number changed, so look people up
// by id afterwards and do not lean on earlier references.
void LoadActionPoints(int ap) {
  RoleManager& roles = RoleManager::Instance();
  msg::GameMainData slot;
  roles.Save(slot);
  slot.mutable_role_module()->set_ap(ap);
  roles.Load(slot);
}

}  // namespace qelmara
