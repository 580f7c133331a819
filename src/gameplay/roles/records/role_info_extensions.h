#pragma once

#include "messages/role.h"

namespace qelmara {

// The way to write into a person's record: each operation creates its block, empty, when the record lacks it.
class RoleInfoExtensions {
 public:
  static msg::RoleIdentity& EnsureIdentity(msg::RoleInfo& info);
  static msg::RoleVitals& EnsureVitals(msg::RoleInfo& info);
  static msg::SixArtsValues& EnsureProperty(msg::RoleInfo& info);
  static msg::SixArtsValues& EnsureExp(msg::RoleInfo& info);
  static msg::RoleSocial& EnsureSocial(msg::RoleInfo& info);
  static msg::RoleGenealogy& EnsureGenealogy(msg::RoleInfo& info);
  static msg::RoleLifeStage& EnsureLifeStage(msg::RoleInfo& info);
  static msg::RoleFuneral& EnsureFuneral(msg::RoleInfo& info);
  static msg::RoleConception& EnsureConception(msg::RoleInfo& info);
  static msg::RoleBirthBless& EnsureBirthBless(msg::RoleInfo& info);
  static msg::RoleAssignment& EnsureAssignment(msg::RoleInfo& info);
  static msg::RoleDuty& EnsureDuty(msg::RoleInfo& info);
  static msg::RolePlace& EnsurePlace(msg::RoleInfo& info);
  static msg::RoleFacialGenetics& EnsureFacialGenetics(msg::RoleInfo& info);
  static msg::RoleBloodline& EnsureBloodline(msg::RoleInfo& info);
  static msg::RoleAvatar& EnsureAvatar(msg::RoleInfo& info);
  static msg::RoleFlagBlock& EnsureFlagBlock(msg::RoleInfo& info);
  static msg::RoleFamilyFavorEntry& EnsurePlayerFavorEntry(msg::RoleInfo& info);

  // Creates the nine blocks that every wrapped person has.
  static void InitializeSubMessages(msg::RoleInfo& info);

 private:
  static msg::RoleSixArtsBlock& EnsureSixArts(msg::RoleInfo& info);
  static msg::RoleFamilyFavorBlock& EnsureFavorBlock(msg::RoleInfo& info);
};

}  // namespace qelmara
