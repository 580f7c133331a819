#pragma once

#include <string>
#include <vector>

#include "config/enums/role_chronicle_type.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

// What a test cares to say about a person.
struct PersonSpec {
  bool male = true;
  int age = 20;
  // The family's member list is joined too, when that family exists.
  FamilyId family = 0;
  std::string surname = "李";
  std::string name = "安";
  RoleId father = 0;
  RoleId mother = 0;
  int genealogy = 0;
  int lifespan = 70;
  std::vector<int> traits = {};
  bool dead = false;
};

// Registers a person under the next id, linked both ways with any parents: `AddPerson({.male = false, .age = 8})`.
RoleBasic& AddPerson(const PersonSpec& spec = {});

// These write both sides' records, and move nobody between families.
void Wed(RoleBasic& husband, RoleBasic& wife, MarriageForm form = MarriageForm::TakeWife);
void TakeConcubine(RoleBasic& master, RoleBasic& concubine);

std::vector<RoleId> IdsOf(const RoleList& roles);
// Whether the person's chronicle, as the sheet shows it, has a line of the type.
bool HasChronicleLine(const RoleBasic& role, cfg::RoleChronicleType type);

// Leaves the player `ap` action points, refilled and spent as the game does, so within the cap.
void SetActionPoints(int ap);
// As a slot that holds `ap` would, past the cap too.
void LoadActionPoints(int ap);

}  // namespace qelmara
